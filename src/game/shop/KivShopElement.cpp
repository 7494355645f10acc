/*
 * Runs one offer cell from its record entry to the sale. Init parses the entry, fixes a price if
 * none is stored and leaves slot, price and remaining count in fields that Complete then works
 * from. The bought count and the price live in KivShopLogic's record, which both methods write
 * through slot + 1.
 */
#include "game/shop/KivShopElement.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/shop/KivShopLogic.h"
#include "game/shop/KivUINewShop.h"

namespace KivFramework {

REGISTER_COMPONENT(KivShopElement);

void KivShopElement::Describe(Fields& fields) {
  fields.Required("icon", icon);
}

void KivShopElement::Init(const KivJsonMergeTileMeta* /*meta*/, const std::string& entry, int slot) {
  list = Split(entry, "_");
  // Guarantees that list[1] and list[2] exist: an entry "12" reads as element 12, none bought, no
  // price yet.
  list.resize(3, "0");
  idx = slot;
  state = slot < kGoldSlots ? "gold" : "diamond";
  KivGameTools::Sh(GetNode(), "bk/btn_get/gold", state == "gold");
  KivGameTools::Sh(GetNode(), "bk/btn_get/diamond", state == "diamond");
  const int id = KivGameTools::IntParse(list[0]);
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(id);
  // Clearing id_ makes Ready false, so Complete ignores taps even if an earlier Init bound the
  // button.
  if (row == nullptr) {
    id_ = 0;
    return Hux::Error("KivShopElement Inti id is null : " + list[0]);
  }
  id_ = id;
  awdlist = {{list[0], 1}};
  KivGameTools::ShowMergeList(GetNode()->Require("bk"), list[0], 1);
  type = row->type;
  const int old = state == "gold" ? row->priceGold : row->priceDia;
  prob = KivGameTools::IntParse(list[2]);
  // A price of 0 means none was drawn yet. The drawn one is stored at once, so showing the cell
  // again does not draw another; the index is slot + 1 because field 0 of the record is the day
  // stamp.
  if (prob == 0) {
    prob = KivShopLogic::DiscountPrice(old, KivShopLogic::GetProb());
    KivShopLogic::Instance()->BuyElementPrice(slot + 1, prob);
    list[2] = std::to_string(prob);
  }
  KivUITools::Imgs(row->res_id, icon.Get(), kIconSize);
  count = KivShopLogic::kElementMaxBuy - KivGameTools::IntParse(list[1]);
  // Init may run again on the same cell, and the button must not be bound a second time.
  if (!bound_) {
    KivUITools::SetButton<KivButton>(GetNode(), "bk/btn_get", [this](KivButtonEvent e) { Complete(e); });
    bound_ = true;
  }
  KivGameTools::Text(GetNode(), "bk/btn_get/p", std::to_string(prob));
  KivGameTools::Text(GetNode(), "bk/btn_get/old", std::to_string(old));
  Refrsh();
}

void KivShopElement::Refrsh() {
  if (count <= 0) count = 0;
  KivGameTools::Sh(GetNode(), "bk/btn_gray", count <= 0);
  KivGameTools::Sh(GetNode(), "bk/btn_get", count > 0);
  KivGameTools::Textp(GetNode(), "bk/num", "remain", {std::to_string(count)});
}

void KivShopElement::Complete(KivButtonEvent /*event*/) {
  if (!Ready() || count <= 0 || cdIdx > 1) return;
  ++cdIdx;
  KivUserLogic* user = KivUserLogic::Instance();
  if (KivGameTools::IntParse(user->GetD(state)) - prob < 0) {
    cdIdx = 0;
    if (KivUINewShop* shop = KivUINewShop::Instance()) shop->AnimToRight();
    return;
  }
  // A refused charge ends here, before anything is counted or granted.
  if (!user->Sub(state, prob)) {
    cdIdx = 0;
    return;
  }
  // The remaining count comes from the stored record: with 2 bought, BuyElement answers 3 and 2
  // are left.
  count = KivShopLogic::kElementMaxBuy - KivShopLogic::Instance()->BuyElement(idx + 1);
  // Paid and granted in the same frame, so that a game killed during the flight keeps both or neither.
  user->Award({{std::to_string(id_), 1}}, kReason);
  Refrsh();
  cdIdx = 0;
  if (KivUINewShop* shop = KivUINewShop::Instance()) shop->Refrsh();
  const int bar = KivUserLogic::InToBar(type);
  KivFly flight;
  flight.SetFunc(Bind([](bool) {
    if (KivUINewShop* shop = KivUINewShop::Instance()) shop->Refrsh();
  }));
  // A type without a counter in the top bar gives -1, and its icon flies to the bottom instead.
  if (bar != -1) {
    flight.FlyStoE(icon->GetNode(), Vec3(0), KivFlyType::Top, static_cast<KivTopBarIconType>(bar), true,
                   true);
  } else {
    flight.FlyStoE(icon->GetNode(), Vec3(0), KivFlyType::Bottom, KivTopBarIconType::None, false, true);
  }
}

}  // namespace KivFramework
