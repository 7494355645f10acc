// Gives a node another place, size and scale while the screen is a phone's held upright, at least 1.7 times
// as tall as it is wide, so that a screen laid out for landscape can use a phone's height. The template's own
// come back when the screen turns wide again. A node stretched over its parent takes margins instead.
//   "KivTallLayout": {"pos": [0, -120], "size": [580, 640], "scale": 1.4}
//   "KivTallLayout": {"margin": [30, 320, 30, 40]}
#pragma once

#include <optional>

#include "game/Game.h"

namespace KivFramework {

class KivTallLayout : public Component {
 public:
  std::optional<Vec2> pos;   // the anchored position on a tall screen; by default the template's
  std::optional<Vec2> size;  // the size on a tall screen; by default the template's
  float scale = 1;           // times the template's scale on a tall screen
  // Left, top, right and bottom distances to the parent's edges on a tall screen, for a stretched node.
  std::optional<Vec4> margin;

  // Whether the screen is a phone's held upright.
  static bool ScreenIsTall();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Apply(bool tall);

  Vec2 widePos_{};
  Vec2 wideSizeDelta_{};
  Vec3 wideScale_{1};
  std::optional<bool> tall_;
};

}  // namespace KivFramework
