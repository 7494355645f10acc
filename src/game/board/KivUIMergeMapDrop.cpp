// What a dropped tile does: into the bag, onto an empty cell, a merge, a push (a swap on a full board), or
// back to its own cell. The model makes every move before anything may react to it, so that an automatic
// producer that fills a freed cell meanwhile never lands on a cell the drop is about to take.
#include <string>

#include "game/board/KivEffectCanMerge.h"
#include "game/board/KivUIMergeMap.h"
#include "game/board/KivUIMergeTile.h"
#include "game/board/KivUIMergeTop.h"
#include "game/common/Hux.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"

namespace KivFramework {

namespace {

constexpr const char* kListenClass = "KivUIMergeMap";
constexpr int kExpTile = 10101;
constexpr int kExpFromLevel = 4;  // merge results from this level up bring an experience tile
constexpr int kGuideAutoProducer = 4205;
constexpr int kBubbleGuidePrice = 50;

bool IsCurrency(const std::string& type) {
  return type == "diamond" || type == "gold" || type == "exp" || type == "heart";
}

}  // namespace

void KivUIMergeMap::MoveCheck(KivUIMergeTile* view) {
  if (effect_btn_bag && KivGameTools::IsIntersection(view->GetNode(), btn_bag.Get())) {
    effect_btn_bag->SetActive(true);
    if (auto* light = effect_btn_bag->GetComponent<KivEffectCanMerge>()) light->PlayStart();
    return;
  }
  EndBtnBagEffect();
  const KivTileStruct hit = GetTileByPos(view->GetNode());
  if (hit.tile == nullptr || hit.tile == view || !IsCanMerge(view, hit.tile)) {
    KivEffectCanMerge::PlayEnd(tempGrid.col, tempGrid.row);
    return;
  }
  if (hit.col != tempGrid.col || hit.row != tempGrid.row)
    KivEffectCanMerge::PlayEnd(tempGrid.col, tempGrid.row);
  KivEffectCanMerge::PlayStart(hit.col, hit.row, GetPosByCR(hit.col, hit.row));
  tempGrid = hit;
}

bool KivUIMergeMap::IsCanMerge(const KivUIMergeTile* view, const KivUIMergeTile* targetView) const {
  if (view == nullptr || targetView == nullptr || !view->tdata || !targetView->tdata) return false;
  return KivMergeMapData::CanMerge(*view->tdata, *targetView->tdata);
}

void KivUIMergeMap::CheckMerge(KivUIMergeTile* view, Node* endTrans) {
  KivTileData* t = view->Data();
  // The tile may have left its cell while it was held (an order took it, its view was reused).
  if (t == nullptr || md->Get(view->col, view->row) != t) return;
  KivEffectCanMerge::PlayEnd(tempGrid.col, tempGrid.row);
  tempGrid = {};
  const KivTileStruct hit = GetTileByPos(endTrans);

  if (hit.col < 0 || hit.row < 0) {
    if (KivGameTools::IsIntersection(view->GetNode(), btn_bag.Get())) {
      if (md->isBagOpen && !md->BagIsFull() && t->state != State::Bubble) {
        MoveToBag(view);
        EndBtnBagEffect();
        if (KivUIMergeTop* bar = KivUIMergeTop::Instance()) bar->Clean();
        return;
      }
      BackToOldPos(view);
      SetSelectImgPos(view);
      EndBtnBagEffect();
      return;
    }
    BackToOldPos(view);
    SetSelectImgPos(view);
    return;
  }

  if (hit.tile == nullptr) {
    // The model moves the tile first and only then offers the cell left behind to automatic producers. The
    // target may hold a tile without a view yet (the first build): it is taken, not empty.
    if (!md->DropOnEmpty(t, hit.col, hit.row)) {
      BackToOldPos(view);
      SetSelectImgPos(view);
      return;
    }
    view->SetNewPos(hit.col, hit.row, true, Bind([this](int id) { OnMoved(id); }));
    SetSelectImgPos(view);
    md->SaveBoardData();
    return;
  }

  if (hit.tile == view) {
    BackToOldPos(view);
    SetSelectImgPos(view);
    return;
  }

  KivUIMergeTile* w = hit.tile;
  KivTileData* u = w->Data();
  if (IsCanMerge(view, w)) {
    KivTileData* result = md->MergeTiles(t, u);  // pools the dragged tile's view and destroys the tile
    if (result == nullptr) return;
    OnMerged(result);
    OutPutBubble(w);
    OutPutExpToBoard(w);
    md->SaveBoardData();
    KivEffectCanMerge::PlayEnd(result->col, result->row);
    SetSelectImgPos(w);
    KivEventAddNewTile{result->id, false};
    return;
  }

  if (u != nullptr && (u->state == State::Normal || u->state == State::Bubble)) {
    // A push, or a swap on a full board. Both moves are made before the cell left behind is offered to
    // automatic producers, so that no output lands where a tile is about to go.
    const KivCell away = md->Push(t, u);
    if (away.IsNone()) {
      BackToOldPos(view);
      SetSelectImgPos(view);
      return;
    }
    view->SetNewPos(hit.col, hit.row, true, nullptr);
    w->SetNewPos(away.col, away.row, true, nullptr);
    SetSelectImgPos(view);
    md->SaveBoardData();
    return;
  }

  BackToOldPos(view);
  SetSelectImgPos(view);
}

void KivUIMergeMap::OnMerged(KivTileData* tileData) {
  if (tileData == nullptr) return;
  if (KivUIGuideMgr* guide = KivUIGuideMgr::Instance()) guide->guideId = 0;
  KivEventCheckListenEvent{kListenClass, "OnMerged", std::to_string(tileData->id)};
  // Producers that work on their own are taught once, by whichever of the two guides came first.
  if (tileData->id == kGuideAutoProducer && !KivUIGuideMgr::GuideHasFinish("g12003") &&
      !KivUIGuideMgr::GuideHasFinish("g12004") && md->GetRound8ByCR(tileData->col, tileData->row).col >= 0) {
    KivUIGuideMgr::Run("g12004");
  }
}

void KivUIMergeMap::OutPutBubble(KivUIMergeTile* view) {
  if (view == nullptr || !view->tdata) return;
  KivTileData* u = view->Data();
  if (KivUserLogic::Instance()->GetLevel() < KivGameCommon::Instance()->GetBubbleProductLv()) return;
  if (IsCurrency(u->type)) return;
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(u->id);
  if (element == nullptr) return;
  if (md->IsHaveLvBubble(element->mergeLv)) return;
  if (KivGameTools::GetRandom(0, 100) >= element->bubbleProbability) return;
  const KivUIMergeTop* bar = KivUIMergeTop::Instance();
  if (bar != nullptr && bar->IsBubbleFree && u->IsCanProduct()) return;
  const KivCell cell = md->GetRound(u);
  if (cell.IsNone()) return;
  KivUIMergeTile* bubbleView = GetTileFormPool();
  if (bubbleView == nullptr) return;
  auto copy = std::make_unique<KivTileData>(u->id, cell.col, cell.row, State::Normal);
  copy->SetBubble();
  KivTileData* placed = md->AddNewTile(std::move(copy), cell.col, cell.row, bubbleView);
  if (placed == nullptr) {
    MoveToPool(bubbleView->GetNode());
    return;
  }
  const int price = element->bubblePrice;
  bubbleView->InitBubble(placed->id, placed->col, placed->row, GetPosByCR(view->col, view->row),
                         [price](int) {
                           KivEventSound{Sound::kBubbleOut};
                           if (price < kBubbleGuidePrice) KivUIGuideMgr::Run("g12011");
                         });
  KivTDLog::Event(fmt::format("add_bubble_element_{}", placed->id), "");
  md->AddLvBubble(element->mergeLv);
}

void KivUIMergeMap::OutPutExpToBoard(KivUIMergeTile* view) {
  if (view == nullptr || !view->tdata) return;
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(view->tdata->id);
  if (element == nullptr || element->type == "exp" || element->mergeLv < kExpFromLevel) return;
  const KivCell cell = md->GetRound(view->Data());
  if (cell.IsNone()) return;
  if (KivUIMergeTile* expView = GetTileFormPool()) {
    KivTileData* placed = md->AddNewTile(kExpTile, cell.col, cell.row, expView);
    if (placed != nullptr) {
      expView->Init(kExpTile, placed->col, placed->row, GetPosByCR(view->col, view->row), Bind([this](int) {
                      if (md->GetCount(kExpTile) == 2) KivUIGuideMgr::Run("g12005");
                    }));
    } else {
      MoveToPool(expView->GetNode());
    }
  }
  KivEventSound{Sound::kExpTileOut};
}

void KivUIMergeMap::MoveToBag(KivUIMergeTile* view) {
  Hux::Log("放背包");
  if (!md->MoveToBag(view->col, view->row)) {
    BackToOldPos(view);
    return;
  }
  KivEventCheckListenEvent{kListenClass, "MoveToBag", "0"};
}

void KivUIMergeMap::BackToOldPos(KivUIMergeTile* view) {
  LocalMoveTo(view->GetNode(), GetPosByCR(view->col, view->row), kMoveSeconds);
}

void KivUIMergeMap::OnMoved(int id) {
  KivEventCheckListenEvent{kListenClass, "OnMoved", std::to_string(id)};
}

void KivUIMergeMap::EndDrag(KivUIMergeTile* view) {
  if (view != nullptr) view->CancelDrag();
}

// ---- The tile view's move to a new cell.

void KivUIMergeTile::SetNewPos(int c, int r, bool isTween, std::function<void(int id)> callback) {
  KivUIMergeMap* board = Board();
  if (isTween && board != nullptr) {
    LocalMoveTo(GetNode(), board->GetPosByCR(c, r), KivUIMergeMap::kMoveSeconds)
        .OnComplete(Bind([this, callback = std::move(callback)] {
          KivEventSound{Sound::kTileSettled};
          if (callback && tdata) callback(tdata->id);
        }));
  }
  col = c;
  row = r;
  if (tdata) {
    tdata->col = c;
    tdata->row = r;
    KivMergeMapData::Instance()->CheckNewPosCanAutoPut(tdata.Get());
  }
}

}  // namespace KivFramework
