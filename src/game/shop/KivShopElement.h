// One of the day's six tile offers on the main shop's "local" page: the tile, its discounted price in gold
// (slots 0 and 1) or diamonds, and how many are left today. A purchase charges and grants in the same frame;
// the icon that then flies to its counter only shows it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

struct KivJsonMergeTileMeta;

class KivShopElement : public Component {
 public:
  static constexpr int kIconSize = 90;
  static constexpr int kGoldSlots = 2;  // the first two slots sell for gold
  static constexpr const char* kReason = "element";

  Ref<Image> icon;
  int cdIdx = 0;  // the tap guard of one purchase
  int count = 0;  // left today
  std::vector<std::string> list;
  int prob = 0;  // the price
  std::string state;
  int idx = 0;
  std::string type;
  std::map<std::string, int> awdlist;

  // Shows the entry "element_bought_price" in slot `slot` (0 to 5); the element row is looked up again.
  void Init(const KivJsonMergeTileMeta* meta, const std::string& entry, int slot);
  void Refrsh();
  void Complete(KivButtonEvent event = KivButtonEvent::Click);
  // Whether Init found its element, so that the button is bound.
  bool Ready() const { return id_ != 0; }

  void Describe(Fields& fields) override;

 private:
  int id_ = 0;
  bool bound_ = false;
};

}  // namespace KivFramework
