// Shows one of several sprites, picked by chance, in "image" or else in its node's own Image.
//   "KivRandomSprite": {"sprites": ["art/ui/spark", "art/ui/star"]}
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace KivFramework {

class KivRandomSprite : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  std::vector<SpritePtr> sprites_;
  Ref<Image> image_;
};

}  // namespace KivFramework
