// A tree of nodes described in a JSON file, from which copies are made.
//
//   {"name": "btn_ok", "include": "ui/button", "anchor": "bottom", "pos": [0, 90], "size": [320, 110],
//    "Image": {"sprite": "art/ui/button_green"},
//    "set": {"label": {"Label": {"text": "OK"}}},
//    "children": [{"name": "icon", "active": false}]}
//
// Members that start with a capital are components, with their fields. The others:
//   name, tag, layer, active   the root's name defaults to the file's, a layer to the parent's
//   pos      [x, y] or [x, y, z], from the anchor to the pivot
//   rot      degrees about z, or Euler angles [x, y, z]
//   scale    one number, [x, y] or [x, y, z]
//   size     [width, height]; on a stretched axis it is added to the parent's size
//   anchor   "center" (the default), "left", "right", "top", "bottom", "top-left", "top-right",
//   "bottom-left",
//            "bottom-right", "fill", "fill-x", "fill-y", "fill-top", "fill-bottom", "fill-left",
//            "fill-right", [x, y] or [minX, minY, maxX, maxY]
//   pivot    [x, y] or one of the nine point names above; the middle by default, whatever the anchor
//   margin   one number or [left, top, right, bottom]: fills the parent less these, in place of the above
//   include  another template to start from: members here replace its members, components merge field by
//            field (null takes one away), and children are added after its children
//   set      changes to included descendants, by path, merged the same way
//   children
// Files may hold // comments.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

class Node;
class Template;
using TemplatePtr = std::shared_ptr<const Template>;

class Template {
 public:
  // Cached. Null when there is no such file, or when it is malformed, which is logged.
  static TemplatePtr Load(std::string_view path);
  // From text; `path` names it in messages. Null when malformed, which is logged.
  static TemplatePtr Parse(std::string_view path, std::string_view text);

  // A copy named "name(Clone)" under `parent`, or at the top of the current scene. Null when a component is
  // unknown or a field does not read or bind, which is logged with the file and the node's path.
  Node* Instantiate(Node* parent = nullptr) const;
  // The first such fault, or the empty text. Runs no hooks.
  std::string Check() const;

  const std::string& Path() const { return path_; }
  std::string Name() const { return root_["name"].Or(""); }
  // With the includes worked in.
  const Json& Root() const { return root_; }

  Template(std::string path, Json root) : path_(std::move(path)), root_(std::move(root)) {}

 private:
  friend class Scenes;

  // The nodes outside any scene; null after a fault, which is logged.
  std::unique_ptr<Node> Build() const;

  std::string path_;
  Json root_;
};

// A template's path.
void FromJson(const Json& json, TemplatePtr& value);

}  // namespace engine
