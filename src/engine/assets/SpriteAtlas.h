// A packaged folder of pictures, each found by its name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string folder) : folder_(std::move(folder)) {}

  // Null when there is no such folder.
  static std::shared_ptr<SpriteAtlas> Load(std::string_view path);

  // Null when the folder has no picture of that name.
  SpritePtr GetSprite(std::string_view name) const;

 private:
  std::string folder_;
};

}  // namespace engine
