// The icon of a tile that an order takes: it leaves the tile's place on the board, shrinks and flies into the
// order card's need row, then goes back to the board's pool.
#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivTileView;

class KivEffectTileFlyToOrder : public Component {
 public:
  static constexpr float kStartScale = 1.2f;
  static constexpr float kEndScale = 0.8f;
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kShrinkSeconds = 0.55f;

  Ref<Image> icon;

  // `sprite` is the tile's picture; `pool` takes the effect back when it lands (none: it is only hidden).
  void Init(Node* tile, SpritePtr sprite, Node* target, KivNodePool* pool);

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
