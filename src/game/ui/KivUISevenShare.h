// The seven-day share dialog "dialog_seven_share": the seven day cards with their rewards, the share button
// and the share panel with today's postcard. A successful share, however many times the platform reports it,
// signs today's card once and opens the reward dialog with the day's reward.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/KivAwardMap.h"
#include "game/data/KivJsonAward.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUISevenShare : public KivDialog {
 public:
  static constexpr int kAwardIconSize = 120;
  static constexpr int kCornerIconSize = 60;
  static constexpr int kPictures = 6;  // share pictures jov_1 to jov_6
  static constexpr const char* kAwardList = "sevenShare";
  static constexpr const char* kReason = "seven_share";
  static constexpr float kSpinSeconds = 2;  // one turn of the loading mark
  static constexpr int kTipSeconds = 2;     // a refusal's tip

  Ref<Node> btnShare;                  // sends the share
  Ref<Node> btnOpenShare;              // opens the share panel; label "lab"
  Ref<Node> layoutAwd;                 // "awd0" to "awd6": "bk", "signed", "day", "item0"...
  std::vector<SpritePtr> spriteBtn;    // to share, shared
  std::vector<SpritePtr> spriteAwdBk;  // another day, today
  Ref<Node> nodeLight;
  Ref<Label> labShareDay;
  Ref<Label> time;
  Ref<Node> nodeShare;
  Ref<Image> ImgShare;
  Ref<Node> loading;

  bool isTodayShare = false;
  int sharedDays = 0;
  const KivJsonAwdMeta* meta = nullptr;
  KivAwardMap todayAwds;
  float r = 1;            // the number of the share picture
  bool spinning = false;  // the loading mark turns from the first opening of the share panel on

  void OpenShare();
  void Share();
  // A share's result code; only "0" counts.
  void Shared(const std::string& code);
  void GetAwd();
  void SetAwd(int index, bool shared);
  void SetButton();

  // "2026-12-1" and "2026-12-29" as "2026.12.1 -- 2026.12.29".
  static std::string Period(const std::string& start, const std::string& end);

  void InitEvent() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  // Tells the player why the share is refused: a text key of the share logic's Refusal.
  void Refuse(const std::string& why);
  Routine FillCards();
  void LoadPicture();
};

}  // namespace KivFramework
