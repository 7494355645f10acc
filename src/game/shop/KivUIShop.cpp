/*
 * Sells hearts for diamonds at a price that steps up with each purchase of the day, and fills a
 * row of cards in two steps. The dialog caches the player's counters in data and paints its top
 * bar from them. The heart card takes the diamonds and adds the hearts itself, then goes through
 * Instance to have the counter repainted, the day record advanced and the icons flown. That record
 * in KivLocalDB starts with a timestamp and the next purchase number, and carries the price over
 * to the next opening. KivShopItem works apart from this, paying through KivUserLogic.
 */
#include "game/shop/KivUIShop.h"

#include <cstdio>

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/lib/utility/KivToolsUtility.h"
#include "game/main/KivMain.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIShop);
REGISTER_COMPONENT(KivShopHeart);
REGISTER_COMPONENT(KivShopItem);

namespace {

constexpr float kPagePadding = 350;      // left padding of the first page, pixels
constexpr float kNextPagePadding = 150;  // and of the second
constexpr int kSmallCards = 4;           // small cards on the first page
const char* const kCardAtlas = "gameres/texture/mergetiles_atlas";

// The price as a plain decimal: 0.99, 4.99, 1.
std::string PriceText(float price) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros, so 4.99f, slightly off as a double,
  // still prints 4.99, and 1.0f prints 1.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(price));
  return text;
}

void SetLeftPadding(Node* node, float left) {
  if (node == nullptr) return;
  if (auto* layout = node->GetComponent<LayoutGroup>()) {
    Vec4 padding = layout->GetPadding();
    padding.x = left;
    layout->SetPadding(padding);
  }
}

}  // namespace

void KivUIShop::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("hcontent", hcontent);
  fields.Optional("lay_max", lay_max);
  fields.Required("lay_min", lay_min);
  fields.Optional("max_item", max_item);
  fields.Required("min_item", min_item);
  fields.Required("min_next", min_next);
  fields.Required("next_btn", next_btn);
  fields.Required("heart_item", heart_item);
  fields.List("top_bar", top_bar);
  fields.Value("max_first_end", max_first_end);
}

void KivUIShop::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(next_btn, ".", Bind([this](KivButtonEvent) { Next(); }));
}

void KivUIShop::InitData() {
  KivDialog::InitData();
  Data();
  // Slot i of top_bar shows data[i], so the nodes must be listed in the order Data fills and
  // number no more than its four entries.
  for (std::size_t i = 0; i < top_bar.size(); ++i) Refrsh(static_cast<int>(i));
  time = KivDateTools::Timestamp(0);
  KivTDLog::Event("shop_open_suc",
                  "lvl:" + data[0] + ",gold:" + data[1] + ",diamond:" + data[2] + ",rwid:" + data[3]);
}

void KivUIShop::OnShowed() {
  KivDialog::OnShowed();
  Instance = this;
  if (KivMain* main = KivMain::Instance()) main->ShowAll(false);
  Show();
}

void KivUIShop::OnClosed() {
  KivDialog::OnClosed();
  if (KivMain* main = KivMain::Instance()) main->ShowAll(true);
  // Seconds since it opened.
  time = KivDateTools::Timestamp(time);
  KivTDLog::Event("shop_close", "time:" + std::to_string(time));
}

void KivUIShop::OnDestroy() {
  // A newer dialog may have put itself in Instance already, and its pointer must survive the end
  // of this one.
  if (Instance == this) Instance = nullptr;
  KivDialog::OnDestroy();
}

void KivUIShop::Data() {
  const KivUserLogic* user = KivUserLogic::Instance();
  data = {user->GetD("heart"), user->GetD("gold"), user->GetD("diamond"), user->GetD("task")};
}

void KivUIShop::ExtraData() {
  max_first_end = 0;
  SetLeftPadding(hcontent, kPagePadding);
}

void KivUIShop::Set(Node* node, Node* parent) {
  node->SetActive(true);
  node->SetParent(parent);
  node->SetLocalScale(Vec3(1));
  Vec3 position = node->LocalPosition();
  position.z = 0;
  node->SetLocalPosition(position);
}

void KivUIShop::Refrsh(int idx) {
  Data();
  if (idx < 0 || idx >= static_cast<int>(top_bar.size()) || !top_bar[idx]) return;
  if (auto* label = top_bar[idx]->Require<Label>("text"))
    label->SetText(KivGameTools::Kmb(KivGameTools::IntParse(data[idx]), true));
}

Vec3 KivUIShop::GetPos(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(top_bar.size()) || !top_bar[idx]) return Vec3(0);
  Node* found = KivToolsUtility::Require(top_bar[idx], "icon");
  return found != nullptr ? found->WorldPosition() : top_bar[idx]->WorldPosition();
}

// Reading the number also renews the record: an empty, short or older-day one is rewritten and
// saved before the number is taken. A record from yesterday that ends in :4:2 becomes one of today
// ending in :1:0 and gives 1.
int KivUIShop::HeartRule() {
  value = KivLocalDB::JRead(KivLocalDB::BUY_HEART);
  const std::vector<std::string> fields = Split(value, ":");
  if (value.empty() || fields.size() < 2 || !KivDateTools::IsToday(KivGameTools::IntParse(fields[0])))
    ResetLocal(value);
  // Split anew, as ResetLocal may have changed value through its reference.
  return KivGameTools::IntParse(Split(value, ":")[1]);
}

void KivUIShop::ResetLocal(std::string& record) {
  // The shop rules keep further counters of the day in the same record: a new day starts them again at 0,
  // as they would, instead of cutting them off.
  const std::size_t fields = Split(record, ":").size();
  std::string fresh = std::to_string(KivDateTools::GetCurtm()) + ":1";
  for (std::size_t i = 2; i < fields; ++i) fresh += ":0";
  record = fresh;
  KivLocalDB::JSave(KivLocalDB::BUY_HEART, record);
}

void KivUIShop::SetBuyHeart(Vec3 from, std::function<void()> complete) {
  value = KivLocalDB::JRead(KivLocalDB::BUY_HEART);
  std::vector<std::string> fields = Split(value, ":");
  if (fields.size() >= 2) {
    // Only the number moves; the timestamp stays, so the record still belongs to the same day.
    fields[1] = std::to_string(KivGameTools::IntParse(fields[1]) + 1);
    // The other fields belong to the shop rules and stay as they are.
    KivLocalDB::JSave(KivLocalDB::BUY_HEART, Join(fields, ":"));
  }
  KivFly()
      .SetInit(KivTopBarIconType::Heart, GetPos(0), from, kHeartIcons)
      .SetFunc(Bind([this, complete = std::move(complete)](bool last) {
        // Calls with last false are passed over, so the counter repaint and complete wait for the
        // final one.
        if (!last) return;
        Refrsh(0);
        if (complete) complete();
      }))
      .Fly();
}

void KivUIShop::Show() {
  ExtraData();
  // The large cards: none, as max_first_end is now 0.
  first_end = 7;
  heart_item->Init(HeartRule());
  Set(heart_item->GetNode(), lay_min);
  AddSmallCards(0, std::min<int>(kSmallCards, static_cast<int>(min.size())));
  min_next->SetParent(lay_min);
  // min_next is a child by now and counted in the size, so size minus 1 is the last position,
  // after the heart card and the small cards.
  min_next->SetSiblingIndex(static_cast<int>(lay_min->Children().size()) - 1);
}

// The range is half open: 0 to 4 adds four clones, 4 to 6 adds two, and a start at or past the end
// adds none.
void KivUIShop::AddSmallCards(int from, int to) {
  for (int i = from; i < to; ++i) Set(min_item->Clone(), lay_min);
}

// The remaining cards and the new padding go in while lay_min is hidden; ShowNextPage brings it
// back after kNextDelay, so the rebuilding is not seen.
void KivUIShop::Next() {
  min_next->SetActive(false);
  lay_min->SetActive(false);
  AddSmallCards(kSmallCards, static_cast<int>(min.size()));
  SetLeftPadding(hcontent, kNextPagePadding);
  Start(ShowNextPage());
}

Routine KivUIShop::ShowNextPage() {
  co_await Seconds(kNextDelay);
  lay_min->SetActive(true);
  AddSmallCards(first_end, static_cast<int>(min.size()));
}

void KivShopHeart::Describe(Fields& fields) {
  fields.Required("btn_get", btn_get);
  fields.Required("btn_gray", btn_gray);
  fields.Required("icon", icon);
  fields.Required("num", num);
}

void KivShopHeart::Init(int value) {
  count = value;
  ResetData();
  KivUITools::SetButton<KivButton>(btn_get, ".", Bind([this](KivButtonEvent e) { Complete(e); }));
}

// The label shows the price of the next purchase, x15 for count 3. Past the sixth, the gray button
// takes over and count goes back to 6, so the label stays at x30. Nothing here brings btn_get
// back.
void KivShopHeart::ResetData() {
  if (count > kMaxCount) {
    btn_get->SetActive(false);
    btn_gray->SetActive(true);
    count = kMaxCount;
  }
  num->SetText("x" + std::to_string(count * kPrice));
}

void KivShopHeart::Complete(KivButtonEvent /*event*/) {
  // conIdx drops taps that come while a purchase is in progress. Each way out below must set it
  // back to 0, or the button would stay dead.
  if (++conIdx > 1) return;
  Log::Info("conidx:   " + std::to_string(conIdx));
  KivUserLogic* user = KivUserLogic::Instance();
  diamond = KivGameTools::IntParse(user->GetD("diamond"));
  // A balance that exactly covers the price passes: with count 3, 15 diamonds are enough and 14
  // are not.
  if (diamond - count * kPrice < 0) {
    KivDialogOpenMSG("diamond_short").OpenWarringDialog();
    conIdx = 0;
    return;
  }
  KivTDLog::Event("shop_buy_Heart", "num:" + std::to_string(count));
  user->Sub("diamond", count * kPrice);
  if (KivUIShop::Instance != nullptr) KivUIShop::Instance->Refrsh(2);
  user->AddHeart(kHearts);
  // Moves the card on to the next price; SetBuyHeart advances the stored number separately, from
  // its own read of the record.
  ++count;
  ResetData();
  if (KivUIShop::Instance != nullptr) {
    KivUIShop::Instance->SetBuyHeart(icon->WorldPosition(), Bind([this] { conIdx = 0; }));
  } else {
    // With no dialog there is no flight whose end would clear the guard.
    conIdx = 0;
  }
}

void KivShopHeart::OnDestroy() {
  if (Node* node = GetNode()) node->Destroy();
}

void KivShopItem::Describe(Fields& fields) {
  fields.Optional("icon", icon);
  fields.Optional("count", count);
  fields.Optional("price", price);
  fields.Optional("btn_pay", btn_pay);
  fields.Value("flyCount", flyCount);
}

void KivShopItem::Init(const std::string& itemName, const std::string& name, int num, float cost, int fly) {
  if (itemName.empty()) return;
  flyCount = fly;
  payName = itemName;
  if (count) count->SetText(std::to_string(num));
  if (price) price->SetText("$ " + PriceText(cost));
  // The picture name also decides which icons fly; a name with none of the three words leaves type
  // as it was, Gold by default.
  if (name.find("diamond") != std::string::npos) {
    type = KivTopBarIconType::Diamond;
  } else if (name.find("gold") != std::string::npos) {
    type = KivTopBarIconType::Gold;
  } else if (name.find("heart") != std::string::npos) {
    type = KivTopBarIconType::Heart;
  }
  if (!icon) {
    Hux::Error("KivShopItem.icon is null:  " + name);
    return;
  }
  KivResource::LoadResurce(kCardAtlas, name, KivResourceType::Atlas,
                           Bind([this](const KivLoadedAsset& asset) {
                             if (icon && asset.sprite) icon->sprite = asset.sprite;
                           }));
  if (btn_pay) btn_pay->callFunc = Bind([this](KivButtonEvent e) { Complete(e); });
}

void KivShopItem::Complete(KivButtonEvent /*event*/) {
  KivUserLogic::Instance()->Pay(payName, Bind([this](bool success) {
                                  if (!success) return;
                                  const Vec3 from = btn_pay ? btn_pay->GetNode()->WorldPosition()
                                                            : GetNode()->WorldPosition();
                                  KivFly().SetInit(type, from, flyCount, 0).Fly();
                                }));
}

}  // namespace KivFramework
