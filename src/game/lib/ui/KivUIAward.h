// An award's icon with its count ("x5"), as reward rows and offers show it.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace KivFramework {

class KivUIAward : public Component {
 public:
  Ref<Image> icon;
  Ref<Node> num;  // the count's label

  // `key` is an award key or an element id; the icon's longer side becomes `size`.
  virtual void InitAwd(const std::string& key, int count, float size);

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
