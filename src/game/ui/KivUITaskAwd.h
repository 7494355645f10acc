// One award cell of the level-up dialog: the element's picture in a 100 by 100 box, its name and its count.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace KivFramework {

class KivUITaskAwd : public Component {
 public:
  static constexpr float kIconBox = 100;  // design pixels

  Ref<Image> icon;
  Ref<Node> itemName;
  Ref<Node> num;

  // Without a name the element's own, without its level.
  void InitInfo(int tileId, int count, const std::optional<std::string>& name);
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
