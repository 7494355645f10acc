/*
 * Logs the opening of the task dialog, fills its card and stage row, and sends the player on to
 * the task's area or the board. Show hands the open tasks to the card, Gift fills the row, and a
 * routine started last carries on after a delay. The card and the cells reach the dialog through
 * the static instance, so InitEvent has to set it before they are filled. Gift likewise has to set
 * count and lastvalue before a cell asks Compare for its state.
 */
#include "game/ui/KivUIDecorateTask.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivLocalizedLabel.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIDecorateTask);
REGISTER_COMPONENT(KivUIDecItem);
REGISTER_COMPONENT(KivUIDecGift);

namespace {

constexpr char kFreeKey[] = "free";
constexpr char kGuide[] = "g12012";
constexpr float kGuideDelay = 0.2f;
constexpr Color kGrey{0.72f, 0.72f, 0.72f, 1};

// While no KivMain exists this is false, so the events then take their "_room" names.
bool HomeShowing() {
  const KivMain* main = KivMain::Instance();
  return main != nullptr && main->IsInMap();
}

std::string MissionParam(int lvl, const std::string& rwid) {
  return fmt::format("time:{},pid:{},lvl:{},rwid:{}", KivDateTools::TimestampToDate(), KivLocalDB::GetPID(),
                     lvl, rwid);
}

// A label that follows the language when it has a localised-label component, else set once.
void SetKey(Node* node, const std::string& key) {
  if (node == nullptr) return;
  if (auto* localized = node->GetComponent<KivLocalizedLabel>()) {
    localized->DataID = key;
    localized->Refrush();
  } else if (auto* label = node->GetComponent<Label>()) {
    label->SetText(KivGameTools::I18ns(key));
  }
}

void SetLabel(Node* node, const std::string& text) {
  if (node == nullptr) return;
  // The label may still carry a key from SetKey, as when the card goes from a free task to a
  // priced one. Clearing it leaves no old key behind the literal text.
  if (auto* localized = node->GetComponent<KivLocalizedLabel>()) localized->DataID.clear();
  if (auto* label = node->GetComponent<Label>()) label->SetText(text);
}

// "tile:count" pairs joined by `separator`.
std::vector<std::pair<int, int>> Entries(const std::string& text, std::string_view separator) {
  std::vector<std::pair<int, int>> entries;
  for (const std::string& entry : Split(text, separator)) {
    const std::vector<std::string> parts = Split(entry, ":");
    // A piece without a colon is dropped: "12:3|x|15:1" split at "|" gives (12, 3) and (15, 1).
    if (parts.size() < 2) continue;
    entries.emplace_back(KivGameTools::IntParse(parts[0]), KivGameTools::IntParse(parts[1]));
  }
  return entries;
}

}  // namespace

// ---- The request.

KivDialogOpenDecorateTask::KivDialogOpenDecorateTask()
    : lvl(KivUserLogic::Instance()->GetLevel()), rwid(KivDecorateData::Instance()->CurTask()) {
  dialogName = "dialog_decorate";
  // The initialisers have filled lvl and rwid by now. Show logs its "_suc" event from the same two
  // fields, so both events carry the values of the moment the request was made.
  KivTDLog::Event(HomeShowing() ? "open_mission_for_qipan" : "open_mission_for_room",
                  MissionParam(lvl, rwid));
}

// ---- The dialog.

void KivUIDecorateTask::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("item", item);
  fields.Optional("bubble", bubble);
  fields.Required("lay_box", lay_box);
}

void KivUIDecorateTask::InitEvent() {
  KivDialog::InitEvent();
  *instance_ = this;
}

void KivUIDecorateTask::InitUI() {
  KivDialog::InitUI();
}

void KivUIDecorateTask::OnDestroy() {
  // Another dialog may have taken the slot before this one is destroyed; the test keeps its entry
  // from being wiped.
  if (Instance() == this) *instance_ = nullptr;
  KivDialog::OnDestroy();
}

// Replaces the base step: this dialog plays no sound when shown.
void KivUIDecorateTask::OnShowed() {
  Show();
}

void KivUIDecorateTask::Show() {
  param = Param<KivDialogOpenDecorateTask>();
  if (param != nullptr) {
    KivTDLog::Event(HomeShowing() ? "open_mission_for_qipan_suc" : "open_mission_for_room_suc",
                    MissionParam(param->lvl, param->rwid));
  }
  auto* card = item->GetComponent<KivUIDecItem>();
  int position = 0;
  // The lambda holds references to locals, so CurTask has to call it before returning. The
  // position rises only when an id is accepted: 7, 7, 9 puts 7 at position 0 and 9 at position 1.
  // Ids already in task_list are skipped, also when Show runs again.
  KivDecorateData::Instance()->CurTask([&](int taskId) {
    if (card == nullptr || std::ranges::find(task_list, taskId) != task_list.end()) return;
    card->Init(taskId, position++);
    task_list.push_back(taskId);
  });
  Gift();
  Start(Delay());
}

// A routine, so that Show can return while the wait runs; the delay counts from the filled card,
// not from the request.
Routine KivUIDecorateTask::Delay() {
  co_await Seconds(kOpenNextDelay);
  KivShopLogic::OpenNext();
}

void KivUIDecorateTask::Gift() {
  KivDecorateData* decoration = KivDecorateData::Instance();
  // Stored before the cells are built, because each cell's Init calls back into Compare, which
  // reads it. The lambda sets lastvalue ahead of its loop for the same reason.
  count = decoration->GetCompleteCount();
  KivJsonHomeDesign::GetRoomBar(decoration->RoomID(), count,
                                [this](const std::string& phase, int /*max*/, int previousMax) {
                                  list = Split(phase, ":");
                                  lastvalue = previousMax;
                                  // The text gives the stage's end as a running total for the
                                  // room, so the end of the stage before is taken off: an end of 9
                                  // after 6 makes cells 0, 1 and 2.
                                  const int cells = KivGameTools::IntParse(list[0]) - lastvalue;
                                  // The third field may be absent; the gift cell then shows a bare
                                  // "x".
                                  const std::string gift = list.size() > 2 ? list[2] : std::string();
                                  for (int cell = 0; cell < cells; ++cell) {
                                    Node* node = lay_box->Require(std::to_string(cell));
                                    if (node == nullptr) continue;
                                    node->SetActive(true);
                                    if (auto* view = node->GetComponent<KivUIDecGift>())
                                      view->Init(cell, cell == cells - 1, gift);
                                  }
                                });
}

int KivUIDecorateTask::Compare(int cell) const {
  // The cell index counts from the start of the stage, and adding lastvalue turns it into a
  // running total for the room. With lastvalue 6 and count 7, cell 0 is 6 and done, cell 1 is 7
  // and current, cell 2 is 8 and to come.
  const int done = lastvalue + cell;
  return done == count ? 0 : done < count ? 1 : 2;
}

void KivUIDecorateTask::SetImage(int tileId, Image* image, int size) {
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(tileId);
  if (element != nullptr && image != nullptr)
    KivUITools::Imgs(element->res_id, image, static_cast<float>(size));
}

void KivUIDecorateTask::Bubble(Vec3 worldPoint, int fieldIndex) {
  if (bubble == nullptr || fieldIndex < 0 || fieldIndex >= static_cast<int>(list.size()) ||
      list[fieldIndex].empty())
    return;
  // Only x comes from the point. The bubble keeps its own y and z and so moves sideways alone.
  Vec3 at = bubble->WorldPosition();
  at.x = worldPoint.x;
  bubble->SetWorldPosition(at);
  bubble->SetActive(true);
  const std::vector<std::string> parts = Split(list[fieldIndex], "|");
  const auto entries = Entries(parts.back(), "-");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Node* cell = bubble->Require(fmt::format("item/item{}", i));
    if (cell == nullptr) continue;
    cell->SetActive(true);
    KivGameTools::Text(cell, "text", fmt::format("x{}", entries[i].second));
    SetImage(entries[i].first, cell->Require<Image>("Image"), kBubbleIconSize);
  }
  // A new call gives the bubble its full time again; the timer of the call before would otherwise
  // hide it early.
  bubbleTimer_.Cancel();
  bubbleTimer_ = After(kBubbleSeconds, [this] { HideBubble(); });
}

void KivUIDecorateTask::HideBubble() {
  // The bubble is an optional field and can be missing from the layout.
  if (bubble) bubble->SetActive(false);
}

// ---- The card.

void KivUIDecItem::Describe(Fields& fields) {
  fields.Required("desc", desc);
  fields.Required("btn_play", btn_play);
  fields.Required("btn_qi", btn_qi);
  fields.Required("taskimage", taskimage);
  fields.Required("exoense", exoense);
  fields.Required("text_pro", text_pro);
  fields.Required("bar", bar);
  fields.Required("progress", progress);
  fields.List("item", item);
}

// Both rows are looked up before InitData, which leaves the card unfilled if either is null. The
// buttons are wired in any case, and Play copes with a missing homeinfo by passing area 0.
void KivUIDecItem::Init(int task, int position) {
  idx = position;
  taskId = task;
  homeawd = KivDecorateData::Instance()->GetHomeAwd(task);
  homeinfo = KivDecorateData::Instance()->GetHomeInfo(task);
  InitData();
  KivUITools::SetButton<KivButton>(btn_play, "", [this](KivButtonEvent e) { Play(e); });
  KivUITools::SetButton<KivButton>(btn_qi, "btn_qi", [this](KivButtonEvent e) { ToBoard(e); });
}

void KivUIDecItem::InitData() {
  if (homeinfo == nullptr || homeawd == nullptr) return;
  SetKey(desc, homeinfo->desc);
  const std::string fish = KivUserLogic::Instance()->GetD("fish");
  const int cost = homeawd->expense;
  // A free task shows the word in place of a price.
  const bool free = cost == KivDecorateData::kFreeTask;
  if (free) {
    SetKey(text_pro, kFreeKey);
    SetKey(exoense, kFreeKey);
  } else {
    SetLabel(text_pro, fmt::format("{}/{}", fish, cost));
    SetLabel(exoense, fmt::format("x{}", cost));
  }
  KivUITools::Imgs(kIconAtlas, "l_" + homeinfo->image, taskimage->GetComponent<Image>(), kTaskImageSize);
  pro = cost != 0 ? static_cast<float>(KivGameTools::IntParse(fish)) / static_cast<float>(cost) : 0;
  Show(pro);
  // Stretched over its share of the track, the fill keeps to the track as the screen turns.
  const float share = pro <= 0 ? 0 : std::min(pro, 1.0f);
  // With 30 fish against a cost of 40, pro and share are both 0.75 and the fill's right anchor
  // sits three quarters along. With 60 fish pro is 1.5, which Show takes as it is, but share stops
  // at 1 so that the fill ends with the track.
  bar->SetAnchors(Vec2(0, 0.5f), Vec2(share, 0.5f));
  // The inset shrinks with the share: -6 at a full bar, -4.5 at 0.75 and 0 at an empty one, which
  // therefore gets no negative width.
  bar->SetSizeDelta(Vec2(-kBarInset * share, bar->Size().y));

  // The description, price, picture and bar are set by this point, so a task without awards still
  // shows them and only the award cells are left alone.
  if (homeawd->awd.empty()) {
    Hux::Error(fmt::format("KivUIDecItem {} awd is error", taskId));
    return;
  }
  awd = Entries(homeawd->awd, "|");
  KivUIDecorateTask* dialog = KivUIDecorateTask::Instance();
  // Bounded by both lists: awards beyond the last cell stay in awd but are not drawn.
  for (std::size_t i = 0; i < awd.size() && i < item.size(); ++i) {
    Node* cell = item[i].Get();
    if (cell == nullptr) continue;
    cell->SetActive(true);
    KivGameTools::Text(cell, "expense", fmt::format("x{}", awd[i].second));
    // Pictures are set through the dialog. Without one, a cell gets its count but keeps the image
    // it had.
    if (dialog != nullptr) dialog->SetImage(awd[i].first, cell->Require<Image>("image"), kAwardImageSize);
  }
}

// The two tests are complements, so one button is on at a time. Having exactly the cost gives a
// ratio of 1 and counts as enough.
void KivUIDecItem::Show(float ratio) {
  btn_play->SetActive(ratio >= 1);
  btn_qi->SetActive(ratio < 1);
  // On the board already, the button only closes the dialog.
  if (auto* image = btn_qi->Require<Image>("btn_qi"))
    KivUITools::SetImageGrey(image, !HomeShowing() && ratio < 1);
}

void KivUIDecItem::Play(KivButtonEvent /*event*/) {
  // Read into a local before the dialog closes, so that the jump needs nothing from the card of a
  // closed dialog.
  const int area = homeinfo != nullptr ? homeinfo->area : 0;
  if (KivUIDecorateTask* dialog = KivUIDecorateTask::Instance()) dialog->CloseDialog(KivButtonEvent::Click);
  KivDecorateData::Instance()->TaskToMap(area);
}

void KivUIDecItem::ToBoard(KivButtonEvent /*event*/) {
  if (KivUIDecorateTask* dialog = KivUIDecorateTask::Instance()) dialog->CloseDialog(KivButtonEvent::Click);
  KivDecorateData::Instance()->TaskToBoard();
}

Routine KivUIDecItem::ShowGuide() {
  co_await Seconds(kGuideDelay);
  KivUIGuideMgr::Run(kGuide, {}, false);
}

// ---- A stage cell.

void KivUIDecGift::Describe(Fields& /*fields*/) {}

void KivUIDecGift::Init(int cell, bool gift, const std::string& giftCount) {
  ID = cell;
  Node* node = GetNode();
  // The gift cell returns early: it looks the same whatever the count, and Compare is not asked.
  if (gift) {
    KivGameTools::Sh(node, "3", true);
    KivGameTools::Text(node, "3/text", "x" + giftCount);
    return;
  }
  const KivUIDecorateTask* dialog = KivUIDecorateTask::Instance();
  // A cell with no dialog to ask counts as current.
  const int state = dialog != nullptr ? dialog->Compare(cell) : 0;
  if (state != 0) {
    if (auto* bk = node->Require<Image>("bk")) bk->color = kGrey;
  }
  // The state doubles as the name of the child to show, "0" to "2"; the child "3" belongs to the
  // gift.
  KivGameTools::Sh(node, std::to_string(state), true);
}

}  // namespace KivFramework
