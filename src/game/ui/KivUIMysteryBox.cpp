/*
 * Drives one box from tap to final panel by alternating between player taps and events from the
 * animation clips. ShowEnd unlocks OpenBox, which grants the prizes and starts the opening clip;
 * that clip's events change the picture and, through OpenToCloseEnd, draw the first card. Later
 * draws come from taps, with InitNewCardInfo filling the large card when the clip asks for it.
 * Running out of cards and skipping both lead to CardsShowEnd, which lays out the small cards that
 * OnClosed later uses as starting points for the flights. awardIdx is the index of the next card
 * to draw, so the card on show is at awardIdx - 1.
 */
#include "game/ui/KivUIMysteryBox.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMysteryBox);
REGISTER_COMPONENT(KivUIMysteryBoxAtFun);

void KivUIMysteryBox::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("infoN", infoN);
  fields.Required("rewardN", rewardN);
  fields.Required("boxN", boxN);
  fields.Value("spOpenBoxList", spOpenBoxList);
  fields.Required("cardN", cardN);
  fields.Required("itemCardN", itemCardN);
  fields.Required("layN", layN);
  fields.Required("jumpN", jumpN);
  fields.Required("btn_drawCrad", btn_drawCrad);
  fields.Required("icon", icon);
  fields.Required("boxAnimator", boxAnimator);
}

void KivUIMysteryBoxAtFun::Describe(Fields& fields) {
  fields.Required("mysteryBox", mysteryBox);
  // Wraps a dialog method as a clip event. The dialog is looked up when the event fires, not when
  // it is registered, so an event that finds no dialog does nothing.
  const auto pass = [this](void (KivUIMysteryBox::*event)()) {
    return [this, event] {
      if (KivUIMysteryBox* box = mysteryBox.Get()) (box->*event)();
    };
  };
  fields.Method("showStart", pass(&KivUIMysteryBox::ShowStart));
  fields.Method("showEnd", pass(&KivUIMysteryBox::ShowEnd));
  fields.Method("changeOpenBoxImg", pass(&KivUIMysteryBox::ChangeOpenBoxImg));
  fields.Method("openToCloseEnd", pass(&KivUIMysteryBox::OpenToCloseEnd));
  fields.Method("initNewCardInfo", pass(&KivUIMysteryBox::InitNewCardInfo));
}

void KivUIMysteryBox::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(boxN, "icon", [this](KivButtonEvent) { OpenBox(); });
  KivUITools::SetButton<KivButton>(jumpN, "", [this](KivButtonEvent) { CardsToShowEnd(); });
  KivUITools::SetButton<KivButton>(btn_drawCrad, "", [this](KivButtonEvent) { ToBeginDrawCard(); });
}

void KivUIMysteryBox::ShowClose(bool show) {
  if (KivButton* button = closeButton.Get()) button->SetActive(show);
}

void KivUIMysteryBox::OnShowed() {
  param = Param<KivDialogOpenMysteryBox>();
  if (param == nullptr) return;
  openBoxFunc = param->openBoxFunc;
  // The box can be left unopened: the close button stays until OpenBox has prizes to show, and
  // nothing has been granted before that.
  ShowClose(true);
  for (Node* node : {jumpN.Get(), btn_drawCrad.Get(), infoN.Get(), rewardN.Get()}) node->SetActive(false);
  awardIdx = 0;
  isOpenBox = false;
  isAllCardsShow = false;
  openIdIdx = param->tileId;
  if (Node* hint = boxN->Require("hint")) hint->SetActive(true);
  if (Node* num = boxN->Require("num")) num->SetActive(false);
  if (const KivJsonMergeTileMeta* box = KivJsonMergeTile::GetDataFromId(openIdIdx))
    KivUITools::Imgs(box->res_id, icon.Get(), kBoxSize);
}

void KivUIMysteryBox::OpenBox() {
  // Taps are ignored until the entrance clip has reported ShowEnd, and isOpenBox keeps a second
  // tap from drawing and granting a second set of prizes.
  if (!isShowEnd || isOpenBox) return;
  isOpenBox = true;
  boxAnimator->SetTrigger("toOpen");
  if (Node* hint = boxN->Require("hint")) hint->SetActive(false);
  allAwd = KivActMysteryBoxLogic::Instance()->GetAwd(openIdIdx);
  // With no prizes the box is not consumed, because openBoxFunc has not run yet. The opening clip
  // is already triggered, and OpenToCloseEnd then merely shows the close button.
  if (allAwd.empty()) return;
  // Small cards left in the layout are hidden here, so OnClosed can tell by their active state
  // whether the final panel was reached.
  for (Node* child : layN->Children()) child->SetActive(false);
  ShowClose(false);
  // The box leaves the board and its prizes arrive in the same frame, so a kill keeps both or neither.
  if (openBoxFunc) openBoxFunc();
  // Each card is granted on its own, under a source text made of the box id and the card's index:
  // the second card of box 4 gives "mysteryBox_4_1".
  for (std::size_t i = 0; i < allAwd.size(); ++i) {
    const KivAwardMap award(allAwd[i].begin(), allAwd[i].end());
    KivUserLogic::Instance()->Award(award, fmt::format("mysteryBox_{}_{}", openIdIdx, i));
  }
  // awardIdx is still 0 here, so the counter starts at the full number of cards.
  InitCareNum();
}

void KivUIMysteryBox::ChangeOpenBoxImg() {
  // Box 3 gives tier 0, box 4 gives tier 1 and box 7 gives tier 2. A tier without a picture in the
  // list leaves the current picture in place.
  const int tier = Tier(openIdIdx);
  if (tier < static_cast<int>(spOpenBoxList.size()) && spOpenBoxList[tier]) {
    icon->sprite = spOpenBoxList[tier];
  }
  if (Node* light = boxN->Require("light")) {
    const std::vector<Node*>& rays = light->Children();
    // The children of "light" are matched to tiers by position, so their order in the template
    // matters.
    for (std::size_t i = 0; i < rays.size(); ++i) rays[i]->SetActive(static_cast<int>(i) == tier);
    light->SetActive(true);
  }
}

void KivUIMysteryBox::OpenToCloseEnd() {
  if (allAwd.empty()) return ShowClose(true);
  jumpN->SetActive(true);
  btn_drawCrad->SetActive(true);
  infoN->SetActive(true);
  // The large card's parts stay hidden until InitNewCardInfo has filled them, so the template's
  // placeholder content is not seen.
  if (Node* card = infoN->Require("card")) card->SetActive(false);
  if (Node* info = infoN->Require("info")) info->SetActive(false);
  cardN->SetActive(true);
  // The first card comes without a tap; the draw button serves the ones after it.
  BeginDrawCard();
}

void KivUIMysteryBox::BeginDrawCard() {
  if (isAllCardsShow) return;
  // With three cards, calls at awardIdx 0, 1 and 2 each draw one, and the fourth call opens the
  // final panel.
  if (awardIdx >= static_cast<int>(allAwd.size())) return CardsShowEnd();
  boxAnimator->ResetTrigger("drawCard");
  boxAnimator->SetTrigger("drawCard");
  KivEventSound{kCardSound};
  InitCardInfo(cardN.Get(), allAwd[awardIdx], false);
  // Advanced before the counter is refreshed, so that it counts the cards still in the box: after
  // the first of three it reads 2.
  ++awardIdx;
  InitCareNum();
}

void KivUIMysteryBox::InitNewCardInfo() {
  // The clip event may arrive before the first draw, where awardIdx - 1 would be negative, or
  // after a skip, when the large card is already hidden. Both are ignored.
  if (awardIdx <= 0 || isAllCardsShow) return;
  if (Node* card = infoN->Require("card")) card->SetActive(true);
  if (Node* info = infoN->Require("info")) info->SetActive(true);
  InitCardInfo(infoN.Get(), allAwd[awardIdx - 1], true);
}

void KivUIMysteryBox::CardsToShowEnd() {
  // A skip can leave cards undrawn, and InitCareNum puts the light out only when none are left, so
  // it is done here.
  if (Node* light = boxN->Require("light")) light->SetActive(false);
  CardsShowEnd();
}

void KivUIMysteryBox::CardsShowEnd() {
  // Both the skip button and the last draw come here; the flag lets the panel be built and
  // "drawEnd" be triggered once.
  if (isAllCardsShow) return;
  isAllCardsShow = true;
  for (Node* node : {jumpN.Get(), btn_drawCrad.Get(), cardN.Get(), infoN.Get()}) node->SetActive(false);
  rewardN->SetActive(true);
  InitAllCards();
  boxAnimator->SetTrigger("drawEnd");
}

void KivUIMysteryBox::InitAllCards() {
  for (std::size_t i = 0; i < allAwd.size(); ++i) {
    const std::string name = "item" + std::to_string(i);
    // Cells are found by name and cloned from the template only when missing, so cells already in
    // the layout are reused. OnClosed finds them by the same names.
    Node* node = layN->Find(name);
    if (node == nullptr) {
      node = itemCardN->Clone(layN.Get());
      node->name = name;
      node->SetLocalScale(1);
      node->SetLocalPosition(Vec3(0));
    }
    node->SetActive(true);
    InitCardInfo(node, allAwd[i], false);
  }
  // The close button was hidden in OpenBox and returns only now, once the whole prize list is on
  // view.
  ShowClose(true);
}

void KivUIMysteryBox::InitCardInfo(Node* node, const KivMysteryCard& card, bool nameLine) {
  for (const auto& [key, count] : card) {
    const int id = KivGameTools::IntParse(key);
    const KivJsonMergeTileMeta* tile = KivJsonMergeTile::GetDataFromId(id);
    if (tile == nullptr) {
      Hux::Error("blind box prize without a tile: " + key);
      continue;
    }
    // On the large card the icon and count sit under "card" and the name under "info"; on the
    // other cards they are direct children of the node.
    Node* holder = nameLine ? node->Require("card") : node;
    if (holder == nullptr) continue;
    const float size =
        node == itemCardN.Get() || node->Parent() == layN.Get() ? kSmallIconSize : kCardIconSize;
    KivUITools::Imgs(tile->res_id, holder->Require<Image>("icon"), size);
    // A single item shows no count: 1 gives an empty label, 3 gives "x3".
    if (Node* number = holder->Require("num"))
      KivGameTools::Text(number, "", count > 1 ? "x" + std::to_string(count) : "");
    if (nameLine) KivGameTools::Text(node, "info/label", KivGameTools::GetTileName(id, true));
  }
}

void KivUIMysteryBox::InitCareNum() {
  const int left = static_cast<int>(allAwd.size()) - awardIdx;
  if (Node* num = boxN->Require("num")) num->SetActive(true);
  KivGameTools::Text(boxN.Get(), "num/label", std::to_string(std::max(left, 0)));
  // The light goes out as soon as the last card is drawn, while that card is still on show.
  if (left <= 0) {
    if (Node* light = boxN->Require("light")) light->SetActive(false);
  }
}

void KivUIMysteryBox::OnClosed() {
  ShowClose(false);
  for (std::size_t i = 0; i < allAwd.size(); ++i) {
    Node* node = layN->Find("item" + std::to_string(i));
    // Cells exist and are active only if the final panel was shown, so closing an unopened box
    // launches no icons.
    if (node == nullptr || !node->IsActiveSelf()) continue;
    for (const auto& [key, count] : allAwd[i]) {
      // A prize that is a tile went to the board's queue, so its icon flies there; a currency to its counter.
      const int slot = KivUserLogic::InToBar(key);
      Node* iconNode = node->Require("icon");
      if (iconNode == nullptr) continue;
      // Decoration only: the prizes were granted when the box opened.
      KivFly flight;
      // A slot of -1 means the prize has no counter in the top bar.
      if (slot != -1) {
        flight.FlyStoE(iconNode, Vec3(0), KivFlyType::Top, static_cast<KivTopBarIconType>(slot), false, true);
      } else {
        flight.FlyStoE(iconNode, Vec3(0), KivFlyType::Bottom, KivTopBarIconType::None, false, true);
      }
    }
  }
}

}  // namespace KivFramework
