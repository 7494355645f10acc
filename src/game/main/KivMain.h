// The main scene's controller. It starts the managers of the home and the board in their order, switches
// between the two views behind the loading curtain, shows the floating tips of the whole game, and watches
// the app go to the background and come back, restarting from the boot scene after a long absence.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivMain : public Component {
 public:
  static constexpr int kRestartAfter = 1800;    // seconds in the background after which the game starts over
  static constexpr float kTipsInterval = 0.5f;  // seconds between two tips; one sooner is dropped
  static constexpr int kTipsPoolSize = 1;       // one tip shows at a time
  static constexpr int kSaveWarningEvery = 30;  // seconds between two warnings that progress is not saved

  // The controller of the latest main scene; not cleared when it goes.
  static KivMain* Instance() { return instance_->Get(); }

  Ref<Node> board;
  Ref<Node> bk_board;  // the board's backdrop
  Ref<Node> map;       // the home map layer
  Ref<Node> decorate;
  Ref<Node> game;  // the home's game layer
  Ref<Node> tobar;
  Ref<Node> camera;
  Ref<Node> btn_GM;
  TemplatePtr effect_tips;  // the floating tip

  bool IsInMap() const { return isInMap_; }
  KivNodePool& EffectTipsPool() { return effectTipsPool_; }

  // The one way out of the home, to the board or to another room, whoever asks: refused (false) while the
  // home may not be left (KivDecorateData::CanLeaveHome); otherwise the curtain closes, the stay in an area
  // ends, and `behindTheCurtain` runs, which opens the curtain when it is done.
  bool LeaveHome(std::function<void()> behindTheCurtain);
  void ChangeToBoard();
  // `mapIn` goes on to the home's re-entry.
  void ChangeToMap(bool mapIn);
  // A floating tip: a language key with its arguments, for `delay` seconds, in place of the tip showing.
  // False when it came too soon after another and was dropped.
  bool ShowTips(const std::string& msg, const std::vector<std::string>& arr, int delay);
  void ShowHide(bool show);
  // Shows or hides what stands round a full-screen shop.
  void ShowAll(bool show);
  // The top bar's world position, or zero without one.
  Vec3 GetTopBar() const;
  // Logs out and opens the boot scene. `delay` is not used.
  void Restart(int delay = 0);
  void OpenGM();
  // Asks the platform for purchases that were paid but not delivered.
  void OrderList();
  void Notice() { OrderList(); }
  // Turns the player's gold into fish, once.
  void ConversionGold();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

 private:
  void InitPools();
  void Update1();
  // While the store cannot write, a tip says so now and then.
  void WarnOfUnsavedProgress();
  void IntoBoardTD();
  Routine MergeOpened(float seconds);
  Routine MapOpened(float seconds);
  void OnAppBack();
  void OnAppReActive();

  bool isInMap_ = true;
  KivNodePool effectTipsPool_;
  Ref<Node> shownTip_;  // the latest tip, up until it closes
  float lastTipsCallTime_ = 0;
  int saveWarningIn_ = 0;  // seconds
  bool isInAppBack_ = false;
  bool isRestarting_ = false;

  static inline ProcessLocal<Ref<KivMain>> instance_;
};

}  // namespace KivFramework
