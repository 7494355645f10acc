/*
 * Fills a row of cloned slots from the model's bagList by position and keeps them in step with it.
 * A tap on a stored tile doesn't call the dialog: the slot raises an event carrying the tile, and
 * the dialog finds its place in the list, has the model move it, asks the screen for a view and
 * binds the slots anew. Buying a slot raises maxCount, the dialog's own copy of the bag's size,
 * and writes it to both the player record and the model.
 */
#include "game/board/KivUIMergeBag.h"

#include "game/board/KivMergeMapData.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonBagPrice.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIBagTile);
REGISTER_COMPONENT(KivUIMergeBag);

namespace {
constexpr int kTipSeconds = 2;
}  // namespace

// ---- A slot.

void KivUIBagTile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Required("image", image);
  fields.Required("btn_tips", btn_tips);
}

void KivUIBagTile::OnCreate() {
  KivUITools::SetButton<KivButton>(image->GetNode(), "",
                                   Bind([this](KivButtonEvent e) { ClickBagTileToBoard(e); }));
  KivUITools::SetButton<KivButton>(btn_tips, "", Bind([this](KivButtonEvent e) { ShowInfo(e); }));
}

void KivUIBagTile::SetState(KivTileData* tile, KivUIMergeBag* parent) {
  ngtd = tile;
  parentDialog = parent;
  // An empty slot stays in the layout and keeps its place; only its icon and info button are
  // hidden.
  image->GetNode()->SetActive(tile != nullptr);
  btn_tips->SetActive(tile != nullptr);
  if (tile != nullptr) SetImage(tile->id);
}

void KivUIBagTile::SetImage(int tileId) {
  const KivJsonMergeTileMeta* element = KivJsonMergeTile::GetDataFromId(tileId);
  if (element == nullptr) return;
  KivUITools::Imgs(element->res_id, image.Get(), kIconSize);
  image->color = Color(1, 1, 1, 1);
}

void KivUIBagTile::ShowInfo(KivButtonEvent) {
  if (!ngtd) return;
  KivDialogOpenMergeList{ngtd->id, false}.SetParentDialog(parentDialog.Get(), false).OpenPopDialog();
}

void KivUIBagTile::ClickBagTileToBoard(KivButtonEvent) {
  if (!ngtd) return;
  // Checked before the event goes out, so with a full board the tile stays in the bag and the
  // player gets only the message.
  if (KivMergeMapData::Instance()->MapIsFull()) {
    KivDialogOpenMSG("full_board", {}, kTipSeconds).OpenWarringDialog();
    return;
  }
  KivEventClickBagTileToBoard{ngtd.Get()};
}

// ---- The dialog.

void KivUIMergeBag::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("tempTile", tempTile);
  fields.Required("layout", layout);
  fields.Required("addTile", addTile);
}

int KivUIMergeBag::SlotPrice(int slot) {
  const KivJsonBagPriceListMeta* row = KivJsonBagPrice::GetDic().Find(slot);
  return row != nullptr ? row->price : 0;
}

KivTileData* KivUIMergeBag::BagTile(int index) const {
  // An index past the stored tiles is normal, not an error: with 3 tiles in a bag of 8 slots,
  // indices 3 to 7 answer null and show as empty slots.
  if (md == nullptr || index < 0 || index >= static_cast<int>(md->bagList.size())) return nullptr;
  return md->bagList[index].get();
}

void KivUIMergeBag::OnCreate() {
  md = KivMergeMapData::Instance();
  maxCount = md->maxBagCount;
  tempTile->SetActive(false);
  for (int i = 0; i < maxCount; ++i) CreatTile(BagTile(i));
  MoveBuyToBottom();
  KivUITools::SetButton<KivButton>(addTile, "btn_buy", Bind([this](KivButtonEvent e) { BuyNewTile(e); }));
  KivEvent::On<KivEventClickBagTileToBoard>(
      this, [this](const KivEventClickBagTileToBoard& e) { ClickBagTileToBoard(e.ngtd); });
  RefreshBag();
  KivDialog::InitEvent();
  // The backdrop still covers the screen.
  if (background) background->SetSize(CanvasSize() + Vec2(kBackgroundMargin));
}

void KivUIMergeBag::CreatTile(KivTileData* tile) {
  Node* slot = tempTile->Clone(layout.Get());
  slot->SetActive(true);
  slot->SetLocalScale(1);
  slot->GetComponent<KivUIBagTile>()->SetState(tile, this);
}

void KivUIMergeBag::MoveBuyToBottom() {
  addTile->SetAsLastSibling();
}

void KivUIMergeBag::RefreshBag() {
  int index = 0;
  for (Node* child : layout->Children()) {
    if (index >= maxCount) break;
    auto* slot = child->GetComponent<KivUIBagTile>();
    // The buy tile is a child of the layout too. Having no slot component, it is passed over
    // without using up an index.
    if (slot == nullptr) continue;
    slot->SetState(BagTile(index++), this);
  }
  // The price is that of the next slot: with 8 slots owned, the label shows the price of slot 9.
  KivGameTools::Text(addTile, "btn_buy/price",
                     md->IsBagFree ? KivGameTools::I18ns("free") : std::to_string(SlotPrice(maxCount + 1)));
}

void KivUIMergeBag::BuyNewTile(KivButtonEvent) {
  // Worked out the same way as the label in RefreshBag, so the charge matches the price shown;
  // change the two together.
  const int price = md->IsBagFree ? 0 : SlotPrice(maxCount + 1);
  if (KivUserLogic::Instance()->Sub("gold", price)) {
    ++maxCount;
    KivUserData::Instance()->Save(KivUserData::BagCount, std::to_string(maxCount));
    AddNewTile();
    md->maxBagCount = maxCount;
    md->IsBagFree = false;
  } else {
    md->OpenShop("ungold");
  }
  // Sent after either branch, so it tells of the tap on the buy button and not of a completed
  // purchase.
  Listen("BuyNewTile");
}

void KivUIMergeBag::AddNewTile() {
  CreatTile(nullptr);
  MoveBuyToBottom();
  // Goes straight to the price without looking at IsBagFree, because BuyNewTile clears that flag
  // right after this call.
  KivGameTools::Text(addTile, "btn_buy/price", std::to_string(SlotPrice(maxCount + 1)));
}

void KivUIMergeBag::ClickBagTileToBoard(KivTileData* tile) {
  if (tile == nullptr) return;
  int index = -1;
  // Compares the objects, not their ids, as the bag can hold several tiles of the same element. A
  // tile that is no longer in the list gives -1 and the event is ignored.
  for (int i = 0; i < static_cast<int>(md->bagList.size()); ++i) {
    if (md->bagList[i].get() == tile) index = i;
  }
  if (index < 0) return;
  // The model takes it out of the bag with its clocks restored, puts it on the board and saves both strings.
  KivTileData* placed = md->BagToBoard(index, nullptr);
  if (placed == nullptr) return;
  // The model can run without a screen; the tile is then on the board with no view. The slots are
  // bound again only after the move, so that they read the list as the model left it.
  if (KivBoardScreen* screen = md->Screen()) screen->ShowTileBack(placed);
  RefreshBag();
  Listen("ClickBagTileToBoard");
}

void KivUIMergeBag::OnOpenAnimEnd() {
  KivDialog::OnOpenAnimEnd();
  OnBagOpen();
}

void KivUIMergeBag::OnCloseAnimEnd() {
  KivDialog::OnCloseAnimEnd();
  OnBagClose();
}

void KivUIMergeBag::OnBagOpen() {
  Listen("OnBagOpen");
}

void KivUIMergeBag::OnBagClose() {
  Listen("OnBagClose");
}

void KivUIMergeBag::Listen(const std::string& method) const {
  KivEventCheckListenEvent{kClass, method, "0"};
}

}  // namespace KivFramework
