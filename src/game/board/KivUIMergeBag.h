// The bag dialog: the board's storage. It shows the bag's slots, sends a stored tile back to the board when
// it is tapped, tells about a stored tile through its merge chain, and sells further slots for gold at the
// prices of the bag-price table. What the bag holds and how large it is live in the board model; the dialog
// only shows them and goes through the model's operations, so that a tile keeps its clocks in the bag.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/board/KivTileData.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivMergeMapData;
class KivUIMergeBag;

// One slot of the bag: a stored tile's icon, which takes the tap, and its info button; both hidden when
// the slot is empty.
class KivUIBagTile : public Component {
 public:
  static constexpr float kIconSize = 120;

  Ref<KivTileData> ngtd;
  Ref<Image> image;
  Ref<Node> btn_tips;
  Ref<KivUIMergeBag> parentDialog;

  KivTileData* Ngtd() const { return ngtd.Get(); }
  void SetState(KivTileData* tile, KivUIMergeBag* parent);
  void SetImage(int tileId);
  void ShowInfo(KivButtonEvent event);
  void ClickBagTileToBoard(KivButtonEvent event);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

class KivUIMergeBag : public KivDialog {
 public:
  static constexpr char kClass[] = "KivUIMergeBag";

  Ref<Node> tempTile;  // a slot, copied for each one
  Ref<Node> layout;    // the slots in order, then the buy tile
  int maxCount = 1;
  Ref<Node> addTile;  // the buy tile: "btn_buy" and its label "btn_buy/price"
  KivMergeMapData* md = nullptr;

  // The gold that slot number `slot` (from 1) costs; 0 past the end of the table.
  static int SlotPrice(int slot);

  void CreatTile(KivTileData* tile);
  void MoveBuyToBottom();
  void RefreshBag();
  void BuyNewTile(KivButtonEvent event);
  void AddNewTile();
  void ClickBagTileToBoard(KivTileData* tile);
  void OnBagOpen();
  void OnBagClose();
  void OnOpenAnimEnd() override;
  void OnCloseAnimEnd() override;

  void Describe(Fields& fields) override;

 protected:
  // Its own set-up in place of the base's steps.
  void OnCreate() override;

 private:
  void Listen(const std::string& method) const;
  KivTileData* BagTile(int index) const;
};

}  // namespace KivFramework
