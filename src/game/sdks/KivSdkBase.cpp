/*
 * Holds the built-in products and turns them into the price map of an adapter. A Price call on an
 * empty map parses the table through AddNewPrice; after that, lookups read the map alone.
 */
#include "game/sdks/KivSdkBase.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"

namespace KivFramework {

namespace {

// Plain constant data; a row without a discount gets 100, and the last row sets 90.
struct Product {
  const char* id;
  // Pairs of key and count: "10405:150,10205:100,1:1" holds three awards.
  const char* contents;
  float price;
  int discount = 100;
};

constexpr Product kCatalogue[] = {
    {"diamond_12", "diamond:100", 1.99f},
    {"diamond_30", "diamond:280", 4.99f},
    {"diamond_60", "diamond:600", 9.99f},
    {"diamond_128", "diamond:1300", 19.99f},
    {"diamond_324", "diamond:3500", 49.99f},
    {"diamond_648", "diamond:7500", 99.99f},
    {"gold_12", "gold:1500", 1.99f},
    {"gold_30", "gold:4500", 4.99f},
    {"gold_60", "gold:9500", 9.99f},
    {"gold_128", "gold:21000", 19.99f},
    {"gold_324", "gold:58000", 49.99f},
    {"gold_648", "gold:130000", 99.99f},
    {"piggy", "11001:1", 0.99f},
    {"newbie", "10405:200,10205:200,3001:3,2001:5", 1.99f},
    {"homebag", "10405:150,10205:100,1:1", 2.99f},
    {"best_d_1", "", 3.99f},
    {"best_d_2", "", 7.99f},
    {"best_c_1", "10405:400,10503:1,4:1", 6.99f},
    {"best_c_2", "", 13.99f},
    {"best_b_1", "10405:600,10205:100,7:1", 9.99f},
    {"best_b_2", "", 19.99f},
    {"best_a_1", "", 39.99f},
    {"best_a_2", "", 49.99f},
    {"surprise", "10405:200,4:1,unheart:30,1203:1", 2.99f, 90},
};

}  // namespace

const KivSDKPrice* KivSdkBase::Price(const std::string& itemName) {
  if (prices_.empty()) {
    for (const Product& product : kCatalogue)
      AddNewPrice(product.id, product.price, product.contents, product.discount);
  }
  // The pointer stays good while other products are added, since a map does not move its entries;
  // adding the same id again changes the entry it points to.
  if (prices_.contains(itemName)) return &prices_.at(itemName);
  Hux::Error("SDK_GP.PRICE is error: " + itemName);
  return nullptr;
}

void KivSdkBase::AddNewPrice(const std::string& id, float price, std::string_view contents, int discount) {
  // Empty text skips the parser and gives an empty award; a known id is overwritten.
  prices_[id] = {price, discount, contents.empty() ? KivAwardMap() : KivGameTools::CompareAwd(contents)};
}

}  // namespace KivFramework
