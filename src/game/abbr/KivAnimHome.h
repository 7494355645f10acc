// Switches the look of an object that is part of the room scene, such as the floor: level 0 is worn, 1 to 3
// are the styles. Each level has a colour and a texture for the material of `target`.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivAnimHome : public Component {
 public:
  int currentLevel = 0;
  Ref<Node> target;
  std::vector<Color> color;
  std::vector<TexturePtr> texture;

  // Changes to that level with an animation, and calls `done` after it.
  virtual void PlayIn(int level, std::function<void()> done) = 0;
  // Shows that level at once.
  virtual void PlayIdle(int level) = 0;

  void Describe(Fields& fields) override;

 protected:
  Material& TargetMaterial() const { return target->GetOrAddComponent<MeshRenderer>()->GetMaterial(); }
  // A level beyond the lists is white and has no texture.
  void Paint(int level) const;
};

}  // namespace KivFramework
