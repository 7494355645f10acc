// What a tap on the selected tile does, by the element's type: a producer puts a new tile on the board, a
// chest opens or gives out its contents, a currency tile is collected, an hourglass speeds up every
// countdown, a mystery box opens its dialog. Automatic producers use the same production step.
#include <string>

#include "game/board/KivEffectTileNew.h"
#include "game/board/KivUIMergeMap.h"
#include "game/board/KivUIMergeTile.h"
#include "game/board/KivUIMergeTop.h"
#include "game/common/Hux.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivTopbar.h"

namespace KivFramework {

namespace {

constexpr const char* kListenClass = "KivUIMergeMap";
constexpr const char* kStuckGuide = "g12009";
constexpr const char* kEmptyPailGuide = "g12008";
constexpr int kSecondsPerHour = 3600;
constexpr int kRippleRings = 9;
constexpr float kRippleSeconds = 0.1f;

}  // namespace

// Acts only on a tile in the Normal state whose id has an element row. An element type that
// matches no branch is left alone, so a new kind of tap needs a branch here.
void KivUIMergeMap::ActionTap(KivUIMergeTile* view) {
  KivTileData* t = view->Data();
  if (t == nullptr || t->state != State::Normal) return;
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(t->id);
  if (element == nullptr) return;
  const std::string& type = element->type;
  // The view is held by reference because the model's callbacks below must test whether it still
  // exists before they use it.
  const Ref<KivUIMergeTile> self = view;
  if (type == KivTileData::kTypeNormal) {
    // The callback receives the count as it was before this tap, so 1 means the last use: with 3
    // uses left, taps report 3, 2, 1, and the third also runs OnClickNumZero. ClickTile has to
    // come first, because OnClickNumZero may destroy the producer or turn it into another tile.
    t->SubClickabelNum(Bind([this, self](int before) {
      if (!self) return;
      ClickTile(self.Get());
      self->RefreshCD();
      if (before == 1) self->OnClickNumZero();
    }));
  } else if (type == KivTileData::kTypeBox) {
    // A chest with nothing left gives nothing: the model does not answer then.
    const bool locked = t->boxUnlockCd > 0 && t->remaining_tm == 0;
    // Unlike the producer's callback, this one receives what is left after the tap, so the last
    // item is recognised by 0, not by 1. Mixing up the two conventions would end a chest one item
    // early or late.
    t->SubBoxClickabelNum(Bind([this, self](int left) {
      if (!self) return;
      ClickTile(self.Get());
      if (left == 0) self->OnClickNumZero();
    }));
    // A tap that starts the chest's countdown shows it in the selected-tile bar, with its price.
    if (self && locked && t->remaining_tm > 0) {
      if (KivUIMergeTop* bar = KivUIMergeTop::Instance()) bar->Show(t);
    }
  } else if (type == "gold") {
    ClickGold(view);
  } else if (type == "diamond") {
    ClickDiamond(view);
  } else if (type == "heart") {
    ClickHeart(view);
  } else if (type == "exp") {
    ClickExp(view);
  } else if (type == "cd") {
    ClickHourglass(view);
  } else if (type == "mystery_box") {
    view->OpenMysteryBox();
  }
}

// Asks the model for a cell around the producer; when there is none the tap puts nothing on the
// board. The new tile starts its flight from the producer's own cell.
void KivUIMergeMap::ClickTile(KivUIMergeTile* view) {
  KivTileData* t = view->Data();
  if (t == nullptr) return;
  const KivCell cell = md->GetRound(t);
  if (cell.col <= -1 || cell.row <= -1) return;
  OutPutToBoard(t, cell, GetPosByCR(view->col, view->row), true, [this] { OnClickTileEnd(); });
}

// The production step for taps and automatic producers alike. It first makes sure of the empty
// cell and a pooled view, then asks the producer for an output, and the model must accept the tile
// before the flight starts. A step that gives up after taking the view hands it back to the pool.
void KivUIMergeMap::OutPutToBoard(KivTileData* tileData, KivCell cell, Vec3 startPos, bool isClick,
                                  std::function<void()> onEnd) {
  if (md->Get(cell) != nullptr) return;  // never over a tile
  KivUIMergeTile* view = GetTileFormPool();
  if (view == nullptr) return;
  const outputTile out = tileData->GetOutputID(isClick);
  // Output id 0 means there is nothing to produce.
  if (out.id == 0) {
    MoveToPool(view->GetNode());
    return;
  }
  KivTileData* placed = md->AddNewTile(std::make_unique<KivTileData>(out.id, cell.col, cell.row, out.state),
                                       cell.col, cell.row, view);
  if (placed == nullptr) {
    MoveToPool(view->GetNode());
    return;
  }
  const int outId = out.id;
  // Runs when the tile arrives. The caller's onEnd goes first, then listeners hear of the output,
  // and then the full board is looked at: with an open bag that has room the guide runs at once,
  // while with a full bag it runs only if the model reports that the board is stuck.
  view->Init(placed, startPos, Bind([this, outId, onEnd = std::move(onEnd)](int) {
               if (onEnd) onEnd();
               OnTileOutput(outId);
               if (!MapIsFull() || !md->isBagOpen) return;
               if (!md->BagIsFull()) {
                 KivUIGuideMgr::Run(kStuckGuide);
               } else if (md->IsStuck()) {
                 InitBtnBag();
                 KivUIGuideMgr::Run(kStuckGuide);
               }
             }));
  // The tile belongs to the model before its flight ends, so the save does not wait for the
  // arrival.
  md->SaveBoardData();
  KivEventSound{Sound::kOutputLanded};
  KivTDLog::Event(fmt::format("add_product_element_{}", outId), "");
}

// Passes no end callback, so an automatic output sends OnTileOutput but not the OnClick event that
// a tapped producer sends.
void KivUIMergeMap::AutoOutPut(KivTileData* producer, int col, int row) {
  if (producer == nullptr) return;
  OutPutToBoard(producer, {col, row}, GetPosByCR(producer->col, producer->row), false, nullptr);
}

// Sends the same event as KivUIMergeTile::Tap sends for a tap that only selects, so a listener for
// OnClick hears both.
void KivUIMergeMap::OnClickTileEnd() {
  KivEventCheckListenEvent{kListenClass, "OnClick", "0"};
}

void KivUIMergeMap::OnTileOutput(int tileId) {
  KivEventCheckListenEvent{kListenClass, "OnTileOutput", std::to_string(tileId)};
}

// ---- Currency tiles.

void KivUIMergeMap::ClickGet(KivUIMergeTile* view, const std::string& currencyName, int flyType) {
  KivTileData* t = view->Data();
  if (t == nullptr) return;
  // The id and the world position are copied now because the deletion below takes the tile away
  // and the view then goes back to the pool.
  const int id = t->id;
  const Vec3 from = view->GetNode()->WorldPosition();
  md->DelTile(t->col, t->row, true, true);  // the tile is gone from here on
  MoveToPool(view->GetNode());
  md->SaveBoardData();
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(id);
  // The tile has already been removed and saved here. Without a currency name or an element row it
  // is simply gone, with nothing credited and nothing flown.
  if (currencyName.empty() || element == nullptr) return;
  KivUserLogic::Instance()->Add(currencyName, element->click);
  KivFly().SetInit(static_cast<KivTopBarIconType>(flyType), from, element->click, 0).Fly();
}

void KivUIMergeMap::ClickGold(KivUIMergeTile* view) {
  ClickGet(view, "gold", static_cast<int>(KivTopBarIconType::Gold));
  KivEventSound{Sound::kGold};
}

void KivUIMergeMap::ClickDiamond(KivUIMergeTile* view) {
  ClickGet(view, "diamond", static_cast<int>(KivTopBarIconType::Diamond));
  KivEventSound{Sound::kDiamond};
}

void KivUIMergeMap::ClickHeart(KivUIMergeTile* view) {
  ClickGet(view, "heart", static_cast<int>(KivTopBarIconType::Heart));
  KivEventSound{Sound::kHeart};
}

void KivUIMergeMap::ClickExp(KivUIMergeTile* view) {
  if (view == nullptr || !view->tdata) return;
  // Id and level are read before ClickGet removes the tile; the log entry and the event below
  // still need them. A tile without meta is logged as level 0.
  const int id = view->tdata->id;
  const int level = view->tdata->meta != nullptr ? view->tdata->meta->mergeLv : 0;
  ClickGet(view, "exp", static_cast<int>(KivTopBarIconType::Level));
  KivEventSound{Sound::kExp};
  KivTDLog::Event(fmt::format("exp_use_{}", level), "");
  OnClicked(id);
}

void KivUIMergeMap::OnClicked(int id) {
  // While guideId is set, OnBeginDrag refuses every tile with a different id, so clearing it lets
  // the other tiles be dragged again.
  if (KivUIGuideMgr* guide = KivUIGuideMgr::Instance()) guide->guideId = 0;
  KivEventCheckListenEvent{kListenClass, "OnClicked", std::to_string(id)};
}

// ---- The hourglass.

void KivUIMergeMap::ClickHourglass(KivUIMergeTile* view) {
  KivTileData* t = view->Data();
  if (t == nullptr) return;
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(t->id);
  // Tested before the tile is removed, so an hourglass worth no hours stays on the board.
  if (element == nullptr || element->click == 0) return;
  const int hours = element->click;
  const int c0 = view->col;
  const int r0 = view->row;
  ClickGet(view, "", static_cast<int>(KivTopBarIconType::None));
  // The element's click value is in hours and the model takes seconds: a value of 2 shortens the
  // countdowns by 7200.
  md->ClickHourglass(hours * kSecondsPerHour);
  md->SaveBoardData();  // the countdowns it shortened are part of the save
  Start(ShowSpeedCDEffect(c0, r0));
  CreateSpeedCDEffect(view);
  KivEventSound{Sound::kHeart};
}

// Spreads a ripple of square rings outwards from the given cell, one ring every 0.1 seconds, 9 in
// all. It takes plain coordinates, not the view, because the hourglass has left the board by the
// time the first ring shows.
Routine KivUIMergeMap::ShowSpeedCDEffect(int c0, int r0) {
  for (int i = 1; i <= kRippleRings; ++i) {
    co_await Seconds(kRippleSeconds);
    for (int r = r0 - i; r <= r0 + i; ++r) {
      const bool edgeRow = r == r0 - i || r == r0 + i;
      // Top and bottom rows are walked cell by cell; the rows between them jump straight from the
      // left edge to the right. For ring 2 that is 5 + 5 cells and 3 rows of 2, 16 in all, with no
      // cell visited twice.
      for (int c = c0 - i; c <= c0 + i; c += edgeRow ? 1 : 2 * i) {
        if (auto* view = dynamic_cast<KivUIMergeTile*>(md->GetItem(c, r))) view->ShowSpeedCDEffect();
      }
    }
  }
}

void KivUIMergeMap::CreateSpeedCDEffect(KivUIMergeTile* view) {
  Node* ring = effectSpeedCDPool.Get();
  ring->SetParent(layer_effect.Get());
  ring->SetWorldPosition(view->GetNode()->WorldPosition());
  ring->SetActive(true);
  if (auto* effect = ring->GetComponent<KivEffectSpeedCD>()) effect->Init();
}

// ---- The tile view's side of taps.

void KivUIMergeTile::OnClickNumZero() {
  if (!tdata) return;
  if (KivUIMergeTop* bar = KivUIMergeTop::Instance()) bar->Show(tdata.Get());
  // The element's isDestory value decides what a used-up tile becomes: -1 removes it, any other
  // nonzero value is the id it changes into, and 0 leaves it in place. In the last case a tile
  // whose mergeList is 0 also starts a guide.
  const int destroy = tdata->meta != nullptr ? tdata->meta->isDestory : 0;
  if (destroy == -1) {
    OnDestoryTile();
  } else if (destroy != 0) {
    tdata->ChangeTile(destroy);
  } else if (tdata->meta != nullptr && tdata->meta->mergeList == 0) {
    KivUIGuideMgr::Run(kEmptyPailGuide);
  }
}

void KivUIMergeTile::OnDestoryTile() {
  if (!tdata) return;
  KivUIMergeMap* board = Board();
  // Whether this tile is selected is read before the model destroys it; the bar is cleared only
  // then, so another tile's details stay on show.
  const bool selected = board != nullptr && board->nowSelectTile.Get() == this;
  tdata->DestoryTile();
  if (KivUIMergeTop* bar = KivUIMergeTop::Instance(); bar != nullptr && selected) bar->Clean();
}

void KivUIMergeTile::OpenMysteryBox() {
  if (!tdata) return;
  // The box stays on the board while the dialog is open and goes when the dialog calls back.
  // OnDestoryTile tests tdata again, since the tile may have gone in between.
  KivDialogOpenMysteryBox{Bind([this] { OnDestoryTile(); }), tdata->id}.OpenPopDialog();
}

}  // namespace KivFramework
