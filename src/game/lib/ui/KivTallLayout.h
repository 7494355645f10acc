// Gives a node another place, size, scale and text size while the screen is a phone's held upright, at least
// 1.7 times as tall as it is wide, so that a screen laid out for landscape can use a phone's height. The
// template's own come back when the screen turns wide again. A node stretched over its parent takes margins
// instead. A strip can turn to run down the screen: its scroll view, row or column and size fitter take the
// axis, and a grid its number of columns. With a scale of 1 the node's scale is left alone, so that an
// animation may scale it. A dialog's root, stretched over its layer, grows instead: larger by `grow`, or as
// far as its panel's width allows, and still covering the layer edge to edge, so that what stands at an edge
// stays there. Every dialog frame has one; everything here follows each turn of the screen.
//   "KivTallLayout": {"pos": [0, -120], "size": [580, 640], "scale": 1.4}
//   "KivTallLayout": {"grow": 2}
//   "KivTallLayout": {"grow": 0, "panel": "content"}
//   "KivTallLayout": {"margin": [30, 320, 30, 40]}
//   "KivTallLayout": {"axis": "vertical", "anchor": [0.5, 1], "pivot": [0.5, 1], "columns": 2}
//   "KivTallLayout": {"size": [560, 120], "textSize": 46, "minTextSize": 44}   // on a node with a Label
#pragma once

#include <optional>

#include "engine/ui/Alignment.h"
#include "game/Game.h"

namespace KivFramework {

class KivTallLayout : public Component {
 public:
  std::optional<Vec2> pos;   // the anchored position on a tall screen; by default the template's
  std::optional<Vec2> size;  // the size on a tall screen; by default the template's
  float scale = 1;           // times the template's scale on a tall screen
  // Left, top, right and bottom distances to the parent's edges on a tall screen, for a stretched node.
  std::optional<Vec4> margin;
  std::optional<Vec2> anchor;  // the one anchor point, as a share of the parent, on a tall screen
  std::optional<Vec2> pivot;
  std::optional<Axis> axis;    // of the node's scroll view, row or column and size fitter on a tall screen
  std::optional<int> columns;  // of the node's grid on a tall screen, which then has as many rows as it needs
  // The node's Label on a tall screen, in the node's units: its size, and the least it shrinks to.
  std::optional<float> textSize;
  std::optional<float> minTextSize;
  // How much larger a dialog's root is on a tall screen; 0: as far as `panel`'s width allows, leaving
  // kGrowthSideGap beside it, up to kMostGrowth.
  std::optional<float> grow;
  Ref<Node> panel;

  static constexpr float kMostGrowth = 1.5f;
  static constexpr float kGrowthSideGap = 200;  // canvas units

  // Whether the screen is a phone's held upright.
  static bool ScreenIsTall();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Apply(bool tall);
  void ApplyAxis(bool tall);
  void ApplyGrowth(bool tall);

  Vec2 widePos_{};
  Vec2 wideSizeDelta_{};
  Vec3 wideScale_{1};
  Vec2 wideAnchorMin_{}, wideAnchorMax_{}, widePivot_{};
  Axis wideScrollAxis_ = Axis::Horizontal, wideLineAxis_ = Axis::Horizontal, wideFitAxis_ = Axis::Both;
  glm::ivec2 wideShape_{};
  std::optional<Vec2> wideText_;  // the Label's size and least size
  float widePanelWidth_ = 0;
  std::optional<bool> tall_;
};

}  // namespace KivFramework
