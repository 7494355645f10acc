// The blind-box dialog "dialog_mysteryBox": a tap on the box consumes it and grants all its prize cards at
// once; the cards are then shown one per tap, or all at once with the skip button, and closing flies their
// icons to the counters. The template's clips report their moments through KivUIMysteryBoxAtFun.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/act/KivActMysteryBoxLogic.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUIMysteryBox : public KivDialog {
 public:
  static constexpr int kCardSound = 90194;
  static constexpr int kBoxSize = 360;  // the longer side of the box picture, design pixels
  static constexpr int kCardIconSize = 200;
  static constexpr int kSmallIconSize = 120;

  Ref<Node> infoN;    // the large card while drawing: "card" (with "icon") and "info" (with "label")
  Ref<Node> rewardN;  // the final panel
  Ref<Node> boxN;     // "icon" (the button), "num/label", "light" (one child a tier)
  std::vector<SpritePtr> spOpenBoxList;
  Ref<Node> cardN;      // the drawn card, with "icon"
  Ref<Node> itemCardN;  // the small card's template
  Ref<Node> layN;       // the small cards, "item" + index
  Ref<Node> jumpN;
  Ref<Node> btn_drawCrad;
  Ref<Image> icon;  // the box picture
  Ref<Animator> boxAnimator;

  bool isShowEnd = false;
  const KivDialogOpenMysteryBox* param = nullptr;
  KivDialogCallback openBoxFunc;
  bool isOpenBox = false;
  bool isAllCardsShow = false;
  int openIdIdx = 0;
  int awardIdx = 0;
  std::vector<KivMysteryCard> allAwd;

  // The tier of a box's opened picture: 0 up to id 3, 1 up to 6, then 2.
  static int Tier(int boxId) { return boxId - 1 > 5 ? 2 : (boxId - 1 > 2 ? 1 : 0); }

  void OpenBox();
  void BeginDrawCard();
  void ToBeginDrawCard() { BeginDrawCard(); }
  void CardsToShowEnd();
  void CardsShowEnd();

  // The clips' events.
  void ShowStart() { isShowEnd = false; }
  void ShowEnd() { isShowEnd = true; }
  void ChangeOpenBoxImg();
  void OpenToCloseEnd();
  void InitNewCardInfo();

  void InitEvent() override;
  void OnShowed() override;
  void OnClosed() override;
  void Describe(Fields& fields) override;

 private:
  void InitAllCards();
  void InitCardInfo(Node* node, const KivMysteryCard& card, bool nameLine);
  void InitCareNum();
  void ShowClose(bool show);
};

// Stands beside the box's animator and passes the clips' events on to the dialog.
class KivUIMysteryBoxAtFun : public Component {
 public:
  Ref<KivUIMysteryBox> mysteryBox;

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
