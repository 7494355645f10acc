/*
 * Gives an image one sprite drawn at random from its list at the start; without an image or
 * sprites nothing changes.
 */
#include "game/lib/view/KivRandomSprite.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRandomSprite);

void KivRandomSprite::Describe(Fields& fields) {
  fields.Value("sprites", sprites_);
  fields.Optional("image", image_);
}

void KivRandomSprite::OnStart() {
  if (!image_) image_ = GetComponent<Image>();
  if (image_ && !sprites_.empty())
    image_->sprite = sprites_[Random::Range(0, static_cast<int>(sprites_.size()))];
}

}  // namespace KivFramework
