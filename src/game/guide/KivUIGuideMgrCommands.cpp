// The tutorial manager's own commands: the finger hints over the board, the tile locks, the input lock and
// the dialog and view changes.
#include <algorithm>
#include <cmath>

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivTileView.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/guide/KivGuide.h"
#include "game/guide/KivUIGuide.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/main/KivMain.h"

namespace KivFramework {

namespace {

constexpr float kFingerDelay = 0.2f;  // seconds before each hint movement starts
constexpr int kBagHintRows = 4;       // the bag hint looks at rows 0 to 3
constexpr float kLockStep = 0.1f;     // seconds per unit of the Lock argument
constexpr const char* kSpeechDialog = "dialog_guide(Clone)";

// Null is passed on when the model has no screen, so callers test the result before using it.
KivBoardScreen* Board() {
  return KivMergeMapData::Instance()->Screen();
}

// The view that the tile itself refers to wins; only without one is the model asked for the item
// at the tile's column and row. A null tile gives null, so the result of a failed search can be
// passed straight in.
KivTileView* ItemOf(const KivTileData* tile) {
  if (tile == nullptr) return nullptr;
  if (tile->tile) return tile->tile.Get();
  return KivMergeMapData::Instance()->GetItem(tile->col, tile->row);
}

Node* ViewOf(const KivTileData* tile) {
  KivTileView* view = ItemOf(tile);
  return view != nullptr ? view->GetNode() : nullptr;
}

// An absent answer becomes an empty list, so callers have one case to test.
std::vector<KivTileData*> TilesOf(int id) {
  return KivMergeMapData::Instance()->FindTileCountInCache(id, true).value_or(std::vector<KivTileData*>{});
}

KivTileData* FirstIn(const std::vector<KivTileData*>& tiles, State state) {
  for (KivTileData* tile : tiles)
    if (tile->state == state) return tile;
  return nullptr;
}

// Column by column from column 0, row by row within a column.
template <class F>
KivTileData* Scan(F matches, int rows = KivMergeMapData::kRows) {
  // Stops at the first match, so the column decides before the row: with matches at column 0, row
  // 5 and column 1, row 2, a scan of all rows finds the former, and one limited to 4 rows the
  // latter.
  KivMergeMapData* model = KivMergeMapData::Instance();
  for (int col = 0; col < KivMergeMapData::kCols; ++col)
    for (int row = 0; row < rows; ++row)
      if (KivTileData* tile = model->Get(col, row); tile != nullptr && matches(*tile)) return tile;
  return nullptr;
}

// Empty parts are kept: "12,,1" gives three parts, "12," gives two, and empty text gives one empty
// part. The result therefore has at least one part, which is why callers may read parts[0]
// unchecked.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  while (true) {
    const auto comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return parts;
    from = comma + 1;
  }
}

void Trigger(Node* node, const std::string& name) {
  if (node == nullptr) return;
  if (auto* animator = node->GetComponent<Animator>()) animator->SetTrigger(name);
}

}  // namespace

// ---- The finger.

void KivUIGuideMgr::ShowFinger() {
  if (finger) finger->SetActive(true);
}

// The hint's targets are forgotten before the finger is tested, so they go even when there is no
// finger. The movement loops forever and has to be killed here, as hiding the node is not what
// ends it.
void KivUIGuideMgr::HideFinger() {
  hinted_.clear();
  hintedAt_.reset();
  if (!finger) return;
  KillTweens(finger.Get());
  finger->SetActive(false);
}

// The pace grows with the squared distance in world units; the movement starts over for as long as it shows.
void KivUIGuideMgr::MoveFinger(Vec3 from, Vec3 to, float factor) {
  if (!finger) return;
  // An earlier endless movement must end first, or two of them would pull the same finger.
  KillTweens(finger.Get());
  finger->SetWorldPosition(from);
  const Vec3 way = to - finger->WorldPosition();
  const float d2 = glm::dot(way, way);
  // The limits are squared distances: 3 across and 4 up gives 25 and so 2 seconds, while a
  // distance of 4 gives 16 and 1.5 seconds. The factor then stretches or shortens that time.
  const float seconds = (d2 < 20 ? 1.5f : d2 < 100 ? 2.0f : d2 < 500 ? 2.5f : 3.0f) * factor;
  MoveTo(finger.Get(), to, seconds)
      .SetEase(Ease::Linear)
      .SetDelay(kFingerDelay)
      .SetLoops(kForever, LoopType::Restart);
  Trigger(finger.Get(), "move");
}

// Takes "bag", a lone id such as "12" for a drag to the empty cell, or "id,mode,x" for a drag
// between two tiles of that id. Mode 0 joins two tiles, mode 1 goes from a normal one to a sealed
// one. A pair that can't be found leaves both ends null, and the finger hides.
void KivUIGuideMgr::fingerMove(const std::string& data) {
  KivUIGuideMgr* self = Instance();
  if (self == nullptr) return;
  if (self->finger) KillTweens(self->finger.Get());
  if (data == "bag") return self->BagHint();
  const std::vector<std::string> parts = SplitComma(data);
  if (parts.size() == 1) return self->EmptyCellHint(parts[0]);
  const std::optional<int> id = ParseInt(parts[0]);
  if (!id) {
    Hux::Error("fingerMove: no element id in " + data);
    return self->HideFinger();
  }
  self->ShowFinger();
  const std::vector<KivTileData*> tiles = TilesOf(*id);
  if (tiles.empty()) return self->HideFinger();
  // Set before the third part is looked at, so "12,0" restricts dragging to element 12 and shows
  // the finger, but starts no movement.
  self->guideId = *id;
  const std::string& mode = parts[1];
  const std::string x = parts.size() >= 3 ? parts[2] : "";
  if (x.empty()) return;
  KivTileData* start = nullptr;
  KivTileData* end = nullptr;
  if (mode == "0" && tiles.size() >= 2) {
    // Two that can merge when there are: boxed and sealed ones come last.
    std::vector<KivTileData*> free;
    std::ranges::copy_if(tiles, std::back_inserter(free),
                         [](const KivTileData* t) { return t->state == State::Normal; });
    // With states Seal, Normal, Normal the two normal tiles are paired. With fewer than two normal
    // ones, the first two of the whole list are taken in the list's order.
    const std::vector<KivTileData*>& pair = free.size() >= 2 ? free : tiles;
    start = pair[0];
    end = pair[1];
  } else if (mode == "1") {
    start = FirstIn(tiles, State::Normal);
    end = FirstIn(tiles, State::Seal);
  }
  Node* from = ViewOf(start);
  Node* to = ViewOf(end);
  if (from == nullptr || to == nullptr) return self->HideFinger();
  if (self->guide) self->guide->Init(from);
  LockTileClick();
  self->hinted_ = {from, to};
  self->MoveFinger(from->WorldPosition(), to->WorldPosition());
}

// Points from the first normal tile in the upper scan range to the bag button. Without such a tile
// the whole guide is given up; without a bag button only the finger hides and the guide goes on.
void KivUIGuideMgr::BagHint() {
  ShowFinger();
  KivTileData* tile = Scan([](const KivTileData& t) { return t.state == State::Normal; }, kBagHintRows);
  Node* view = ViewOf(tile);
  if (view == nullptr) {
    ForcedExitGuide();
    return HideFinger();
  }
  KivBoardScreen* board = Board();
  if (board != nullptr) board->SelectTile(ItemOf(tile));
  if (guide) guide->Init(view);
  LockTileClick();
  Node* bag = board != nullptr ? board->BagButton() : nullptr;
  if (bag == nullptr) return HideFinger();
  hinted_ = {view, bag};
  MoveFinger(view->WorldPosition(), bag->WorldPosition());
}

// emptyPos must have been set before this runs, since its x still at kUnset counts as no target.
// In that case, or when no tile of the id has a view, the guide is given up rather than left
// waiting for a drag that can't be shown.
void KivUIGuideMgr::EmptyCellHint(const std::string& id) {
  ShowFinger();
  const std::vector<KivTileData*> tiles = TilesOf(KivGameTools::IntParse(id));
  Node* view = tiles.empty() ? nullptr : ViewOf(tiles.front());
  if (view == nullptr || emptyPos.x == kUnset) {
    ForcedExitGuide();
    return HideFinger();
  }
  LockTileClick();
  // Only the start is a node here. The far end is kept as a world point, which HintRects adds
  // after the nodes so that it comes last.
  hinted_ = {view};
  hintedAt_ = emptyPos;
  MoveFinger(view->WorldPosition(), emptyPos);
}

// Shared by the tap commands, which pass whatever their search found, null included. With
// `blocker` the spotlight is set on the tile's view and dragging is locked; otherwise the
// spotlight gets its optional form and the locks stay as they are.
void KivUIGuideMgr::TapHint(KivTileData* tile, bool blocker) {
  Node* view = ViewOf(tile);
  if (view == nullptr) return HideFinger();
  if (blocker) {
    if (guide) guide->Init(view);
    LockTileDrag();
  } else if (guide) {
    guide->OptionalInit();
  }
  hinted_ = {view};
  // A point left from an empty-cell hint would make HintRects sweep the hand towards it, though a
  // tap has one end only.
  hintedAt_.reset();
  if (finger) finger->SetWorldPosition(view->WorldPosition());
  Trigger(finger.Get(), "click");
}

void KivUIGuideMgr::fingerClick(const std::string& data) {
  KivUIGuideMgr* self = Instance();
  if (self == nullptr) return;
  self->ShowFinger();
  const std::vector<std::string> parts = SplitComma(data);
  const std::optional<int> id = ParseInt(parts[0]);
  // All three parts must be there, but the third may be empty and then means no blocker: "12,0,"
  // taps without one, "12,0,1" with one.
  if (parts.size() < 3 || !id) {
    Hux::Error("fingerClick: expected id,any,x and got " + data);
    return self->HideFinger();
  }
  self->TapHint(FirstIn(TilesOf(*id), State::Normal), !parts[2].empty());
}

void KivUIGuideMgr::FindTile() {
  KivUIGuideMgr* self = Instance();
  if (self == nullptr) return;
  self->ShowFinger();
  // Tiles that can produce are passed over, so the finger lands on a plain item.
  self->TapHint(Scan([](const KivTileData& t) { return t.state == State::Normal && !t.IsCanProduct(); }),
                true);
}

void KivUIGuideMgr::FindBubble() {
  KivUIGuideMgr* self = Instance();
  if (self == nullptr) return;
  self->ShowFinger();
  self->TapHint(Scan([](const KivTileData& t) { return t.state == State::Bubble; }), true);
}

std::vector<Rect> KivUIGuideMgr::HintRects() const {
  std::vector<Rect> rects;
  if (!finger || !finger->IsActive()) return rects;
  // The hand hangs off the finger's point by the same amount wherever the finger is, at its full size,
  // whatever its tap animation does to it now.
  const Node* hand = finger->Find("hand");
  const Vec2 at = Canvas::LocalToScreen(finger.Get(), {0, 0});
  const Rect own = hand != nullptr ? hand->LocalRect() : Rect{};
  const Rect handRect = Rect::FromCorners(Canvas::LocalToScreen(finger.Get(), own.Min()),
                                          Canvas::LocalToScreen(finger.Get(), own.Max()));
  // Shifts the hand's rectangle by the way from the finger's present point to the given one: with
  // the finger at x 100 and the hand at x 110, a point at x 300 puts the hand at x 310.
  const auto handAt = [&](Vec2 point) {
    return Rect{handRect.x - at.x + point.x, handRect.y - at.y + point.y, handRect.width, handRect.height};
  };
  std::vector<Vec2> ends;
  for (const Ref<Node>& node : hinted_) {
    if (!node || !node->IsActive()) continue;
    rects.push_back(Canvas::ScreenRect(node.Get()));
    ends.push_back(Canvas::LocalToScreen(node.Get(), {0, 0}));
  }
  // The finger serves only as a bridge from world to screen: the point goes into its local space
  // and from there out to the screen.
  if (hintedAt_) ends.push_back(Canvas::LocalToScreen(finger.Get(), Vec2(finger->WorldToLocal(*hintedAt_))));
  // The hand at either end and at steps of half its size on its way between them, so that the speech keeps
  // off all that it sweeps over.
  if (ends.empty()) return rects;
  const Vec2 way = ends.back() - ends.front();
  // The lower bound of 1 keeps the step at 0.5 or more, so the division below can't be by zero. A
  // hand of 80 by 60 gives a step of 30, and a way of 100 then takes 4 steps, hence 5 rectangles.
  // A tap has no way, so 0 steps and one rectangle.
  const float step = 0.5f * std::max(std::min(handRect.width, handRect.height), 1.0f);
  const int steps = static_cast<int>(std::ceil(glm::length(way) / step));
  for (int i = 0; i <= steps; ++i)
    rects.push_back(handAt(ends.front() + way * (steps > 0 ? static_cast<float>(i) / steps : 0.0f)));
  return rects;
}

std::optional<Vec2> KivUIGuideMgr::HintStart() const {
  if (!finger || !finger->IsActive() || hinted_.empty() || !hinted_.front()) return std::nullopt;
  return Canvas::ScreenRect(hinted_.front().Get()).Center();
}

void KivUIGuideMgr::fingerMoveOver() {
  if (KivUIGuideMgr* self = Instance()) self->HideFinger();
}

// ---- Locks.

void KivUIGuideMgr::LockTileClick() {
  if (KivBoardScreen* board = Board()) board->LockTiles(false, std::nullopt);
}

void KivUIGuideMgr::LockTileDrag() {
  if (KivBoardScreen* board = Board()) board->LockTiles(std::nullopt, false);
}

void KivUIGuideMgr::UnLockTile() {
  if (KivBoardScreen* board = Board()) board->LockTiles(true, true);
}

// The argument counts tenths of a second: "15" locks for 1.5 seconds.
void KivUIGuideMgr::Lock(const std::string& tenths) {
  if (KivUIGuideLock* blocker = KivUIGuideLock::Instance())
    blocker->Init(static_cast<float>(KivGameTools::IntParse(tenths)) * kLockStep);
}

// ---- Dialogs and views.

void KivUIGuideMgr::plot(const std::string& storyId) {
  KivDialogOpenPlot2{storyId}.OpenDialog();
}

void KivUIGuideMgr::Toboard() {
  if (KivMain* main = KivMain::Instance()) main->ChangeToBoard();
}

void KivUIGuideMgr::ExitToBoard() {
  KivDecorateData::Instance()->DoGoBack();
}

void KivUIGuideMgr::CloseShow() {
  KivDecorateData::Instance()->CloseShow();
}

// The tile locks and the drag restriction are lifted first, so they go even when no speech dialog
// is found. The finger and the spotlight are left alone; they have their own commands.
void KivUIGuideMgr::CloseGuide() {
  UnLockTile();
  if (KivUIGuideMgr* self = Instance()) self->guideId = 0;
  const KivUIManger* ui = KivUIManger::Instance();
  Node* layer = ui != nullptr ? ui->LayerOf(KivDialogMode::Warring) : nullptr;
  Node* speech = layer != nullptr ? layer->Find(kSpeechDialog) : nullptr;
  if (speech == nullptr) return;
  if (auto* dialog = speech->GetComponent<KivUIGuide>()) dialog->CloseDialog();
}

void KivUIGuideMgr::CloseShadow() {
  KivUIGuideMgr* self = Instance();
  if (self != nullptr && self->guide) self->guide->CloseSelf();
}

// Every dialog on screen closes; the list is copied, since each close takes its dialog out of it.
void KivUIGuideMgr::CloseAllDialog() {
  const KivUIManger* ui = KivUIManger::Instance();
  if (ui == nullptr) return;
  const std::vector<Ref<KivDialog>> open = ui->dialogList;
  // Closing one dialog may take others with it, so each reference is tested when its turn comes.
  for (const Ref<KivDialog>& dialog : open)
    if (dialog) dialog->CloseDialog();
}

}  // namespace KivFramework
