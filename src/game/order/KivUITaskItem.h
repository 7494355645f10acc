// A need cell for a screen that lists what an order asks for: the element's picture, have/need while short,
// a tick when there are enough, the element's level and, when asked, its name. Its info button opens the
// element's merge chain over the screen.
#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace KivFramework {

class KivDialog;

class KivUITaskItem : public Component {
 public:
  static constexpr float kIconSize = 80;

  Ref<Image> icon;
  Ref<Node> count;  // "have/need"
  Ref<Node> finished;
  Ref<Node> level;
  Ref<Node> itemName;
  Ref<Node> btn_showInfo;
  int id = 0;

  void InitInfo(int element, int need, bool showName, KivDialog* parent);

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
