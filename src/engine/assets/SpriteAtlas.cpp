/*
 * Turns a folder and a picture's name into a path for Sprite::Load, so atlases share sprites with
 * direct loads.
 */
#include "engine/assets/SpriteAtlas.h"

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
  return Assets::List(path).empty() ? nullptr : std::make_shared<SpriteAtlas>(std::string(path));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
  return Sprite::Load(folder_ + "/" + std::string(name));
}

}  // namespace engine
