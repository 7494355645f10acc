/*
 * Builds the shop's offer cards and currency rows by cloning templates, and runs what their
 * buttons do. On opening, the balances are read first, then the product list is made and shown in
 * part, with a button that brings in the rest. A clone carries its product id as its node name,
 * which keeps a repeated build from making it twice. Cards and rows buy through
 * KivShopLogic::Purchase and look the shop up again through KivUINewShop::Instance(), which may be
 * null by then. A card that leaves hands its product to Refrsh, and the list is built anew.
 */
#include "game/shop/KivUINewShop.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameCommon.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/sdks/KivSdkIns.h"
#include "game/shop/KivPackCells.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUINewShop);
REGISTER_COMPONENT(KivShopMaxEle);
REGISTER_COMPONENT(KivShopDiamondElement);

namespace {

constexpr std::array<const char*, 4> kCards = {"newbie", "homebag", "best_c_1", "best_b_1"};
constexpr const char* kHeartCell = "heart";
constexpr const char* kGoldCell = "gold";
constexpr const char* kDiamondCell = "diamond";

// A price in US dollars as a bare number: the card and the row carry no currency sign.
std::string Dollars(float price) {
  return fmt::format("{}", price);
}

// Puts a node at `index` among the siblings that stay: a card destroyed this frame is a child until the frame
// ends, and counting it would put the new card one place too early.
void SetLiveSiblingIndex(Node& node, int index) {
  const Node* parent = node.Parent();
  if (parent == nullptr) return;
  int position = 0;
  int live = 0;
  for (const Node* sibling : parent->Children()) {
    if (sibling == &node) continue;
    // A doomed sibling moves `position` on but not `live`. With the children A (doomed), B and C
    // and index 1, the loop passes A and B and stops at C with position 2, so the node lands
    // between B and C.
    if (!sibling->IsDoomed() && live++ == index) break;
    ++position;
  }
  node.SetSiblingIndex(position);
}

}  // namespace

void KivUINewShop::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("left", left);
  fields.Required("right", right);
  fields.Required("item_max", item_max);
  fields.Required("parent_max", parent_max);
  fields.Required("item_min", item_min);
  fields.Required("parent_min", parent_min);
  fields.Required("item_next", item_next);
  fields.Required("top_bar", top_bar);
  fields.Required("top_bar_par", top_bar_par);
  fields.Required("contentSizeFitter", contentSizeFitter);
  fields.Optional("parent_ele", parent_ele);
  fields.Optional("btn_frsh_ele", btn_frsh_ele);
  fields.Required("scrollRect", scrollRect);
  fields.Optional("lab_heart_tm", lab_heart_tm);
}

void KivUINewShop::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(left, "world", [this](KivButtonEvent e) { BtnWorld(e); });
  KivUITools::SetButton<KivButton>(left, "local", [this](KivButtonEvent e) { BtnLocal(e); });
  KivUITools::SetButton<KivButton>(item_next, "btn_next", [this](KivButtonEvent e) { BtnNext(e); });
  if (btn_frsh_ele)
    KivUITools::SetButton<KivButton>(btn_frsh_ele, "", [this](KivButtonEvent e) { BtnRefrshEle(e); });
  // A shop left open across midnight turns its tile offers over to the new day's, so that a tap buys what it
  // shows.
  KivEvent::On<KivEventOnTime>(this, [this] {
    KivShopLogic::Instance()->NewDay();
    if (loadEle) RefrshElement(false);  // at once: a tap in the middle of a turn would buy another offer
  });
}

void KivUINewShop::OnShowed() {
  KivDialog::OnShowed();
  *s_instance = this;
  if (KivMain* main = KivMain::Instance()) {
    const Vec3 bar = main->GetTopBar();
    // A zero vector counts as no position, and the shop's bar then stays where its layout put it.
    // Otherwise only the height is taken over.
    if (bar != Vec3(0)) {
      Vec3 position = top_bar_par->WorldPosition();
      position.y = bar.y;
      top_bar_par->SetWorldPosition(position);
    }
  }
  KivSdkIns::Runf("GetOrderList", "orederlist", [](int /*code*/, const std::string& text) {
    KivDialogOpenUIStuckOrder(text).OpenPopDialog();
  });
  // The request and the balances must both be in place before Init: ShowUI reads togold from the
  // one, and the rows copy the other.
  param = Param<KivDialogOpenNewShop>();
  Refrsh();
  Init(false);
  // Init may already have started the scroll to the right, but ShowContent waits a frame before it
  // reads this value, so the strip's resting x is still recorded in time.
  initcontentx = contentSizeFitter->LocalPosition().x;
  if (KivMain* main = KivMain::Instance()) main->ShowAll(false);
  time = KivDateTools::Timestamp();
  KivTDLog::Event("shop_open_suc",
                  "lvl:" + tddata[0] + ",gold:" + tddata[1] + ",diamond:" + tddata[2] + ",rwid:" + tddata[3]);
}

void KivUINewShop::OnClosed() {
  if (KivMain* main = KivMain::Instance()) main->ShowAll(true);
  KivTDLog::Event("shop_close", "time:" + std::to_string(KivDateTools::Timestamp() - time));
}

void KivUINewShop::OnDestroy() {
  // Another shop may have registered itself since, and its entry must survive the end of this one.
  if (s_instance->Get() == this) *s_instance = nullptr;
  KivDialog::OnDestroy();
}

void KivUINewShop::Refrsh() {
  KivUserLogic* user = KivUserLogic::Instance();
  // The order is fixed: the first three match `cells` below, and the log texts read all four by
  // index.
  tddata = {user->GetD("heart"), user->GetD("gold"), user->GetD("diamond"), user->GetD("task")};
  const std::array<const char*, 3> cells = {kHeartCell, kGoldCell, kDiamondCell};
  for (std::size_t i = 0; i < cells.size(); ++i)
    KivGameTools::Text(top_bar, std::string(cells[i]) + "/text",
                       KivGameTools::Kmb(KivGameTools::IntParse(tddata[i]), true));
  RefrushHeart();
}

void KivUINewShop::RefrushHeart() {
  const bool unlimited = KivUserLogic::Instance()->GetUnlimitedSuptm() != 0;
  KivGameTools::Sh(top_bar, std::string(kHeartCell) + "/unheart", unlimited);
  KivGameTools::Sh(top_bar, std::string(kHeartCell) + "/icon", !unlimited);
  if (unlimited && lab_heart_tm) KivGameTools::Text(lab_heart_tm, "", "");
}

void KivUINewShop::Refrsh(const std::string& product) {
  // Init adds again, at the end of the list, whatever is still on offer. When "newbie" leaves,
  // NewBie() decides: if it is false, the list goes from four cards to three and the others move
  // up.
  if (const auto found = std::ranges::find(sortlist, product); found != sortlist.end()) sortlist.erase(found);
  Init(true);
}

bool KivUINewShop::GetIconPosition(KivTopBarIconType type, Vec3& position) const {
  position = Vec3(0);
  const char* cell = type == KivTopBarIconType::Heart     ? kHeartCell
                     : type == KivTopBarIconType::Gold    ? kGoldCell
                     : type == KivTopBarIconType::Diamond ? kDiamondCell
                                                          : nullptr;
  // A type without a cell on this bar gives false and leaves the position at zero.
  const Node* icon = cell != nullptr ? KivGameTools::Require(top_bar, std::string(cell) + "/icon") : nullptr;
  if (icon == nullptr) return false;
  position = icon->WorldPosition();
  return true;
}

void KivUINewShop::Init(bool retry) {
  for (const char* card : kCards) {
    if (std::string(card) == "newbie" && !KivShopLogic::Instance()->NewBie()) continue;
    AddList(card);
  }
  // AddList skips products already listed, so a second Init keeps the order. With four cards,
  // `first` is 3 and the fourth waits for the next button.
  first = std::min(static_cast<int>(sortlist.size()), kCardsBeforeNext);
  ShowUI(retry);
}

void KivUINewShop::AddList(const std::string& product) {
  if (std::ranges::find(sortlist, product) == sortlist.end()) sortlist.push_back(product);
}

void KivUINewShop::ShowUI(bool retry) {
  // Takes the button out of the row container while rows are added; it goes back in below.
  if (retry && NextActive()) item_next->SetParent(contentSizeFitter);
  if (NextActive()) {
    for (int i = 0; i < first; ++i) AddMax(i);
    // A card counts as two of seven places, and the rows fill what is left: three cards leave one
    // row, two cards leave three. ShowNext starts from the same formula, so the two must change
    // together.
    for (int i = 0; i < 7 - 2 * first && i < static_cast<int>(SHOP_MIN.size()); ++i)
      AddMin(Split(SHOP_MIN[i], ":"));
    item_next->SetParent(parent_min);
    // An index far above the number of rows, to put the button behind them.
    item_next->SetSiblingIndex(1 << 20);
  } else {
    // The button is gone once the rest has been opened. The rows stand already, so just the cards
    // are completed.
    for (int i = 0; i < static_cast<int>(sortlist.size()); ++i) AddMax(i);
  }
  // Only an opening that asks for gold scrolls to the far end. A rebuild after a purchase must not
  // move the strip again.
  if (param == nullptr || !param->togold || retry) {
    Start(ShowContent(false));
  } else {
    AnimToRight();
  }
}

Node* KivUINewShop::Set(Node* templ, Node* parent, const std::string& name) {
  // The name is the key: a product that already has a node here is left alone, and the callers
  // take null as nothing to do.
  if (parent->Find(name) != nullptr) return nullptr;
  Node* copy = templ->Clone(parent);
  copy->SetActive(true);
  copy->name = name;
  copy->SetLocalScale(1);
  Vec3 position = copy->LocalPosition();
  position.z = 0;
  copy->SetLocalPosition(position);
  return copy;
}

void KivUINewShop::AddMax(int index) {
  if (index < 0 || index >= static_cast<int>(sortlist.size())) return;
  Node* card = Set(item_max, parent_max, sortlist[index]);
  if (card == nullptr) return;
  // Cards stand in the order of their list.
  SetLiveSiblingIndex(*card, index);
  if (KivShopMaxEle* ele = card->GetComponent<KivShopMaxEle>()) ele->Init(sortlist[index]);
}

void KivUINewShop::AddMin(const std::vector<std::string>& fields) {
  // Init of the row reads three fields without checking.
  if (fields.size() < 3) return;
  Node* row = Set(item_min, parent_min, fields[0]);
  if (row == nullptr) return;
  if (KivShopDiamondElement* ele = row->GetComponent<KivShopDiamondElement>()) ele->Init(fields, tddata);
}

void KivUINewShop::BtnWorld(KivButtonEvent /*event*/) {
  ShowOrHide(true);
}

void KivUINewShop::BtnLocal(KivButtonEvent /*event*/) {
  // The day's tile offers fill the page's grid the first time it is shown in this opening.
  if (!loadEle) RefrshElement(false);
  loadEle = true;
  ShowOrHide(false);
}

void KivUINewShop::BtnNext(KivButtonEvent /*event*/) {
  OpenNext(false);
}

void KivUINewShop::OpenNext(bool anim) {
  // Hiding the button also makes NextActive() false, which sends later ShowUI calls down the
  // branch that adds all the cards. The rows stay hidden until ShowNext has waited its delay, so
  // they appear after the new cards.
  item_next->SetActive(false);
  parent_min->SetActive(false);
  for (int i = first; i < static_cast<int>(sortlist.size()); ++i) AddMax(i);
  Start(ShowNext(anim));
}

Routine KivUINewShop::ShowNext(bool anim) {
  co_await Seconds(kRowsDelay);
  parent_min->SetActive(true);
  // Carries on after the rows ShowUI has built: with three cards that is index 1, and eleven rows
  // follow.
  for (int i = std::max(0, 7 - 2 * first); i < static_cast<int>(SHOP_MIN.size()); ++i)
    AddMin(Split(SHOP_MIN[i], ":"));
  Start(ShowContent(anim));
}

Routine KivUINewShop::ShowContent(bool anim) {
  // By the next frame, cards destroyed in this one are no longer children. The rebuild then gives
  // the sizes that the scroll below is measured from.
  co_await NextFrame();
  Layout::RebuildNow(contentSizeFitter);
  if (!anim) co_return;
  const auto* view = scrollRect->GetComponent<ScrollView>();
  if (view != nullptr && view->axis == Axis::Vertical) {
    // Upright, the strip hangs from the view's top edge and runs down: its end rises to the view's foot.
    const float height = contentSizeFitter->Size().y - scrollRect->Size().y;
    LocalMoveYTo(contentSizeFitter, scrollRect->LocalRect().Max().y + std::max(0.0f, height), kScrollSeconds);
    co_return;
  }
  // The overflow is how far the strip can travel: 3000 wide in a view of 1800 moves it 1200 to the
  // left of its resting x. A strip that fits gives zero and stays.
  const float width = contentSizeFitter->Size().x - scrollRect->Size().x;
  LocalMoveXTo(contentSizeFitter, initcontentx - std::max(0.0f, width), kScrollSeconds);
}

void KivUINewShop::AnimToRight() {
  // The strip must be the visible page before it scrolls. The paid refresh of the tile offers also
  // comes here when diamonds are short, to show the currency packs.
  ShowOrHide(true);
  if (NextActive()) {
    OpenNext(true);
  } else {
    Start(ShowContent(true));
  }
}

void KivUINewShop::ShowOrHide(bool showWorld) {
  const Node* shown = right->Require(showWorld ? "world" : "local");
  // btnstate alone is not enough: it starts as true whatever page the layout shows, so the page
  // itself is checked too.
  if (btnstate == showWorld && shown != nullptr && shown->IsActiveSelf()) return;
  btnstate = showWorld;
  KivGameTools::Sh(left, "world/show", showWorld);
  KivGameTools::Sh(left, "world/hide", !showWorld);
  KivGameTools::Sh(left, "local/show", !showWorld);
  KivGameTools::Sh(left, "local/hide", showWorld);
  KivGameTools::Sh(right, "world", showWorld);
  KivGameTools::Sh(right, "local", !showWorld);
}

// ---- Offer cards.

void KivShopMaxEle::Describe(Fields& fields) {
  fields.Required("layout", layout);
  fields.Required("btn_get", btn_get);
  fields.Optional("cd", cd);
  fields.Required("image", image);
  fields.Optional("spriteHome", spriteHome);
  fields.Optional("spriteBest", spriteBest);
}

void KivShopMaxEle::Init(const std::string& product) {
  tf = GetNode()->Require("gb");
  KivUITools::SetButton<KivButton>(btn_get, "", Bind([this](KivButtonEvent e) { Complete(e); }));
  GetNode()->name = product;
  payName = product;
  isbestchioce = product.find("best_") != std::string::npos;
  const KivSDKPrice* entry = KivSdkIns::Price(product);
  if (entry == nullptr) {
    // Without a price entry the price, title, tiles and picture stay as the template has them.
    Hux::Error(product + " 在价格表中是空的");
    return;
  }
  KivGameTools::Text(btn_get, "p", Dollars(entry->price));
  KivGameTools::Textp(tf, "title", isbestchioce ? "bestchoice" : "shop." + product);
  PayAwd(entry->awd);
  LoadImage();
}

void KivShopMaxEle::PayAwd(const KivAwardMap& contents) {
  // The map ShowPackCells returns is kept, because Complete hands it to the purchase as the
  // reward.
  awdlist = ShowPackCells(*layout, contents, kIconSize);
}

void KivShopMaxEle::LoadImage() {
  if (payName == "newbie") KivGameTools::Sh(tf, "biaoshi", true);
  // Other packs, "newbie" among them, have no picture of their own here and keep the template's.
  const Image* source = payName == "homebag" ? spriteHome.Get() : isbestchioce ? spriteBest.Get() : nullptr;
  if (source != nullptr && source->sprite) {
    image->sprite = source->sprite;
    image->SetNativeSize();
  }
}

void KivShopMaxEle::Complete(KivButtonEvent /*event*/) {
  const bool newbiePack = !isbestchioce && payName.find("newbie") != std::string::npos;
  // The mark and the reward dialog follow the purchase even when the shop has closed by then.
  KivShopLogic::Purchase(
      payName, false,
      newbiePack ? std::function<void()>([] { KivShopLogic::Instance()->SetNewbie(); }) : nullptr, awdlist,
      "shop", Bind([this, newbiePack](bool success) {
        if (!success) return KivDialogOpenMSG("pay fail").OpenWarringDialog();
        // Only this pack leaves the shop on purchase; the other cards stay in place.
        if (newbiePack) Anim();
      }));
}

void KivShopMaxEle::Anim() {
  if (!tf) return;
  LocalMoveYTo(tf, tf->LocalPosition().y + 8, kLeaveSeconds).OnComplete(Bind([this] {
    // The id is copied out so that it does not depend on the card, which is destroyed before the
    // shop uses it.
    const std::string product = payName;
    // The destroyed card is still a child while Refrsh runs. Under its old name, Set would find it
    // and refuse to build a new card for the same product.
    GetNode()->name = "destory";
    GetNode()->Destroy();
    if (KivUINewShop* shop = KivUINewShop::Instance()) shop->Refrsh(product);
  }));
}

void KivShopMaxEle::RefrshHome() {
  if (payName != "homebag") return;
  int n = KivShopLogic::Instance()->HomeBag();
  // -1 means the pack is to go: the card starts leaving and the label falls to zero. If
  // homebagcount were 3, n = 1 would read "2/3" and -1 would read "0/3".
  if (n == -1) {
    Anim();
    n = KivGameCommon::homebagcount;
  }
  KivGameTools::Text(cd, "",
                     fmt::format("{}/{}", KivGameCommon::homebagcount - n, KivGameCommon::homebagcount));
}

// ---- Currency packs.

void KivShopDiamondElement::Describe(Fields& fields) {
  fields.Required("btn_get", btn_get);
  fields.Required("icon", icon);
  fields.Required("num", num);
  fields.Required("price", price);
  fields.Required("image", image);
}

void KivShopDiamondElement::Init(const std::vector<std::string>& fields,
                                 const std::vector<std::string>& tddata) {
  KivUITools::Imgs(KivGameTools::IntParse(fields[1]), image, kIconSize);
  // "gold_30:5254:2" gives the product gold_30, picture 5254 and two flying icons. Type and state
  // start out as diamond, so only gold has to change them.
  payName = fields[0];
  if (payName.find("diamond") == std::string::npos) {
    type = KivTopBarIconType::Gold;
    state = "gold";
  }
  KivGameTools::Sh(icon, state, true);
  const KivSDKPrice* entry = KivSdkIns::Price(payName);
  if (entry != nullptr) {
    if (!entry->awd.empty()) KivGameTools::Text(num, "", "x" + std::to_string(entry->awd.front().second));
    KivGameTools::Text(price, "", Dollars(entry->price));
  }
  // A copy, so the row logs the balances from when it was built, not those at the tap.
  data = tddata;
  flyCount = KivGameTools::IntParse(fields[2]);
  KivUITools::SetButton<KivButton>(btn_get, "", Bind([this](KivButtonEvent e) { Complete(e); }));
}

void KivShopDiamondElement::Complete(KivButtonEvent /*event*/) {
  const std::string text =
      data.size() >= 4 ? "lvl:" + data[0] + ",gold:" + data[1] + ",diamond:" + data[2] + ",rwid:" + data[3]
                       : "";
  KivTDLog::Event("shop_Pay_" + payName, text);
  // The currency is credited by the purchase itself, and its success is told even when the shop has closed
  // by then; only the flight is this row's.
  const std::string done = "shop_Pay_" + payName + "_suc";
  KivShopLogic::Purchase(
      payName, true, [done, text] { KivTDLog::Event(done, text); }, {}, "", Bind([this](bool success) {
        if (!success) return;
        Vec3 target(0);
        if (KivUINewShop* shop = KivUINewShop::Instance()) shop->GetIconPosition(type, target);
        KivFly()
            .SetInit(type, target, icon->WorldPosition(), std::min(flyCount, KivFly::kMaxIcons))
            .SetFunc([](bool last) {
              // The callback runs for the icons one by one, and the bar's numbers wait for the
              // last to land. The shop is looked up afresh, as it may have closed during the
              // flight.
              if (!last) return;
              if (KivUINewShop* shop = KivUINewShop::Instance()) shop->Refrsh();
            })
            .Fly();
      }));
}

}  // namespace KivFramework
