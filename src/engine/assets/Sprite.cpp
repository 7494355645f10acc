/*
 * Makes sprites out of textures and gives the renderer their pixels. Load looks in `loaded` first,
 * then passes the texture through the short Create to the long one, which sets the fields. Whether
 * the rectangle covers the whole texture decides both the border and how Rasterise gets its
 * pixels.
 */
#include "engine/assets/Sprite.h"

#include <map>

#include "engine/assets/PathField.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

ProcessLocal<std::map<std::string, SpritePtr, std::less<>>> loaded;

Rect WholeOf(const Texture& texture) {
  return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace

SpritePtr Sprite::Load(std::string_view path) {
  if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
  SpritePtr sprite = Create(Texture::Load(path));
  // A missing picture is not remembered, so the next Load looks for it again.
  if (sprite) loaded->emplace(path, sprite);
  return sprite;
}

SpritePtr Sprite::Create(TexturePtr texture) {
  if (!texture) return nullptr;
  // Measured before the call below, whose arguments may be evaluated in either order, so the move
  // could empty `texture` first.
  const Rect whole = WholeOf(*texture);
  return Create(std::move(texture), whole, {0.5f, 0.5f});
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  SpritePtr sprite(new Sprite);
  sprite->name = texture->name;
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  // A cut keeps a border of zeros.
  if (sprite->IsWhole()) sprite->border_ = sprite->texture_->Border();
  return sprite;
}

Bitmap Sprite::Rasterise(int width, int height) const {
  if (IsWhole()) return texture_->Rasterise(width, height);
  const glm::ivec4 area(rect_.x, rect_.y, rect_.width, rect_.height);
  Bitmap cut = texture_->GetPixels().Crop(area.x, area.y, area.z, area.w);
  // `cut` is a copy, so the texture keeps its own pixels. Premultiplying before the resize stops
  // the colours of transparent pixels from bleeding into the edges.
  cut.Premultiply();
  return cut.Resized(width, height);
}

bool Sprite::IsWhole() const {
  return rect_ == WholeOf(*texture_);
}

void FromJson(const Json& json, SpritePtr& value) {
  value = LoadNamedAsset<Sprite>(json, "picture");
}

}  // namespace engine
