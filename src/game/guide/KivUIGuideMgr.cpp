#include "game/guide/KivUIGuideMgr.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuide.h"
#include "game/guide/KivGuideRules.h"
#include "game/guide/KivUIGuide.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/main/KivMain.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGuideMgr);
REGISTER_COMPONENT(KivGuideVeil);

namespace {

constexpr const char* kKey = "UINewGuide";
constexpr const char* kBagGuide = "g12009";
constexpr const char* kFullBagGuide = "g12010";
// The commands that put the finger on something on the screen.
constexpr std::array<std::string_view, 4> kPointingCommands{"fingerMove", "fingerClick", "FindTile",
                                                            "FindBubble"};

// A step points at the screen when it has a spotlight or its command shows the finger.
bool PointsAtScreen(const GuideDataItem& step) {
  if (!step.highLight.empty()) return true;
  const std::vector<std::string> parts = GuideSplit(step.cmdFunc);
  return parts.size() >= 2 && parts[0] == kKey &&
         std::ranges::find(kPointingCommands, parts[1]) != kPointingCommands.end();
}

bool IsStory(const KivDialogOpenEvent& request) {
  return dynamic_cast<const KivDialogOpenPlot2*>(&request) != nullptr ||
         dynamic_cast<const KivDialogOpenPlot*>(&request) != nullptr;
}

bool IsSpeech(const KivDialogOpenEvent& request) {
  return dynamic_cast<const KivDialogOpenGuide*>(&request) != nullptr;
}

}  // namespace

REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, fingerMove);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, fingerClick);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, FindTile);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, FindBubble);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, fingerMoveOver);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, plot);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, Toboard);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, ExitToBoard);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, CloseShow);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, CloseGuide);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, CloseShadow);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, LockTileClick);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, LockTileDrag);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, UnLockTile);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, Lock);
REGISTER_GUIDE_COMMAND(kKey, KivUIGuideMgr, CloseAllDialog);
REGISTER_GUIDE_COMMAND("KivDecorateData", KivDecorateData, lookaround);
REGISTER_GUIDE_COMMAND("KivMergeMapData", KivMergeMapData, PauseBubbleCD);
REGISTER_GUIDE_COMMAND("KivMergeMapData", KivMergeMapData, PlayBubbleCD);
REGISTER_GUIDE_COMMAND("KivMergeMapData", KivMergeMapData, FreeBag);

void KivUIGuideMgr::Describe(Fields& fields) {
  fields.Optional("guide", guide);
  fields.Optional("finger", finger);
  fields.Optional("canvas", canvas);
  fields.Value("emptyPos", emptyPos);
}

void KivUIGuideMgr::OnCreate() {
  SceneSingleton::OnCreate();
  S().finger = finger;
  S().canvas = canvas;
  S().dicType = KivGuideCommands::Registered();
  KivEvent::On<KivEventCheckListenEvent>(
      this, [this](const KivEventCheckListenEvent& e) { CheckListen(e.className, e.methodsName, e.param); });
  KivEvent::On<KivEventCheckConditionsEvent>(this, [this](const KivEventCheckConditionsEvent& e) {
    CheckListen(e.className, e.methodsName, e.param);
  });
  // Nothing publishes it; it changes no guide state.
  KivEvent::On<KivEventGuideListener>(this, [] {});
}

void KivUIGuideMgr::OnDestroy() {
  KivEvent::Off(this);
}

// ---- Flags.

bool KivUIGuideMgr::GuideHasFinish(int once) {
  return GuideFlagSet(KivUserData::Instance()->Get(KivUserData::Guide), once);
}

bool KivUIGuideMgr::GuideHasFinish(const std::string& gid) {
  const KivJsonGuideMeta* row = KivJsonGuide::GetDic().Find(gid);
  return row != nullptr && GuideHasFinish(row->once);
}

void KivUIGuideMgr::FinishGuide(int once) {
  if (once < 0) return;
  KivUserData* record = KivUserData::Instance();
  record->Save(KivUserData::Guide, GuideSetFlag(record->Get(KivUserData::Guide), once));
}

std::string KivUIGuideMgr::RunningId() {
  const KivUIGuideMgr* manager = Instance();
  return manager == nullptr || manager->isFinishGuide ? "" : manager->task.id;
}

// ---- Starting.

void KivUIGuideMgr::Run(const std::string& id, std::function<void()> callback, bool force) {
  if (S().closeGuide) return;
  const KivJsonGuideMeta* row = KivJsonGuide::GetDic().Find(id);
  if (row == nullptr) return Hux::Error("没有找到引导：" + id);
  if (!force && GuideHasFinish(row->once)) {
    Hux::Error("只能运行一次的引导：" + id);
    if (id == kBagGuide && KivMergeMapData::Instance()->BagIsFull()) Run(kFullBagGuide, {}, false);
    return;
  }
  if (!force && !GuideConditionHolds(row->condition, [](const std::string& field) {
        return KivUserData::Instance()->Get(field);
      }))
    return Hux::Error("引导条件不满足" + id);
  Hux::Log("尝试执行引导：" + id);
  KivUIGuideMgr* manager = Instance();
  if (manager == nullptr) return;
  if (!manager->isFinishGuide) {
    std::vector<PendingGuide>& pending = manager->popGuideList;
    if (id != manager->task.id &&
        std::ranges::none_of(pending, [&](const PendingGuide& kept) { return kept.id == id; })) {
      Hux::Log("引导稍后再试：" + id);
      pending.push_back({id, std::move(callback), force});
    }
    return;
  }
  manager->Accept(*row, std::move(callback), force);
}

void KivUIGuideMgr::CheckPopGuideList() {
  KivUIGuideMgr* manager = Instance();
  if (manager == nullptr || !manager->isFinishGuide || manager->popGuideList.empty()) return;
  // Once one starts, those after it are kept again by Run.
  std::vector<PendingGuide> pending = std::exchange(manager->popGuideList, {});
  for (PendingGuide& asked : pending) Run(asked.id, std::move(asked.callback), asked.force);
}

void KivUIGuideMgr::Accept(const KivJsonGuideMeta& row, std::function<void()> callback, bool force) {
  Hux::Log("执行引导：" + row.id);
  isFinishGuide = false;
  task = row;
  steps = row.data;
  if (steps.empty()) {
    Hux::Error("工作表名与id不一致：" + row.id);
    isFinishGuide = true;
    return;
  }
  FinishGuide(row.once);
  KivTDLog::Event("play_guide", "id:" + row.id);
  Start(GuideRoutine(row.id, std::move(callback), force));
}

Routine KivUIGuideMgr::GuideRoutine(std::string id, std::function<void()> callback, bool force) {
  KivTDLog::PushEvent("guide", id);
  Start(StepsRoutine(id, force));
  co_await Until([&] { return isFinishGuide; });
  if (callback) callback();
  CheckPopGuideList();
}

Routine KivUIGuideMgr::StepsRoutine(std::string id, bool force) {
  const std::vector<GuideDataItem> list = steps;
  for (std::size_t index = 0; index < list.size() && !abandoned_; ++index) {
    Hux::Log(fmt::format("引导步骤：{},index：{}", id, index));
    S().curTask[id] = static_cast<int>(index);
    ProcessStep(list[index]);
    co_await Until([&] { return isNowGuideFinish; });
    isNowGuideFinish = false;
  }
  if (abandoned_) {
    // What the guide waited for can no longer happen; keys left in the table would hold up the next guide.
    Hux::Log("引导中止：" + id);
    dic_listen.clear();
    abandoned_ = false;
  }
  Hux::Log("引导结束：" + id);
  S().curTask.erase(id);
  const std::string next = task.nextId;
  isFinishGuide = true;
  if (next.empty()) {
    KivEventGuideFinish{id};
  } else {
    Run(next, {}, force);
  }
}

void KivUIGuideMgr::ProcessStep(const GuideDataItem& step) {
  KivGuideCommands::Run(S().dicType, step.cmdFunc);
  // A skipped step ends here, and so does one whose command found nothing to show: the rest of it, and of
  // the guide, has nothing to wait for.
  if (step.skip || abandoned_) {
    isNowGuideFinish = true;
    return;
  }
  // An absent and an empty key list are the same: no keys.
  bool waits = !step.listenEvent.empty() || !step.listenEventList.empty();
  if (waits) {
    if (!step.listenEvent.empty()) {
      dic_listen.try_emplace(step.listenEvent, false);
    } else {
      for (const std::string& key : step.listenEventList) dic_listen.try_emplace(key, false);
    }
    isNowGuideFinish = false;
  }
  if (!step.msgData.txt.empty()) {
    KivDialogOpenGuide{step}.OpenWarringDialog();
    waits = false;
  }
  if (!step.highLight.empty()) {
    if (guide) {
      guide->Init(step);
    } else {
      isNowGuideFinish = true;
    }
    return;
  }
  if (waits) return;
  isNowGuideFinish = true;
}

// ---- Listening.

void KivUIGuideMgr::CheckListen(const std::string& className, const std::string& method,
                                const std::string& param) {
  if (dic_listen.empty() || className.empty() || method.empty()) return;
  if (auto exact = dic_listen.find(className + "|" + method + "|" + param); exact != dic_listen.end())
    exact->second = true;
  for (const auto& [key, seen] : dic_listen) {
    const std::vector<std::string> parts = GuideSplit(key);
    if (parts[0] == method) {
      // A numeric test, true only at the moment of this event.
      if (parts.size() < 3) return;
      const std::optional<int> number = ParseInt(parts[2]);
      if (!number || !GuideCompare(KivGameTools::IntParse(param), parts[1], *number)) return;
    } else if (!seen) {
      return;
    }
  }
  dic_listen.clear();
  isNowGuideFinish = true;
}

// ---- Dialogs over the tutorial.

// A speech box would stand beside a story's, and a spotlight or a finger would point at what the player
// cannot reach under a dialog: a tap there would only queue the next dialog behind the one on screen. So
// while a story is told every speech box is hidden, and while any other dialog is up (or on its way) the
// spotlight, the finger and the speech of a step that points are hidden too. They stay where they are and
// show again, untouched, once the dialogs have closed; hidden, they take no touches.
void KivUIGuideMgr::OnFrame() {
  const KivUIManger* ui = KivUIManger::Instance();
  if (ui == nullptr) return;
  const bool story = ui->HasDialog(IsStory);
  const bool dialog =
      story || ui->HasDialog([](const KivDialogOpenEvent& request) { return !IsSpeech(request); });
  if (guide) Reveal(guide->GetNode(), !dialog);
  Reveal(finger.Get(), !dialog);
  for (const Ref<KivDialog>& shown : ui->dialogList) {
    const auto* speech = dynamic_cast<const KivUIGuide*>(shown.Get());
    if (speech == nullptr || speech->param == nullptr) continue;
    Reveal(speech->GetNode(), !(PointsAtScreen(speech->param->data) ? dialog : story));
  }
}

void KivUIGuideMgr::Reveal(Node* node, bool shown) {
  if (node == nullptr) return;
  auto* veil = node->GetComponent<KivGuideVeil>();
  if (veil == nullptr && shown) return;
  if (veil == nullptr) veil = node->AddComponent<KivGuideVeil>();
  veil->hidden = !shown;
}

void KivGuideVeil::Affect(UiState& state) const {
  if (!hidden) return;
  state.alpha = 0;
  state.touchable = false;
}

// ---- Ending.

void KivUIGuideMgr::ForcedExitGuide() {
  isNowGuideFinish = true;
  abandoned_ = !isFinishGuide;
  KivEventOnForcedExitGuide{};
  if (guide) guide->GetNode()->SetActive(false);
}

bool KivUIGuideMgr::Target(const std::string& name) const {
  return guide && guide->target && guide->target->name == name;
}

}  // namespace KivFramework
