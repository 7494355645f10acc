/*
 * Runs the view of one board tile: it turns pointer input into taps and drags, and draws the
 * tile's picture, overlays, countdown ring and glow from the model data in tdata. A press passes
 * through OnPointerDown, OnBeginDrag, OnDrag and OnPointerUp, which ends either in the board's
 * CheckMerge or in Tap; CancelDrag is the way out when the tile changes under the finger. The
 * board's isTileMoving flag is shared by its tiles and keeps drags to one at a time. Views and
 * their overlays are pooled, so whatever shows a new tile must also clear what the last one left
 * behind.
 */
#include "game/board/KivUIMergeTile.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "game/board/KivEffectCanMerge.h"
#include "game/board/KivRingProcess.h"
#include "game/board/KivUIMergeMap.h"
#include "game/board/KivUIMergeTop.h"
#include "game/common/Hux.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonRes.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMergeTile);

namespace {

// The tag is written on a glow when it is taken and read again in RemoveEffectCanOutput, which
// uses it to find the pool the glow came from.
constexpr const char* kGlowTagBox = "box";
constexpr const char* kGlowTagProducer = "normol";
constexpr const char* kPiggyGuide = "g12002";
constexpr const char* kShopNoDiamonds = "unDiamond";
constexpr float kHintSeconds = 0.6f;
constexpr float kHintLean = 10;  // design pixels towards the other tile
constexpr float kHintSwell = 1.2f;

void Show(Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

bool Shown(const Node* node) {
  return node != nullptr && node->IsActiveSelf();
}

}  // namespace

void KivUIMergeTile::Describe(Fields& fields) {
  // The code below uses these five without testing the references themselves, so they are
  // registered as required.
  fields.Required("cdobj", cdobj);
  fields.Required("cd_mask", cd_mask);
  fields.Required("icon", icon);
  fields.Required("taskTips", taskTips);
  fields.Required("boxCanOpenTips", boxCanOpenTips);
}

void KivUIMergeTile::OnCreate() {
  // The animator sits on the icon's parent and may be missing, which is why each use of anim tests
  // it first.
  if (Node* holder = icon->GetNode()->Parent()) anim = holder->GetComponent<Animator>();
}

KivUIMergeMap* KivUIMergeTile::Board() const {
  return KivUIMergeMap::Instance();
}

KivRingProcess* KivUIMergeTile::Ring() const {
  return cd_mask->GetComponent<KivRingProcess>();
}

bool KivUIMergeTile::IsCanClick() const {
  const KivUIMergeMap* board = Board();
  return board != nullptr && board->UnlockTileClick;
}

bool KivUIMergeTile::IsCanDrag() const {
  const KivUIMergeMap* board = Board();
  return board != nullptr && board->UnlockTileDrag;
}

// ---- Input.

void KivUIMergeTile::SetTipsAlpha(float alpha) {
  // Hides the mark through its alpha and leaves its active flag alone, so what ShowTaskTips
  // decided still holds when the press ends.
  if (auto* image = taskTips->GetComponent<Image>()) image->color.a = alpha;
}

void KivUIMergeTile::OnPointerDown(const PointerEvent& event) {
  if (!isCanTouch || Input::TouchCount() != 1 || !tdata) return;
  pressed_ = true;
  // Sealed and boxed tiles cannot be dragged, so they are not lifted above their neighbours
  // either.
  if (tdata->state != State::Seal && tdata->state != State::Box) {
    SetTipsAlpha(0);
    GetNode()->SetSiblingIndex(kTopSibling);
  }
  // Remembers where the tile stood and how far its origin is from the finger, so that it does not
  // jump under the finger. With the tile at (200, 300) and the press at (210, 290) the offset is
  // (-10, 10); a finger at (260, 340) then puts the tile at (250, 350).
  const Vec2 point = Canvas::LocalToScreen(GetNode(), Vec2(0));
  screenPos = Vec3(point, 0);
  offset = Vec3(point - event.position, 0);
}

void KivUIMergeTile::OnBeginDrag(const PointerEvent& /*event*/) {
  KivUIMergeMap* board = Board();
  if (board == nullptr || !pressed_ || !IsCanDrag() || Input::TouchCount() != 1 || !isCanTouch || !tdata)
    return;
  if (tdata->state == State::Seal || tdata->state == State::Box) return;
  const KivUIGuideMgr* guide = KivUIGuideMgr::Instance();
  // A nonzero guideId limits dragging to tiles with that id; 0 sets no limit.
  if (guide != nullptr && guide->guideId != 0 && guide->guideId != tdata->id) return;
  if (board->isTileMoving) return;
  // Whoever sets this flag must clear it again, in OnPointerUp or CancelDrag, or no tile on the
  // board could be dragged any more.
  board->isTileMoving = true;
  isDraging = true;
}

void KivUIMergeTile::OnDrag(const PointerEvent& event) {
  KivUIMergeMap* board = Board();
  if (!isDraging || board == nullptr) return;
  Show(board->selectImg, false);
  if (Input::TouchCount() == 0) return;
  Node* parent = GetNode()->Parent();
  if (parent == nullptr) return;
  const Vec2 local = Canvas::ScreenToLocal(parent, event.position + Vec2(offset));
  GetNode()->SetLocalPosition(Vec3(local, 0));
  // A bubble can be dragged too, but gets no merge or bag highlight on the way.
  if (tdata && tdata->state == State::Normal) board->MoveCheck(this);
}

void KivUIMergeTile::OnPointerUp(const PointerEvent& /*event*/) {
  // CancelDrag clears pressed_, so the release that follows a cancelled drag is ignored here and
  // does not count as a tap or a drop.
  if (!isCanTouch || !pressed_) return;
  pressed_ = false;
  KivUIMergeMap* board = Board();
  SetTipsAlpha(1);
  const bool dragged = isDraging;
  if (board != nullptr && dragged) board->isTileMoving = false;
  // Cleared before the drop is handled, so a CancelDrag that is reached during CheckMerge finds no
  // drag and does not send the tile back.
  isDraging = false;
  if (board == nullptr || !tdata) return;
  const Vec2 now = Canvas::LocalToScreen(GetNode(), Vec2(0));
  // Measures how far the tile moved, not the finger. When a drag was refused the tile stayed where
  // it was, so the release still counts as a tap. A distance of exactly kTapPixels is a tap as
  // well.
  const float moved = glm::distance(now, Vec2(screenPos));
  if (moved > kTapPixels) {
    Hux::Log(fmt::format("_OnMouseUp     {}", 4));
    board->CheckMerge(this, GetNode());
    return;
  }
  if (IsCanClick()) Tap();
}

// Can be called at any time. Without a drag it only forgets the press and brings the task mark
// back; with one it also frees the board's flag and ends the bag and merge highlights.
void KivUIMergeTile::CancelDrag() {
  KivUIMergeMap* board = Board();
  const bool dragged = isDraging;
  pressed_ = false;
  isDraging = false;
  SetTipsAlpha(1);
  if (!dragged || board == nullptr) return;
  board->isTileMoving = false;
  board->EndBtnBagEffect();
  KivEffectCanMerge::PlayEnd(board->tempGrid.col, board->tempGrid.row);
  // The tile goes home only if the model still has it on this cell. If it was taken or replaced
  // meanwhile, the cell is no longer this view's to return to.
  if (tdata && board->md->Get(col, row) == tdata.Get()) board->BackToOldPos(this);
}

// The first tap selects and a further tap on the framed tile acts. The board and tdata are used
// untested, so the caller must have checked both, as OnPointerUp does.
void KivUIMergeTile::Tap() {
  KivUIMergeMap* board = Board();
  if (anim) anim->SetTrigger("click");
  // Only a framed tile acts. One whose frame went (the board was left, the bar cleared) is selected again
  // first, so that no tap spends hearts on a tile the player does not see selected.
  if (board->nowSelectTile.Get() == this && board->SelectionShown()) {
    board->ActionTap(this);
    return;
  }
  // A boxed tile cannot be selected, so it never reaches ActionTap from here.
  if (tdata->state == State::Box) return;
  KivEventSound{Sound::kTileSelected};
  board->SetSelectImgPos(this);
  KivEventCheckListenEvent{"KivUIMergeMap", "OnClick", "0"};
}

// ---- Showing a tile.

void KivUIMergeTile::Init(KivTileData* tileData, Vec3 start, Arrival onArrival) {
  // Links view and data in both directions before anything is drawn, because the overlays, the
  // ring and the task mark are all chosen from tdata.
  tdata = tileData;
  tileData->tile = this;
  Init(tileData->id, tileData->col, tileData->row, start, std::move(onArrival));
}

void KivUIMergeTile::Init(int id, int c, int r, Vec3 start, Arrival onArrival) {
  // Stops the tweens of the tile shown before; they would otherwise pull against the arrival that
  // CreateTile is about to start.
  ResetState();
  UnBubbleImag();
  CreateTile(id, c, r, start, std::move(onArrival), 1);
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(id));
}

void KivUIMergeTile::InitBubble(int id, int c, int r, Vec3 start, Arrival onArrival) {
  CreateTile(id, c, r, start, std::move(onArrival), 1);
  // CreateTile has already added the overlay if the data is in the Bubble state; the test keeps a
  // second one from being taken out of the pool.
  if (!bubble) bubble = InitObject(Board()->bubbleTempPool, icon->GetNode(), "bubble");
  ShowTaskTips(false);
}

void KivUIMergeTile::Init_queue(int id, int c, int r, Vec3 start, Arrival onArrival) {
  // The last argument stretches the durations, so 2 makes the arrival take twice as long as the
  // ordinary one, not half.
  CreateTile(id, c, r, start, std::move(onArrival), 2);
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(id));
}

void KivUIMergeTile::Init(KivTileData* tileData, int c, int r) {
  col = c;
  row = r;
  tdata = tileData;
  // Comes after col and row are set: if an arrival is cut short here, UndoMergeTips puts the node
  // on the new cell and not on the old one.
  ResetState();
  CheckState(tileData->state);
  SetColor();
  SetImage(tileData->id);
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(tileData->id));
}

void KivUIMergeTile::ResetData(KivTileData* tileData) {
  tdata = tileData;
  col = tileData->col;
  row = tileData->row;
  // A reused view may still wear the overlays of the tile it showed before.
  CheckState(tileData->state);
  SetCD();
  ShEffectCanOutput();
  SetColor();
  SetImage(tileData->id);
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(tileData->id));
}

void KivUIMergeTile::CreateTile(int id, int c, int r, Vec3 start, Arrival onArrival, float speed) {
  KivMergeMapData* md = KivMergeMapData::Instance();
  if (id == kPiggyBank) {
    // With more than one piggy bank, the guide check is chained behind the caller's own callback.
    // CheckPigGuide counts again on arrival, since the board may have changed during the flight.
    const auto* piggies = md->TilesOf(kPiggyBank);
    if (piggies != nullptr && piggies->size() > 1) {
      onArrival = [then = std::move(onArrival), self = Ref<KivUIMergeTile>(this)](int tileId) {
        if (then) then(tileId);
        if (self) self->CheckPigGuide();
      };
    }
  }
  CreateTile(id, c, r);
  // The tile ignores touch while it flies. The arrival's end turns touch on again, and so does
  // UndoMergeTips when the flight is cut short.
  isCanTouch = false;
  Node* node = GetNode();
  node->SetLocalPosition(start);
  node->SetSiblingIndex(kTopSibling);
  const Vec3 to = Board()->GetPosByCR(c, r);
  // The flight and the two scalings overlap: at speed 1 the tile swells to 1.2 in the first 0.25
  // seconds and settles to its board scale by 0.45, while the move runs for kArrivalSeconds.
  quenceCreateTile = Sequence(this)
                         .Append(LocalMoveTo(node, to, kArrivalSeconds * speed))
                         .Insert(0, ScaleTo(node, 1.2f, 0.25f * speed))
                         .Insert(0.25f * speed, ScaleTo(node, KivUIMergeMap::kTileScale, 0.2f * speed))
                         .OnComplete(Bind([this, id, onArrival = std::move(onArrival)] {
                           // The handle is dropped before the callback runs, so code called from
                           // there no longer sees an arrival in progress.
                           quenceCreateTile = {};
                           isCanTouch = true;
                           if (KivUIMergeMap* board = Board()) board->ShowCreatEffect(GetNode());
                           if (onArrival) onArrival(id);
                         }));
}

void KivUIMergeTile::CreateTile(int id, int c, int r) {
  col = c;
  row = r;
  SetImage(id);
  RefreshCD();
  if (tdata) CheckState(tdata->state);
}

void KivUIMergeTile::ResetState() {
  // Must come before the scale is set at the end: when it stops an arrival it leaves the node at
  // kTileScale, and this method is meant to end at 1.
  UndoMergeTips();
  if (anim) {
    anim->Play("defult");
    anim->Advance(0);
  }
  GetNode()->SetLocalScale(1);
}

void KivUIMergeTile::SetImage(int id) {
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(id);
  if (element == nullptr) return;
  const int resId = element->res_id;
  KivResource::LoadResurce(resId, Bind([this, resId](const KivLoadedAsset& asset) {
                             // A failed load keeps the sprite that was there.
                             if (!asset.sprite) return;
                             icon->sprite = asset.sprite;
                             icon->SetNativeSize();
                             const KivJsonResMeta* row = KivJsonRes::GetDataFromId(resId);
                             // A missing resource row or a scale of 0 counts as 1; a plain 0 would
                             // make the icon vanish.
                             imgSize = row != nullptr && row->imgscale != 0 ? row->imgscale : 1;
                             // A running merge hint is animating the icon's scale, so it is left
                             // alone; UndoMergeTips applies imgSize when the hint ends.
                             if (!mySequence.IsActive()) icon->GetNode()->SetLocalScale(imgSize);
                           }));
}

// Brings the overlays into line with the state, so that at most one of bubble, box and seal
// remains. Those that do not fit go back to their pools first, and one already in place is kept
// rather than taken twice.
void KivUIMergeTile::CheckState(State state) {
  KivUIMergeMap* board = Board();
  UnBubbleImag();
  if (state != State::Box) RemoveObject(board->boxTempPool, box);
  if (state != State::Seal) RemoveObject(board->sealTempPool, seal);
  if (state == State::Bubble && !bubble)
    bubble = InitObject(board->bubbleTempPool, icon->GetNode(), "bubble");
  if (state == State::Box && !box) box = InitObject(board->boxTempPool, GetNode(), "box");
  if (state == State::Seal && !seal) seal = InitObject(board->sealTempPool, GetNode(), "seal");
}

void KivUIMergeTile::SetColor() {
  if (!tdata) return;
  icon->color = tdata->state == State::Box ? colorB : tdata->state == State::Seal ? colorS : colorN;
}

void KivUIMergeTile::ShowTaskTips(bool show) {
  // Callers pass only whether a task needs the tile; the state is tested here, so a boxed, sealed
  // or bubbled tile never carries the mark.
  Show(taskTips, show && tdata && tdata->state == State::Normal);
}

// Strips the view of bubble, glow, marks and ring and ends any drag. Box and seal overlays are
// left for CheckState to remove when the view shows its next tile.
void KivUIMergeTile::ClearSelf() {
  UnBubbleImag();
  Show(boxCanOpenTips, false);
  RemoveEffectCanOutput();
  Show(taskTips, false);
  Show(cdobj, false);
  CancelDrag();
}

void KivUIMergeTile::UnBubbleImag() {
  if (KivUIMergeMap* board = Board()) RemoveObject(board->bubbleTempPool, bubble);
}

Node* KivUIMergeTile::InitObject(KivNodePool& pool, Node* parent, const std::string& name) {
  Node* node = pool.Get();
  // A pooled node keeps the values of its last use, so scale and position are set anew, and after
  // the parent, because both are relative to it.
  node->SetParent(parent);
  node->SetLocalScale(1);
  node->name = name;
  node->SetLocalPosition(Vec3(0));
  node->SetActive(true);
  return node;
}

void KivUIMergeTile::RemoveObject(KivNodePool& pool, Ref<Node>& node) {
  if (!node) return;
  node->SetActive(false);
  pool.Add(node.Get());
  // The reference is passed in and cleared here, so a second call does nothing and a node cannot
  // enter its pool twice.
  node = nullptr;
}

// ---- Producers and chests.

void KivUIMergeTile::RefreshCD() {
  if (!tdata || tdata->state != State::Normal) return;
  RefreshCDNormal();
  ShEffectCanOutput();
}

void KivUIMergeTile::RefreshCDNormal() {
  if (!tdata) return;
  KivTileData& t = *tdata;
  // Must run before the checks below, which read the countdowns it brings up to date.
  t.TimeLapses();
  KivRingProcess* ring = Ring();
  // Click and automatic production share one ring, and the click countdown has priority. With 15
  // of 60 seconds left for clicks and 30 of 40 for automatic output, the ring shows 0.25 and the
  // second fraction is not drawn. A ready automatic producer does not hide a ring set for clicks
  // either.
  bool ringSet = false;
  if (t.cd != 0 && !t.IsClickNumFull()) {
    if (t.IsClickCanProduct()) {
      if (Shown(cdobj)) {
        ring->SetCD(1, 0);
        Show(cdobj, false);
      }
    } else {
      Show(cdobj, true);
      ring->SetCD(static_cast<float>(t.remaining_tm) / static_cast<float>(t.cd), 1);
      ringSet = true;
    }
  }
  if (t.cdAuto != 0) {
    if (!t.IsAutoCanProduct()) {
      Show(cdobj, true);
      if (!ringSet) ring->SetCD(static_cast<float>(t.remaining_tm_auto) / static_cast<float>(t.cdAuto), 1);
    } else if (Shown(cdobj) && !ringSet) {
      ring->SetCD(1, 0);
      Show(cdobj, false);
    }
  }
  if (t.boxUnlockCd != 0) {
    if (t.remaining_tm > 0) {
      // Read before the ring is shown: a ring that has just appeared takes its value with 0 as
      // second argument, one already visible with 1.
      const bool wasShown = Shown(cdobj);
      Show(cdobj, true);
      ring->SetCD(static_cast<float>(t.remaining_tm) / static_cast<float>(t.boxUnlockCd),
                  wasShown ? 1.0f : 0.0f);
      Show(boxCanOpenTips, false);
    } else if (Shown(cdobj)) {
      ring->SetCD(0, 0);
      Show(cdobj, false);
    }
  }
}

void KivUIMergeTile::SetCD() {
  // Only presets the ring and leaves it hidden; RefreshCDNormal or ShowCD brings it up. Where
  // several countdowns apply the later write wins, and a producer that is ready ends with a full
  // ring.
  Show(cdobj, false);
  if (!tdata) return;
  const KivTileData& t = *tdata;
  if (t.state != State::Normal && t.state != State::Bubble) return;
  if (t.cd == 0 && t.cdAuto == 0 && t.boxUnlockCd == 0) return;
  KivRingProcess* ring = Ring();
  // The ring starts where the countdown stands, so that its first second drains steadily.
  if (t.cd != 0 && t.boxUnlockCd == 0) ring->SetCD(static_cast<float>(t.remaining_tm) / t.cd, 0);
  if (t.cdAuto != 0) ring->SetCD(static_cast<float>(t.remaining_tm_auto) / t.cdAuto, 0);
  if (t.boxUnlockCd != 0) {
    ring->SetCD(t.remaining_tm > 0 ? static_cast<float>(t.remaining_tm) / t.boxUnlockCd : 1, 0);
    Show(boxCanOpenTips, t.remaining_tm == 0);
  }
  if (t.IsClickCanProduct() || t.IsAutoCanProduct()) ring->SetCD(1, 0);
}

void KivUIMergeTile::ShowCD(float fraction) {
  Show(cdobj, true);
  Ring()->SetCD(fraction, 1);
  ShEffectCanOutput();
  Show(boxCanOpenTips, false);
}

void KivUIMergeTile::ShowCanProduct(bool /*showAnim*/, bool /*showFlash*/) {
  // With the ring already hidden there is nothing to finish, so repeated calls have no effect.
  if (!Shown(cdobj)) return;
  Ring()->SetCD(0, 0);
  Show(cdobj, false);
  ShEffectCanOutput();
}

void KivUIMergeTile::ShEffectCanOutput() {
  KivUIMergeMap* board = Board();
  if (!tdata || board == nullptr) return;
  const KivTileData& t = *tdata;
  auto showGlow = [&](KivNodePool& pool, const char* tag) {
    // A tile has one glow at most. One that is already there is only switched on and keeps its
    // tag, so it still returns to the pool it came from.
    if (!effectCanOutput) {
      effectCanOutput = InitObject(pool, GetNode(), "effect");
      effectCanOutput->tag = tag;
      effectCanOutput->SetSiblingIndex(0);  // behind the icon
    } else {
      effectCanOutput->SetActive(true);
    }
  };
  if (t.type == "mystery_box") {
    showGlow(board->effectBoxCanOutputTempPool, kGlowTagBox);
  } else if (t.type == KivTileData::kTypeBox) {
    if (t.IsBoxCanProduct() && t.boxUnlockCd != 0) showGlow(board->effectBoxCanOutputTempPool, kGlowTagBox);
  } else if (t.IsClickCanProduct() || t.IsAutoCanProduct()) {
    showGlow(board->effectCanOutputTempPool, kGlowTagProducer);
    // The flash is for producers the player can tap now; one that is ready only for automatic
    // output glows without it.
    Show(effectCanOutput->Require("flash"), t.IsClickCanProduct());
  } else {
    RemoveEffectCanOutput();
  }
}

void KivUIMergeTile::RemoveEffectCanOutput() {
  KivUIMergeMap* board = Board();
  if (!effectCanOutput || board == nullptr) return;
  KivNodePool& pool = effectCanOutput->tag == kGlowTagBox ? board->effectBoxCanOutputTempPool
                                                          : board->effectCanOutputTempPool;
  RemoveObject(pool, effectCanOutput);
}

void KivUIMergeTile::StartBoxCD() {
  if (!tdata) return;
  // The model starts the countdown first, because the ring and the glow are then drawn from its
  // remaining time.
  tdata->StartBoxCD();
  RefreshCDNormal();
  ShEffectCanOutput();
}

// ---- State changes.

void KivUIMergeTile::Merge() {
  if (!tdata) return;
  // Redraws everything from tdata, so the data must already describe the merged tile when this is
  // called.
  const int id = tdata->id;
  SetColor();
  SetImage(id);
  SetCD();
  UnBubbleImag();
  ShEffectCanOutput();
  if (anim) anim->SetTrigger("merge");
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(id));
  KivEventSound{Sound::Merge(tdata->meta != nullptr ? tdata->meta->mergeLv : 0)};
  Board()->ShowCreatEffect(GetNode());
}

void KivUIMergeTile::ChangeTile() {
  if (!tdata) return;
  // CreateTile with three arguments does not move the node, so a tile held by the finger is sent
  // back to its cell first.
  CancelDrag();
  CreateTile(tdata->id, col, row);
}

void KivUIMergeTile::BreakBox() {
  KivUIMergeMap* board = Board();
  // The colour follows the state in tdata and this method does not change that state, so the
  // caller has to move it on from Box beforehand.
  SetColor();
  RemoveObject(board->boxTempPool, box);
  if (tdata) SetImage(tdata->id);
  // The break effect is tied to adding the seal, so a second call does not play it again.
  if (!seal) {
    seal = InitObject(board->sealTempPool, GetNode(), "seal");
    board->PlayEffect(board->effectBoxBreakPool, GetNode()->WorldPosition());
  }
}

void KivUIMergeTile::RemoveSeal() {
  RemoveObject(Board()->sealTempPool, seal);
}

void KivUIMergeTile::UnSeal() {
  if (!tdata) return;
  KivUIMergeMap* board = Board();
  // Set first, because SetColor picks the colour by state.
  tdata->state = State::Normal;
  SetColor();
  RemoveObject(board->sealTempPool, seal);
  KivEventAddNewTile{tdata->id, false};
  board->PlayEffect(board->effectUnSealPool, GetNode()->WorldPosition());
  KivTDLog::Event(fmt::format("add_grayweb_element_{}", tdata->id), "");
}

void KivUIMergeTile::UnBubble() {
  if (!tdata) return;
  // A bubble that runs out under the finger ends the drag.
  CancelDrag();
  // Changed before ShowTaskTips, which shows the mark only on a Normal tile.
  if (tdata->state == State::Bubble) tdata->state = State::Normal;
  ShowTaskTips(KivMergeMapData::Instance()->IsInTaskNeed(tdata->id));
  UnBubbleImag();
}

void KivUIMergeTile::UnlockBubble() {
  if (!tdata || tdata->state != State::Bubble) return;
  KivEventSound{Sound::kBubblePopped};
  UnBubble();
  // Takes back the entry that OutPutBubble added for this merge level. While it stands, no further
  // bubble of that level is put out.
  if (tdata->meta != nullptr) KivMergeMapData::Instance()->RemoveLvBubble(tdata->meta->mergeLv);
  tdata->ChangeTile(tdata->id);
}

void KivUIMergeTile::SpeedUp(std::function<void()> onDone, bool free) {
  if (!tdata) return;
  // Shared by the free and the paid way. A purchase answers later, so tdata is tested again
  // inside. The callback runs before the save, so that what it changes on the board is saved too.
  auto apply = [this, onDone = std::move(onDone)] {
    if (!tdata) return;
    tdata->SpeedUp();
    RefreshCD();
    if (onDone) onDone();
    KivMergeMapData::Instance()->SaveBoardData();
  };
  if (free) {
    apply();
    return;
  }
  const int price = tdata->GetSpeedUpPrice();
  // A price of 0 or less buys nothing, and nothing happens.
  if (price <= 0) return;
  KivUserLogic::Instance()->Buy(0, price, "speed_up", 1, Bind([apply](int code) {
                                  if (code == KivUserLogic::kBought) {
                                    apply();
                                  } else if (code == KivUserLogic::kShortOfDiamonds) {
                                    KivMergeMapData::Instance()->OpenShop(kShopNoDiamonds);
                                  }
                                }));
}

void KivUIMergeTile::ShowSpeedCDEffect() {
  if (anim) anim->SetTrigger("speed");
}

// The guide asks for a merge of two piggy banks: one still in its box or seal cannot take part, and a guide
// that waits for a merge that cannot be made holds every other tile still.
void KivUIMergeTile::CheckPigGuide() {
  if (KivMergeMapData::Instance()->GetCount(kPiggyBank) >= 2) KivUIGuideMgr::Run(kPiggyGuide);
}

// ---- Kept for the debug panel and for effects not in use.

void KivUIMergeTile::ShowImpactEffect(Node* otherNode) {
  if (otherNode == nullptr) return;
  Vec3 away = GetNode()->WorldPosition() - otherNode->WorldPosition();
  away.z = 0;
  const float length = glm::length(away);
  // Two nodes at the same spot give a length of 0; the direction then stays zero and no division
  // by zero reaches the tween.
  const Vec3 d = length > 0 ? away / length : Vec3(0);
  Node* image = icon->GetNode();
  Sequence(this).Append(LocalMoveTo(image, kHintLean * d, 0.2f)).Append(LocalMoveTo(image, Vec3(0), 0.3f));
}

void KivUIMergeTile::OnChangeTile(int id) {
  if (tdata) tdata->ChangeTile(id);
}

void KivUIMergeTile::SetActive(bool active) {
  GetNode()->SetActive(active);
}

MaterialPtr KivUIMergeTile::CheckShaderAndCreateMaterial(Shader shader, MaterialPtr material) {
  // For these two shaders nothing is created and the icon is left as it is. Otherwise the caller
  // should keep the returned material and pass it in next time, so that a new one is made only
  // when the shader changes.
  if (shader == Shader::Lit || shader == Shader::Unlit) return nullptr;
  if (material != nullptr && material->shader == shader) return material;
  material = std::make_shared<Material>(shader);
  icon->material = material;
  return material;
}

// ---- The merge hint.

void KivUIMergeTile::ShowMergeTips(Node* otherNode) {
  if (otherNode == nullptr) return;
  Vec3 towards = otherNode->WorldPosition() - GetNode()->WorldPosition();
  towards.z = 0;
  const float length = glm::length(towards);
  // Points at the other tile, the reverse of ShowImpactEffect. A tile 120 units to the right gives
  // (1, 0, 0), so the icon leans to (10, 0, 0).
  const Vec3 d = length > 0 ? towards / length : Vec3(0);
  Node* image = icon->GetNode();
  // Leans and swells together, back and forth without end, until UndoMergeTips stops it. The swell
  // is relative to the icon's own scale: an imgSize of 0.5 grows to 0.6.
  mySequence =
      Sequence(this)
          .Append(LocalMoveTo(image, kHintLean * d, kHintSeconds))
          .Join(ScaleTo(image, Vec3(kHintSwell * imgSize, kHintSwell * imgSize, imgSize), kHintSeconds))
          .SetLoops(kForever, LoopType::Yoyo);
}

void KivUIMergeTile::UndoMergeTips() {
  if (quenceCreateTile.IsActive()) {
    // An arrival cut short still ends on its cell, and the tile can be touched.
    quenceCreateTile.Kill();
    if (KivUIMergeMap* board = Board()) {
      GetNode()->SetLocalPosition(board->GetPosByCR(col, row));
      GetNode()->SetLocalScale(KivUIMergeMap::kTileScale);
    }
    isCanTouch = true;
  }
  if (mySequence.IsActive()) mySequence.Kill();
  quenceCreateTile = {};
  mySequence = {};
  // Stopping the hint leaves the icon wherever the tween had it, so position and scale are put
  // back by hand. This also happens when no tween was running.
  icon->GetNode()->SetLocalPosition(Vec3(0));
  icon->GetNode()->SetLocalScale(imgSize);
}

}  // namespace KivFramework
