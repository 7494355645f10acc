// The light that flashes where a tile lands or a merge result shows; it goes back to the board's pool when
// its particles are over.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivEffectTileNew : public Component {
 public:
  void Init();

  Ref<Particles> psLight;

  void Describe(Fields& fields) override { fields.Required("psLight", psLight); }

 protected:
  void OnCreate() override;
};

// The ring that spreads from a used hourglass, then goes back to the board's pool.
class KivEffectSpeedCD : public Component {
 public:
  static constexpr float kGrowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 2.5f;
  static constexpr float kEndScale = 20.0f;

  void Init();

  Ref<Image> image;

  void Describe(Fields& fields) override { fields.Required("Image", image); }
};

}  // namespace KivFramework
