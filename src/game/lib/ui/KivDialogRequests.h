// The requests that open the game's screens, one class per screen, each with its template under "dialog/" and
// its arguments. Callers anywhere in the game build them, whether or not the screen is there yet:
//
//   KivDialogOpenUnNet{Bind([this] { ShowLoginButton(); })}.OpenPopDialog();
//
// The screen reads its request back with Param<KivDialogOpenUnNet>(). The floating tip's request is at the
// end.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/data/KivAwardMap.h"
#include "game/data/KivJsonGuide.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

using KivDialogCallback = std::function<void()>;

// Rewards to collect: award key ("gold", "diamond", "unheart" or an element id) to count. They have been
// earned or paid for, so from the opening until they are granted they wait in the player's local store, and a
// game that ends in between offers them again when it next starts (KivUIAwd).
struct KivDialogOpenAwd final : KivDialogRequest<KivDialogOpenAwd> {
  // A key given twice shows as one cell with both counts.
  KivDialogOpenAwd(const KivAwardMap& rewards, std::string why) : why(std::move(why)) {
    dialogName = "dialog_awd";
    for (const auto& [key, count] : rewards) AddAward(residlist, key, count);
  }
  KivAwardMap residlist;  // in the order given
  std::string why;        // the reason, for the analytics
  int pendingId = 0;      // its entry in the local store; 0 until it is opened

 protected:
  void OnRequested() override;  // stores the entry
};

// A finished order's decoration task, to look at or to do.
struct KivDialogOpenCheckTask final : KivDialogRequest<KivDialogOpenCheckTask> {
  KivDialogOpenCheckTask(int taskId, KivDialogCallback completeFunc)
      : taskId(taskId), completeFunc(std::move(completeFunc)) {
    dialogName = "dialog_check_task";
  }
  int taskId;
  KivDialogCallback completeFunc;
};

// The same screen, telling that a task was unlocked.
struct KivDialogOpenCheckTaskUnlock final : KivDialogRequest<KivDialogOpenCheckTaskUnlock> {
  explicit KivDialogOpenCheckTaskUnlock(int taskId) : taskId(taskId) { dialogName = "dialog_check_task"; }
  int taskId;
};

// A question with OK and Cancel; either callback may be empty.
struct KivDialogOpenCommonConfirm final : KivDialogRequest<KivDialogOpenCommonConfirm> {
  KivDialogOpenCommonConfirm(std::string title, std::string info, KivDialogCallback OnClickOK,
                             KivDialogCallback OnClickCancel)
      : title(std::move(title)),
        info(std::move(info)),
        OnClickOK(std::move(OnClickOK)),
        OnClickCancel(std::move(OnClickCancel)) {
    dialogName = "dialog_CommonConfirm";
  }
  std::string title;
  std::string info;
  KivDialogCallback OnClickOK;
  KivDialogCallback OnClickCancel;
};

// The decoration tasks that are open.
struct KivDialogOpenDecorateTask final : KivDialogRequest<KivDialogOpenDecorateTask> {
  // Reads the level and the open tasks now, and reports the request to the analytics.
  KivDialogOpenDecorateTask();
  int lvl = 1;       // the player's level
  std::string rwid;  // the open task ids
};

struct KivDialogOpenGM final : KivDialogRequest<KivDialogOpenGM> {
  KivDialogOpenGM() { dialogName = "dialog_GM"; }
};

// The tutorial's speech for one step.
struct KivDialogOpenGuide final : KivDialogRequest<KivDialogOpenGuide> {
  explicit KivDialogOpenGuide(GuideDataItem data) : data(std::move(data)) { dialogName = "dialog_guide"; }
  GuideDataItem data;
};

struct KivDialogOpenLevelUp final : KivDialogRequest<KivDialogOpenLevelUp> {
  KivDialogOpenLevelUp() { dialogName = "dialog_level_up"; }
};

struct KivDialogOpenMergeBag final : KivDialogRequest<KivDialogOpenMergeBag> {
  KivDialogOpenMergeBag() { dialogName = "dialog_bag"; }
};

// The merge chain of a tile.
struct KivDialogOpenMergeList final : KivDialogRequest<KivDialogOpenMergeList> {
  KivDialogOpenMergeList(int tileId, bool unSave) : tileId(tileId), unSave(unSave) {
    dialogName = "dialog_merge_list";
  }
  int tileId;
  bool unSave;  // only looking: the element is not marked as discovered
};

struct KivDialogOpenMysteryBox final : KivDialogRequest<KivDialogOpenMysteryBox> {
  KivDialogOpenMysteryBox(KivDialogCallback openBoxFunc, int tileId)
      : openBoxFunc(std::move(openBoxFunc)), tileId(tileId) {
    dialogName = "dialog_mysteryBox";
  }
  KivDialogCallback openBoxFunc;
  int tileId;
};

struct KivDialogOpenNewShop final : KivDialogRequest<KivDialogOpenNewShop> {
  explicit KivDialogOpenNewShop(bool togold = false) : togold(togold) { dialogName = "dialog_shop"; }
  bool togold;  // scroll to the currency rows
};

struct KivDialogOpenNotice final : KivDialogRequest<KivDialogOpenNotice> {
  explicit KivDialogOpenNotice(std::string msg = {}) : msg(std::move(msg)) { dialogName = "dialog_notice"; }
  std::string msg;
};

struct KivDialogOpenPlot final : KivDialogRequest<KivDialogOpenPlot> {
  explicit KivDialogOpenPlot(std::string plotId) : plotId(std::move(plotId)) { dialogName = "dialog_plot"; }
  std::string plotId;
};

// A story between two speakers. Telling or skipping it takes it off the stories still to tell
// (KivPlotPending), which a game that ends before then tells when it next starts.
struct KivDialogOpenPlot2 final : KivDialogRequest<KivDialogOpenPlot2> {
  explicit KivDialogOpenPlot2(std::string plotId) : plotId(std::move(plotId)) { dialogName = "dialog_plot2"; }
  std::string plotId;
};

// Asks before a tile is sold.
struct KivDialogOpenSellTileTips final : KivDialogRequest<KivDialogOpenSellTileTips> {
  KivDialogOpenSellTileTips(int titleId, KivDialogCallback OnClickOK)
      : titleId(titleId), OnClickOK(std::move(OnClickOK)) {
    dialogName = "dialog_tips_sellTile";
  }
  int titleId;  // the tile's element id
  KivDialogCallback OnClickOK;
};

struct KivDialogOpenSetLanuage final : KivDialogRequest<KivDialogOpenSetLanuage> {
  KivDialogOpenSetLanuage() { dialogName = "dialog_set_lanuage"; }
};

struct KivDialogOpenSetLogin final : KivDialogRequest<KivDialogOpenSetLogin> {
  KivDialogOpenSetLogin() { dialogName = "dialog_set_login"; }
};

struct KivDialogOpenSetName final : KivDialogRequest<KivDialogOpenSetName> {
  KivDialogOpenSetName() { dialogName = "dialog_set_name"; }
};

struct KivDialogOpenSetSupport final : KivDialogRequest<KivDialogOpenSetSupport> {
  KivDialogOpenSetSupport() { dialogName = "dialog_set_support"; }
};

struct KivDialogOpenSetting final : KivDialogRequest<KivDialogOpenSetting> {
  KivDialogOpenSetting() { dialogName = "dialog_setting"; }
};

struct KivDialogOpenSevenShare final : KivDialogRequest<KivDialogOpenSevenShare> {
  KivDialogOpenSevenShare() { dialogName = "dialog_seven_share"; }
};

// The older full-screen shop (KivUIShop); togold is not kept.
struct KivDialogOpenShop final : KivDialogRequest<KivDialogOpenShop> {
  explicit KivDialogOpenShop(bool /*togold*/ = false) { dialogName = "dialog_uishop"; }
};

// The mini shop.
struct KivDialogOpenShop3 final : KivDialogRequest<KivDialogOpenShop3> {
  KivDialogOpenShop3() { dialogName = "dialog_shop_3"; }
};

// The surprise offer.
struct KivDialogOpenShopSur final : KivDialogRequest<KivDialogOpenShopSur> {
  KivDialogOpenShopSur() { dialogName = "dialog_shopsur"; }
};

struct KivDialogOpenSwitchRoom final : KivDialogRequest<KivDialogOpenSwitchRoom> {
  KivDialogOpenSwitchRoom() { dialogName = "dialog_room"; }
};

// Purchases that were paid but not delivered.
struct KivDialogOpenUIStuckOrder final : KivDialogRequest<KivDialogOpenUIStuckOrder> {
  explicit KivDialogOpenUIStuckOrder(std::string ret) : ret(std::move(ret)) { dialogName = "dialog_budan"; }
  std::string ret;  // the store adapter's list
};

// No connection; `callBack` tries again.
struct KivDialogOpenUnNet final : KivDialogRequest<KivDialogOpenUnNet> {
  explicit KivDialogOpenUnNet(KivDialogCallback callBack) : callBack(std::move(callBack)) {
    dialogName = "dialog_unnet";
  }
  KivDialogCallback callBack;
};

// A floating tip: a short text over the screen for a few seconds, from the main scene's pool (KivUIMSG).
struct KivDialogOpenMSG {
  static constexpr int kDelay = 2;  // seconds

  explicit KivDialogOpenMSG(std::string msg, std::vector<std::string> msgarr = {}, int delay = kDelay)
      : msg(std::move(msg)), msgarr(std::move(msgarr)), delay(delay) {}

  std::string msg;                  // a language key
  std::vector<std::string> msgarr;  // fills "{0}", "{1}"...
  int delay;

  // Shows it; where no scene shows tips it is dropped.
  void OpenWarringDialog() const;
};

}  // namespace KivFramework
