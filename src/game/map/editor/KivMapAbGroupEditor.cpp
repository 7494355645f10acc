/*
 * Manages the levels of one group and writes the group into the layout. Levels are the children
 * whose names start with "lv", and the number after that prefix identifies them, so renaming a
 * node changes what it is. The map editor's export calls Save on each group, which registers its
 * name there and passes each level to WriteLevel. Resource ids come from the map editor too, so
 * its instance must be set before Save runs.
 */
#include "game/map/editor/KivMapAbGroupEditor.h"

#include "game/common/Hux.h"
#include "game/map/editor/KivMapAbEditor.h"
#include "game/map/editor/KivMatEditor.h"

namespace KivFramework {
namespace {

constexpr std::string_view kLevelPrefix = "lv";

std::string LevelName(int level) {
  return fmt::format("{}{}", kLevelPrefix, level);
}

// The name must start with the prefix; callers pass only nodes from LevelNodes.
std::string LevelSuffix(const Node& level) {
  return level.name.substr(kLevelPrefix.size());
}

}  // namespace

REGISTER_COMPONENT(KivMapAbGroupEditor);

void KivMapAbGroupEditor::Describe(Fields& fields) {
  fields.Value("groupId", groupId);
  fields.Value("environmentPath", environmentPath);
}

KivMapAbEditor* KivMapAbGroupEditor::Map() {
  const Node* game = Scenes::Find("Game");
  return game != nullptr ? game->GetComponent<KivMapAbEditor>() : nullptr;
}

std::vector<Node*> KivMapAbGroupEditor::LevelNodes() const {
  std::vector<Node*> nodes = GetNode()->Children();
  // Thins out the local list only; the node's children stay as they are.
  std::erase_if(nodes, [](const Node* child) { return !child->name.starts_with(kLevelPrefix); });
  return nodes;
}

// The looks that there are from "lv0" up, counting one for each child after the marker.
std::vector<Node*> KivMapAbGroupEditor::NumberedLevels() const {
  std::vector<Node*> nodes;
  for (int level = 0; level < GetNode()->ChildCount() - 1; ++level) {
    if (Node* node = FindLevel(level)) nodes.push_back(node);
  }
  return nodes;
}

Node* KivMapAbGroupEditor::FindLevel(int level) const {
  return GetNode()->Find(LevelName(level));
}

void KivMapAbGroupEditor::SetSort(KivMapSort sort) {
  // Stores the new sort and stops when it equals the old one, without touching the sprites.
  if (std::exchange(sort_, sort) == sort) return;
  for (const Node* level : LevelNodes()) {
    for (const Node* placed : level->Children()) {
      auto* sprite = placed->GetComponent<SpriteRenderer>();
      if (sprite != nullptr && placed->name != kTaskMarker)
        sprite->sortingLayer = KivGameCommon::GetMapSortName(static_cast<int>(sort));
    }
  }
}

void KivMapAbGroupEditor::CreateLevel() {
  // GetLevelId is asked anew each round and sees the level just made, so numbers run on from the
  // highest one.
  for (int i = 0; i < kLevelCount; ++i) levels.push_back(Node::Create(LevelName(GetLevelId()), GetNode()));
}

// level_ keeps the highest number seen so far, so deleting the top level does not free its number.
// With "lv0" and "lv4" the next is 5. Suffixes that are no number count as -1, and the limit check
// keeps the increment from overflowing.
int KivMapAbGroupEditor::GetLevelId() {
  for (const Node* level : LevelNodes())
    level_ = std::max(level_, ParseInt(LevelSuffix(*level)).value_or(-1));
  if (level_ < std::numeric_limits<int>::max()) ++level_;
  return level_;
}

void KivMapAbGroupEditor::SetLevel(int level) {
  // A level whose suffix is no number never matches and is hidden.
  for (Node* node : LevelNodes()) node->SetActive(ParseInt(LevelSuffix(*node)) == level);
}

void KivMapAbGroupEditor::AddMaterial() {
  // A level that already has the component gets no second one.
  for (Node* level : NumberedLevels()) level->GetOrAddComponent<KivMatEditor>();
}

void KivMapAbGroupEditor::RemoveMaterial() {
  for (const Node* level : NumberedLevels()) {
    if (auto* editor = level->GetComponent<KivMatEditor>()) editor->Destroy();
  }
}

// Colours only the first child of the level, and does nothing when the level, the child or its
// mesh is missing.
void KivMapAbGroupEditor::ChangeColor(int level, Color color) {
  const Node* look = FindLevel(level);
  const Node* first = look != nullptr ? look->Child(0) : nullptr;
  if (auto* mesh = first != nullptr ? first->GetComponent<MeshRenderer>() : nullptr) {
    mesh->GetMaterial().SetColor(Material::kBaseColor, color);
  }
}

void KivMapAbGroupEditor::MergeGroupRect(const Rect& other) {
  // The first rectangle replaces the old value, or the union would also take in whatever rect held
  // before. Later ones widen it: 2,2 to 4,4 with 3,1 to 6,3 gives 2,1 to 6,4.
  if (!std::exchange(isInitedRect_, true)) rect = other;
  rect = Rect::FromCorners(glm::min(rect.Min(), other.Min()), glm::max(rect.Max(), other.Max()));
}

void KivMapAbGroupEditor::Save(Json& out) {
  isInitedRect_ = false;
  const std::string& name = GetNode()->name;
  if (!name.starts_with('g')) return;
  rect = {};
  // The node's name decides: "g12" sets the id to "12", whatever was stored.
  groupId = name.substr(1);
  // A second group of the same name is logged and left out, while the export goes on with the
  // others.
  if (!KivMapAbEditor::Instance()->AddGroupId(name)) {
    Hux::Error("KivMapGroupEditor Save id is has error :" + name);
    return;
  }
  Json group = Json::Object({{"id", name}});
  const Node* marker = GetNode()->Child(0);
  if (marker != nullptr && marker->name == kTaskMarker) {
    group.Set("tips", KivMapAbEditor::Rounded(marker->WorldPosition()));
  }
  Json looks = Json::Array();
  for (const Node* level : LevelNodes()) {
    // Child 0 is the marker's place and is not written as a level, whatever its name.
    if (level != marker) WriteLevel(looks, *level);
  }
  out.Push(group.Set("ph", environmentPath).Set("level", std::move(looks)));
}

void KivMapAbGroupEditor::WriteLevel(Json& out, const Node& level) const {
  const std::string suffix = LevelSuffix(level);
  // Only this level is skipped; the rest of the group is still written.
  if (!ParseInt(suffix)) {
    Hux::Error("KivMapGroupEditor WriteLevel parse level group:" + GetNode()->name + " error:" + suffix);
    return;
  }
  Json nodes = Json::Array();
  for (const Node* placed : level.Children()) {
    Json node = Json::Object();
    KivMapAbEditor::JsonWritePos(node, "pos", *placed);
    KivMapAbEditor::JsonWriteAngel(node, "ro", *placed);
    KivMapAbEditor::JsonWriteScale(node, "sc", *placed);
    KivMapAbEditor::Instance()->JsonWriterRes(node, *placed);
    nodes.Push(std::move(node));
  }
  // The entry holds no level number, so levels can be told apart only by their order, which is
  // that of the child nodes.
  out.Push(Json::Object({{"ns", std::move(nodes)}}));
}

void KivMapAbGroupEditor::WriteMap(Json& out, std::string_view key, const std::vector<std::string>& texts) {
  out.Set(key, Json::Array({texts.begin(), texts.end()}));
}

}  // namespace KivFramework
