/*
 * Answers lookups in small tables: named integers set at run time, the first task of a room, and
 * map layers by number or name. Unknown input gives a default instead of an error.
 */
#include "game/common/KivGameCommon.h"

#include <algorithm>
#include <array>

namespace KivFramework {
namespace {

constexpr std::array kFirstTaskOfRoom{27, 1};
// In the order of KivMapSort.
constexpr std::array<std::string_view, 5> kLayerNames{
    KivGameCommon::MapLayerGround, KivGameCommon::MapLayerThing, KivGameCommon::MapLayerBuilding,
    KivGameCommon::MapLayerTop, KivGameCommon::MapLayerSky};

bool IsMapSort(int value) {
  return value >= 0 && value < std::ssize(kLayerNames);
}

}  // namespace

void KivGameCommon::SetValues(std::string_view name, int value) {
  values_[std::string(name)] = value;
}

int KivGameCommon::GetValues(std::string_view name) const {
  const auto found = values_.find(name);
  return found != values_.end() ? found->second : 0;
}

// 0 doubles as "not read yet", so a missing value is looked up again on the next call. Once 30 is
// kept, a later SetValues with 60 goes unnoticed.
int KivGameCommon::Cached(int& cache, std::string_view name) const {
  if (cache == 0) cache = GetValues(name);
  return cache;
}

int KivGameCommon::GetInitHome(int idx) {
  return idx >= 0 && idx < std::ssize(kFirstTaskOfRoom) ? kFirstTaskOfRoom[idx] : 0;
}

std::string KivGameCommon::GetMapSortName(int sort) {
  // An unknown number becomes the building layer here, but Ground in GetMapSortNameFromValue.
  return std::string(IsMapSort(sort) ? kLayerNames[sort] : MapLayerBuilding);
}

KivMapSort KivGameCommon::GetMapSortFromName(std::string_view name) {
  const auto found = std::ranges::find(kLayerNames, name);
  // The position is the enum value: "map_top" is at 3, which is Top. Reordering either list alone
  // breaks this.
  return found != kLayerNames.end() ? static_cast<KivMapSort>(found - kLayerNames.begin())
                                    : KivMapSort::Build;
}

KivMapSort KivGameCommon::GetMapSortNameFromValue(int value) {
  return IsMapSort(value) ? static_cast<KivMapSort>(value) : KivMapSort::Ground;
}

}  // namespace KivFramework
