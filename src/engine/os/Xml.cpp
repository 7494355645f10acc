/*
 * Converts between XML text and XmlElement values, with a pugixml tree as the step between. Parse
 * loads the tree and Read copies it; ToString builds one with Write and prints it. The tree lives
 * only during the call, so the elements own copies of all their strings.
 */
#include "engine/os/Xml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;  // a downloaded document must not overflow the stack

XmlElement Read(const pugi::xml_node& node, int depth) {
  // The root has depth 0, so 101 nested levels pass and the next one throws.
  if (depth > kDeepestNesting) throw std::runtime_error("the XML is nested too deeply");
  // Takes only the first piece of text directly inside the element: "x" for <a>x<b/>y</a>.
  XmlElement element{.name = node.name(), .text = node.text().get()};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
  }
  return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  // Text goes before the children, as XmlElement does not record where it stood between them.
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document tree;
  const pugi::xml_parse_result result = tree.load_buffer(document.data(), document.size());
  // A document without any element also fails here, so a root exists below.
  if (!result) {
    throw std::runtime_error(std::string(result.description()) + " at byte " + std::to_string(result.offset));
  }
  return Read(tree.document_element(), 0);
}

std::string XmlElement::ToString() const {
  pugi::xml_document tree;
  Write(*this, tree);
  std::ostringstream document;
  tree.save(document, "  ");
  return document.str();
}

// The first attribute of that name wins; a missing one cannot be told from an empty one.
std::string XmlElement::Attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) return value;
  }
  return "";
}

// Looks at direct children only. The pointers lead into `children`, so changing that vector can
// invalidate them.
std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
  std::vector<const XmlElement*> found;
  for (const XmlElement& child : children) {
    if (child.name == childName) found.push_back(&child);
  }
  return found;
}

}  // namespace engine
