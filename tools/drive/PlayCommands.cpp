// A sensible player who never pays: it logs in, follows the tutorial, merges, produces, delivers orders,
// collects rewards and decorates, by touches alone. It decides from what shows on the screen and from the
// board, order and decoration models, which it only reads; every change goes through a tap or a drag.
// Every wait is bounded and every action that changed nothing is left alone for a while, so a run ends on
// time whatever the game does. The answer sums up the run; the log tells each step.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/Engine.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivUIMergeMap.h"
#include "game/board/KivUIMergeTile.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonTask.h"
#include "game/data/KivUserLogic.h"
#include "game/guide/KivGuide.h"
#include "game/guide/KivUIGuide.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/task/KivTaskManager.h"

namespace drive {
namespace {

using namespace engine;
using namespace KivFramework;

constexpr float kIdleSeconds = 5;         // nothing to do: hearts and countdowns come back meanwhile
constexpr float kSettleSeconds = 0.6f;    // after a merge or a tap, for the tiles to land
constexpr int kBlockSeconds = 30;         // an action that changed nothing is not tried again for this long
constexpr int kDecorateRestSeconds = 90;  // after a visit home that bought nothing
constexpr int kAreaTries = 12;            // steps inside an area before the player gives up and leaves
constexpr int kDialogTries = 4;           // touches on one dialog before the back key
constexpr int kGuideTries = 40;           // touches for one guide before it is left to itself
constexpr int kMarkerSeconds = 3;         // for the home's area markers to show
constexpr int kSpotlightTries = 4;        // taps on one spotlit target that stays
constexpr int kSpeechTries = 2;           // taps on one speech box that stays
constexpr int kGuideRests = 20;           // half seconds at home waiting for a guide's next step
constexpr int kChainDepth = 12;           // merges looked ahead along a chain

const char* const kDialogLayers[] = {"layerNormal", "layerPop", "layerWarring"};
// The buttons that end a dialog the player has no business in, the likeliest first.
const char* const kDialogExits[] = {"btn_skip", "btn_ok", "btn_yes", "btn_close", "bgclose"};

struct Tally {
  int merges = 0;
  int seals = 0;
  int produced = 0;
  int collected = 0;
  int delivered = 0;
  int queued = 0;
  int dialogs = 0;
  int guideSteps = 0;
  int waits = 0;
  int heartWaits = 0;  // of the waits, those with no hearts left
  int firstTask = 0;   // seconds into the play when the first task was done, 0 for none
};

std::string CellKey(const KivTileData& tile) {
  return fmt::format("{},{}", tile.col, tile.row);
}

const KivJsonMergeTileMeta* Meta(int id) {
  return KivJsonMergeTile::GetDic().Find(id);
}

// Whether merging upwards from `id` reaches `wanted` (itself included).
bool Leads(int id, int wanted) {
  for (int depth = 0; id != 0 && depth < kChainDepth; ++depth) {
    if (id == wanted) return true;
    const KivJsonMergeTileMeta* meta = Meta(id);
    id = meta != nullptr ? meta->mergeId : 0;
  }
  return false;
}

class Player {
 public:
  Player(Driver& driver, float seconds)
      : driver_(driver),
        start_(Time::FrameCount()),
        end_(start_ + std::llround(double{seconds} * Driver::kFramesPerSecond)) {
    tasksAtStart_ = KivDecorateData::Instance()->GetCompleteCount();
  }

  std::string Play() {
    Log::Info(fmt::format("play: {} seconds", (end_ - Time::FrameCount()) / Driver::kFramesPerSecond));
    while (Left() > 0 && !Platform::QuitRequested()) {
      const std::int64_t before = Time::FrameCount();
      Step();
      NoteFirstTask();
      if (Time::FrameCount() == before) Rest(1.0f / Driver::kFramesPerSecond);
      if (Time::FrameCount() == before) break;  // the game has stopped running frames
    }
    std::string summary = fmt::format(
        "merges {} seals {} produced {} collected {} delivered {} queued {} tasks {} level {} dialogs {} "
        "guide {} waits {} heartwaits {} firsttask {}",
        tally_.merges, tally_.seals, tally_.produced, tally_.collected, tally_.delivered, tally_.queued,
        KivDecorateData::Instance()->GetCompleteCount() - tasksAtStart_, Level(), tally_.dialogs,
        tally_.guideSteps, tally_.waits, tally_.heartWaits, tally_.firstTask);
    Log::Info("play: done: " + summary);
    return summary;
  }

 private:
  Driver& driver_;
  const std::int64_t start_;
  const std::int64_t end_;
  Tally tally_;
  int tasksAtStart_ = 0;
  std::map<std::string, std::int64_t> blocked_;  // action to the frame it may be tried again
  std::int64_t decorateAfter_ = 0;               // the frame from which a visit home may be made
  int areaSteps_ = 0;
  std::string dialog_;  // the dialog last touched, and how often
  int dialogTries_ = 0;
  std::map<std::string, int> guideTries_;
  std::map<std::string, int> speechTries_;  // by guide and text
  std::map<std::string, int> spotTries_;    // by guide and target
  std::set<std::string> warnedGuides_;
  int guideRests_ = 0;  // half seconds waited in a row at home for the running guide
  std::string idleReason_;

  // ---- Time and touches.

  std::int64_t Left() const { return end_ - Time::FrameCount(); }
  static int Level() { return KivUserLogic::Instance()->GetLevel(); }
  static int Hearts() { return KivUserLogic::Instance()->GetInt("heart"); }

  void Rest(float seconds) {
    const auto frames =
        std::min<std::int64_t>(std::lround(double{seconds} * Driver::kFramesPerSecond), Left());
    if (frames > 0) driver_.Frames(static_cast<int>(frames));
  }

  bool Tap(std::string_view target, const std::string& what) {
    const std::optional<Vec2> point = FindTarget(target);
    if (!point) return false;
    Log::Info(fmt::format("play: tap {} ({})", target, what));
    driver_.Tap(*point);
    return true;
  }

  bool Blocked(const std::string& action) const {
    const auto found = blocked_.find(action);
    return found != blocked_.end() && found->second > Time::FrameCount();
  }
  void Block(const std::string& action, int seconds = kBlockSeconds) {
    blocked_[action] = Time::FrameCount() + std::int64_t{seconds} * Driver::kFramesPerSecond;
    Log::Info(fmt::format("play: {} changed nothing; left alone for {} s", action, seconds));
  }

  // Whether the board that was touched has gone meanwhile: back from a long absence the game starts over
  // from its title a few frames later. What was chosen on that board no longer holds; the next step goes on
  // from what shows (the title's login).
  static bool SceneChanged(const KivUIMergeMap* board) {
    if (KivUIMergeMap::Instance() == board) return false;
    Log::Info("play: the board has gone; going on from what shows");
    return true;
  }

  // Stamps the seconds into the play at which the first task was done, by the player's own choice or by
  // following a guide.
  void NoteFirstTask() {
    if (tally_.firstTask == 0 && KivDecorateData::Instance()->GetCompleteCount() > tasksAtStart_)
      tally_.firstTask = static_cast<int>(std::max<std::int64_t>(
          1, (Time::FrameCount() - start_ + Driver::kFramesPerSecond - 1) / Driver::kFramesPerSecond));
  }

  // ---- One decision.

  void Step() {
    // The guide's input lock keeps every touch away: a tap then would be taken for one that did nothing.
    if (const KivUIGuideLock* lock = KivUIGuideLock::Instance();
        lock != nullptr && lock->GetNode()->IsActive())
      return Rest(0.5f);
    if (FollowGuide()) {
      guideRests_ = 0;
      return;
    }
    if (CloseDialog()) return;  // the settings have a button of the same name as the title's
    if (Tap("btn_login", "log in")) return Rest(1);
    // The opening comic: each page, once shown, waits for a tap, as its hint says.
    if (FindTarget("comic/tap_hint") && Tap("comic/btn_next", "read on")) return Rest(0.5f);
    if (FindTarget("board/btn_toMap") && KivUIMergeMap::Instance() != nullptr) return PlayBoard();
    if (FindTarget("btn_back") || FindTarget("decorate_show/btn_yes") || FindTarget("buy_btn_get"))
      return PlayArea();
    // The home's buttons show inside an area too: on the way in and while the camera turns, it is waited for.
    if (const KivRoomCamera* camera = KivRoomCamera::Instance();
        KivDecorateData::Instance()->Into() || (camera != nullptr && camera->Moving()))
      return Rest(0.5f);
    if (FindTarget("btn_toBoard")) return PlayHome();
    Rest(0.5f);  // loading, or a camera flight
  }

  // ---- The tutorial: its speech box, its spotlight; its finger hints restrict the merges (guideId).

  bool FollowGuide() {
    const std::string running = KivUIGuideMgr::RunningId();
    KivUIGuideMgr* guides = KivUIGuideMgr::Instance();
    if (running.empty() || guides == nullptr || guideTries_[running] >= kGuideTries) return false;
    // A spotlight that waits, unseen, under a dialog is followed once the dialog has been dealt with.
    const Node* overlay = guides->guide ? guides->guide->GetNode() : nullptr;
    const bool spotlight = overlay != nullptr && overlay->IsActive() && FindTarget(overlay->Path());
    const Node* target = spotlight ? guides->guide->target.Get() : nullptr;
    if (target != nullptr && target->IsActive()) {
      // A finger that moves a tile asks for a merge of that tile; a spotlight on a tile asks for taps.
      const KivUIMergeTile* view = target->GetComponent<KivUIMergeTile>();
      if (view != nullptr && view->tdata && guides->guideId == view->tdata->id && GuideMerge(*view->tdata)) {
        ++guideTries_[running];
        ++tally_.guideSteps;
        return true;
      }
      // On a full board the finger moves a tile to the bag.
      if (view != nullptr && view->tdata && KivMergeMapData::Instance()->MapIsFull() && ToBag(*view->tdata)) {
        ++guideTries_[running];
        ++tally_.guideSteps;
        return true;
      }
      for (const VisibleNode& visible : VisibleNodes() | std::views::reverse) {
        if (visible.node != target) continue;
        if (spotTries_[running + target->Path()]++ >= kSpotlightTries) {
          if (spotTries_[running + target->Path()] == kSpotlightTries + 1)
            Log::Warning(fmt::format("play: dead end? guide {} stays on {} after {} taps", running,
                                     target->Path(), kSpotlightTries));
          break;
        }
        ++guideTries_[running];
        ++tally_.guideSteps;
        Log::Info(fmt::format("play: tap {} (guide {}: spotlight)", target->Path(), running));
        driver_.Tap(visible.point);
        Rest(0.5f);
        return true;
      }
    }
    if (target != nullptr && !FindTarget(target->Path()) &&
        warnedGuides_.insert(running + target->Path()).second) {
      Log::Warning(fmt::format("play: dead end? guide {} points at {}, which is not on the screen", running,
                               target->Path()));
    }
    // A speech box closes with a tap, unless it only explains a hint: then the hint is followed instead.
    const std::string speech = "dialog_guide(Clone)/frame/box/text";
    const std::optional<Vec2> box = FindTarget(speech);
    if (!box) return false;
    std::string text;
    for (const VisibleNode& visible : VisibleNodes()) {
      if (visible.node->Path().ends_with(speech)) text = TextOf(*visible.node);
    }
    if (speechTries_[running + text]++ >= kSpeechTries) return false;
    ++guideTries_[running];
    ++tally_.guideSteps;
    Log::Info(fmt::format("play: tap the speech of guide {}: \"{}\"", running, text));
    driver_.Tap(Screen::Size() / 2.0f);
    Rest(0.5f);
    return true;
  }

  // Where a board cell shows, unless something covers the board.
  static std::optional<Vec2> Cell(const KivTileData& tile) {
    return FindTarget(fmt::format("cell:{},{}", tile.col, tile.row));
  }

  // The guide's tile onto the nearest tile it merges with.
  bool GuideMerge(KivTileData& tile) {
    KivTileData* best = nullptr;
    int distance = 0;
    for (KivTileData* other : Tiles(*KivMergeMapData::Instance())) {
      if (other == &tile || !KivMergeMapData::CanMerge(tile, *other)) continue;
      const int d = std::abs(other->col - tile.col) + std::abs(other->row - tile.row);
      if (best == nullptr || d < distance) {
        best = other;
        distance = d;
      }
    }
    const std::optional<Vec2> from = Cell(tile);
    const std::optional<Vec2> to = best != nullptr ? Cell(*best) : std::nullopt;
    if (!from || !to) return false;
    Log::Info(fmt::format("play: drag {} onto {} ({}: the guide's finger)", CellKey(tile), CellKey(*best),
                          tile.id));
    driver_.Drag(*from, *to);
    Rest(kSettleSeconds);
    return true;
  }

  // The guide's tile dragged onto the board's bag button.
  bool ToBag(const KivTileData& tile) {
    const KivUIMergeMap* board = KivUIMergeMap::Instance();
    const Node* bag = board != nullptr ? board->BagButton() : nullptr;
    const std::optional<Vec2> drop = bag != nullptr ? FindTarget(bag->Path()) : std::nullopt;
    const std::optional<Vec2> from = Cell(tile);
    if (!drop || !from) return false;
    Log::Info(fmt::format("play: drag {} into the bag ({}: the guide's finger)", CellKey(tile), tile.id));
    driver_.Drag(*from, *drop);
    Rest(kSettleSeconds);
    return true;
  }

  // ---- Dialogs: a reward is collected, a story skipped, anything else closed.

  static const Node* TopDialog() {
    const Node* top = nullptr;
    for (const VisibleNode& visible : VisibleNodes()) {
      const Node* parent = visible.node->Parent();
      if (parent == nullptr || !visible.node->name.ends_with("(Clone)")) continue;
      if (visible.node->name == "dialog_guide(Clone)") continue;  // the guide's speech, followed apart
      if (std::ranges::any_of(kDialogLayers, [&](const char* layer) { return parent->name == layer; }))
        top = visible.node;
    }
    return top;
  }

  // A tap on the topmost visible node of that name inside the dialog.
  bool TapIn(const Node& dialog, std::string_view name, const std::string& what) {
    const std::vector<VisibleNode> nodes = VisibleNodes();
    for (const VisibleNode& visible : nodes | std::views::reverse) {
      if (visible.node->name != name) continue;
      for (const Node* up = visible.node->Parent(); up != nullptr; up = up->Parent()) {
        if (up != &dialog) continue;
        Log::Info(fmt::format("play: tap {} ({})", visible.node->Path(), what));
        driver_.Tap(visible.point);
        return true;
      }
    }
    return false;
  }

  bool CloseDialog() {
    const Node* dialog = TopDialog();
    if (dialog == nullptr) {
      dialog_.clear();
      return false;
    }
    const std::string name = dialog->name;
    dialogTries_ = name == dialog_ ? dialogTries_ + 1 : 0;
    dialog_ = name;
    if (dialogTries_ == 0) ++tally_.dialogs;
    // The level-up dialog takes one level a tap while the experience suffices, and stays.
    if (name == "dialog_level_up(Clone)" && KivUserLogic::Instance()->IsExpFull() &&
        TapIn(*dialog, "btn_levelup", "take the level")) {
      dialogTries_ = 0;
      return Rest(1.5f), true;
    }
    // The decoration's task dialog is how a short purse shows: no visit home for a while.
    if (name == "dialog_decorate(Clone)") decorateAfter_ = Time::FrameCount() + kDecorateRestSeconds * 60;
    if (dialogTries_ < kDialogTries) {
      for (const char* exit : kDialogExits) {
        if (TapIn(*dialog, exit, "close " + name)) return Rest(1), true;
      }
      if (dialogTries_ < 2) {  // a reward dialog is collected by a tap anywhere
        Log::Info("play: tap the middle of " + name);
        driver_.Tap(Screen::Size() / 2.0f);
        return Rest(1), true;
      }
    }
    // The back key is no way out: the game takes two presses as leaving it.
    if (dialogTries_ == kDialogTries) Log::Warning("play: dead end: " + name + " does not close");
    ++tally_.waits;
    Rest(kIdleSeconds);
    return true;
  }

  // ---- Home and the decoration.

  // Between the steps of a guide at home the screen waits for a flight, a purchase or the fish to land: the
  // player waits too rather than go its own way, unless the guide shows nothing for long.
  bool AwaitGuide() {
    if (KivUIGuideMgr::RunningId().empty()) {
      guideRests_ = 0;
      return false;
    }
    if (guideRests_ >= kGuideRests) return false;
    ++guideRests_;
    Rest(0.5f);
    return true;
  }

  void PlayHome() {
    if (AwaitGuide()) return;
    areaSteps_ = 0;
    if (Time::FrameCount() >= decorateAfter_ && EnterAffordableArea()) return;
    Tap("btn_toBoard", "to the board");
    Rest(2);
  }

  // The area whose marker shows a cost the fish cover, "have/cost".
  bool EnterAffordableArea() {
    for (int second = 0; second < kMarkerSeconds && !FindTarget("icon/bubble/text"); ++second) Rest(1);
    if (!FindTarget("icon/bubble/text")) {
      // The markers come back once the room is touched, as a player turns it to look for them.
      Log::Info("play: no area marker shows; turn the room a little");
      const Vec2 middle = Screen::Size() / 2.0f;
      driver_.Drag(middle, middle + Vec2(40, 0));
      Rest(1);
    }
    for (const VisibleNode& visible : VisibleNodes()) {
      if (visible.node->name != "text" || visible.node->Parent() == nullptr ||
          visible.node->Parent()->name != "bubble")
        continue;
      const std::vector<std::string> numbers = Split(TextOf(*visible.node), "/");
      if (numbers.size() != 2) continue;
      const auto have = ParseInt(numbers[0]);
      const auto cost = ParseInt(numbers[1]);
      if (!have || !cost || *have < *cost) continue;
      const Node* icon = visible.node->Parent()->Parent();
      const Node* area = icon != nullptr ? icon->Parent() : nullptr;
      if (area == nullptr) continue;
      if (Tap(area->name + "/" + icon->name, fmt::format("enter the area, {} of {} fish", *have, *cost))) {
        Rest(2);
        if (!FindTarget("btn_back") && !FindTarget("point/btn_icon")) {
          decorateAfter_ = Time::FrameCount() + kDecorateRestSeconds * 60;
          Log::Info("play: the area did not open");
        }
        return true;
      }
    }
    decorateAfter_ = Time::FrameCount() + kDecorateRestSeconds * 60;
    Log::Info("play: no area's task is affordable");
    return false;
  }

  void PlayArea() {
    // The style panel is left only by keeping a style, whether a task opened it or a tap on a finished one.
    if (FindTarget("decorate_show/btn_yes")) return PickStyle();
    if (AwaitGuide()) return;
    if (++areaSteps_ > kAreaTries || Time::FrameCount() < decorateAfter_) {
      decorateAfter_ = Time::FrameCount() + kDecorateRestSeconds * 60;
      // A buy bubble at home, outside any area, has no back button: the board button leaves it.
      if (!Tap("btn_back", "leave the area")) Tap("btn_toBoard", "to the board");
      return Rest(2);
    }
    if (Tap("buy_btn_get", "buy the task")) return Rest(1);
    if (Tap("point/btn_icon", "the task marker")) return Rest(1);
    if (areaSteps_ > 3) {
      Tap("btn_back", "leave the area");
      return Rest(2);
    }
    Rest(1);  // the camera flies in
  }

  void PickStyle() {
    const int style = 1 + static_cast<int>(driver_.Dice()() % 3);
    Tap(fmt::format("btn_{}", style), "a style");
    Rest(0.5f);
    Tap("btn_yes", "keep the style");
    Rest(2);
    areaSteps_ = 0;
    Log::Info(fmt::format("play: task done in style {}; {} done in all", style,
                          KivDecorateData::Instance()->GetCompleteCount()));
  }

  // ---- The board.

  void PlayBoard() {
    KivMergeMapData& board = *KivMergeMapData::Instance();
    const bool guided = !KivUIGuideMgr::RunningId().empty();
    if (!guided && Time::FrameCount() >= decorateAfter_ && FindTarget("btn_to_shop/tips")) {
      Tap("btn_toMap", "home, to decorate");
      return Rest(2);
    }
    if (Deliver()) return;
    if (!board.MapIsFull() && !Blocked("queue") && FindTarget("queueTile")) {
      const std::size_t before = board.queueList.size();
      Tap("queueTile", "a reward from the queue");
      Rest(1.5f);
      if (board.queueList.size() < before)
        ++tally_.queued;
      else
        Block("queue");
      return;
    }
    if (Merge(board)) return;
    if (TapTile(board)) return;
    if (LevelUp()) return;
    ++tally_.waits;
    if (Hearts() == 0) ++tally_.heartWaits;
    LogIdle(board);
    Rest(kIdleSeconds);
  }

  // The level badge glows while the experience suffices; its dialog takes the level.
  bool LevelUp() {
    if (Blocked("level") || !FindTarget("lev/effect_light_ring")) return false;
    const int level = Level();
    Tap("topbar/lev", "level up");
    Rest(1.5f);
    if (!FindTarget("dialog_level_up(Clone)") && Level() == level) Block("level", 2 * kBlockSeconds);
    return true;
  }

  // Why the player waits, each time the reason changes.
  void LogIdle(const KivMergeMapData& board) {
    int producers = 0;
    int charged = 0;
    for (const KivTileData* tile : Tiles(board)) {
      if (tile->meta == nullptr || tile->meta->maxCount == 0 || tile->meta->type != KivTileData::kTypeNormal)
        continue;
      ++producers;
      if (tile->clickableNum > 0 && tile->state == State::Normal) ++charged;
    }
    std::string needs;
    for (const auto& [id, count] : Needs()) needs += fmt::format(" {}x{}", count, id);
    const std::string reason = fmt::format(
        "{} hearts, {} free cells, {} of {} producers charged, orders need{}", Hearts(),
        KivMergeMapData::kCols * KivMergeMapData::kRows - board.TileCount(), charged, producers, needs);
    if (reason != idleReason_) Log::Info("play: waiting: " + reason);
    idleReason_ = reason;
  }

  bool Deliver() {
    for (const int id : KivTaskManager::Instance()->NowTaskIDList()) {
      const std::string button = fmt::format("order{}/btn_ok", id);
      if (Blocked(button) || !Tap(button, "deliver")) continue;
      Rest(1.5f);
      const auto& open = KivTaskManager::Instance()->NowTaskIDList();
      if (std::ranges::find(open, id) == open.end()) {
        ++tally_.delivered;
        Log::Info(fmt::format("play: order {} delivered", id));
      } else {
        Block(button);
      }
      return true;
    }
    return false;
  }

  // How many free tiles of each element the open orders need.
  static std::map<int, int> Needs() {
    std::map<int, int> needs;
    for (const int id : KivTaskManager::Instance()->NowTaskIDList()) {
      const KivJsonTaskMeta* order = KivJsonTask::GetDic().Find(id);
      if (order == nullptr) continue;
      for (const auto& [element, count] : order->aim) needs[element] += count;
    }
    return needs;
  }

  // For each open order that cannot be delivered yet, the elements it still lacks on the board.
  static std::vector<std::vector<int>> Lacking(const KivMergeMapData& board) {
    std::map<int, int> have;
    for (const KivTileData* tile : Tiles(board)) {
      if (tile->state == State::Normal) ++have[tile->id];
    }
    std::vector<std::vector<int>> lacking;
    for (const int id : KivTaskManager::Instance()->NowTaskIDList()) {
      const KivJsonTaskMeta* order = KivJsonTask::GetDic().Find(id);
      if (order == nullptr) continue;
      std::vector<int> missing;
      for (const auto& [element, count] : order->aim) {
        if (have[element] < count) missing.push_back(element);
      }
      if (!missing.empty()) lacking.push_back(std::move(missing));
    }
    return lacking;
  }

  static std::vector<KivTileData*> Tiles(const KivMergeMapData& board) {
    std::vector<KivTileData*> tiles;
    for (int c = 0; c < KivMergeMapData::kCols; ++c) {
      for (int r = 0; r < KivMergeMapData::kRows; ++r) {
        if (KivTileData* tile = board.Get(c, r); tile != nullptr && tile->tile) tiles.push_back(tile);
      }
    }
    return tiles;
  }

  struct Move {
    KivTileData* from = nullptr;
    KivTileData* to = nullptr;
    int score = 0;
  };

  // The best merge: one that makes or leads to what an order needs, then one that opens a seal, then the
  // lowest in its chain. Tiles that an order needs are kept while there are no more than it needs.
  bool Merge(KivMergeMapData& board) {
    const std::map<int, int> needs = Needs();
    const KivUIGuideMgr* guides = KivUIGuideMgr::Instance();
    const int onlyId = guides != nullptr ? guides->guideId : 0;
    std::map<int, std::vector<KivTileData*>> free, sealed;
    for (KivTileData* tile : Tiles(board)) {
      if (tile->meta == nullptr || tile->meta->mergeId == 0) continue;
      if (onlyId != 0 && tile->id != onlyId) continue;
      if (tile->state == State::Normal) free[tile->id].push_back(tile);
      if (tile->state == State::Seal) sealed[tile->id].push_back(tile);
    }
    std::optional<Move> best;
    const auto consider = [&](KivTileData* from, KivTileData* to, int score) {
      if (Blocked("merge " + CellKey(*from) + ">" + CellKey(*to))) return;
      if (!KivMergeMapData::CanMerge(*from, *to)) return;
      if (!best || score > best->score) best = Move{from, to, score};
    };
    for (auto& [id, tiles] : free) {
      const int needed = needs.contains(id) ? needs.at(id) : 0;
      const bool leads = std::ranges::any_of(
          needs, [&](const auto& need) { return need.first != id && Leads(id, need.first); });
      const int level = tiles.front()->meta->mergeLv;
      for (KivTileData* to : sealed[id]) consider(tiles.front(), to, 2000 + (leads ? 1000 : 0) - level);
      if (tiles.size() < 2 || static_cast<int>(tiles.size()) - 2 < needed) continue;
      consider(tiles[1], tiles[0], (leads ? 3000 : 1000) - level);
    }
    if (!best) return false;
    const bool seal = best->to->state == State::Seal;
    const std::string action = "merge " + CellKey(*best->from) + ">" + CellKey(*best->to);
    const int id = best->from->id;
    const KivCell to{best->to->col, best->to->row};
    const int before = board.TileCount();
    const std::optional<Vec2> fromPoint = Cell(*best->from);
    const std::optional<Vec2> toPoint = Cell(*best->to);
    if (!fromPoint || !toPoint) return false;  // the board is covered or going
    Log::Info(fmt::format("play: drag {} ({}{})", action, id, seal ? " onto its seal" : ""));
    const KivUIMergeMap* view = KivUIMergeMap::Instance();
    driver_.Drag(*fromPoint, *toPoint);
    Rest(kSettleSeconds);
    if (SceneChanged(view)) return true;
    const KivTileData* result = board.Get(to);
    if (result != nullptr && result->id != id && board.TileCount() <= before) {
      ++tally_.merges;
      if (seal) ++tally_.seals;
    } else {
      Block(action);
    }
    return true;
  }

  // A tap that gives something: a currency tile is collected, a chest opened, a producer asked for a tile
  // (a heart each). The first tap selects, the second acts.
  bool TapTile(KivMergeMapData& board) {
    if (board.MapIsFull()) return false;
    const std::vector<std::vector<int>> lacking = Lacking(board);
    KivTileData* best = nullptr;
    int bestScore = 0;
    for (KivTileData* tile : Tiles(board)) {
      if (tile->state != State::Normal || tile->meta == nullptr || Blocked("tap " + CellKey(*tile))) continue;
      const std::string& type = tile->meta->type;
      int score = 0;
      if (type == "gold" || type == "diamond" || type == "heart" || type == "exp" || type == "cd") {
        score = 300;
      } else if (type == KivTileData::kTypeBox) {
        score = tile->IsBoxCanProduct() || tile->remaining_tm == 0 ? 200 : 0;
      } else if (type == KivTileData::kTypeNormal && tile->meta->maxCount > 0 && tile->clickableNum > 0 &&
                 Hearts() > 0) {
        // Of the producers that serve an order, the one for the order closest to done goes first, so that
        // the hearts are not spread over every order at once.
        score = 100;
        for (const auto& missing : lacking) {
          const bool serves = std::ranges::any_of(tile->meta->outputItem, [&](const outputTile& out) {
            return std::ranges::any_of(missing, [&](int wanted) { return Leads(out.id, wanted); });
          });
          if (serves) score = std::max(score, 150 + 40 / static_cast<int>(missing.size()));
        }
      }
      if (score > bestScore) {
        best = tile;
        bestScore = score;
      }
    }
    if (best == nullptr) return false;
    const std::string action = "tap " + CellKey(*best);
    const std::string cell = fmt::format("cell:{},{}", best->col, best->row);
    const int tiles = board.TileCount();
    const int charges = best->clickableNum;
    const int id = best->id;
    const KivCell where{best->col, best->row};
    auto* board_screen = KivUIMergeMap::Instance();
    if (board_screen == nullptr) return false;
    if (board_screen->SelectedTile() != best->tile.Get()) {
      const std::optional<Vec2> point = FindTarget(cell);
      if (!point) return false;
      Log::Info(fmt::format("play: select {} ({})", cell, id));
      driver_.Tap(*point);
      Rest(0.2f);
      if (SceneChanged(board_screen)) return true;
    }
    // The first tap may have collected the tile, or something has come over the board.
    const std::optional<Vec2> point = FindTarget(cell);
    if (!point || board.Get(where) == nullptr || board.Get(where)->id != id) return true;
    Log::Info(fmt::format("play: tap {} ({}, {})", cell, id, bestScore == 300 ? "collect" : "produce"));
    driver_.Tap(*point);
    Rest(kSettleSeconds);
    if (SceneChanged(board_screen)) return true;
    const KivTileData* now = board.Get(where);
    if (now == nullptr || now->id != id) {
      ++tally_.collected;
    } else if (board.TileCount() > tiles || now->clickableNum < charges) {
      ++tally_.produced;
    } else {
      Block(action);
    }
    return true;
  }
};

std::string PlayFor(Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Seconds();
  arguments.End();
  return Player(driver, seconds).Play();
}

}  // namespace

CommandTable PlayCommands() {
  return {{"play", {"SECONDS", PlayFor}}};
}

}  // namespace drive
