// A sprite stretched over the node's rectangle, or plain colour without one. A node that was given no size
// takes the sprite's. Images take touches unless told not to (see Graphic for color, material, touchable).
//   "Image": {"sprite": "art/ui/panel"}
//   "Image": {"color": "#00000080"}
//   "Image": {"sprite": "art/ui/ring", "fill": "clockwise", "fillAmount": 0.25, "touchable": false}
//   keepAspect   the largest picture of the sprite's proportions that fits, centred
//   cover        the smallest picture of the sprite's proportions that covers the rectangle, cut to it: a
//                backdrop that keeps its shapes on any screen. A sliced sprite is not cut.
//   coverFocus   the point of the sprite, in fractions of it from its lower left, kept as near the middle as
//                the cut allows; by default the sprite's middle
//   sliced       a sprite with borders is nine-sliced unless this is false
//   borderScale  how large the borders are drawn; they also shrink to fit a small rectangle
//   fill         "none"; the edge that it grows from: "left", "right", "bottom", "top"; or "clockwise" or
//                "counterclockwise", from twelve o'clock. A sliced bar keeps both its ends.
//   fillAmount   0 to 1
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageFill { None, Left, Right, Bottom, Top, Clockwise, Counterclockwise };
void FromJson(const Json& json, ImageFill& value);

class Image : public Graphic {
 public:
  Image() { touchable = true; }

  SpritePtr sprite;
  bool keepAspect = false;
  bool cover = false;
  Vec2 coverFocus{0.5f};
  bool sliced = true;
  float borderScale = 1;
  ImageFill fill = ImageFill::None;
  float fillAmount = 1;

  // Gives the node the sprite's own size; nothing without a sprite.
  void SetNativeSize();

  void Draw(Painter& painter) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Rect PictureBox() const;
  Rect CoveredPart() const;
  void DrawSliced(Painter& painter, const Rect& box) const;
  void DrawSector(Painter& painter, const Rect& box, float amount) const;
};

}  // namespace engine
