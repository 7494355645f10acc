#include "game/shop/KivUIStuckOrder.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/sdks/KivSdkIns.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIStuckOrder);

namespace {

// The tip when the store does not deliver: in the game's language, which the store's own message need not be.
constexpr char kNotDelivered[] = "budan.failed";

std::string Trimmed(std::string list) {
  if (!list.empty() && list.back() == ',') list.pop_back();
  return list;
}

}  // namespace

KivAwardMap KivUIStuckOrder::Sum(const std::string& list) {
  KivAwardMap sum;
  const std::vector<std::string> fields = Split(Trimmed(list), ",");
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const KivSDKPrice* entry = KivSdkIns::Price(fields[i]);
    if (entry != nullptr && !entry->awd.empty()) {
      for (const auto& [key, count] : entry->awd) AddAward(sum, key, count);
      continue;
    }
    const std::vector<std::string> record = Split(KivLocalDB::JRead(kPayRecord + fields[i]), ":");
    for (std::size_t k = 0; k + 1 < record.size(); k += 2)
      AddAward(sum, record[k], KivGameTools::IntParse(record[k + 1]));
  }
  return sum;
}

bool KivUIStuckOrder::Repaired(const std::string& message) {
  const std::optional<int> code = ParseInt(Split(message, ",").front());
  return code.has_value() && *code == 0;
}

void KivUIStuckOrder::OnShowed() {
  // No opening sound: it comes up by itself, over whatever the player is doing.
  param = Param<KivDialogOpenUIStuckOrder>();
  if (param == nullptr) return;
  ret = Trimmed(param->ret);
  Show();
}

void KivUIStuckOrder::Show() {
  id = Split(ret, ",");
  awdlist.clear();
  InitItem(Sum(ret));
}

void KivUIStuckOrder::InitItem(const KivAwardMap& items) {
  for (const auto& [key, count] : items) AddAward(awdlist, key, count);
}

void KivUIStuckOrder::OnClosed() {
  GetAwd();
}

void KivUIStuckOrder::GetAwd() {
  // The answer may come after this dialog is gone; what it grants must not depend on it.
  KivSdkIns::Runf("RepairOrder", "repairOrder",
                  [sum = awdlist, products = id](int /*code*/, const std::string& message) {
                    Hux::Log("repairOrder: " + message);
                    if (!Repaired(message)) return KivDialogOpenMSG(kNotDelivered).OpenWarringDialog();
                    for (std::size_t i = 1; i < products.size(); ++i)
                      KivShopLogic::Instance()->MarkDelivered(products[i]);
                    KivAwardMap list;
                    for (const auto& [key, count] : sum) {
                      if (key != "0") AddAward(list, key, count);
                    }
                    KivDialogOpenAwd(list, "order").OpenPopDialog();
                  });
}

}  // namespace KivFramework
