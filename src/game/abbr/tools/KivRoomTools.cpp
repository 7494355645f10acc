/*
 * Room-scene components that work independently of one another. The grass scatterer draws points
 * on the bottom of a box and places altered clones of random templates there. The collision
 * handler keeps two lists, last frame's hits and this frame's, and shows the first before it hides
 * the second. The sensitivity panel writes one slider's value to the main camera's touch control
 * and mirrors slider values in labels.
 */
#include "game/abbr/tools/KivRoomTools.h"

#include <cstdio>

#include "game/lib/camera/KivTouchControl.h"
#include "game/lib/utility/KivMathUtility.h"

namespace KivFramework {

REGISTER_COMPONENT(KivGrtassRandom);
REGISTER_COMPONENT(KivCollisionHandling);
REGISTER_COMPONENT(KivLightRoom);
REGISTER_COMPONENT(KivLightMap);

namespace {

// Six significant digits without trailing zeros: 0.5 gives "0.5" and 2 gives "2", and the longest
// result fits the buffer.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

void KivGrtassRandom::Describe(Fields& fields) {
  fields.List("grassTemplate", grassTemplate);
  fields.Value("count", count);
  fields.Value("grassRotation", grassRotation);
  fields.Value("grassScale", grassScale);
  fields.Value("grassOffset", grassOffset);
  fields.Method("CreateGrassInBox", [this] { CreateGrassInBox(); });
}

// A zero axis stays zero, so (0, 10, 0) varies y alone, between -10 and 10.
Vec3 KivGrtassRandom::Rand(Vec3 v) {
  return {KivMathUtility::RandF(-v.x, v.x), KivMathUtility::RandF(-v.y, v.y),
          KivMathUtility::RandF(-v.z, v.z)};
}

void KivGrtassRandom::CreateGrassInBox() {
  const auto* box = GetComponent<BoxCollider>();
  if (box != nullptr) {
    // The bounds run along the world axes, so under a turned box grass can land outside the box's
    // own outline. Height is not drawn: every copy stands at bounds.min.y.
    const Bounds bounds = box->WorldBounds();
    for (int i = 0; i < count; ++i) {
      const Vec3 position{KivMathUtility::RandF(bounds.min.x, bounds.max.x), bounds.min.y,
                          KivMathUtility::RandF(bounds.min.z, bounds.max.z)};
      // The draws go in this order: the arguments of one call would be evaluated in any order.
      const Vec3 scaleOffsets = Rand(grassScale);
      const Vec3 rotationOffsets = Rand(grassRotation);
      CreateGrass(position, scaleOffsets, rotationOffsets);
    }
  }
  Log::Info("");
}

Node* KivGrtassRandom::CreateGrass(Vec3 position, Vec3 scaleOffsets, Vec3 rotationOffsets) {
  if (grassTemplate.empty()) return nullptr;
  // The empty check above keeps this draw from being asked for an index out of 0 templates.
  const Ref<Node>& original = grassTemplate[KivMathUtility::Rand(static_cast<int>(grassTemplate.size()))];
  if (!original) return nullptr;
  Node* grass = original->Clone();
  grass->SetActive(true);
  grass->SetWorldPosition(position);
  // The offset is added to the template's scale, not multiplied: a scale of 1 with a draw of -0.2
  // gives 0.8.
  grass->SetLocalScale(original->LocalScale() + scaleOffsets);
  grass->SetWorldEuler(grass->WorldEuler() + rotationOffsets);
  // Parenting comes last and keeps the world transform, so this node's own scale and rotation do
  // not distort the values just set.
  grass->SetParentKeepingWorld(GetNode());
  return grass;
}

void KivCollisionHandling::Describe(Fields& fields) {
  fields.Required("player_Node", player_Node);
}

void KivCollisionHandling::SetMaterialsColor(Node* object, bool clear) {
  if (object != nullptr) object->SetActive(!clear);
}

void KivCollisionHandling::OnFrame() {
  // Last frame's hits are saved before the list is refilled, because they are the objects that
  // have to be shown again.
  bufferOfCollideredObjects = collideredObjects;
  collideredObjects.clear();
  if (!player_Node) return;
  const Vec3 from = player_Node->WorldPosition();
  const Vec3 to = GetNode()->WorldPosition();
  const float distance = glm::length(to - from);
  // Normalizing the direction divides by the distance, so two nodes at the same point cast no ray
  // and last frame's objects are simply shown.
  if (distance > 0) {
    for (const RayHit& hit : Physics::RaycastAll({from, (to - from) / distance}, distance)) {
      if (!hit.node || hit.node->name == "Plane" || hit.node->name == "Cube") continue;
      collideredObjects.push_back(hit.node);
    }
  }
  // Showing goes first so that an object in both lists ends hidden. With A and B last frame and B
  // and C now, A is shown while B and C are hidden.
  for (const auto& object : bufferOfCollideredObjects) SetMaterialsColor(object, false);
  for (const auto& object : collideredObjects) SetMaterialsColor(object, true);
}

void KivLightRoom::Describe(Fields& fields) {
  fields.Optional("txtInfo", txtInfo);
  fields.Optional("txtsensitivity", txtsensitivity);
  fields.Optional("slider", slider);
  fields.Optional("txtsensitivityScale", txtsensitivityScale);
  fields.Optional("sliderScale", sliderScale);
  // Text that does not parse as a number counts as 0.
  fields.Method("SetSensitivity",
                [this](const std::string& v) { SetSensitivity(ParseFloat(v).value_or(0)); });
  fields.Method("SetSensitivityScale",
                [this](const std::string& v) { SetSensitivityScale(ParseFloat(v).value_or(0)); });
}

void KivLightRoom::OnStart() {
  if (Camera* camera = Camera::Main()) control = camera->GetNode()->GetComponent<KivTouchControl>();
  if (slider) {
    // Set before Listen, so this first value cannot reach SetSensitivity, which would also
    // overwrite sensitivityY with the X value.
    if (control) slider->SetValue(control->sensitivityX);
    if (txtsensitivity) txtsensitivity->SetText(Number(slider->Value()));
    slider->changed.Listen(this, [this](const float& v) { SetSensitivity(v); });
  }
  if (sliderScale) sliderScale->changed.Listen(this, [this](const float& v) { SetSensitivityScale(v); });
}

// Both axes get the same value, even if they differed before. Without a touch control the label
// still follows the slider.
void KivLightRoom::SetSensitivity(float value) {
  if (control) {
    control->sensitivityX = value;
    control->sensitivityY = value;
  }
  if (txtsensitivity) txtsensitivity->SetText(Number(value));
}

void KivLightRoom::SetSensitivityScale(float value) {
  if (txtsensitivityScale) txtsensitivityScale->SetText(Number(value));
}

void KivLightRoom::OnFrame() {
  if (txtInfo && control) txtInfo->SetText(control->GetTouchInfo());
}

void KivLightMap::Describe(Fields& fields) {
  fields.Value("m_Lightmaps", m_Lightmaps);
}

}  // namespace KivFramework
