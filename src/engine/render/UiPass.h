// Draws the canvases: turns a draw list into batches of polygons. Clipping, greying and the spotlight's hole
// are all done here on the processor, so that none of them breaks a batch or costs anything for each pixel.
#pragma once

#include "engine/render/Batcher.h"
#include "engine/ui/DrawList.h"

namespace engine {

class UiPass {
 public:
  explicit UiPass(PictureCache& pictures) : pictures_(pictures) {}

  // Makes the batches for a target of that many pixels. Returns whether they hide all that is behind them.
  bool Prepare(const DrawList& list, Vec2 targetSize);
  // Returns the number of draw calls.
  int Draw(const gl::Target& target) { return batcher_.Draw(target); }

 private:
  // How one item is painted, in the target's pixels.
  struct Paint {
    Vec4 color{};  // premultiplied
    Rect clip;
    bool clipped = false;
    bool grey = false;
    Vec2 holeCenter{};
    Vec2 holeRadii{};  // across and up
  };

  Paint PaintOf(const DrawItem& item, const DrawList& list) const;
  Polygon InPixels(const DrawQuad& quad) const;
  bool HidesAll(const DrawItem& item, const DrawList& list);
  float ScaleOf(const Sprite& sprite, const Polygon& quad);
  void Add(const DrawQuad& quad, const Paint& paint);
  void AddUpright(UprightQuad quad, const Picture& picture, bool plain, const Paint& paint);
  void Add(const DrawGlyph& glyph, const Paint& paint);
  void Emit(const Polygon& polygon, const Picture& picture, const Paint& paint, DrawMode mode = {});

  PictureCache& pictures_;
  Batcher batcher_;
  Rect target_;
  Vec2 scale_{1};  // target pixels to a pixel of the Screen
  const Sprite* slicedSprite_ = nullptr;
  float slicedScale_ = 1;
};

}  // namespace engine
