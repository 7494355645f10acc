// The level-up dialog: the player's level, the experience toward the next one as a bar and a "shown / need"
// label, and the current level's rewards. Once the experience is full the button raises the level, grants
// the rewards, flies them to the board and shows the next level. The top level promises no rewards, since
// there is none after it to win them.
#pragma once

#include <string>

#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUILevelUp : public KivDialog {
 public:
  static constexpr float kBarSeconds = 1;
  static constexpr float kCellDelay = 0.3f;  // between one cell's growth and the next
  static constexpr float kCellSeconds = 0.5f;
  static constexpr int kLevelUpSound = 90160;

  int level = 1;
  Ref<Node> lab_level;
  Ref<Node> lab_exp;
  Ref<Node> exp_mask;  // its width shows the fill; anchored at its left edge
  float expWidth = 0;
  float expHeight = 0;
  Ref<Node> layout_award;  // cells "awd0", "awd1"...
  Ref<Node> awradTemp;     // one cell, with KivUITaskAwd and a child "icon"
  Ref<Node> caption;       // the line over the rewards; hidden when there are none
  Ref<Node> btn_levelup;
  bool canLevelup = false;
  KivAwardMap awds;  // the rewards of the level shown

  void InitEvent() override;
  void OnShowed() override;
  void OnOpenAnimEnd() override;
  void OnCloseAnimEnd() override;
  void Show(bool animated);
  void LevelUp();

  void Describe(Fields& fields) override;

 private:
  void ShowLevelAndExp(bool animated);
  Routine ShowAwards(bool animated);
};

}  // namespace KivFramework
