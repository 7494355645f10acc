// Finds the sprites of a list by name, for a node that carries a set of pictures.
//   "KivSpriteAtlas": {"list": ["art/flags/de", "art/flags/jp"]}
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivSpriteAtlas : public Component {
 public:
  std::vector<SpritePtr> list;

  // Null when no sprite of the list has that name.
  SpritePtr GetSprite(const std::string& name);
  // A sprite whose name is there already is not added.
  void AddSprite(const SpritePtr& sprite);

  void Describe(Fields& fields) override;

 private:
  std::map<std::string, SpritePtr> textures_;  // built on the first lookup
  bool indexed_ = false;
};

}  // namespace KivFramework
