#include "game/sdks/KivADManager.h"

namespace KivFramework {

void KivADManager::Init() {
  adDic_.clear();
  for (const KivJsonAdMeta& row : KivJsonAd::GetDic()) adDic_[row.id] = row;
}

const KivJsonAdMeta* KivADManager::Find(int id) const {
  const auto row = adDic_.find(id);
  return row != adDic_.end() ? &row->second : nullptr;
}

}  // namespace KivFramework
