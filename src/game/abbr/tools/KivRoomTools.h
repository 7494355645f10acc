// Small components for building and tuning room scenes: scattering grass in a box, hiding what stands
// between a player object and a node, a panel for the room camera's touch sensitivity, and light-map data.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Game.h"

namespace KivFramework {

class KivTouchControl;

// Needs a box collider on its node. The scattering runs when the scene's editor calls CreateGrassInBox.
class KivGrtassRandom : public Component {
 public:
  std::vector<Ref<Node>> grassTemplate;
  int count = 10;
  Vec3 grassRotation{0};  // the largest random rotation per axis, degrees
  Vec3 grassScale{0};     // the largest random scale offset per axis
  Vec3 grassOffset{0};    // set on the scene; not read

  void CreateGrassInBox();
  // One copy of a random template, or null when there are none.
  Node* CreateGrass(Vec3 position, Vec3 scaleOffsets, Vec3 rotationOffsets);
  // Each axis uniformly from -v to +v.
  static Vec3 Rand(Vec3 v);
  void Describe(Fields& fields) override;
};

// Hides whatever a ray from the player to this node meets, but objects named "Plane" or "Cube".
class KivCollisionHandling : public Component {
 public:
  Ref<Node> player_Node;
  std::vector<Ref<Node>> collideredObjects;
  std::vector<Ref<Node>> bufferOfCollideredObjects;

  // Hides the object when clear is set, else shows it.
  static void SetMaterialsColor(Node* object, bool clear);
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
};

// A tuning panel for the touch sensitivity of the room camera, with the camera's debug text.
class KivLightRoom : public Component {
 public:
  Ref<Label> txtInfo;
  Ref<Label> txtsensitivity;
  Ref<Slider> slider;
  Ref<Label> txtsensitivityScale;
  Ref<Slider> sliderScale;
  Ref<KivTouchControl> control;

  void SetSensitivity(float value);
  void SetSensitivityScale(float value);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

// Light-map data carried by a scene; nothing reads it.
class KivLightMap : public Component {
 public:
  std::vector<std::string> m_Lightmaps;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
