/*
 * Sets up the board screen, turns the model's cells into views and later moves those views between
 * the board and a pool of spares. The tiles belong to KivMergeMapData; a tile and its view refer
 * to each other, so a change to the board has to keep both sides in step. Bringing a tile in takes
 * a spare view, links it with the tile and then places it on its cell. After the first build there
 * is one view for each of the 60 cells, so an empty pool stands for a full board. OpeningStep has
 * to come first, as it sets the model pointer and gives the effect pools their templates.
 */
#include "game/board/KivUIMergeMap.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/board/KivEffectCanMerge.h"
#include "game/board/KivEffectTileNew.h"
#include "game/board/KivUIMergeTile.h"
#include "game/board/KivUIMergeTop.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuideCommands.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"
#include "game/lib/view/KivParticleBase.h"
#include "game/main/KivMain.h"
#include "game/order/KivEffectTileFlyToOrder.h"
#include "game/order/KivUIBoardOrder.h"
#include "game/task/KivTaskManager.h"
#include "game/ui/KivUIBtnDeco.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMergeMap);
// The commands are static and find the board through Instance(), so a command that arrives while
// there is no board does nothing.
REGISTER_GUIDE_COMMAND("KivUIMergeMap", KivUIMergeMap, MoveSelectTileToTop);
REGISTER_GUIDE_COMMAND("KivUIMergeMap", KivUIMergeMap, MoveTileToTop);
REGISTER_GUIDE_COMMAND("KivUIMergeMap", KivUIMergeMap, MoveSelectTileToDef);
REGISTER_GUIDE_COMMAND("KivUIMergeMap", KivUIMergeMap, AddTileToBoard);

namespace {

constexpr const char* kListenClass = "KivUIMergeMap";
constexpr int kBagOpenLevel = 3;  // the level named by the closed bag's tip
constexpr float kQueueIconSize = 120;
constexpr float kSelectFrom = 0.6f;
constexpr float kSelectSeconds = 0.3f;
const Vec3 kParked{10000, 10000, 10000};

// One row of the pool table. The pointers to members let a single constant table serve whichever
// board instance OpeningStep runs on.
struct PoolSize {
  KivNodePool KivUIMergeMap::*pool;
  TemplatePtr KivUIMergeMap::*source;
  int count;
};

// OpeningStep fills the pools from this table, with `count` copies made ahead. An effect pool
// added to the class needs a row here, or it gets neither template nor parent.
constexpr PoolSize kPools[] = {
    {&KivUIMergeMap::sealTempPool, &KivUIMergeMap::sealTemp, 5},
    {&KivUIMergeMap::boxTempPool, &KivUIMergeMap::boxTemp, 5},
    {&KivUIMergeMap::bubbleTempPool, &KivUIMergeMap::bubbleTemp, 5},
    {&KivUIMergeMap::effectCanOutputTempPool, &KivUIMergeMap::effectCanOutputTemp, 5},
    {&KivUIMergeMap::effectBoxCanOutputTempPool, &KivUIMergeMap::effectBoxCanOutputTemp, 3},
    {&KivUIMergeMap::effectBoxBreakPool, &KivUIMergeMap::effectBoxBreak, 5},
    {&KivUIMergeMap::effectUnSealPool, &KivUIMergeMap::effectUnSeal, 1},
    {&KivUIMergeMap::effectNewTilePool, &KivUIMergeMap::effectNewTile, 5},
    {&KivUIMergeMap::effectTileFlyToOrderPool, &KivUIMergeMap::effectTileFlyToOrder, 3},
    {&KivUIMergeMap::effectSpeedCDPool, &KivUIMergeMap::effectSpeedCD, 1},
};

void Show(Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

// Gives null for a missing tile, a tile without a view and a view of another class, so callers
// need a single check.
KivUIMergeTile* ViewOf(KivTileData* tile) {
  return tile != nullptr ? dynamic_cast<KivUIMergeTile*>(tile->tile.Get()) : nullptr;
}

}  // namespace

void KivUIMergeMap::Describe(Fields& fields) {
  KivBoardScreen::Describe(fields);
  fields.Required("layout", layout);
  fields.Required("layer_effect", layer_effect);
  fields.Value("tileTemp", tileTemp);
  fields.Value("sealTemp", sealTemp);
  fields.Value("boxTemp", boxTemp);
  fields.Value("bubbleTemp", bubbleTemp);
  fields.Value("effectCanOutputTemp", effectCanOutputTemp);
  fields.Value("effectBoxCanOutputTemp", effectBoxCanOutputTemp);
  fields.Value("effectBoxBreak", effectBoxBreak);
  fields.Value("effectUnSeal", effectUnSeal);
  fields.Value("effectNewTile", effectNewTile);
  fields.Value("effectTileFlyToOrder", effectTileFlyToOrder);
  fields.Value("effectSpeedCD", effectSpeedCD);
  fields.Value("effect_canMerge", effect_canMerge);
  fields.Value("sprite_nowSelect", sprite_nowSelect);
  fields.Required("btn_bag", btn_bag);
  fields.Required("btn_toMap", btn_toMap);
  // The only node here that a template may leave out, so OpeningStep and CheckCanDeco test it
  // before use; the required ones are used without such a test.
  fields.Optional("btn_to_shop", btn_to_shop);
  fields.Required("node_queue_fly", node_queue_fly);
  fields.Required("layer_top", layer_top);
  fields.Required("upLayout", upLayout);
  fields.Required("bottomLayout", bottomLayout);
  fields.Required("selectImg", selectImg);
  fields.Required("queueTile", queueTile);
  fields.Method("MoveSelectTileToTop", [] { MoveSelectTileToTop(); });
  fields.Method("MoveTileToTop", [](const std::string& ids) { MoveTileToTop(ids); });
  fields.Method("MoveSelectTileToDef", [] { MoveSelectTileToDef(); });
  fields.Method("AddTileToBoard", [](const std::string& id) { AddTileToBoard(id); });
}

// ---- Creation and the first build.

void KivUIMergeMap::OnCreate() {
  *instance_ = this;
  KivEffectCanMerge::InitPool(effect_canMerge, layer_effect.Get());
}

void KivUIMergeMap::OnStart() {
  Start(Start2());
  // Undoes the screen's fit scale on these two layers: at a fit of 0.8 they get 1.25, which
  // multiplies back to 1. A missing manager or a scale of 0 counts as 1, so the division is
  // defined.
  const KivUIManger* ui = KivUIManger::Instance();
  const float fit = ui != nullptr && ui->FitScale() != 0 ? ui->FitScale() : 1;
  for (const char* name : {"layer_top", "layer_bottom"}) {
    if (Node* layer = GetNode()->Require(name)) layer->SetLocalScale(Vec3(1 / fit, 1 / fit, 1));
  }
}

void KivUIMergeMap::OnDestroy() {
  *instance_ = nullptr;
  // Drops the listeners OpeningStep registered under `this`, so that no event calls into a
  // destroyed screen.
  KivEvent::Off(this);
  KivEffectCanMerge::ClearAll();
}

void KivUIMergeMap::OpeningStep() {
  // While firstIn is set, Init keeps its callback in actLoaded instead of calling it; the end of
  // this step calls it once the pools, buttons and listeners are ready.
  firstIn = true;
  opened_ = true;
  md = KivMergeMapData::Instance();
  // The model gets the screen before views are built, so that it can reach the board through the
  // KivBoardScreen interface.
  md->SetScreen(this);
  for (const PoolSize& entry : kPools) {
    KivNodePool& pool = this->*entry.pool;
    pool.SetTemplate(this->*entry.source);
    pool.SetParent(layer_effect.Get());
    pool.InitPoolFromTemplate(entry.count);
  }
  Show(selectImg, false);
  RefreshQueueTile();
  Every(0, 1, [this] { Wait1s(); });
  if (KivUIBoardOrder* orders = KivUIBoardOrder::Instance()) orders->InitShow();
  // Puts the flight's starting point on the queue button. TileBackFormQueue later reads it from
  // this node, so a queue tile seems to leave the button.
  node_queue_fly->SetWorldPosition(queueTile->WorldPosition());
  KivUITools::SetButton<KivButton>(btn_bag.Get(), "", [this](KivButtonEvent e) { OpenBag(e); });
  KivUITools::SetButton<KivButton>(btn_toMap.Get(), "", [this](KivButtonEvent e) { ToMap(e); });
  if (btn_to_shop)
    KivUITools::SetButton<KivButton>(btn_to_shop.Get(), "", [this](KivButtonEvent e) { ToShop(e); });
  KivUITools::SetButton<KivButton>(queueTile.Get(), "Image",
                                   [this](KivButtonEvent e) { ClickQueueTileToMap(e); });
  KivEvent::On<KivEventRemoveTile>(this, [this] { StopMergeTips(); });
  KivEvent::On<KivEventAddNewTile>(this, [this] { StopMergeTips(); });
  KivEvent::On<KivEventGetOrSubFish>(this, [this](const KivEventGetOrSubFish& e) { CheckCanDeco(e.count); });
  // The listener above reports later changes only, so the fish already in hand are checked once
  // here.
  CheckCanDeco(KivGameTools::IntParse(KivUserLogic::Instance()->GetD("fish")));
  if (actLoaded) {
    // The callback is moved out and the field cleared before the call, so the same callback cannot
    // run a second time from the field.
    const auto loaded = std::move(actLoaded);
    actLoaded = nullptr;
    loaded();
  }
  firstIn = false;
  InitBtnBag();
}

Routine KivUIMergeMap::Start2() {
  OpeningStep();
  co_await BuildViews();
}

Routine KivUIMergeMap::BuildViews() {
  constexpr int kCells = KivMergeMapData::kCols * KivMergeMapData::kRows;
  // Cells are taken column by column: with 6 rows, nextCell_ 13 gives column 2, row 1 and the name
  // "tile21". The counter goes up before the view is made and before the wait, so a build that is
  // started again goes on with the next cell and repeats none.
  while (nextCell_ < kCells) {
    const int c = nextCell_ / KivMergeMapData::kRows;
    const int r = nextCell_ % KivMergeMapData::kRows;
    ++nextCell_;
    Node* node = tileTemp->Instantiate(layout.Get());
    if (node == nullptr) continue;
    node->name = fmt::format("tile{}", r + c * 10);
    auto* view = node->GetComponent<KivUIMergeTile>();
    // A tile may already have a view here, when ShowTileBack gave it a spare one while the build
    // was still running. It keeps that view, and the new one joins the spares just as for an empty
    // cell, which keeps the number of spares equal to the number of free cells.
    if (KivTileData* tile = md->Get(c, r); tile != nullptr && view != nullptr && !tile->tile) {
      view->Init(tile, c, r);
      md->AddNewTile(nullptr, c, r, view);
      CreatToMap(view, true);
    } else {
      MoveToPool(node);
    }
    co_await EndOfFrame();
  }
  // Guards the ending, so that the task display is refreshed once even if a second run of the
  // build gets here.
  if (built_) co_return;
  built_ = true;
  KivTaskManager::Instance()->ShowTaskNeed();
}

void KivUIMergeMap::OnEnable() {
  // Before the opening step there is no model to read, and the first build is started by Start2;
  // this covers a screen that was hidden before its build ended.
  if (opened_ && !built_) Start(BuildViews());
}

void KivUIMergeMap::Init(std::function<void()> hideLoading) {
  if (firstIn) {
    actLoaded = std::move(hideLoading);
  } else if (hideLoading) {
    hideLoading();
  }
}

void KivUIMergeMap::OnOpened() {
  RefreshQueueTile();
  if (KivUIMergeTop* bar = KivUIMergeTop::Instance()) bar->Clean();
  Show(selectImg, false);
}

void KivUIMergeMap::OnFrame() {
  // Stops adding once the timer has passed kUnheartGap, so it rests just above 1 second until
  // RestWaitTIme sets it back to 0.
  if (unheartWaitTime <= kUnheartGap) unheartWaitTime += Time::Delta();
}

// ---- Cell geometry.

Vec3 KivUIMergeMap::GetPosByCR(int c, int r) {
  // Positions are worked out once per cell and kept under a text key. Cell (2, 1) has the key
  // "2-1" and lies at x = 2 * 124 - 620 + 62 = -310, y = 124 - 365 + 62 = -179.
  const std::string key = fmt::format("{}-{}", c, r);
  if (const auto found = dicPosByCR.find(key); found != dicPosByCR.end()) return found->second;
  const Vec3 position(std::trunc(c * tileSize - halfWidth + halfSize),
                      std::trunc(r * tileSize - halfHeight + halfSize), 0);
  dicPosByCR[key] = position;
  return position;
}

KivTileStruct KivUIMergeMap::GetTileByPos(const Node* node) const {
  if (node == nullptr) return {};
  return GetTileByLocal(Vec2(node->LocalPosition()));
}

// Two results carry no view: off the board the cell is (-1, -1), while a free cell keeps its real
// column and row. A caller looking for a free cell must therefore test the column as well as the
// view.
KivTileStruct KivUIMergeMap::GetTileByLocal(Vec2 local) const {
  const KivCell cell = KivMergeMapData::CellAtPoint(local.x, local.y);
  if (cell.IsNone()) return {};
  KivTileStruct hit;
  hit.col = cell.col;
  hit.row = cell.row;
  hit.tile = md != nullptr ? ViewOf(md->Get(cell.col, cell.row)) : nullptr;
  return hit;
}

std::optional<Vec2> KivUIMergeMap::CellScreenPoint(int c, int r) {
  if (!layout || !layout->IsActive() || !KivMergeMapData::IsInRange(c, r)) return std::nullopt;
  return Canvas::LocalToScreen(layout.Get(), Vec2(GetPosByCR(c, r)));
}

// ---- The pool of views.

KivUIMergeTile* KivUIMergeMap::GetTileFormPool() {
  // Hands out the spare that has waited longest. Entries whose node is gone or has no tile view
  // are dropped on the way. The view comes back active and under `layout` but without a position,
  // and the caller must place it or return it with MoveToPool.
  while (!tilePool.empty()) {
    Ref<Node> node = tilePool.front();
    tilePool.erase(tilePool.begin());
    if (!node) continue;
    auto* view = node->GetComponent<KivUIMergeTile>();
    if (view == nullptr) continue;
    // A view that comes back for another tile is no longer the selected one, and no frame stays on for it.
    if (nowSelectTile.Get() == view) {
      if (selectImg && selectImg->IsActiveSelf()) CloseSelectImgPos();
      nowSelectTile = nullptr;
    }
    node->SetActive(true);
    node->SetParent(layout.Get());
    return view;
  }
  return nullptr;
}

void KivUIMergeMap::MoveToPool(Node* node) {
  if (node == nullptr) return;
  // The selected tile has left the board (sold, collected, taken): its frame and its bar go with it. The
  // view stays the selected one until it is used again, as the undo of a sale expects.
  if (nowSelectTile && nowSelectTile->GetNode() == node && selectImg && selectImg->IsActiveSelf())
    CloseSelectImgPos();
  // The pool does not look for a node it already holds, and MapIsFull goes by its entries, so a
  // view must be handed back once for each time it was taken.
  tilePool.push_back(node);
  node->SetActive(false);
}

// Finds the view through the model, so it has to be called while the model still holds the tile in
// that cell; on an empty cell it does nothing.
void KivUIMergeMap::MoveToPool(int col, int row) {
  KivUIMergeTile* view = md != nullptr ? ViewOf(md->Get(col, row)) : nullptr;
  if (view == nullptr) return;
  view->ClearSelf();  // also ends a drag of this tile
  MoveToPool(view->GetNode());
}

void KivUIMergeMap::CreatToMap(KivUIMergeTile* view, bool /*def*/) {
  const Vec3 position = GetPosByCR(view->col, view->row);
  if (position.x == -1) return;
  view->GetNode()->SetLocalPosition(Vec3(position.x, position.y, 0));
  view->GetNode()->SetLocalScale(Vec3(kTileScale, kTileScale, 1));
}

// ---- Selection.

void KivUIMergeMap::SelectTile(KivTileView* view) {
  if (auto* tile = dynamic_cast<KivUIMergeTile*>(view)) SetSelectImgPos(tile);
}

void KivUIMergeMap::SetSelectImgPos(KivUIMergeTile* view, bool showInBar) {
  if (view == nullptr || !view->tdata) return;
  Show(selectImg, true);
  selectImg->SetLocalPosition(GetPosByCR(view->col, view->row));
  // Starts the frame at 0.6 of its size and lets it spring to 1 in 0.3 seconds, also when the same
  // tile is selected again.
  selectImg->SetLocalScale(kSelectFrom);
  ScaleTo(selectImg.Get(), 1, kSelectSeconds).SetEase(Ease::OutBack);
  const bool isMax = view->tdata->IsMaxLevel();
  // The picture changes only when the selection passes between a top-level tile and another, or
  // when the frame has none yet. Index 0 is the top-level frame, index 1 the other.
  if (isMax != IsLastSelectMax || !selectImg->GetComponent<Image>()->sprite) {
    if (sprite_nowSelect.size() >= 2)
      selectImg->GetComponent<Image>()->sprite = sprite_nowSelect[isMax ? 0 : 1];
    IsLastSelectMax = isMax;
  }
  nowSelectTile = view;
  // ShowTopInfo reads nowSelectTile, so that is set first. A boxed tile gets the frame but leaves
  // the bar as it was.
  if (showInBar && view->tdata->state != State::Box) ShowTopInfo();
}

void KivUIMergeMap::ShowTopInfo() {
  if (KivUIMergeTop* bar = KivUIMergeTop::Instance())
    bar->Show(nowSelectTile ? nowSelectTile->Data() : nullptr);
}

// Hides the frame and clears the bar but keeps nowSelectTile. Code that asks whether a tile is
// visibly selected must use SelectionShown, not the pointer.
void KivUIMergeMap::CloseSelectImgPos() {
  Show(selectImg, false);
  if (KivUIMergeTop* bar = KivUIMergeTop::Instance()) bar->Clean();
}

KivTileView* KivUIMergeMap::SelectedTile() const {
  return nowSelectTile.Get();
}

// ---- Buttons.

void KivUIMergeMap::InitBtnBag() {
  // Can be called again to match the grey to the bag's state; the light is looked up only until it
  // has been found.
  if (auto* image = btn_bag->GetComponent<Image>()) KivUITools::SetImageGrey(image, !md->isBagOpen);
  if (!effect_btn_bag) {
    effect_btn_bag = btn_bag->Require("EffectCanMerge");
    if (effect_btn_bag) {
      if (auto* light = effect_btn_bag->GetComponent<KivEffectCanMerge>()) light->isRemoveToDict = false;
    }
  }
}

void KivUIMergeMap::EndBtnBagEffect() {
  if (!effect_btn_bag) return;
  if (auto* light = effect_btn_bag->GetComponent<KivEffectCanMerge>()) light->PlayEnd();
}

void KivUIMergeMap::OpenBag(KivButtonEvent /*event*/) {
  if (md->isBagOpen) {
    KivDialogOpenMergeBag{}.OpenDialog();
  } else {
    KivDialogOpenMSG("bag_unopen", {std::to_string(kBagOpenLevel)}, 2).OpenWarringDialog();
  }
}

void KivUIMergeMap::ToMap(KivButtonEvent /*event*/) {
  KivEventCheckListenEvent{kListenClass, "ToMap", "0"};
  if (KivMain* main = KivMain::Instance()) main->ChangeToMap(false);
}

void KivUIMergeMap::ToShop(KivButtonEvent /*event*/) {
  KivDialogOpenDecorateTask().OpenDialog();
}

void KivUIMergeMap::CheckCanDeco(int fish) {
  if (!btn_to_shop) return;
  // The decoration button's mark shows while an open task can be paid for with the fish in hand.
  KivDecorateData::Instance()->UnlockTask(fish, Bind([this](bool can) {
                                            auto* hint = btn_to_shop->GetComponent<KivUIBtnDeco>();
                                            // A button without the KivUIBtnDeco component gets the
                                            // plain form of the mark: its child "tips" is switched
                                            // on or off.
                                            if (hint == nullptr) return Show(btn_to_shop->Find("tips"), can);
                                            if (can) {
                                              hint->ShowTips();
                                            } else {
                                              hint->HideTips();
                                            }
                                          }));
}

void KivUIMergeMap::ShowShop(bool show) {
  Show(btn_toMap, show);
}

// ---- The reward queue.

void KivUIMergeMap::RefreshQueueTile() {
  if (md == nullptr) return;
  // Only the front of the queue is pictured. An empty queue, or an empty entry at its front, hides
  // the button.
  if (!md->queueList.empty() && md->queueList.front()) {
    SetQueueTileImage(md->queueList.front()->id);
    Show(queueTile, true);
  } else {
    Show(queueTile, false);
  }
}

void KivUIMergeMap::AddToQueue(KivTileData* /*tileData*/) {
  // With two or more tiles queued, the front one is already on show and a new one behind it
  // changes nothing, so the picture is left alone.
  if (md != nullptr && md->queueList.size() <= 1) RefreshQueueTile();
}

void KivUIMergeMap::SetQueueTileImage(int tileId) {
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(tileId);
  if (element == nullptr) return;
  KivUITools::Imgs(element->res_id, queueTile->Require<Image>("Image"), kQueueIconSize);
}

void KivUIMergeMap::ClickQueueTileToMap(KivButtonEvent /*event*/) {
  if (!MapIsFull()) TileBackFormQueue();
}

void KivUIMergeMap::TileBackFormQueue() {
  Hux::Log("队列飞棋盘");
  if (md->queueList.empty()) return;
  // The view is taken before the model is asked, because QueueToBoard links the tile to it. If the
  // model places nothing, the view goes back to the pool, or MapIsFull would count one free cell
  // too few.
  KivUIMergeTile* view = GetTileFormPool();
  if (view == nullptr) return;
  KivTileData* tile = md->QueueToBoard(view);
  RefreshQueueTile();
  if (tile == nullptr) {
    MoveToPool(view->GetNode());
    return;
  }
  // The start is turned into `layout` coordinates, the space in which tile views are positioned,
  // and its depth is set to 0.
  const Vec3 start = layout->WorldToLocal(node_queue_fly->WorldPosition());
  FlyToMap(view, tile->col, tile->row, Vec3(start.x, start.y, 0));
  QueueTileToMap(tile->id);
}

void KivUIMergeMap::FlyToMap(KivUIMergeTile* view, int col, int row, Vec3 startPos) {
  const int id = view->tdata ? view->tdata->id : 0;
  // The landing callback sends both reports, first the whole id and then the shortened one.
  // QueueTileToMap reports separately, as the flight begins.
  view->Init_queue(id, col, row, startPos, Bind([this](int landed) {
                     OnQueueFlyEnd(landed);
                     OnQueueFlyEnd2(landed);
                   }));
  view->GetNode()->SetLocalScale(1);
  md->AddInTileCache(view->Data());
}

void KivUIMergeMap::QueueTileToMap(int id) {
  KivEventCheckListenEvent{kListenClass, "QueueTileToMap", std::to_string(id)};
}

void KivUIMergeMap::OnQueueFlyEnd(int id) {
  KivEventCheckListenEvent{kListenClass, "OnQueueFlyEnd", std::to_string(id)};
}

void KivUIMergeMap::OnQueueFlyEnd2(int id) {
  // Reports the id without its last digit, so 1201 and 1203 both give "120" and one listener can
  // wait for either. A one-digit id would leave nothing and is not reported.
  const std::string text = std::to_string(id);
  if (text.size() < 2) return;
  KivEventCheckListenEvent{kListenClass, "OnQueueFlyEnd2", text.substr(0, text.size() - 1)};
}

// ---- Tiles put back by others.

void KivUIMergeMap::TileBackFormBag(std::unique_ptr<KivTileData> tileData) {
  Hux::Log("背包飞棋盘");
  if (!tileData) return;
  const KivCell cell = md->GetRound(nullptr);
  // A view is taken only when there is a cell for it, so the failure path has no view to give
  // back.
  KivUIMergeTile* view = cell.IsNone() ? nullptr : GetTileFormPool();
  if (view == nullptr) {
    // No room after all: the tile stays in the bag.
    md->bagList.push_back(std::move(tileData));
    return;
  }
  md->AddNewTile(std::move(tileData), cell.col, cell.row, view);
  CreatToMap(view, false);
  // The tile has moved from one store to the other, so both are saved; saving one alone could
  // leave the tile in both or in neither after a restart.
  md->SaveBoardData();
  md->SaveBagData();
}

KivTileData* KivUIMergeMap::TileBackFormSale(std::unique_ptr<KivTileData> tileData) {
  if (!tileData) return nullptr;
  KivUIMergeTile* view = GetTileFormPool();
  if (view == nullptr) {
    // Without a spare view the tile goes back to the model's sale slot instead of being lost, and
    // null tells the caller that nothing was placed.
    md->saleTile = std::move(tileData);
    return nullptr;
  }
  KivTileData* placed = md->SaleToBoard(std::move(tileData), view);
  if (placed == nullptr) {
    MoveToPool(view->GetNode());
    return nullptr;
  }
  CreatToMap(view, false);
  SetSelectImgPos(view, false);  // the tile back is the selected one; the bar that undid the sale shows it
  return placed;
}

void KivUIMergeMap::ShowTileBack(KivTileData* tile) {
  // Accepts only a tile that the model holds in the very cell it names and that has no view yet,
  // so a repeated call cannot tie up a second view.
  if (tile == nullptr || md->Get(tile->col, tile->row) != tile || tile->tile) return;
  KivUIMergeTile* view = GetTileFormPool();
  if (view == nullptr) return;
  tile->tile = view;
  view->ResetData(tile);
  CreatToMap(view, false);
}

void KivUIMergeMap::TestAddTile(const std::string& tileIdText) {
  if (tileIdText.empty() || MapIsFull()) return;
  const std::optional<int> id = ParseInt(tileIdText);
  if (!id) {
    Hux::Error(fmt::format("board: a tile to add needs an element id, not \"{}\"", tileIdText));
    return;
  }
  // Checked before a view is taken: a tile without a row stays off the board, and its view in the pool.
  if (KivJsonMergeTile::GetDataFromId(*id) == nullptr) {
    Hux::Error(fmt::format("board: element {} is not in the element table; no tile is added", *id));
    return;
  }
  const KivCell cell = md->GetRound(nullptr);
  if (cell.IsNone()) return;
  KivUIMergeTile* view = GetTileFormPool();
  if (view == nullptr) return;
  // The model can still refuse the tile; then the view returns to the pool and nothing is saved.
  if (md->AddNewTile(std::make_unique<KivTileData>(*id), cell.col, cell.row, view) == nullptr) {
    MoveToPool(view->GetNode());
    return;
  }
  CreatToMap(view, false);
  md->SaveBoardData();
}

// ---- The idle merge hint.

void KivUIMergeMap::Wait1s() {
  // Called once a second. After a reset to 0 the calls see 0, 1 and 2, and the third one shows the
  // hint. The count then runs on past 2, so the hint is tried once per calm spell, until
  // StopMergeTips sets it back.
  const float w = waitTime;
  waitTime = w + 1;
  if (w == kHintAfter) ShowMergeTips2();
}

// Ends a hint on show and restarts the count. It is also the listener for tiles added and removed,
// since either can break the hinted pair.
void KivUIMergeMap::StopMergeTips() {
  if (mt1) mt1->UndoMergeTips();
  if (mt2) mt2->UndoMergeTips();
  mt1 = nullptr;
  mt2 = nullptr;
  waitTime = 0;
}

void KivUIMergeMap::ShowMergeTips2() {
  if (md == nullptr) return;
  const auto same = md->GetSameTile();
  if (!same || same->size() < 2) return;
  sameTileList = *same;
  mt1 = ViewOf(sameTileList[0]);
  mt2 = ViewOf(sameTileList[1]);
  // Both tiles must still have views with data, and the same element id, before they are animated;
  // each is then given the other's node as its partner.
  if (!mt1 || !mt2 || !mt1->tdata || !mt2->tdata || mt1->tdata->id != mt2->tdata->id) return;
  mt1->ShowMergeTips(mt2->GetNode());
  mt2->ShowMergeTips(mt1->GetNode());
}

// ---- Effects.

void KivUIMergeMap::PlayEffect(KivNodePool& pool, Vec3 position) {
  Node* node = pool.Get();  // a new copy when every pooled one is in use
  node->SetParent(layer_effect.Get());
  node->SetLocalScale(1);
  node->SetWorldPosition(position);
  node->SetActive(true);
  auto* particles = node->GetComponent<KivParticleBase>();
  if (particles == nullptr) return;
  // The callback runs when the particles end, after this call has returned, so it keeps the pool's
  // address and a checked reference to the node. A node destroyed meanwhile is skipped; otherwise
  // it goes back to its pool and is moved far off the board.
  KivNodePool* home = &pool;
  const Ref<Node> ref = node;
  particles->Play(Bind([home, ref] {
    if (!ref) return;
    home->Add(ref.Get());
    ref->SetLocalPosition(kParked);
  }));
}

void KivUIMergeMap::ShowCreatEffect(Node* node) {
  if (node == nullptr) return;
  Node* light = effectNewTilePool.Get();
  light->SetParent(bottomLayout.Get());
  light->SetLocalScale(1);
  light->name = "createEffect";
  // The world position is set after the change of parent, so that the light lands on the node
  // whatever the offset of bottomLayout.
  light->SetWorldPosition(node->WorldPosition());
  light->SetActive(true);
  if (auto* effect = light->GetComponent<KivEffectTileNew>()) effect->Init();
}

void KivUIMergeMap::FlyTileToOrder(KivTileView* view, Node* orderNode) {
  auto* tile = dynamic_cast<KivUIMergeTile*>(view);
  if (tile == nullptr || orderNode == nullptr) return;
  // Every tile an order takes flies, however many are still in the air: the pool makes one more when it
  // has none left.
  Node* flyer = effectTileFlyToOrderPool.Get();
  if (flyer == nullptr) return;
  flyer->SetParent(upLayout.Get());
  if (auto* effect = flyer->GetComponent<KivEffectTileFlyToOrder>()) {
    // The effect receives the pool it came from along with the tile's picture, its node and the
    // target order, so it has what it needs to return itself after the flight.
    effect->Init(tile->GetNode(), tile->icon->sprite, orderNode, &effectTileFlyToOrderPool);
  }
}

Vec3 KivUIMergeMap::GetPosByTile(const KivUIMergeTile* view) const {
  return view != nullptr ? view->GetNode()->WorldPosition() : Vec3(0);
}

void KivUIMergeMap::Test() {
  for (int id = 0; id < 3; ++id) md->queueList.push_back(std::make_unique<KivTileData>(id));
  RefreshQueueTile();
}

// ---- Tutorial commands.

void KivUIMergeMap::MoveSelectTileToTop() {
  KivUIMergeMap* board = Instance();
  if (board == nullptr || !board->nowSelectTile) return;
  KivUIMergeTile* view = board->nowSelectTile.Get();
  // The view is remembered so that MoveSelectTileToDef can put it back. It keeps its place on the
  // screen under the new parent, but it no longer takes touches, and dragging is locked for the
  // whole board.
  board->toplayerTileList.push_back(view);
  view->GetNode()->SetParentKeepingWorld(board->layer_top.Get());
  view->isCanTouch = false;
  board->UnlockTileDrag = false;
}

void KivUIMergeMap::MoveTileToTop(const std::string& ids) {
  KivUIMergeMap* board = Instance();
  if (board == nullptr || ids.empty()) return;
  // Takes several element ids parted by colons, such as "11:12", and lifts the tiles found for
  // each. Ids without tiles are passed over, yet dragging is locked even when none is found.
  for (const std::string& part : Split(ids, ":")) {
    const auto tiles = board->md->FindTileCountInCache(KivGameTools::IntParse(part), false);
    if (!tiles) continue;
    for (KivTileData* tile : *tiles) {
      KivUIMergeTile* view = ViewOf(tile);
      if (view == nullptr) continue;
      board->toplayerTileList.push_back(view);
      view->GetNode()->SetParentKeepingWorld(board->layer_top.Get());
      view->isCanTouch = false;
    }
  }
  board->UnlockTileDrag = false;
}

void KivUIMergeMap::MoveSelectTileToDef() {
  KivUIMergeMap* board = Instance();
  if (board == nullptr) return;
  // Returns the lifted views to `layout` and to touch, skipping any destroyed meanwhile. Dragging
  // stays as it was; LockTiles can unlock it. The list is emptied, so a second call has nothing to
  // do.
  for (const Ref<KivUIMergeTile>& view : board->toplayerTileList) {
    if (!view) continue;
    view->GetNode()->SetParentKeepingWorld(board->layout.Get());
    view->isCanTouch = true;
  }
  board->toplayerTileList.clear();
}

void KivUIMergeMap::AddTileToBoard(const std::string& tileId) {
  if (KivUIMergeMap* board = Instance()) board->TestAddTile(tileId);
}

}  // namespace KivFramework
