/*
 * Rasterises sprites and glyphs when they are asked for and keeps the results by size. New
 * pictures go to the last page, and Pack adds another when that is full. BeginFrame has to come
 * before a frame's lookups: it advances the frame number that marks use, and drops or repacks what
 * earlier frames left behind.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"

namespace engine {
namespace {

constexpr int kLargestPage = 4096;
// The height of the first page. Most scenes fit their pictures in it, and a page of the largest side would
// take 64 MB whatever it holds.
constexpr int kFirstPageHeight = 1024;
constexpr float kLargestGlyph = 600;
// Pictures of more pixels than this get a texture of their own.
constexpr size_t kLargestSharedArea = 640 * 640;
// Those textures are dropped, the longest unused first, once they hold more pixels than this.
constexpr double kOwnAreaBudget = 32e6;

int Round(float value) {
  return static_cast<int>(std::lround(value));
}

void Desaturate(Bitmap& bitmap) {
  // The weights add up to 1, so premultiplied colours stay within their alpha: pure red of 200
  // becomes 59.
  for (Pixel& p : bitmap.pixels) p.r = p.g = p.b = static_cast<std::uint8_t>(Brightness(Vec3(p.r, p.g, p.b)));
}

bool IsSolid(Pixel pixel) {
  return pixel.a == 255;
}

// Judged by the middles of the sides, since corners are often rounded.
bool HasSolidEdge(const Bitmap& bitmap) {
  const int right = bitmap.width - 1, top = bitmap.height - 1;
  const auto shows = [&](int x, int y) { return bitmap.At(x, y).a > 32; };
  // One pair of opposite sides is enough. In a bitmap of 10 by 4 these are (0, 1) and (9, 1), or
  // (4, 0) and (4, 3).
  return (shows(0, top / 2) && shows(right, top / 2)) || (shows(right / 2, 0) && shows(right / 2, top));
}

}  // namespace

PictureCache::PictureCache() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pageSide_);
  pageSide_ = std::min(pageSide_, kLargestPage);
  pageHeight_ = std::min(pageSide_, kFirstPageHeight);
  pages_.push_back(NewPage());
}

void PictureCache::BeginFrame(float windowScale, bool still) {
  frame_ = {frame_.number + 1, windowScale, still};
  std::erase_if(sprites_, [](const auto& entry) { return entry.second.sprite.expired(); });
  // The page count after a fresh start is what one frame takes. Measured before the test below, it
  // prevents a restart every frame when two pages are really needed: the next then waits for a
  // third or a taller page.
  if (std::exchange(restarted_, false)) pagesNeeded_ = pages_.size();
  const bool grown = pages_.back()->Texture().Height() > pages_.front()->Texture().Height();
  if (grown || pages_.size() > pagesNeeded_) RestartPages();
  if (std::exchange(ownTextureAdded_, false)) TrimOwnTextures();
}

const Picture& PictureCache::Find(const Sprite& sprite, float scale, bool grey) {
  const float native = std::max({sprite.Size().x, sprite.Size().y, 1.0f});
  // Enlarging pixels adds nothing to them.
  const float largest = std::min(sprite.IsVector() ? kLargestPage : native, static_cast<float>(pageSide_));
  // A bitmap sprite 200 pixels long gives 100 at factor 0.5 and still 200 at 3, where a vector one
  // gives 600.
  const auto sideAt = [&](float factor) { return Round(std::clamp(native * factor, 1.0f, largest)); };

  SpriteEntry& entry = EntryOf(sprite, grey);
  const int side = entry.picker.Pick(sideAt(scale), sideAt(frame_.windowScale), frame_);
  Variant& variant = entry.bySize[side];
  // Stored under the side the picker chose, but rasterised no larger than the limit.
  if (!variant.picture.texture) variant = MakeVariant(sprite, std::min(side, Round(largest)), grey);
  variant.lastUsed = frame_.number;
  return variant.picture;
}

const Picture& PictureCache::Find(const GlyphKey& glyph) {
  const auto [entry, isNew] = glyphs_.try_emplace(glyph);
  if (isNew) {
    const Vec3 pixels = Vec3(glyph.size, glyph.outline, glyph.shift) / static_cast<float>(GlyphKey::kSteps);
    const GlyphBitmap drawn = Font::Rasterise(glyph.code, glyph.bold, pixels.x, pixels.y, pixels.z);
    // A glyph without pixels keeps a null texture but has its entry, so it is not rasterised
    // again.
    if (!drawn.bitmap.pixels.empty()) entry->second = Pack(drawn.bitmap);
    entry->second.bearing = {drawn.left, drawn.bottom};
  }
  return entry->second;
}

int PictureCache::PickGlyphSize(float fontSize, float pixels) {
  const auto steps = [](float size) {
    return Round(std::clamp(size, 1.0f, kLargestGlyph) * GlyphKey::kSteps);
  };
  return glyphSizes_[steps(fontSize)].Pick(steps(pixels), steps(fontSize * frame_.windowScale), frame_);
}

Picture PictureCache::White(const gl::Texture* preferred) {
  const auto found = std::ranges::find(pages_, preferred, [](const auto& page) { return &page->Texture(); });
  const AtlasPage& page = found != pages_.end() ? **found : *pages_.back();
  // The size stays zero, so that Uv gives the same spot of white for any point.
  return {.texture = &page.Texture(), .origin = page.WhiteTexel() + 1.0f, .opaque = true, .solidEdge = true};
}

PictureCache::SpriteEntry& PictureCache::EntryOf(const Sprite& sprite, bool grey) {
  SpriteEntry& entry = sprites_[{&sprite, grey}];
  const int revision = sprite.GetTexture()->Revision();
  // The key is a bare address, which a later sprite may reuse; the expired pointer reveals that. A
  // new entry takes the same path. The sprite must be owned by a shared_ptr, or it would count as
  // expired on each lookup.
  if (entry.sprite.expired() || entry.revision != revision) entry = {sprite.weak_from_this(), revision};
  return entry;
}

PictureCache::Variant PictureCache::MakeVariant(const Sprite& sprite, int longerSide, bool grey) {
  const Vec2 native = glm::max(sprite.Size(), 1.0f);
  // Keeps the proportions, but no side under a pixel: 200 by 50 with a longer side of 100 gives
  // 100 by 25.
  const Vec2 size = glm::max(native * (static_cast<float>(longerSide) / std::max(native.x, native.y)), 1.0f);
  Bitmap bitmap = sprite.Rasterise(Round(size.x), Round(size.y));
  if (grey) Desaturate(bitmap);

  Variant variant;
  if (bitmap.pixels.size() > kLargestSharedArea || longerSide > pageSide_ / 2 ||
      !pages_.back()->Holds(bitmap.width, bitmap.height)) {
    variant.own = std::make_unique<gl::Texture>(bitmap);
    variant.picture = {.texture = variant.own.get(), .size = {bitmap.width, bitmap.height}};
    ownTextureAdded_ = true;
  } else {
    variant.picture = Pack(bitmap);
  }
  variant.picture.opaque = std::ranges::all_of(bitmap.pixels, IsSolid);
  variant.picture.solidEdge = HasSolidEdge(bitmap);
  return variant;
}

Picture PictureCache::Pack(const Bitmap& bitmap) {
  std::optional<Vec2> origin = pages_.back()->Add(bitmap);
  if (!origin) {
    // Until pages are square each is twice as tall as the last, and the next frame starts afresh on it alone.
    pageHeight_ = std::min(pageHeight_ * 2, pageSide_);
    // Pages are held by pointer, so the textures that earlier pictures point to stay where they
    // are as the list grows.
    origin = pages_.emplace_back(NewPage())->Add(bitmap);
  }
  if (!origin) return {};
  return {.texture = &pages_.back()->Texture(), .origin = *origin, .size = {bitmap.width, bitmap.height}};
}

template <class Predicate>
void PictureCache::DropVariants(Predicate shouldDrop) {
  for (auto& [key, entry] : sprites_) {
    ScalePicker& picker = entry.picker;
    std::erase_if(entry.bySize, [&](const auto& sized) {
      const bool drop = shouldDrop(sized.second);
      if (drop) picker.Forget(sized.first);
      return drop;
    });
  }
}

// Full pages hold mostly what is no longer shown. Starting afresh brings what is shown back onto one page:
// the last, which is the tallest.
void PictureCache::RestartPages() {
  // Pictures with textures of their own lie on no page and can stay.
  DropVariants([](const Variant& variant) { return !variant.own; });
  glyphs_.clear();
  glyphSizes_.clear();
  pages_.erase(pages_.begin(), pages_.end() - 1);
  pages_.front()->Clear();
  restarted_ = true;
}

std::unique_ptr<AtlasPage> PictureCache::NewPage() const {
  return std::make_unique<AtlasPage>(pageSide_, pageHeight_);
}

void PictureCache::TrimOwnTextures() {
  std::map<long, double, std::greater<>> areaByLastUse;
  for (const auto& [key, entry] : sprites_) {
    for (const auto& [side, variant] : entry.bySize) {
      if (variant.own) areaByLastUse[variant.lastUsed] += variant.picture.size.x * variant.picture.size.y;
    }
  }
  double total = 0;
  // The frame number has already advanced, so what the last frame used is kept whatever its area.
  long oldestKept = frame_.number - 1;
  for (const auto& [lastUsed, area] : areaByLastUse) {
    total += area;
    // From the newest use back: 20 million pixels from frame 9, 10 from 7 and 5 from 4 add up to
    // 35, so frame 7 is the oldest kept.
    if (total <= kOwnAreaBudget) oldestKept = lastUsed;
  }
  DropVariants([&](const Variant& variant) { return variant.own && variant.lastUsed < oldestKept; });
}

}  // namespace engine
