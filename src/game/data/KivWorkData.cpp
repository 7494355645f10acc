/*
 * Keeps numbered text slots in memory and packs them into one text field of the player record.
 * Init unpacks that field and a changed slot repacks it, so Save and Init must agree on the
 * format.
 */
#include "game/data/KivWorkData.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/data/KivUserData.h"
#include "game/data/Saturate.h"

namespace KivFramework {

KivWorkData* KivWorkData::Instance() {
  static ProcessLocal<KivWorkData> instance;
  return &*instance;
}

void KivWorkData::Init(const KivTextMap& record) {
  values_.clear();
  const auto field = record.find(KivUserData::WorkData);
  // "A" alone is what Save writes for no slots.
  if (field == record.end() || field->second.size() < 2) return;
  std::int64_t base = 0;
  int position = 0;
  for (const std::string& item : Split(field->second.substr(1), "|")) {
    if (item.empty()) continue;
    if (item.starts_with('z')) {
      base += ParseInt(item.substr(1)).value_or(0);
      position = 0;
    } else if (const int slot = Saturate(base + position++);
               slot < 0 || !values_.emplace(slot, item).second) {
      Hux::Error(fmt::format("workdata: slot {} is negative or met twice", slot));
    }
  }
  KivUserData::Instance()->NSave(KivUserData::WorkData);
}

std::string KivWorkData::GetD(int slot) const {
  return values_.contains(slot) ? values_.at(slot) : "";
}

void KivWorkData::SetD(int slot, const std::string& value) {
  if (value.empty()) return DelD(slot);
  // Init would read a '|' as a separator and a leading 'z' as a jump.
  if (slot < 0 || Contains(value, "|") || value.starts_with('z'))
    return Hux::Error(fmt::format("workdata: slot {} cannot hold \"{}\"", slot, value));
  if (GetD(slot) == value) return;
  values_[slot] = value;
  Save();
}

void KivWorkData::DelD(int slot) {
  if (values_.erase(slot) > 0) Save();
}

// Values are joined by '|', and a jump is z with the distance from the last base: 0=a, 1=b, 5=c
// gives "Aa|b|z5|c". A lone 3=x gives "A|z3|x", where Init skips the empty item.
void KivWorkData::Save() const {
  std::string text = "A";
  int base = 0;
  for (const auto& [slot, value] : values_) {
    const bool first = slot == values_.begin()->first;
    if (slot != 0) text += '|';
    // base moves at jumps, not at each value, so slots 0, 1 and 2 already put z2 before the third.
    if (slot - base > 1 || (first && slot != 0)) {
      text += fmt::format("z{}|", slot - base);
      base = slot;
    }
    text += value;
  }
  KivUserData::Instance()->Save(KivUserData::WorkData, text);
}

}  // namespace KivFramework
