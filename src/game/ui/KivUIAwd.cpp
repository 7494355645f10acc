/*
 * Shows a list of rewards as cells, flies them to their counters and grants the list once. A new
 * request is first written to the waiting record, and its entry is removed together with the
 * grant. Close counts the flights, Landed counts them down, and the last one leads to Grant; a
 * dialog closed another way reaches the same GrantOnce through OnClosed. The list to grant is
 * fixed when the dialog shows, so it does not depend on which cells have appeared.
 */
#include "game/ui/KivUIAwd.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/shop/KivUINewShop.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAwd);

namespace {

constexpr char kLight[] = "effect_awd_light";
constexpr char kShopReason[] = "shop";

// How one reward shows and where it goes.
struct RewardLook {
  int icon = 0;          // resource id
  std::string suffix;    // after the count
  std::string flyKey;    // the counter it flies to, when it names one
  std::string grantKey;  // what the economy is given
  const KivJsonMergeTileMeta* element = nullptr;
};

// Any key other than the three fixed ones is read as an element id. An element whose type has a
// slot in the top bar is granted under that type, any other under its own key. An unknown id gets
// no icon but keeps its key, so it is still part of the grant.
RewardLook LookOf(const std::string& key) {
  if (key == "unheart") return {KivUIAwd::kUnheartIcon, "min", "unheart", "unheart"};
  if (key == "gold") return {KivUIAwd::kGoldIcon, "", "gold", "gold"};
  if (key == "diamond") return {KivUIAwd::kDiamondIcon, "", "diamond", "diamond"};
  RewardLook look{0, "", "", key};
  look.element = KivJsonMergeTile::GetDataFromId(KivGameTools::IntParse(key));
  if (look.element == nullptr) {
    Hux::Error("存在" + key + "是空的情况");
    return look;
  }
  look.icon = look.element->res_id;
  look.flyKey = look.element->type;
  if (KivUserLogic::InToBar(look.element->type) != -1) look.grantKey = look.element->type;
  return look;
}

}  // namespace

// ---- The waiting lists.

int KivAwdPending::Add(const KivAwardMap& awd, const std::string& why) {
  const std::string text = KivLocalDB::JRead(kKey);
  Json record = Json::TryParse(text).value_or(Json::Object());
  if (!record.IsObject()) record = Json::Object();
  // With "next" at 3 the list gets id 3 and 4 is stored. Ids start at 1 because a request's
  // pendingId of 0 means that nothing is waiting yet.
  const int id = std::max<std::int64_t>(1, record["next"].Or<std::int64_t>(1));
  Json rewards = Json::Object();
  for (const auto& [key, count] : awd) rewards.Set(key, count);
  Json entry = Json::Object();
  entry.Set("id", id).Set("why", why).Set("awd", std::move(rewards));
  Json& list = record.EditMember("list");
  if (!list.IsArray()) list = Json::Array();
  list.Push(std::move(entry));
  record.Set("next", id + 1);
  KivLocalDB::JSave(kKey, record.Dump());
  return id;
}

void KivAwdPending::Remove(int id) {
  std::optional<Json> record = Json::TryParse(KivLocalDB::JRead(kKey));
  if (!record || !(*record)["list"].IsArray()) return;
  auto& items = record->EditMember("list").EditItems();
  // An id that is not in the list removes nothing.
  std::erase_if(items, [id](const Json& entry) { return entry["id"].Or<std::int64_t>(0) == id; });
  KivLocalDB::JSave(kKey, record->Dump());
}

std::vector<KivAwdPending::Entry> KivAwdPending::List() {
  const std::string text = KivLocalDB::JRead(kKey);
  std::vector<Entry> entries;
  if (text.empty()) return entries;
  const std::optional<Json> record = Json::TryParse(text);
  if (!record || !record->IsObject()) {
    Hux::Error("the rewards waiting to be granted cannot be read: " + text);
    return entries;
  }
  if (!(*record)["list"].IsArray()) return entries;
  for (const Json& item : (*record)["list"].Items()) {
    Entry entry;
    entry.id = static_cast<int>(item["id"].Or<std::int64_t>(0));
    entry.why = item["why"].Or(std::string());
    if (item["awd"].IsObject()) {
      for (const auto& [key, count] : item["awd"].Members()) {
        if (count.IsInteger()) AddAward(entry.awd, key, static_cast<int>(count.As<std::int64_t>()));
      }
    }
    // An entry without a positive id is dropped, as it could not be told from a request that has
    // no entry.
    if (entry.id > 0) entries.push_back(std::move(entry));
  }
  return entries;
}

void KivDialogOpenAwd::OnRequested() {
  // A list offered again already carries its id, so it is not stored a second time.
  if (pendingId == 0 && !residlist.empty()) pendingId = KivAwdPending::Add(residlist, why);
}

// ---- The dialog.

void KivUIAwd::OfferPending() {
  for (KivAwdPending::Entry& entry : KivAwdPending::List()) {
    KivDialogOpenAwd request(entry.awd, std::move(entry.why));
    // Must be set before the request is opened, or OnRequested would add a duplicate entry.
    request.pendingId = entry.id;
    request.OpenPopDialog();
  }
}

void KivUIAwd::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("layout", layout);
  fields.Required("bgclose", bgclose);
  fields.Required("item", item);
  fields.Required("goLight", goLight);
  fields.Method("Close", [this] { Close(); });
}

// The close button takes the same way as the close area, so no way of closing skips the flights and the
// grant.
void KivUIAwd::InitEvent() {
  KivUITools::SetButton<KivButton>(bgclose, "", [this](KivButtonEvent) { Close(); });
  if (closeButton) closeButton->callFunc = [this](KivButtonEvent) { Close(); };
}

// Replaces the base step, so the dialog sound does not play.
void KivUIAwd::OnShowed() {
  param = Param<KivDialogOpenAwd>();
  gblist.clear();
  metaList.clear();
  awdlist.clear();
  if (param == nullptr || param->residlist.empty()) {
    Hux::Error("awd  resid is error");
    CloseDialog();
    return;
  }
  // What is granted is the whole list, whether or not each cell has appeared when the player closes.
  for (const auto& [key, count] : param->residlist) AddAward(awdlist, LookOf(key).grantKey, count);
  // Cells are started by position: the first waits 0 seconds, the third 0.1.
  int index = 0;
  for (const auto& [key, count] : param->residlist) Start(Cell(key, index++, count));
}

// The key is taken by value because the coroutine goes on after the loop that started it has
// ended.
Routine KivUIAwd::Cell(std::string key, int index, int count) {
  co_await Seconds(static_cast<float>(index) * kCellEvery);
  // A cell due after closing has begun must not appear: Close has already counted the flights and
  // would never send it off.
  if (closing_) co_return;
  const RewardLook look = LookOf(key);
  if (look.element != nullptr) meta = look.element;
  Node* cell = item->Clone(layout);
  cell->SetActive(true);
  cell->SetLocalScale(1);
  cell->SetLocalPosition(Vec3(0));
  if (cell->Find(kLight) == nullptr) {
    Node* light = goLight->Clone(cell);
    light->SetActive(true);
    light->SetLocalPosition(Vec3(0));
    light->SetLocalScale(1);
    light->SetSiblingIndex(0);
  }
  if (look.icon != 0) KivUITools::Imgs(look.icon, cell->Require<Image>("image"), kIconSize);
  KivGameTools::Text(cell, "num", fmt::format("x{}{}", count, look.suffix));
  // Both lists grow together, as Close looks up a cell's fly key by the same index.
  gblist.emplace_back(cell);
  metaList.push_back(look.flyKey);
}

void KivUIAwd::Close() {
  if (closing_ || IsClosed()) return;
  closing_ = true;
  if (bgclose) bgclose->SetActive(false);
  // The full count is set before any flight starts, so a landing reported at once cannot bring it
  // to 0 while other cells are still to be sent. Grant, which empties these lists, can thus run
  // inside the loop only at the last cell.
  flying_ = static_cast<int>(gblist.size());
  if (flying_ == 0) return Grant();
  const bool shop = param != nullptr && param->why == kShopReason;
  for (std::size_t at = 0; at < gblist.size(); ++at) {
    Node* cell = gblist[at].Get();
    if (cell == nullptr) {
      // A cell that no longer exists counts as landed; otherwise the count would never reach 0 and
      // the grant would wait.
      Landed();
      continue;
    }
    cell->SetParentKeepingWorld(content);
    for (const char* child : {"bk", "num"}) {
      if (Node* part = cell->Require(child)) part->SetActive(false);
    }
    const std::string& flyKey = metaList[at];
    // The top bar knows this reward's counter as "heart". Rewards without a slot there fly to the
    // bottom instead.
    const int slot = KivUserLogic::InToBar(flyKey == "unheart" ? "heart" : flyKey);
    KivFly flight;
    flight.SetFunc(Bind([this](bool) { Landed(); }));
    if (slot != -1) {
      flight.FlyStoE(cell, Vec3(0), KivFlyType::Top, static_cast<KivTopBarIconType>(slot), shop, false);
    } else {
      flight.FlyStoE(cell, Vec3(0), KivFlyType::Bottom, KivTopBarIconType::None, false, false);
    }
  }
}

void KivUIAwd::Landed() {
  if (--flying_ == 0) Grant();
}

// The grant and the removal of the waiting entry are written in the same frame, so a kill keeps both or
// neither.
void KivUIAwd::GrantOnce() {
  if (granted_ || param == nullptr) return;
  // Set before the award, so that a call arriving while the award or the shop refresh runs finds
  // it done.
  granted_ = true;
  KivUserLogic::Instance()->Award(awdlist, param->why);
  if (param->pendingId != 0) KivAwdPending::Remove(param->pendingId);
  if (param->why == kShopReason) {
    if (KivUINewShop* shop = KivUINewShop::Instance()) shop->Refrsh();
  }
}

void KivUIAwd::Grant() {
  // Comes before the lists are cleared, because the award is read from awdlist. When closing leads
  // to OnClosed, its own call stops at granted_.
  GrantOnce();
  gblist.clear();
  metaList.clear();
  awdlist.clear();
  CloseDialog();
}

// Closed some other way (the back key): granted at once, without the flights.
void KivUIAwd::OnClosed() {
  GrantOnce();
}

}  // namespace KivFramework
