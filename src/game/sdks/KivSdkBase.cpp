#include "game/sdks/KivSdkBase.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"

namespace KivFramework {

namespace {

struct Product {
  const char* id;
  float price;
  const char* contents;
  int discount = 100;
};

constexpr Product kCatalogue[] = {
    {"diamond_12", 1.99f, "diamond:100"},
    {"diamond_30", 4.99f, "diamond:280"},
    {"diamond_60", 9.99f, "diamond:600"},
    {"diamond_128", 19.99f, "diamond:1300"},
    {"diamond_324", 49.99f, "diamond:3500"},
    {"diamond_648", 99.99f, "diamond:7500"},
    {"gold_12", 1.99f, "gold:1500"},
    {"gold_30", 4.99f, "gold:4500"},
    {"gold_60", 9.99f, "gold:9500"},
    {"gold_128", 19.99f, "gold:21000"},
    {"gold_324", 49.99f, "gold:58000"},
    {"gold_648", 99.99f, "gold:130000"},
    {"piggy", 0.99f, "11001:1"},
    {"newbie", 1.99f, "10405:200,10205:200,3001:3,2001:5"},
    {"homebag", 2.99f, "10405:150,10205:100,1:1"},
    {"best_d_1", 3.99f, ""},
    {"best_d_2", 7.99f, ""},
    {"best_c_1", 6.99f, "10405:400,10503:1,4:1"},
    {"best_c_2", 13.99f, ""},
    {"best_b_1", 9.99f, "10405:600,10205:100,7:1"},
    {"best_b_2", 19.99f, ""},
    {"best_a_1", 39.99f, ""},
    {"best_a_2", 49.99f, ""},
    {"surprise", 2.99f, "10405:200,4:1,unheart:30,1203:1", 90},
};

}  // namespace

const KivSDKPrice* KivSdkBase::Price(const std::string& itemName) {
  if (prices_.empty()) {
    for (const Product& product : kCatalogue)
      AddNewPrice(product.id, product.price, product.contents, product.discount);
  }
  if (prices_.contains(itemName)) return &prices_.at(itemName);
  Hux::Error("SDK_GP.PRICE is error: " + itemName);
  return nullptr;
}

void KivSdkBase::AddNewPrice(const std::string& id, float price, std::string_view contents, int discount) {
  prices_[id] = {price, discount, contents.empty() ? KivAwardMap() : KivGameTools::CompareAwd(contents)};
}

}  // namespace KivFramework
