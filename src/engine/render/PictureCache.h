// The sprites and glyphs that are on the graphics card. Each is rasterised when it is first drawn, at the
// size it is drawn, into an atlas page that all share; a big picture gets a texture of its own. The page
// starts low and grows taller, up to a square, only when one frame's pictures do not fit on it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/ScalePicker.h"

namespace engine {

// The grey that a colour turns into.
inline float Brightness(Vec3 rgb) {
  return glm::dot(rgb, Vec3(0.299f, 0.587f, 0.114f));
}

// Where a picture lies in a texture, premultiplied. It holds until the next frame begins.
struct Picture {
  const gl::Texture* texture = nullptr;  // null: nothing to draw
  Vec2 origin{};                         // texels
  Vec2 size{};
  Vec2 bearing{};          // of a glyph: from the pen to its bottom left corner
  bool opaque = false;     // in every pixel
  bool solidEdge = false;  // it reaches the sides of its rectangle

  // The texture coordinates of a point given from 0 to 1 across the picture.
  Vec2 Uv(Vec2 point) const { return (origin + point * size) / Vec2(texture->Width(), texture->Height()); }
};

// Glyphs are told apart to a quarter of a pixel, which is the unit of these lengths.
struct GlyphKey {
  static constexpr int kSteps = 4;

  char32_t code = 0;
  bool bold = false;
  int size = 0;
  int outline = 0;
  int shift = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

class PictureCache {
 public:
  PictureCache();

  void BeginFrame(float windowScale, bool still);

  // `scale` is how many real pixels one pixel of the sprite covers.
  const Picture& Find(const Sprite& sprite, float scale, bool grey = false);
  const Picture& Find(const GlyphKey& glyph);
  // The GlyphKey size with which to draw text of that font size, shown `pixels` high.
  int PickGlyphSize(float fontSize, float pixels);
  // Plain white, on the given texture if that is an atlas page, so that plain colours break no batch.
  Picture White(const gl::Texture* preferred = nullptr);

 private:
  struct Variant {
    Picture picture;
    std::unique_ptr<gl::Texture> own;
    long lastUsed = 0;
  };
  struct SpriteEntry {
    std::weak_ptr<const Sprite> sprite;
    int revision = 0;
    ScalePicker picker;
    std::map<int, Variant> bySize;  // the longer side in pixels
  };

  SpriteEntry& EntryOf(const Sprite& sprite, bool grey);
  Variant MakeVariant(const Sprite& sprite, int longerSide, bool grey);
  Picture Pack(const Bitmap& bitmap);
  void RestartPages();
  std::unique_ptr<AtlasPage> NewPage() const;
  void TrimOwnTextures();
  template <class Predicate>
  void DropVariants(Predicate shouldDrop);

  FrameInfo frame_;
  int pageSide_ = 0;    // the width of a page, and the most height
  int pageHeight_ = 0;  // of the pages made now
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  size_t pagesNeeded_ = 1;  // what one frame's pictures take when packed afresh
  bool restarted_ = false;
  bool ownTextureAdded_ = false;
  std::map<std::pair<const Sprite*, bool>, SpriteEntry> sprites_;
  std::map<GlyphKey, Picture> glyphs_;
  std::map<int, ScalePicker> glyphSizes_;
};

}  // namespace engine
