// Small texts in numbered slots, each with one owner, stored together in the record field "workdata".
#pragma once

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivWorkData {
 public:
  static constexpr int WD_HANDLOOK = 0;
  static constexpr int WD_7SHARE_DAY = 1;
  static constexpr int WD_7SHARE_ST = 2;
  static constexpr int WD_DATA_ROOM = 7;
  static constexpr int WD_DATA_DEC = 8;
  static constexpr int WD_DATA_DEC_TASK = 9;
  static constexpr int WD_DATA_FIXOUTPUT_TIMES = 10;
  static constexpr int WD_CONVERSION = 11;
  static constexpr int WD_SHOP_NEWBIE = 14;
  static constexpr int WD_SHOP_HOMEBAG = 15;
  static constexpr int WD_SHOP_BESTCHIOCE = 16;
  static constexpr int WD_SHOP_ELEMENT = 17;
  static constexpr int WD_SHOP_ELEMENT_COUNT = 18;
  static constexpr int WD_MYBOX_COUNT = 19;
  static constexpr int WD_SURPRISED = 20;
  static constexpr int WD_MINSHOP_MH = 21;

  static KivWorkData* Instance();

  // Replaces the slots with those of the record.
  void Init(const KivTextMap& record);
  // "" when the slot is not set.
  std::string GetD(int slot) const;
  // An empty value removes the slot. One that holds "|" or begins with "z" is refused with an error line.
  void SetD(int slot, const std::string& value);
  void DelD(int slot);
  // In memory only.
  void Clear() { values_.clear(); }
  void Save() const;

 private:
  std::map<int, std::string> values_;
};

}  // namespace KivFramework
