// The mini shop, "dialog_shop_3": three daily offers, a pack of hearts for diamonds, the piggy tile (a video,
// then a small purchase) and the gold tile (a video, then once more for free). Each row is a KivShop3.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

struct KivJsonMergeTileMeta;
struct KivADResult;

class KivUIShop3 : public KivDialog {
 public:
  static constexpr float kTutorialDelay = 0.5f;  // seconds after filling in

  Ref<Node> layout;  // the rows, named "0", "1", "2"
  std::vector<std::string> data;

  void InitEvent() override;
  void OnShowed() override;
  void Show();
  void OnClosed() override;
  void Describe(Fields& fields) override;

 private:
  Routine TellTutorial();
};

// One row of the mini shop: "tile id:button:icon:type". The button and icon fields follow the row's state.
class KivShop3 : public Component {
 public:
  static constexpr int kIconSize = 152;
  static constexpr int kHeartIcons = 5;
  static constexpr int kAdPiggy = 100, kAdGold = 101, kAdBlindBox = 102;  // ad placements
  static constexpr const char* kPiggyPrice = "0.99";                      // shown, in dollars

  std::vector<std::string> sp;
  int count = 0;
  const KivJsonMergeTileMeta* meta = nullptr;
  KivAwardMap awdlist;
  Ref<Image> icon;
  std::string gpid = "piggy";
  int idx = 0;
  bool free = false;
  int conIdx = 0;

  void Init(const std::string& str, int index);
  // Sets the row up again from its text, as at a new day: the button of the state it leaves is hidden.
  void Reset(const std::string& str, int index);
  void RefrshBtn();
  void Execute(const std::function<void()>& func_dbh, const std::function<void()>& func_manghe,
               const std::function<void()>& func_piggy, const std::function<void()>& func_gbh) const;
  void Buy(KivButtonEvent event);
  void Pay(KivButtonEvent event);
  void Ads(KivButtonEvent event);
  void Fly(const std::string& why);
  void SetFree();
  void Refrsh();
  // Grants a row and advances its day counter; also what a late purchase answer runs.
  static void Grant(int type, const KivAwardMap& awd, const std::string& why, bool free);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  std::string Type() const { return sp.size() > 3 ? sp[3] : ""; }
  // Tells the player why a video was not offered.
  static void TellAdRefusal(const KivADResult& result);
  void ShowState(bool show);
};

}  // namespace KivFramework
