// The stage bar of the decoration screen: shown for two seconds after each purchase, one cell for each task
// of the room's current stage and the last for its gift. The gift of a stage that a purchase ends is the
// decoration's to grant (KivDecorateData::StageGift), saved with the payment.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivUIDecPro : public Component {
 public:
  static constexpr float kShowSeconds = 2;

  Ref<Node> lay_box;  // the cells, named "0", "1", ...: each a child "state" (children "0" to "3") and "bk"
  int count = 0;      // the room's done tasks when the bar was filled
  std::vector<std::string> list;  // the current stage text split at ":": end, gift, count
  int lastvalue = 0;              // the end of the stage before

  // Fills the bar and (re)starts its hide timer; the screen calls it each time it shows the bar.
  void InitData();
  // 0 current, 1 done, 2 to come.
  int Compared(int cell) const;
  void Hide();

  void Describe(Fields& fields) override;

 private:
  TimedCall hideTimer_;
};

}  // namespace KivFramework
