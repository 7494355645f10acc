/*
 * Creates, numbers, shows and hides the groups of the authoring scene, and turns export records
 * into nodes. Much of it goes by child order: the start marker is expected first under
 * groups_list, and the task marker first in each group, with the levels after it. Code that adds
 * or moves nodes has to keep that order.
 */
#include "game/map/editor/KivMapAbEditor.h"

#include "game/common/Hux.h"
#include "game/map/editor/KivMapAbGroupEditor.h"

namespace KivFramework {
namespace {

constexpr float kTaskMarkerScale = 0.3f;

Node* MakeSpriteNode(const KivExportJsonNode& record, Node* parent) {
  SpritePtr sprite = Sprite::Load("map/build/" + record.sf);
  if (!sprite) {
    Log::Warning("CreateExportNode no find png:" + record.sf);
    return nullptr;
  }
  Node* node = Node::Create(record.sf, parent);
  auto* renderer = node->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingLayer = KivGameCommon::MapLayerBuilding;
  // A negative scale becomes a flip here, since CreateExportNode sets only absolute scales: -2 in
  // x gives flipX and a scale of 2.
  renderer->flipX = record.scale.x < 0;
  renderer->flipY = record.scale.y < 0;
  return node;
}

Node* MakeTemplateNode(const std::string& name, Node* parent) {
  const TemplatePtr source = Template::Load("map/prefab/" + name);
  Node* node = source ? source->Instantiate(parent) : nullptr;
  if (node == nullptr) {
    Log::Warning("CreateExportNode no find prefab:" + name);
    return nullptr;
  }
  // JsonWriterRes finds a template's id by node name, so the node must carry the template's name.
  node->name = name;
  return node;
}

}  // namespace

REGISTER_COMPONENT(KivMapAbEditor);

void KivMapAbEditor::Describe(Fields& fields) {
  fields.Value("JsonName", JsonName);
  fields.Value("taskIcon", taskIcon);
  fields.Required("camera", camera);
  fields.Required("path", path);
  fields.Required("groups_list", groups_list);
  fields.Required("taskpoint", taskpoint);
}

void KivMapAbEditor::OnCreate() {
  Hux::Log("MapEditor InitEditor");
  *instance_ = this;
  RefrushMapSize();
}

KivMapAbGroupEditor* KivMapAbEditor::CreateGroup(bool isAutoLevel) {
  const std::string id = GetGroupId();
  Node* node = Node::Create("g" + id, groups_list);
  // Made before any level, so that it is child 0, where ShowOrHide and the group's Save look for
  // it.
  Node* marker = Node::Create(std::string(KivMapAbGroupEditor::kTaskMarker), node);
  marker->AddComponent<SpriteRenderer>()->sprite = taskIcon;
  marker->SetLocalScale(kTaskMarkerScale);
  auto* group = node->AddComponent<KivMapAbGroupEditor>();
  if (isAutoLevel) group->CreateLevel();
  group->groupId = id;
  return group;
}

std::string KivMapAbEditor::GetGroupId() const {
  std::int64_t largest = 0;
  for (const Node* child : groups_list->Children()) {
    if (!child->name.starts_with('g')) continue;
    // Gaps are not filled: "g1" and "g5" give 6. A name without a number after the g counts as 0,
    // so a scene without groups starts at 1.
    largest = std::max<std::int64_t>(largest, ParseInt(child->name.substr(1)).value_or(0));
  }
  return std::to_string(largest + 1);
}

void KivMapAbEditor::Clear() {
  for (Node* child : groups_list->Children()) {
    if (child->name != kStartMarker) child->Destroy();
  }
}

std::vector<Node*> KivMapAbEditor::Groups() const {
  const auto& children = groups_list->Children();
  // Skips the start marker by position; the check for an empty list keeps the range from starting
  // past its end.
  return {children.begin() + (children.empty() ? 0 : 1), children.end()};
}

void KivMapAbEditor::ShowOrHide() {
  for (const Node* group : Groups()) {
    // Each marker is flipped by itself, so markers in mixed states stay mixed.
    if (Node* marker = group->Child(0)) marker->SetActive(!marker->IsActiveSelf());
  }
}

void KivMapAbEditor::Show(int child) {
  for (const Node* group : Groups()) {
    // Starts at 1 to leave the task marker alone. A number that matches no level hides them all.
    for (int i = 1; i < group->ChildCount(); ++i) group->Child(i)->SetActive(i == child);
  }
}

void KivMapAbEditor::AllShow() {
  for (const Node* group : Groups()) {
    for (int i = 1; i < group->ChildCount(); ++i) group->Child(i)->SetActive(true);
  }
}

Node* KivMapAbEditor::CreateExportNode(const KivExportJsonNode& record, Node* parent,
                                       bool usePosition) const {
  if (!record.HaveRes()) return nullptr;
  // The picture wins when a record names both a picture and a template.
  Node* node =
      record.sf.empty() ? MakeTemplateNode(record.templateUuid, parent) : MakeSpriteNode(record, parent);
  if (node == nullptr) return nullptr;
  node->SetLocalPosition(usePosition ? record.position : Vec3(0));
  node->SetLocalScale({std::abs(record.scale.x), std::abs(record.scale.y), 1});
  return node;
}

}  // namespace KivFramework
