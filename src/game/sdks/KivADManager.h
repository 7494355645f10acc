// Decides whether a rewarded-ad placement of the ad table may be shown, has the platform show the video, and
// keeps the stored record "ad" of the placements: a flat list of integers joined by ",", read as triples
// (ad id, Unix seconds of the last view, views counted that day).
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonAd.h"
#include "game/lib/Singleton.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

enum class KivADState {
  can = 0,
  cannot_lev = 1,
  cannot_condition = 2,
  cannot_count = 3,
  cannot_cd = 4,
  cannot_not_open = 5,
  cannot_hide = 6,
  cannot_noad = 7,
};

// One verdict, and later the outcome of the view it allowed.
struct KivADResult {
  KivADState code = KivADState::can;
  std::optional<KivJsonAdMeta> adData;  // none for cannot_noad
  int cd = 0;                           // seconds of cool-down left, with cannot_cd
  bool watchSuccess = false;
  int hasCount = 0;  // the day's views as the verdict read them
  int hasGetAward = 0;
};

using KivADCallback = std::function<void(const KivADResult&)>;

class KivADManager : public Singleton<KivADManager> {
 public:
  static constexpr const char* kSaveKey = "ad";
  static constexpr int kPiggyAd = 100;  // also the default placement
  static constexpr int kGoldAd = 101;
  static constexpr int kBlindBoxAd = 102;

  // Takes the ad table's rows; the tables are loaded by then.
  void Init();
  // Null for a placement the table lacks.
  const KivJsonAdMeta* GetAd(int id) const;
  const KivJsonAdMeta* Find(int id) const { return GetAd(id); }
  KivADResult GetAdState(int id);
  // cb gets the verdict at once when it forbids the view, else the outcome once the video has answered. A
  // watched view reaches cb with success once, whatever the native side repeats.
  KivADResult WatchAd(int id, KivADCallback cb);
  void WatchAdSuccess(const KivADResult& result);
  void WatchAward(int id, const std::string& award);

  std::vector<int> GetSave() const;
  void Save(const std::vector<int>& list) const;
  // (id, lastTime, count); (id, 0, 0) when the record has none.
  std::vector<int> GetSaveIdData(int id) const;
  void SaveIdData(int id, int lastTime, int count) const;

  std::map<int, KivJsonAdMeta> jsonDic;
};

}  // namespace KivFramework
