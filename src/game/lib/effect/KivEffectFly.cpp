/*
 * Swaps the picture on one image component: at once from the sprite list by index, or later, when
 * an asynchronous resource load delivers a sprite; only the first way resizes the image to the
 * sprite.
 */
#include "game/lib/effect/KivEffectFly.h"

#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

REGISTER_COMPONENT(KivEffectFly);

void KivEffectFly::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("sprites", sprites);
  fields.Required("image", image);
}

void KivEffectFly::ChangeIcon(int index) {
  if (index < 0 || index >= std::ssize(sprites) || image == nullptr) return;
  image->sprite = sprites[index];
  image->SetNativeSize();
}

void KivEffectFly::Image(int resId) {
  KivResource::LoadResurce(resId, Bind([this](const KivLoadedAsset& asset) {
                             if (asset.sprite && image != nullptr) image->sprite = asset.sprite;
                           }));
}

}  // namespace KivFramework
