// A rectangle of a texture with a pivot: what an image or a world sprite shows.
// In a template a sprite is its path: "sprite": "art/tiles/1001".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // The whole of a packaged picture (see Texture::Load), shared by all who load it. Null when there is none.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  // The whole texture with the pivot at its centre, or a cut of it. Null for a null texture.
  static std::shared_ptr<Sprite> Create(TexturePtr texture);
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot,
                                        float pixelsPerUnit = kPixelsPerUnit);

  const TexturePtr& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }  // texture pixels, origin bottom left
  Vec2 Size() const { return rect_.Size(); }     // the native size in pixels
  Vec2 Pivot() const { return pivot_; }          // as a fraction of the size
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& Border() const { return border_; }

  // For the renderer: premultiplied pixels at that size.
  Bitmap Rasterise(int width, int height) const;
  bool IsVector() const { return IsWhole() && texture_->IsVector(); }

  std::string name;  // its texture's, at first

 private:
  Sprite() = default;
  bool IsWhole() const;

  TexturePtr texture_;
  Rect rect_{};
  Vec2 pivot_{};
  float pixelsPerUnit_ = kPixelsPerUnit;
  SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

// From a path. Null for null or ""; throws JsonError when there is no such picture.
void FromJson(const Json& json, SpritePtr& value);

}  // namespace engine
