/*
 * Drives the main scene: it starts the managers, then swaps the home and board views behind the
 * loading curtain. A swap hands the curtain a function that runs once the screen is covered; there
 * the layers are switched, isInMap_ is updated and a delayed routine is started to announce the
 * opened view. Going to the board passes through LeaveHome, which can refuse, while the way back
 * goes straight to the curtain. ShowAll reads the same isInMap_ to choose its layers. Beside the
 * swaps, a one-second tick drives logging and the save warning, and the focus and pause callbacks
 * time the stay in the background.
 */
#include "game/main/KivMain.h"

#include "engine/ui/Label.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/act/KivActivityLogic.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivTimeManager.h"
#include "game/board/KivUIMergeMap.h"
#include "game/common/Hux.h"
#include "game/common/KivCountryManager.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivHeadManager.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/KivPreload.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/lib/ui/KivUIMSG.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivLoading.h"
#include "game/map/KivMapManager.h"
#include "game/sdks/KivADManager.h"
#include "game/sdks/KivSdkIns.h"
#include "game/task/KivTaskManager.h"
#include "game/ui/KivUIAwd.h"
#include "game/ui/KivUIPlot.h"

namespace KivFramework {

REGISTER_COMPONENT(KivMain);

namespace {

constexpr float kOpenedDelay = 1.5f;  // seconds from a switch to telling the tutorial
constexpr const char* kFirstGuide = "g12000";
constexpr const char* kBootScene = "root";
constexpr const char* kSaveWarning = "store.saveFailed";
constexpr int kSaveWarningSeconds = 4;

// Most layers are optional fields, so an absent node is passed over here instead of at each call.
void SetShown(Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

}  // namespace

void KivMain::Describe(Fields& fields) {
  fields.Optional("board", board);
  fields.Required("bk_board", bk_board);
  fields.Optional("map", map);
  fields.Optional("decorate", decorate);
  fields.Optional("game", game);
  fields.Optional("tobar", tobar);
  fields.Optional("camera", camera);
  fields.Optional("btn_GM", btn_GM);
  fields.Value("effect_tips", effect_tips);
  fields.Method("ChangeToBoard", [this] { ChangeToBoard(); });
  fields.Method("ChangeToMap", [this] { ChangeToMap(false); });
}

void KivMain::OnCreate() {
  *instance_ = this;
}

// The managers are initialised before the curtain opens and the first guide runs. The tip pool is
// filled before the one-second tick starts, because that tick can ask for a tip. The clock, the
// top bar and the curtain may be absent, so each is checked.
void KivMain::OnStart() {
  KivDecorateData::Instance()->Init();
  if (auto* clock = KivTimeManager::Instance()) clock->Init();
  KivMergeMapData::Instance()->Init();
  KivTaskManager::Instance()->InitTask();
  if (KivTopbar* topbar = KivTopbar::Instance()) topbar->Init();
  KivADManager::Instance()->Init();
  KivCountryManager::Instance()->Init();
  KivHeadManager::Instance()->Init();
  if (btn_GM) {
    btn_GM->SetActive(Hux::IsGM());
    KivUITools::SetButton<KivButton>(btn_GM, "", [this](KivButtonEvent) { OpenGM(); });
  }
  // Inside an area only the home map layer goes; the home's buttons stay and lead out of the area.
  KivEvent::On<KivGameShowHide>(this, [this](const KivGameShowHide& e) { SetShown(map, !e.state); });
  KivPreload::Instance()->Clear();
  KivFly::Init();
  KivPreload::Instance()->Load([](const KivPreload::KivPreloadData&, int, int) {});
  if (auto* loading = KivLoading::Instance()) loading->HideLoading();
  KivUIGuideMgr::Run(kFirstGuide);
  InitPools();
  Every(1, 1, [this] { Update1(); });
  OrderList();
  KivUIAwd::OfferPending();
  KivUIPlot2::OfferPending();
  KivActivityLogic::Instance()->OnMainShowed();
}

// Tips asked for through KivUIMSG are led into ShowTips and so share its spacing and its pool. The
// result is dropped on this route: a tip that comes too soon is simply lost.
void KivMain::InitPools() {
  effectTipsPool_.SetTemplate(effect_tips);
  if (KivUIManger* ui = KivUIManger::Instance()) effectTipsPool_.SetParent(ui->layerEffect);
  effectTipsPool_.InitPoolFromTemplate(kTipsPoolSize);
  KivUIMSG::SetTipsHost(this, [this](const std::string& msg, const KivUIMSG::Args& args, int delay) {
    ShowTips(msg, args, delay);
  });
}

void KivMain::Update1() {
  KivTDLog::Update();
  WarnOfUnsavedProgress();
}

// Runs once a second, so the counter is in seconds. From 0, the first failing tick takes it to -1
// and warns at once. A shown tip sets it to 30, and the thirtieth tick after that brings it to 0
// and warns again. If ShowTips dropped the tip, the value 1 makes the next tick retry. A store
// that writes again resets the counter, so a later failure also warns without delay.
void KivMain::WarnOfUnsavedProgress() {
  if (Store::SaveError().empty()) {
    saveWarningIn_ = 0;
    return;
  }
  if (--saveWarningIn_ > 0) return;
  saveWarningIn_ = ShowTips(kSaveWarning, {}, kSaveWarningSeconds) ? kSaveWarningEvery : 1;
}

void KivMain::OnFrame() {
  // The time since the last tip need not grow past 2, which is already beyond kTipsInterval. It
  // starts at 0, so a tip asked for in the component's first half second is dropped.
  if (lastTipsCallTime_ < 2) lastTipsCallTime_ += Time::Delta();
}

void KivMain::OnDestroy() {
  KivTDLog::Event("player_mission", fmt::format("time:{},pid:{},lvl:{}",
                                                KivDateTools::TimestampToDate(KivDateTools::Timestamp()),
                                                KivLocalDB::GetPID(), KivUserLogic::Instance()->GetLevel()));
  // The handler registered in OnStart captures this component, so it must not outlive it.
  KivEvent::Off(this);
}

// True means only that the curtain was told to close: the second check can still call the move
// off, and then behindTheCurtain never runs. On the board isInMap_ is false and CanLeaveHome is
// not asked. Without a curtain nothing would ever run the function, so the move is refused.
bool KivMain::LeaveHome(std::function<void()> behindTheCurtain) {
  if (isInMap_ && !KivDecorateData::Instance()->CanLeaveHome()) return false;
  KivLoading* loading = KivLoading::Instance();
  if (loading == nullptr) return false;
  loading->ShowLoading(Bind([this, behindTheCurtain = std::move(behindTheCurtain)] {
    // Asked again: a guide's command may have started something while the curtain closed.
    if (isInMap_ && !KivDecorateData::Instance()->CanLeaveHome()) {
      // Opening the curtain is otherwise left to behindTheCurtain. It will not run now, so the
      // curtain has to be opened here or it would stay closed.
      if (auto* curtain = KivLoading::Instance()) curtain->HideLoading();
      return;
    }
    // The home is left from wherever its camera is, and is found again at the overview.
    KivDecorateData::Instance()->LeaveArea();
    behindTheCurtain();
  }));
  return true;
}

void KivMain::ChangeToBoard() {
  LeaveHome([this] {
    // SwitchGame flips the rooms instead of setting them, so it is called once for each change of
    // view.
    if (KivMapManager* rooms = KivMapManager::Instance()) rooms->SwitchGame();
    SetShown(decorate, false);
    SetShown(map, false);
    SetShown(board, true);
    SetShown(game, false);
    isInMap_ = false;
    IntoBoardTD();
    // The curtain opens once the board screen has its tiles.
    auto boardReady = Bind([this] {
      if (auto* curtain = KivLoading::Instance()) curtain->HideLoading();
      bk_board->SetActive(true);
      Start(MergeOpened(kOpenedDelay));
    });
    // The board screen receives the function and calls it when ready. Without a screen it is
    // called directly, since nothing else would open the curtain.
    if (KivUIMergeMap* screen = KivUIMergeMap::Instance()) return screen->Init(boardReady);
    boardReady();
  });
}

Routine KivMain::MergeOpened(float seconds) {
  co_await Seconds(seconds);
  KivEventCheckListenEvent{"KivMain", "MergeOpened", "0"};
  // The screen is looked up again because it may have gone during the wait.
  if (KivUIMergeMap* screen = KivUIMergeMap::Instance()) screen->OnOpened();
  KivUIGuideMgr::CheckPopGuideList();
}

// The number of board openings is kept as text in the local store: a stored "7" becomes 8, which
// is saved and logged.
void KivMain::IntoBoardTD() {
  const int count = KivGameTools::IntParse(KivLocalDB::JRead(KivLocalDB::OPEN_BOARD)) + 1;
  KivLocalDB::JSave(KivLocalDB::OPEN_BOARD, std::to_string(count));
  KivTDLog::Event("open_chessboard", fmt::format("count:{}", count));
}

// The way home asks no permission. The layers and isInMap_ are set before the camera event and
// BackHomeInto, so code reached from those two already finds the home as the current view.
void KivMain::ChangeToMap(bool mapIn) {
  KivLoading* loading = KivLoading::Instance();
  if (loading == nullptr) return;
  loading->ShowLoading(Bind([this, mapIn] {
    if (KivMapManager* rooms = KivMapManager::Instance()) rooms->SwitchGame();
    SetShown(decorate, true);
    SetShown(map, true);
    SetShown(board, false);
    bk_board->SetActive(false);
    SetShown(game, true);
    isInMap_ = true;
    if (auto* curtain = KivLoading::Instance()) curtain->HideLoading();
    KivGameCameraArea{-1};
    KivDecorateData::Instance()->BackHomeInto(mapIn);
    Start(MapOpened(kOpenedDelay));
  }));
}

Routine KivMain::MapOpened(float seconds) {
  co_await Seconds(seconds);
  KivEventCheckListenEvent{"KivMain", "MapOpened", "0"};
}

// The spacing counts from the last accepted tip: one asked for 0.3 s after it returns false and
// leaves the clock running, one at 0.5 s or later is shown and restarts it.
bool KivMain::ShowTips(const std::string& msg, const std::vector<std::string>& arr, int delay) {
  if (lastTipsCallTime_ < kTipsInterval) return false;
  lastTipsCallTime_ = 0;
  // One tip at a time: a new one takes the place of the one showing, which would show through it.
  if (auto* showing = shownTip_ ? shownTip_->GetComponent<KivUIMSG>() : nullptr;
      showing != nullptr && shownTip_->IsActiveSelf())
    showing->CloseDialog();
  Node* tip = effectTipsPool_.Get();
  shownTip_ = tip;
  KivUIManger* ui = KivUIManger::Instance();
  tip->SetParent(ui != nullptr ? ui->layerEffect.Get() : nullptr);
  // A pooled node can still carry the scale and position of its last showing. They are reset after
  // the new parent is set because they are relative to it.
  tip->SetLocalScale(1);
  tip->SetLocalPosition(Vec3(0));
  if (auto* view = tip->GetComponent<KivUIMSG>()) {
    view->SetPool(this, &effectTipsPool_);
    view->Show(msg, arr, delay);
  }
  return true;
}

void KivMain::ShowHide(bool show) {
  SetShown(map, show);
}

// In the home, the map layer stays hidden while Into() is true, even if show is true. On the board
// only the shop part of its screen is switched. The top bar follows in both views.
void KivMain::ShowAll(bool show) {
  if (isInMap_) {
    SetShown(map, show && !KivDecorateData::Instance()->Into());
    SetShown(decorate, show);
  } else if (KivUIMergeMap* screen = KivUIMergeMap::Instance()) {
    screen->ShowShop(show);
  }
  SetShown(tobar, show);
}

Vec3 KivMain::GetTopBar() const {
  return tobar ? tobar->WorldPosition() : Vec3(0);
}

// The flag goes up before the log-out, whose answer may come later, so repeated calls do not start
// a second one. It is not lowered again in this component. The release event goes out before the
// boot scene is loaded.
void KivMain::Restart(int /*delay*/) {
  if (isRestarting_) return;
  isRestarting_ = true;
  KivSdkIns::LogOut([] {
    KivEventOnSenceRelease{};
    if (KivUIManger* ui = KivUIManger::Instance()) ui->LoadScene(kBootScene, false);
  });
}

void KivMain::OpenGM() {
  KivDialogOpenGM{}.OpenDialog();
}

void KivMain::OrderList() {
  KivSdkIns::Runf("GetOrderList", "orederlist", Bind([](int /*code*/, const std::string& text) {
                    KivDialogOpenUIStuckOrder(text).OpenPopDialog();
                  }));
}

// The stored mark lets the conversion run once. With 500 gold, 500 fish are added, 500 gold are
// taken off, and the notice carries the formatted amount twice. The mark is set even when there
// was no gold.
void KivMain::ConversionGold() {
  KivWorkData* work = KivWorkData::Instance();
  if (!work->GetD(KivWorkData::WD_CONVERSION).empty()) return;
  KivUserLogic* logic = KivUserLogic::Instance();
  const int gold = KivGameTools::IntParse(logic->GetD("gold"));
  logic->AddFish(gold, "gold_to_fish");
  logic->Sub("gold", gold);
  const std::string shown = KivGameTools::Kmb(gold, true);
  KivDialogOpenNotice{"gtofish," + shown + "," + shown}.OpenDialog();
  work->SetD(KivWorkData::WD_CONVERSION, "1");
}

void KivMain::OnFocus(bool focused) {
  if (!focused) return OnAppBack();
  // If the resume callback came first, it has lowered the flag, and the return is not handled a
  // second time.
  if (isInAppBack_) OnAppReActive();
}

void KivMain::OnPause(bool paused) {
  if (paused) return OnAppBack();
  OnAppReActive();
}

// A pause also notes the time: a phone may pause an app that never lost focus.
void KivMain::OnAppBack() {
  isInAppBack_ = true;
  Store::SetInt("backTime", KivToolsUtility::GetCurTime());
  Hux::Log("进入后台");
}

void KivMain::OnAppReActive() {
  Hux::Log("进入前台");
  isInAppBack_ = false;
  // An absence of exactly 1800 seconds still resumes; 1801 restarts, and then the resume event is
  // not sent.
  if (KivToolsUtility::GetCurTime() - Store::GetInt("backTime") > kRestartAfter) return Restart();
  KivEventOnAppReActive{};
}

}  // namespace KivFramework
