/*
 * Turns JSON files into templates and templates into nodes. Load reads and caches a file, Parse
 * expands its includes, and Build hands the expanded root to NodeBuilder. An include is itself
 * read through Load, so the two recurse into each other. Faults travel as JsonError up to Parse,
 * Build or Check, which turn them into a logged null or a message.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Text.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct Library {
  std::map<std::string, TemplatePtr, std::less<>> loaded;
  std::vector<std::string> reading;  // the chain of includes being worked in
};

ProcessLocal<Library> library;

Json Expand(const Json& description);

// Walks down by child name, so "a/b" is the child "b" of the child "a". Of children with the same
// name the first is taken.
Json& EditDescendant(Json& node, const std::string& path) {
  Json* current = &node;
  for (const std::string& step : Split(path, "/")) {
    Json::ItemList& children = current->EditMember("children").EditItems();
    const auto child =
        std::ranges::find(children, step, [](const Json& item) { return item["name"].Or(""); });
    if (child == children.end()) throw JsonError(fmt::format("set: there is no node \"{}\"", path));
    current = &*child;
  }
  return *current;
}

// Children are expanded and appended, an object merges into an object, and anything else replaces
// the old value. The merge goes one level deep: {"color": "#FF0000"} over an Image with a sprite
// and a color keeps the sprite, but a field that is itself an object is replaced whole.
void Merge(Json& node, const Json& changes) {
  if (!changes.IsObject()) changes.ThrowExpected("a node");
  for (const auto& [name, value] : changes.Members()) {
    if (name == "include" || name == "set") continue;
    if (name == "children") {
      if (!value.IsArray()) value.ThrowExpected("an array of children");
      for (const Json& child : value.Items()) node.EditMember(name).Push(Expand(child));
    } else if (value.IsObject() && node[name].IsObject()) {
      for (const auto& [field, fieldValue] : value.Members()) node.EditMember(name).Set(field, fieldValue);
    } else {
      node.Set(name, value);
    }
  }
  // Comes last, so that a path can also reach children added just above. The changes may hold a
  // "set" of their own, but an "include" in them is passed over.
  for (const auto& [path, inner] : changes["set"].Members()) Merge(EditDescendant(node, path), inner);
}

// The node with its includes and changes worked in.
Json Expand(const Json& description) {
  try {
    TemplatePtr included;
    // Reads through FromJson below, which calls Template::Load and throws if that gives null.
    if (description.Has("include")) description.Read("include", included);
    Json node = included ? included->Root() : Json::Object();
    Merge(node, description);
    return node;
  } catch (const JsonError& error) {
    Json::ThrowInside("node " + description["name"].Or("without a name"), error);
  }
}

std::string Fault(std::string_view path, const JsonError& error) {
  return fmt::format("{}.json: {}", path, error.what());
}

}  // namespace

TemplatePtr Template::Load(std::string_view path) {
  if (const auto cached = library->loaded.find(path); cached != library->loaded.end()) return cached->second;
  // If a includes b and b includes a, reading holds a and b when a is asked for again. The null
  // returned here makes b fail, and then a.
  if (std::ranges::count(library->reading, path) > 0) {
    Log::Error(fmt::format("{}.json includes itself", path));
    return nullptr;
  }
  const std::optional<std::string> text = Assets::ReadText(path);
  if (!text) return nullptr;
  // Must be pushed before Parse, which may come back here for an include. Parse catches the
  // JsonError of a bad file, so the pop still follows.
  library->reading.emplace_back(path);
  TemplatePtr parsed = Parse(path, *text);
  library->reading.pop_back();
  // Failures are not cached, so the file is read again at the next request.
  if (parsed) library->loaded.emplace(path, parsed);
  return parsed;
}

TemplatePtr Template::Parse(std::string_view path, std::string_view text) {
  try {
    Json description = Json::Parse(text);
    // Set before Expand, or the name of an included root would stand in its place. "ui/button"
    // gives "button"; without a slash, rfind gives npos, which plus 1 wraps to 0, so the whole
    // path is used.
    if (description.IsObject() && !description.Has("name"))
      description.Set("name", path.substr(path.rfind('/') + 1));
    return std::make_shared<Template>(std::string(path), Expand(description));
  } catch (const JsonError& error) {
    Log::Error(Fault(path, error));
    return nullptr;
  }
}

std::unique_ptr<Node> Template::Build() const {
  try {
    return NodeBuilder::Build(root_);
  } catch (const JsonError& error) {
    Log::Error(Fault(path_, error));
    return nullptr;
  }
}

Node* Template::Instantiate(Node* parent) const {
  std::unique_ptr<Node> copy = Build();
  if (!copy) return nullptr;
  copy->name += "(Clone)";
  return NodeBuilder::Attach(std::move(copy), parent != nullptr ? parent : Scenes::CurrentRoot());
}

// Builds the whole tree and drops it without attaching it, so it meets the same faults as
// Instantiate.
std::string Template::Check() const {
  try {
    NodeBuilder::Build(root_);
    return {};
  } catch (const JsonError& error) {
    return Fault(path_, error);
  }
}

void FromJson(const Json& json, TemplatePtr& value) {
  value = Template::Load(json.As<std::string>());
  if (!value) throw JsonError(fmt::format("the template {} is missing or malformed", json.Dump()));
}

}  // namespace engine
