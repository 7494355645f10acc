/*
 * Fills the bar from one selected tile and turns its button taps into changes of the board. Show
 * stores the tile with its meta, and the ShBtn methods judge from these which buttons appear and
 * with what price or time. The handlers test the tile again, since it may have changed after its
 * button was drawn, then act through the tile's view or, without one, on the model directly. A
 * countdown that runs out makes the bar judge its tile afresh. Listen reports shown buttons and
 * completed actions to the tutorial.
 */
#include "game/board/KivUIMergeTop.h"

#include "game/board/KivMergeMapData.h"
#include "game/board/KivUIMergeTile.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuideCommands.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/sound/Sound.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMergeTop);
REGISTER_GUIDE_COMMAND("KivUIMergeTop", KivUIMergeTop, BubbleFree);
REGISTER_GUIDE_COMMAND("KivUIMergeTop", KivUIMergeTop, SpeedUpFree);

namespace {

// Goes out with each Listen event and equals the class name in the guide commands above.
constexpr char kClass[] = "KivUIMergeTop";
// Text handed to OpenShop; the purchase reply has its own code of the same name in KivUserLogic.
constexpr char kShortOfDiamonds[] = "unDiamond";

// Dereferences the instance without a test, so the board model must exist before the bar uses it.
KivMergeMapData& Board() {
  return *KivMergeMapData::Instance();
}

// The board screen's view of the tile; null for a tile shown without one.
KivUIMergeTile* ViewOf(const KivTileData* tile) {
  // The cast also gives null for a view of another type, and callers then take the path without a
  // view.
  return tile != nullptr ? dynamic_cast<KivUIMergeTile*>(tile->tile.Get()) : nullptr;
}

// Countdowns in the bar read "4:05", "1:02:05".
void Countdown(Node* label, int seconds, std::function<void()> onEnd) {
  KivGameTools::Cd(label, seconds, std::move(onEnd), "", true, true, false, true);
}

}  // namespace

void KivUIMergeTop::Describe(Fields& fields) {
  SceneSingleton::Describe(fields);
  // The pairs hold the address of each field, so a new node field needs its own row here.
  for (auto [name, node] : {std::pair{"btn_info", &btn_info},
                            {"btn_sell", &btn_sell},
                            {"btn_speedUp", &btn_speedUp},
                            {"btn_open", &btn_open},
                            {"btn_undoSale", &btn_undoSale},
                            {"btn_unlock", &btn_unlock},
                            {"btn_unlock_bubble", &btn_unlock_bubble},
                            {"lab_info", &lab_info},
                            {"lab_name", &lab_name},
                            {"sellPrice", &sellPrice},
                            {"speedUpPrice", &speedUpPrice},
                            {"openCD", &openCD},
                            {"unlockPrice", &unlockPrice},
                            {"unBubbleCD", &unBubbleCD},
                            {"unBubblePrice", &unBubblePrice},
                            {"layout", &layout}})
    fields.Required(name, *node);
  fields.Method("BubbleFree", [] { BubbleFree(); });
  fields.Method("SpeedUpFree", [] { SpeedUpFree(); });
}

void KivUIMergeTop::OnStart() {
  InitEvent();
  HideAll();
}

void KivUIMergeTop::InitEvent() {
  KivUITools::SetButton<KivButton>(btn_info, "", Bind([this](KivButtonEvent e) { OpenInfo(e); }));
  KivUITools::SetButton<KivButton>(btn_open, "btn", Bind([this](KivButtonEvent e) { OpenBox(e); }));
  // Leads to _Sell, which may ask for confirmation first, and not straight to Sell.
  KivUITools::SetButton<KivButton>(btn_sell, "btn", Bind([this](KivButtonEvent e) { _Sell(e); }));
  KivUITools::SetButton<KivButton>(btn_speedUp, "btn", Bind([this](KivButtonEvent e) { SpeedUp(e); }));
  KivUITools::SetButton<KivButton>(btn_undoSale, "btn", Bind([this](KivButtonEvent e) { UndoSale(e); }));
  KivUITools::SetButton<KivButton>(btn_unlock, "btn", Bind([this](KivButtonEvent e) { Unlock(e); }));
  KivUITools::SetButton<KivButton>(btn_unlock_bubble, "btn",
                                   Bind([this](KivButtonEvent e) { UnlockBubble(e); }));
}

// The info button sits beside the name, outside the row of the others, and goes with them.
void KivUIMergeTop::HideAll() {
  if (!layout) return;
  // Going through the parent also hides the undo button, which none of the ShBtn methods touches.
  for (Node* child : layout->Children()) child->SetActive(false);
  KivGameTools::Sh(btn_info, "", false);
}

void KivUIMergeTop::Show(KivTileData* tile) {
  // Returns before anything is stored, so a hidden bar keeps its former tile.
  if (!GetNode()->IsActive()) return;
  HideAll();
  // A countdown of the tile shown before must not end on this one.
  KivGameTools::UnCd(speedUpPrice);
  KivGameTools::UnCd(unBubbleCD);
  tiledata = tile;
  // For null, nowId and meta keep their old values; this is why the handlers test tiledata before
  // they use either.
  if (tile == nullptr) return;
  nowId = tile->id;
  // Must be set before the ShBtn calls below, which read this field and not the tile's own.
  meta = tile->meta;
  if (meta == nullptr) return;
  KivGameTools::Text(lab_name, "", tile->GetTileName());
  KivGameTools::Text(lab_info, "", tile->GetTileInfo());
  ShBtnInfo();
  ShBtnOpen();
  Start(ShBtnSell());
  ShBtnSpeedUp();
  ShBtnUnlock();
  Start(ShBtnUnlockBubble());
}

void KivUIMergeTop::Clean() {
  KivGameTools::Text(lab_name, "", "");
  KivGameTools::Textp(lab_info, "", "tile_info");
  HideAll();
  // Left running, these countdowns would call ShBtnSpeedUp or Show at their end and bring buttons
  // back onto the cleaned bar.
  KivGameTools::UnCd(speedUpPrice);
  KivGameTools::UnCd(unBubbleCD);
  KivGameTools::Sh(btn_info, "", false);
}

// ---- Button states.

void KivUIMergeTop::ShBtnInfo(bool hide) {
  KivGameTools::Sh(btn_info, "", !hide);
}

// Offers to start a chest's countdown. With boxUnlockCd 300 and remaining_tm 0 the button shows
// with the full 300 seconds as its time; once remaining_tm is above 0 it is hidden, and
// ShBtnUnlockBubble offers to finish the chest instead.
void KivUIMergeTop::ShBtnOpen(bool hide) {
  const KivTileData* tile = tiledata.Get();
  const bool show = !hide && tile != nullptr && meta != nullptr && meta->type == KivTileData::kTypeBox &&
                    meta->boxUnlockCd != 0 && tile->remaining_tm == 0;
  KivGameTools::Sh(btn_open, "", show);
  if (show)
    KivGameTools::Text(openCD, "", KivGameTools::Tm_format(meta->boxUnlockCd, true, true, false, true));
}

Routine KivUIMergeTop::ShBtnSell(bool hide) {
  const KivTileData* tile = tiledata.Get();
  const bool show = !hide && tile != nullptr && meta != nullptr && tile->IsCanSell();
  KivGameTools::Sh(btn_sell, "", show);
  // Leaving here also skips the tutorial event, so a hidden sell button is not reported as shown.
  if (!show) co_return;
  KivGameTools::Text(sellPrice, "", std::to_string(meta->sellPrice));
  co_await Seconds(kListenDelay);
  ShowBtnSell();
}

// Works the price out afresh on each call, because the countdown asks for it again at every tick.
// With the free flag set, a producer of mergeList 0 reads "free", while one of mergeList 2 still
// shows its number.
std::string KivUIMergeTop::SpeedUpPriceText() const {
  const KivTileData* tile = tiledata.Get();
  if (tile == nullptr) return "";
  // The tutorial's free speed-up only counts for the first chain's producers, so only they say so.
  if (IsSpeedUpFree && meta != nullptr && meta->mergeList == 0 && !tile->IsBox())
    return KivGameTools::Textp("free");
  return std::to_string(tile->GetSpeedUpPrice());
}

// Shown for an unsealed, unbubbled producer that has a countdown and can't give output yet. It may
// be called at any time, as it judges the tile anew and either hides the button or restarts the
// countdown.
void KivUIMergeTop::ShBtnSpeedUp(bool hide) {
  const KivTileData* tile = tiledata.Get();
  const bool show = !hide && tile != nullptr && meta != nullptr && meta->type == KivTileData::kTypeNormal &&
                    tile->state == State::Normal && (tile->cd != 0 || tile->cdAuto != 0) &&
                    !tile->IsCanProduct();
  if (!show) {
    // Stopped along with hiding, so that no later tick or end callback works on a hidden button.
    KivGameTools::UnCd(speedUpPrice);
    KivGameTools::Sh(btn_speedUp, "", false);
    return;
  }
  KivGameTools::Sh(btn_speedUp, "", true);
  // The label counts the seconds down, and each tick writes the price over them: it falls with the time.
  Countdown(speedUpPrice, tile->GetReamingTime(), Bind([this] { ShBtnSpeedUp(); }));
  // Written once here so that the price stands in the label before the first tick.
  KivGameTools::Text(speedUpPrice, "", SpeedUpPriceText());
  KivGameTools::SetEveryCDFunc(speedUpPrice,
                               Bind([this] { KivGameTools::Text(speedUpPrice, "", SpeedUpPriceText()); }));
}

void KivUIMergeTop::ShBtnUnlock(bool hide) {
  const KivTileData* tile = tiledata.Get();
  // A sealed chest fails the type test and gets no unlock button.
  const bool show = !hide && tile != nullptr && meta != nullptr && meta->type == KivTileData::kTypeNormal &&
                    tile->state == State::Seal;
  KivGameTools::Sh(btn_unlock, "", show);
  if (show) KivGameTools::Text(unlockPrice, "", std::to_string(meta->unlockPrice));
}

// One button serves two cases. A bubble counts remaining_tm_auto and costs bubblePrice, or nothing
// with the free flag; an opened-up countdown on a chest counts remaining_tm and costs the speed-up
// price. A chest with remaining_tm 245 reads "4:05".
Routine KivUIMergeTop::ShBtnUnlockBubble(bool hide) {
  if (hide) {
    KivGameTools::UnCd(unBubbleCD);
    KivGameTools::Sh(btn_unlock_bubble, "", false);
    co_await NextFrame();
  }
  const KivTileData* tile = tiledata.Get();
  const bool bubble = tile != nullptr && meta != nullptr && tile->state == State::Bubble;
  const bool chest = tile != nullptr && meta != nullptr && meta->type == KivTileData::kTypeBox &&
                     tile->state == State::Normal && tile->remaining_tm > 0;
  if (!bubble && !chest) {
    KivGameTools::UnCd(unBubbleCD);
    KivGameTools::Sh(btn_unlock_bubble, "", false);
    co_return;
  }
  KivGameTools::Sh(btn_unlock_bubble, "", true);
  // Reads tiledata when called, not when created, so that the ticks below get the price of that
  // moment. The case, bubble or chest, stays the one found here.
  const auto price = [this, bubble] {
    const KivTileData* shown = tiledata.Get();
    if (shown == nullptr || meta == nullptr) return std::string();
    if (!bubble) return std::to_string(shown->GetSpeedUpPrice());
    return IsBubbleFree ? KivGameTools::Textp("free") : std::to_string(meta->bubblePrice);
  };
  KivGameTools::Text(unBubblePrice, "", price());
  // While bubbles are paused the time label is blank, for a chest too, but the button and its
  // price stay.
  if (Board().pause_bubble) {
    KivGameTools::UnCd(unBubbleCD);
    KivGameTools::Text(unBubbleCD, "", "");
  } else {
    // When the time is up the whole bar is built again, since the tile's state may call for other
    // buttons.
    Countdown(unBubbleCD, bubble ? tile->remaining_tm_auto : tile->remaining_tm,
              Bind([this] { Show(tiledata.Get()); }));
    // A running chest's price falls with its time.
    if (chest)
      KivGameTools::SetEveryCDFunc(unBubbleCD,
                                   Bind([this, price] { KivGameTools::Text(unBubblePrice, "", price()); }));
  }
  co_await Seconds(kListenDelay);
  ShowBtnBubble();
}

void KivUIMergeTop::Listen(const std::string& method) const {
  // Creating the event is all that is needed to send it.
  KivEventCheckListenEvent{kClass, method, "0"};
}

void KivUIMergeTop::ShowBtnSell() {
  // The tutorial gets this string, so renaming the method alone does not change what it hears.
  Listen("ShowBtnSell");
}

void KivUIMergeTop::ShowBtnBubble() {
  Listen("ShowBtnBubble");
}

void KivUIMergeTop::ShowUndoSeal() {
  KivGameTools::Textp(lab_name, "", "undo_title");
  KivGameTools::Textp(lab_info, "", "undo_info");
  HideAll();
  // Comes after HideAll, which would hide it again.
  KivGameTools::Sh(btn_undoSale, "", true);
}

// ---- Buttons.

void KivUIMergeTop::SaveBoard() {
  Board().SaveBoardData();
}

void KivUIMergeTop::OpenInfo(KivButtonEvent) {
  if (!tiledata) return;
  KivDialogOpenMergeList{nowId, false}.OpenPopDialog();
}

void KivUIMergeTop::OpenBox(KivButtonEvent) {
  KivMergeMapData& board = Board();
  // One chest counts down at a time; a second one gets a message and stays closed.
  if (board.IshaveBoxInCD()) {
    KivDialogOpenMSG("hasBoxInCD", {}, kTipSeconds).OpenWarringDialog();
    return;
  }
  KivTileData* tile = tiledata.Get();
  if (tile == nullptr || !tile->IsBox() || tile->boxUnlockCd == 0 || tile->remaining_tm != 0) return;
  // The cell must still hold this very tile, as it may have been moved off or merged since it was
  // selected.
  if (board.Get(tile->col, tile->row) != tile) return;
  if (tile->tile) {
    tile->tile->StartBoxCD();
  } else {
    tile->StartBoxCD();
  }
  // Both buttons are judged again, because starting the countdown swaps the open button for the
  // one that finishes the chest.
  Start(ShBtnUnlockBubble());
  ShBtnOpen();
  Listen("OpenBox");
}

void KivUIMergeTop::_Sell(KivButtonEvent) {
  const KivTileData* tile = tiledata.Get();
  if (tile == nullptr) return;
  // Tiles outside the factory list sell at once; the others wait for the dialog, which calls Sell
  // when confirmed.
  if (!tile->IsFactoryList()) return Sell();
  KivDialogOpenSellTileTips{tile->id, Bind([this] { Sell(); })}.OpenDialog();
}

void KivUIMergeTop::Sell() {
  KivMergeMapData& board = Board();
  KivTileData* tile = tiledata.Get();
  // Only a tile still on its cell: the confirmation may come after the tile has gone.
  if (tile == nullptr || board.Get(tile->col, tile->row) != tile || !tile->IsCanSell()) return;
  // Id and price are read before the tile leaves the board, for the payment and the log below.
  const int id = tile->id;
  const int price = tile->meta->sellPrice;
  if (KivBoardScreen* screen = board.Screen()) screen->MoveToPool(tile->col, tile->row);
  // Replaces the tile kept from an earlier sale, so the undo reaches back one sale.
  board.saleTile = board.DelTile(tile->col, tile->row, true, true);
  // The view went back to the pool above and may serve another tile, so the sold one must let go
  // of it.
  board.saleTile->tile = nullptr;
  KivUserLogic::Instance()->Add("gold", price);
  KivEventSound{Sound::kTileSold};
  SaveBoard();
  ShowUndoSeal();
  KivTDLog::Event(fmt::format("sell_element_{}", id));
  Listen("Sell");
}

void KivUIMergeTop::UndoSale(KivButtonEvent) {
  KivMergeMapData& board = Board();
  KivBoardScreen* screen = board.Screen();
  // All tests come before the tile is moved out of saleTile, so a full board leaves the sale as it
  // was.
  if (screen == nullptr || board.MapIsFull() || !board.saleTile || board.saleTile->meta == nullptr) return;
  KivUserLogic* user = KivUserLogic::Instance();
  const int price = board.saleTile->meta->sellPrice;
  // With a sale price of 5 and 3 gold left, nothing happens and the tile stays available for undo.
  if (user->Gold() < price) return;  // no shop: the gold from the sale was spent
  // The price is taken back only with the tile: without room it stays sold, for another try.
  KivTileData* placed = screen->TileBackFormSale(std::move(board.saleTile));
  if (placed == nullptr) return;
  user->Sub("gold", price);
  Show(placed);
  Listen("UndoSale");
}

void KivUIMergeTop::SpeedUpDone(bool free) {
  // A paid speed-up of another chain leaves the flag set for the tutorial's producer.
  if (free) IsSpeedUpFree = false;
  ShBtnSpeedUp();
  if (KivUIGuideMgr* guide = KivUIGuideMgr::Instance()) guide->guideId = 0;
  Listen("SpeedUp");
  KivEventSound{Sound::kSpeedUp};
}

void KivUIMergeTop::SpeedUp(KivButtonEvent) {
  KivTileData* tile = tiledata.Get();
  if (tile == nullptr || meta == nullptr) return;
  // Fixed before the purchase, so the later callback clears the flag just when this speed-up was
  // the free one.
  const bool free = IsSpeedUpFree && meta->mergeList == 0;
  // The view pays, refreshes its countdown and saves; a tile without one does the same here.
  if (KivUIMergeTile* view = ViewOf(tile))
    return view->SpeedUp(Bind([this, free] { SpeedUpDone(free); }), free);
  const auto apply = [this, free](KivTileData* sped) {
    sped->SpeedUp();
    SaveBoard();
    SpeedUpDone(free);
  };
  if (free) return apply(tile);
  const int price = tile->GetSpeedUpPrice();
  // A price of zero or less starts no purchase.
  if (price <= 0) return;
  KivUserLogic::Instance()->Buy(0, price, "speed_up", 1,
                                Bind([tile = Ref<KivTileData>(tile), apply](int code) {
                                  // A shortage opens the shop and a completed purchase applies the
                                  // speed-up; other codes change nothing. The tile is tested again
                                  // because the reply may come after it has gone.
                                  if (code == KivUserLogic::kShortOfDiamonds)
                                    return Board().OpenShop(kShortOfDiamonds);
                                  if (code == KivUserLogic::kBought && tile) apply(tile.Get());
                                }));
}

void KivUIMergeTop::Unlock(KivButtonEvent) {
  KivTileData* tile = tiledata.Get();
  if (tile == nullptr || meta == nullptr || tile->state != State::Seal) return;
  // Reached after the seal test, so a tile already unsealed costs nothing. If the diamonds don't
  // suffice, the shop opens and the seal stays.
  if (!KivUserLogic::Instance()->Sub("diamond", meta->unlockPrice)) return Board().OpenShop(kShortOfDiamonds);
  if (KivUIMergeTile* view = ViewOf(tile)) {
    view->UnSeal();
  } else {
    tile->state = State::Normal;
    KivEventAddNewTile{tile->id, false};
    KivTDLog::Event(fmt::format("add_grayweb_element_{}", tile->id));
  }
  Show(tile);
  SaveBoard();
}

// Frees a bubble at once, by flag or diamonds, or finishes a counting chest through a purchase.
// Both ways end in done, which saves before it shows the freed tile.
void KivUIMergeTop::UnlockBubble(KivButtonEvent) {
  KivTileData* tile = tiledata.Get();
  if (tile == nullptr || meta == nullptr) return;
  const auto done = [this](KivTileData* freed) {
    SaveBoard();
    Show(freed);
    KivTDLog::Event(fmt::format("unlock_bubble_{}", freed->id));
    Listen("UnlockBubble");
  };
  if (tile->state == State::Bubble) {
    if (IsBubbleFree) {
      // Used up by a bubble alone; finishing a chest neither reads nor clears it.
      IsBubbleFree = false;
    } else if (!KivUserLogic::Instance()->Sub("diamond", meta->bubblePrice)) {
      return Board().OpenShop(kShortOfDiamonds);
    }
    if (KivUIMergeTile* view = ViewOf(tile)) {
      view->UnlockBubble();
    } else {
      KivEventSound{Sound::kBubblePopped};
      // Set before ChangeTile, which indexes the tile by its state.
      tile->state = State::Normal;
      Board().RemoveLvBubble(meta->mergeLv);
      tile->ChangeTile(tile->id);  // indexes it again as a Normal tile, tells the orders and saves
    }
    return done(tile);
  }
  // The countdown may have ended since the button was drawn; then there is nothing to pay for.
  if (!tile->IsBoxCounting()) return;
  // Paid like a speed-up; once paid the chest is done at once, and the one-chest rule lets go of it.
  const auto open = [tile = Ref<KivTileData>(tile), done] {
    if (!tile) return;
    tile->SpeedUpBox();
    done(tile.Get());
  };
  // The view handles the payment and calls open afterwards; false means that a chest is never free
  // here.
  if (KivUIMergeTile* view = ViewOf(tile)) return view->SpeedUp(Bind(open), false);
  const int price = tile->GetSpeedUpPrice();
  if (price <= 0) return;
  KivUserLogic::Instance()->Buy(0, price, "openbox", 1, Bind([open](int code) {
                                  if (code == KivUserLogic::kShortOfDiamonds)
                                    return Board().OpenShop(kShortOfDiamonds);
                                  if (code == KivUserLogic::kBought) open();
                                }));
}

void KivUIMergeTop::BubbleFree() {
  // Does nothing without a bar. The flag stays set until a bubble is freed with it.
  if (KivUIMergeTop* bar = Instance()) bar->IsBubbleFree = true;
}

void KivUIMergeTop::SpeedUpFree() {
  if (KivUIMergeTop* bar = Instance()) bar->IsSpeedUpFree = true;
}

}  // namespace KivFramework
