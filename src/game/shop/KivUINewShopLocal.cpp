// The main shop's "local" page: the day's six tile offers and their paid refresh.
#include "engine/anim/Tweens.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/shop/KivShopElement.h"
#include "game/shop/KivShopLogic.h"
#include "game/shop/KivShopParam.h"
#include "game/shop/KivUINewShop.h"

namespace KivFramework {

namespace {

constexpr float kSlotDelay = 0.1f;  // seconds between two slots turning over
constexpr float kTurnSeconds = 0.2f;
constexpr float kLift = 30;  // design pixels

std::string SlotName(int slot) {
  return fmt::format("item{0}", slot);
}

}  // namespace

void KivUINewShop::RefrshElement(bool anim) {
  KivShopLogic* logic = KivShopLogic::Instance();
  const std::vector<std::string> fields = logic->Element();
  // The offers start at index 1 of the list, so slot 0 takes fields[1]. A short list leaves the
  // remaining slots as they were.
  for (int slot = 0; slot < KivShopLogic::kElementOffers && slot + 1 < static_cast<int>(fields.size());
       ++slot) {
    if (!parent_ele) break;
    if (anim) {
      Start(AnimForEle(slot, fields[slot + 1]));
    } else if (KivShopElement* offer = parent_ele->Find<KivShopElement>(SlotName(slot))) {
      offer->Init(nullptr, fields[slot + 1], slot);
    }
  }
  elebuycount = logic->ElementRefreshCount();
  // The button still works at a count of 20 and greys at 21. BtnRefrshEle makes the same
  // comparison, and the two must agree.
  const bool spent = elebuycount > KivShopParam::eleRefrshCount;
  KivGameTools::Sh(right, "local/btn_gray", spent);
  if (btn_frsh_ele) btn_frsh_ele->SetActive(!spent);
  eleExp = KivShopLogic::RefreshPrice(elebuycount);
  if (btn_frsh_ele) KivGameTools::Text(btn_frsh_ele, "p", "x" + std::to_string(eleExp));
  KivGameTools::Text(right, "local/btn_gray/p", "x" + std::to_string(eleExp));
}

void KivUINewShop::BtnRefrshEle(KivButtonEvent /*event*/) {
  if (elebuycount > KivShopParam::eleRefrshCount || cdidx >= 2) return;
  ++cdidx;
  KivUserLogic* user = KivUserLogic::Instance();
  // The balance is checked before anything is taken. If it is short or Sub fails, the guard is
  // released and the player is led to the currency packs.
  if (KivGameTools::IntParse(user->GetD("diamond")) < eleExp || !user->Sub("diamond", eleExp)) {
    cdidx = 0;
    return AnimToRight();
  }
  // Shows the reduced balance at once; the tiles turn only when the new offers have arrived.
  Refrsh();
  KivShopLogic::Instance()->RefrshElement(elebuycount, Bind([this] {
                                            RefrshElement(true);
                                            cdidx = 0;
                                          }));
}

// Turns one slot over to its new offer. `entry` is taken by value because the routine outlives the
// list in RefrshElement. Slot 5 starts after 0.5 seconds, and a turn lasts 0.8: up 0.2, hold 0.2,
// down 0.2, grow 0.2.
Routine KivUINewShop::AnimForEle(int slot, std::string entry) {
  co_await Seconds(slot * kSlotDelay);
  Node* item = parent_ele ? parent_ele->Require(SlotName(slot)) : nullptr;
  Node* bk = item != nullptr ? item->Require("bk") : nullptr;
  Node* img = bk != nullptr ? bk->Require("img") : nullptr;
  if (bk == nullptr || img == nullptr) co_return;
  const float y = bk->LocalPosition().y;
  LocalMoveYTo(bk, y + kLift, kTurnSeconds);
  ScaleTo(img, 0.0f, kTurnSeconds);
  co_await Seconds(2 * kTurnSeconds);
  Ref<Node> image = img;
  LocalMoveYTo(bk, y, kTurnSeconds).OnComplete(Bind([item, image, entry, slot] {
    // The offer changes while the picture is scaled to zero, so the swap is not seen.
    if (KivShopElement* offer = item->GetComponent<KivShopElement>()) offer->Init(nullptr, entry, slot);
    if (image) ScaleTo(image.Get(), 1.0f, kTurnSeconds);
  }));
}

}  // namespace KivFramework
