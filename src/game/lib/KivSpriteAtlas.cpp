#include "game/lib/KivSpriteAtlas.h"

namespace KivFramework {

REGISTER_COMPONENT(KivSpriteAtlas);

void KivSpriteAtlas::Describe(Fields& fields) {
  fields.Value("list", list);
}

SpritePtr KivSpriteAtlas::GetSprite(const std::string& name) {
  if (!indexed_) {
    for (const SpritePtr& sprite : list) {
      if (sprite != nullptr) textures_.emplace(sprite->name, sprite);
    }
    indexed_ = true;
  }
  const auto found = textures_.find(name);
  return found != textures_.end() ? found->second : nullptr;
}

void KivSpriteAtlas::AddSprite(const SpritePtr& sprite) {
  if (sprite == nullptr || GetSprite(sprite->name) != nullptr) return;
  list.push_back(sprite);
  textures_.emplace(sprite->name, sprite);
}

}  // namespace KivFramework
