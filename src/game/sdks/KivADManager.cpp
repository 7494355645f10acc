/*
 * Puts the checks of an ad placement in front of the platform's video call. WatchAd asks
 * GetAdState for a verdict and goes to the platform only when it is `can`; the answer then updates
 * a shared outcome that is passed to the caller. Init has to fill jsonDic first, since a placement
 * not found there is refused as cannot_noad. The stored list is read anew on each use, so no copy
 * of it can go stale in memory.
 */
#include "game/sdks/KivADManager.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/data/KivUserLogic.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

void KivADManager::Init() {
  jsonDic.clear();
  for (const KivJsonAdMeta& row : KivJsonAd::GetDic()) jsonDic[row.id] = row;
}

const KivJsonAdMeta* KivADManager::GetAd(int id) const {
  const auto row = jsonDic.find(id);
  // Points into jsonDic, so a new Init invalidates it; results carry a copy of the row instead.
  return row != jsonDic.end() ? &row->second : nullptr;
}

KivADResult KivADManager::GetAdState(int id) {
  KivADResult result;
  const std::vector<int> hidden = KivSdkIns::GetSdkData("delAd").value_or(std::vector<int>{});
  const KivJsonAdMeta* row = GetAd(id);
  if (row == nullptr) {
    result.code = KivADState::cannot_noad;
    return result;
  }
  result.adData = *row;
  // The first refusal that applies is the one reported: a hidden placement above the player's
  // level gives cannot_hide, not cannot_lev.
  if (std::ranges::find(hidden, id) != hidden.end()) {
    result.code = KivADState::cannot_hide;
  } else if (KivUserLogic::Instance()->GetLevel() < row->openLev) {
    result.code = KivADState::cannot_lev;
  } else if (row->maxCount == 0) {
    result.code = KivADState::cannot_count;
  } else {
    const std::vector<int> triple = GetSaveIdData(id);
    const int last = triple[1];
    result.hasCount = triple[2];
    result.hasGetAward = 0;
    const int now = KivDateTools::GetCurtm();
    if (KivDateTools::IsToday(last)) {
      if (triple[2] >= row->maxCount) {
        result.code = KivADState::cannot_count;
      } else if (now - last < row->watchCd) {
        // With watchCd 60 and a view at 1000, asking at 1020 leaves 40 seconds. At a clock of 950
        // the formula alone would give 110, and the min cuts it to 60.
        result.code = KivADState::cannot_cd;
        // A view stamped later than now, by a clock since set back, waits one whole cool-down.
        result.cd = std::min(row->watchCd, row->watchCd - (now - last));
      }
    } else {
      // A last view from another day clears the stored count, so merely asking for a verdict can
      // write to the store.
      SaveIdData(id, last, 0);
    }
  }
  return result;
}

KivADResult KivADManager::WatchAd(int id, KivADCallback cb) {
  KivADResult verdict = GetAdState(id);
  if (verdict.code != KivADState::can) {
    if (cb) cb(verdict);
    return verdict;
  }
  // Shared because the callback outlives this call and may run more than once; watchSuccess has to
  // persist between its answers. The returned verdict is a separate copy and does not change.
  auto outcome = std::make_shared<KivADResult>(verdict);
  KivSdkIns::Runf("Ad", verdict.adData->eventType,
                  Bind([this, outcome, cb = std::move(cb)](int code, const std::string& msg) {
                    // One view grants once: after a success, later answers of the same request change
                    // nothing.
                    if (outcome->watchSuccess) return;
                    // Only code 0 is a success. A failure leaves the flag false, so cb may hear a
                    // failure and later still a success.
                    outcome->watchSuccess = code == 0;
                    if (outcome->watchSuccess) {
                      WatchAdSuccess(*outcome);
                    } else {
                      Hux::Log("ads is failed: " + std::to_string(code) + "," + msg);
                    }
                    if (cb) cb(*outcome);
                  }));
  return verdict;
}

void KivADManager::WatchAdSuccess(const KivADResult& result) {
  if (result.adData) WatchAward(result.adData->id, result.adData->award);
}

void KivADManager::WatchAward(int id, const std::string& award) {
  GetSaveIdData(id);
  if (award.empty()) return;
  const KivADResult fresh = GetAdState(id);
  SaveIdData(fresh.adData ? fresh.adData->id : id, 0, 0);
}

std::vector<int> KivADManager::GetSave() const {
  std::vector<int> list;
  const std::string text = Store::GetString(kSaveKey);
  if (text.empty()) return list;
  // A field that is no number becomes 0 instead of being dropped, so the fields after it keep
  // their places in the triples.
  for (const std::string& field : Split(text, ",")) list.push_back(ParseInt(field).value_or(0));
  return list;
}

void KivADManager::Save(const std::vector<int>& list) const {
  std::vector<std::string> fields;
  fields.reserve(list.size());
  for (int value : list) fields.push_back(std::to_string(value));
  Store::SetString(kSaveKey, Join(fields, ","));
}

std::vector<int> KivADManager::GetSaveIdData(int id) const {
  const std::vector<int> list = GetSave();
  // The test i + 2 < size skips a cut-off last triple, and unlike size - 2 it cannot wrap round on
  // an empty list.
  for (std::size_t i = 0; i + 2 < list.size(); i += 3)
    if (list[i] == id) return {id, list[i + 1], list[i + 2]};
  return {id, 0, 0};
}

void KivADManager::SaveIdData(int id, int lastTime, int count) const {
  std::vector<int> list = GetSave();
  const auto found = std::ranges::find(list, id);
  if (found != list.end() && list.end() - found >= 3) {
    found[1] = lastTime;
    found[2] = count;
  } else {
    list.insert(list.end(), {id, lastTime, count});
  }
  Save(list);
}

}  // namespace KivFramework
