// An XML element with all that it holds, as a plain value.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<XmlElement> children;

  // The root element of a document. Throws std::runtime_error saying what is wrong and where.
  static XmlElement Parse(std::string_view document);
  // A document with this element as its root.
  std::string ToString() const;

  std::string Attribute(std::string_view attributeName) const;  // "" when missing
  // The children of that name in document order; they live as long as this element.
  std::vector<const XmlElement*> Children(std::string_view childName) const;
};

}  // namespace engine
