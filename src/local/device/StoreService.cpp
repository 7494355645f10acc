/*
 * Plays the store: each call is answered later through the outbox, while purchases stay listed in
 * the key-value store until their answer is delivered. What the list held at the first call of a
 * run is what can be repaired.
 */
#include "local/device/StoreService.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/os/Store.h"

namespace local {
namespace {

using engine::Store;
using Products = std::vector<std::string>;

constexpr const char* kUndeliveredKey = "device.undelivered";  // product ids, each followed by ","
constexpr const char* kOrderCountKey = "device.orders";

std::string ListOf(const Products& products) {
  std::string list;
  for (const std::string& product : products) list += product + ",";
  return list;
}

// The comma after the last id adds no empty product: "a,b," gives a and b, and an empty list gives
// none.
Products Undelivered() {
  Products products;
  std::istringstream list(Store::GetString(kUndeliveredKey));
  for (std::string product; std::getline(list, product, ',');) products.push_back(product);
  return products;
}

void Forget(const Products& delivered) {
  Products products = Undelivered();
  // Removes one entry per delivered id, so of "a,a," one purchase of a remains.
  for (const std::string& product : delivered) {
    if (const auto found = std::ranges::find(products, product); found != products.end())
      products.erase(found);
  }
  Store::SetString(kUndeliveredKey, ListOf(products));
}

}  // namespace

StoreService::StoreService(std::shared_ptr<Outbox> outbox) : outbox_(std::move(outbox)) {}

std::string StoreService::Call(std::string_view method, std::string_view argument) {
  // Read before the call is handled, so that a purchase made in this run does not count as stuck.
  if (!stuck_) stuck_ = Undelivered();
  if (method == "login") {
    Answer("login", "0,Beachcomber,store-account-1");
  } else if (method == "pay") {
    Pay(std::string(argument));
  } else if (method == "stuckOrder") {
    ListStuck();
  } else if (method == "repairOrder") {
    Repair();
  } else if (method == "share") {
    Answer("share", "0");
  } else {
    throw std::runtime_error("JGooglePlay has no method " + std::string(method));
  }
  return "";
}

void StoreService::Pay(const std::string& product) {
  // A comma in the id would split it in two when the list is read back.
  if (product.empty() || product.find(',') != std::string::npos) return Answer("pay", "1,No such product");
  const std::string order = std::to_string(Store::GetInt(kOrderCountKey) + 1LL);
  Store::SetString(kOrderCountKey, order);
  // Saved before the answer is queued, so a purchase cut off in between is found again by the next
  // run.
  Store::SetString(kUndeliveredKey, ListOf(Undelivered()) + product + ",");
  Answer("pay", "0,LOCAL-" + order, [product] { Forget({product}); });
}

void StoreService::ListStuck() {
  Answer("stuckOrder", (stuck_->empty() ? "1," : "0,") + ListOf(*stuck_));
}

void StoreService::Repair() {
  if (stuck_->empty()) return Answer("repairOrder", "1,Nothing to restore");
  // The list is emptied at once, so a second repair finds nothing, but the stored purchases go
  // only on delivery.
  Answer("repairOrder", "0,ok", [repaired = std::exchange(*stuck_, {})] { Forget(repaired); });
}

void StoreService::Answer(const std::string& method, const std::string& text,
                          std::function<void()> delivered) {
  // The method gets "ed" added: a first purchase ends in "Appret,payed,0,LOCAL-1".
  outbox_->Post("KivFramework.sdks.KivSdk_gp,Appret," + method + "ed," + text, std::move(delivered));
}

}  // namespace local
