/*
 * Lets a clip treat every property alike, as a KeyValue of four numbers and a sprite. Read and
 * Write find the component through the same helpers, so what was read can be written back later.
 * Single numbers travel in x. When the node or component is missing, Read gives nothing and Write
 * does nothing.
 */
#include "engine/anim/Channel.h"

#include <algorithm>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A Graphic is preferred to a SpriteRenderer; with neither, the result is null. The pointer leads
// into the component, so it is for use at once and not for keeping.
Color* ColorOf(Node& node) {
  if (auto* graphic = node.GetComponent<Graphic>()) return &graphic->color;
  auto* renderer = node.GetComponent<SpriteRenderer>();
  return renderer != nullptr ? &renderer->color : nullptr;
}

// A group leaves the graphic's own colour to the game and to colour tracks.
float* AlphaOf(Node& node) {
  if (auto* renderer = node.GetComponent<SpriteRenderer>()) return &renderer->color.a;
  // Adds the group when the node has none, so the result needs no null check, and even Read can
  // add a component.
  return &node.GetOrAddComponent<CanvasGroup>()->alpha;
}

// Never one that another node shares.
Material* MaterialOf(Node& node) {
  if (auto* renderer = node.GetComponent<MeshRenderer>()) return &renderer->GetMaterial();
  auto* graphic = node.GetComponent<Graphic>();
  if (graphic == nullptr) return nullptr;
  // A use count above 1 means that someone else holds the material too, so the graphic gets its
  // own copy before anyone writes to it. Read comes through here as well and can cause the copy.
  if (graphic->material.use_count() > 1) graphic->material = graphic->material->Copy();
  return graphic->material.get();
}

// Mixes two sources: x and y from the anchored position, z from the local one. SetPosition takes
// the same mix.
Vec3 PositionOf(const Node& node) {
  return Vec3(node.AnchoredPosition(), node.LocalPosition().z);
}

void SetPosition(Node& node, Vec3 position) {
  const Vec3 local = node.LocalPosition();
  if (local.z != position.z) node.SetLocalPosition({local.x, local.y, position.z});
  // Comes last because the call above also passes x and y, as they were before.
  node.SetAnchoredPosition(Vec2(position));
}

}  // namespace

Channel::Channel(Node* node, Property property, std::string materialFloat)
    : node_(node), property_(property), materialFloat_(std::move(materialFloat)) {}

bool Channel::Is(const Node* node, Property property, const std::string& materialFloat) const {
  // The material float's name counts too, so two floats of one node's material are separate
  // channels.
  return node_.Get() == node && property_ == property && materialFloat_ == materialFloat;
}

std::optional<KeyValue> Channel::Read() const {
  if (!node_) return std::nullopt;
  Node& node = *node_;
  switch (property_) {
    case Property::Pos:
      return KeyValue{Vec4(PositionOf(node), 0)};
    case Property::X:
      return KeyValue{Vec4(node.AnchoredPosition().x)};
    case Property::Y:
      return KeyValue{Vec4(node.AnchoredPosition().y)};
    case Property::Offset:
      // Gives the offset in effect, not the node's position; it is 0 until the first write.
      return KeyValue{Vec4(offset_, 0)};
    case Property::Rot:
      return KeyValue{Vec4(node.LocalEuler(), 0)};
    case Property::Scale:
      return KeyValue{Vec4(node.LocalScale(), 0)};
    case Property::Size:
      return KeyValue{Vec4(node.SizeDelta(), 0, 0)};
    case Property::Active:
      return KeyValue{Vec4(node.IsActiveSelf() ? 1 : 0)};
    case Property::Alpha:
      return KeyValue{Vec4(*AlphaOf(node))};
    case Property::Color:
      if (const Color* color = ColorOf(node)) return KeyValue{Vec4(color->r, color->g, color->b, color->a)};
      break;
    case Property::Fill:
    case Property::Sprite:
      // Both properties read the fill amount and the sprite together; Write takes only the one
      // that is its own.
      if (const auto* image = node.GetComponent<Image>())
        return KeyValue{Vec4(image->fillAmount), image->sprite};
      break;
    case Property::MaterialFloat:
      if (const Material* material = MaterialOf(node)) {
        // A material without the value reads as 1 for the blend and as 0 for any other float.
        return KeyValue{Vec4(material->GetFloat(materialFloat_, materialFloat_ == Material::kBlend ? 1 : 0))};
      }
      break;
  }
  return std::nullopt;
}

void Channel::Write(const KeyValue& value) {
  if (!node_) return;
  Node& node = *node_;
  const Vec4 v = value.numbers;
  switch (property_) {
    case Property::Pos:
      return SetPosition(node, Vec3(v));
    case Property::X:
      // The other axis is read back from the node, so that an x track and a y track can run side
      // by side.
      return node.SetAnchoredPosition({v.x, node.AnchoredPosition().y});
    case Property::Y:
      return node.SetAnchoredPosition({node.AnchoredPosition().x, v.x});
    case Property::Offset:
      return WriteOffset(Vec3(v));
    case Property::Rot:
      return node.SetLocalEuler(Vec3(v));
    case Property::Scale:
      return node.SetLocalScale(Vec3(v));
    case Property::Size:
      return node.SetSizeDelta(Vec2(v));
    case Property::Active:
      return node.SetActive(v.x != 0);
    case Property::Alpha:
      *AlphaOf(node) = std::clamp(v.x, 0.0f, 1.0f);
      break;
    case Property::Color:
      if (Color* color = ColorOf(node)) *color = {v.r, v.g, v.b, v.a};
      break;
    case Property::Fill:
      if (auto* image = node.GetComponent<Image>()) image->fillAmount = v.x;
      break;
    case Property::Sprite:
      if (auto* image = node.GetComponent<Image>()) image->sprite = value.sprite;
      break;
    case Property::MaterialFloat:
      if (Material* material = MaterialOf(node)) material->SetFloat(materialFloat_, v.x);
      break;
  }
}

void Channel::WriteOffset(Vec3 offset) {
  const Vec3 position = PositionOf(*node_);
  // Takes the old offset off only if the node is where the last write left it. A node placed at 10
  // goes to 15 with offset 5, then to 18 with offset 8, as 15 - 5 + 8. Had the game moved it to 30
  // in between, it would go to 38.
  const Vec3 placed = position == offsetPosition_ ? position - offset_ : position;
  SetPosition(*node_, placed + offset);
  offset_ = offset;
  // Read back from the node rather than computed, so that rounding on the way cannot spoil the
  // exact comparison next time.
  offsetPosition_ = PositionOf(*node_);
}

}  // namespace engine
