// Shows a sprite in the world, in its node's x and y, with its pivot at the node.
//   "SpriteRenderer": {"sprite": "art/tree", "color": "#FFFFFF", "flipX": true, "sortingLayer": "ground"}
// Sprites are drawn over the meshes: by sorting layer, then by "order", then from far to near.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  // Names the sorting layers from back to front. Any other layer lies behind them all.
  static void SetSortingLayers(std::vector<std::string> names);

  SpritePtr sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer;
  int order = 0;

  // The place of its sorting layer, -1 for one that was not named.
  int LayerRank() const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
