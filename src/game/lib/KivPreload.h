// The main scene's start-up preloader: the packaged resources that should be ready before they are first
// needed, such as the arrival sounds of the reward flights. Loads are started together, and each one
// reports on its own.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonRes.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

// On a template: the resources that it needs in turn.
class KivPreloadController : public Component {
 public:
  std::vector<int> resIds;
  void Describe(Fields& fields) override;
};

class KivPreload {
 public:
  struct ResData {
    int resId = 0;
    const KivJsonResMeta* meta = nullptr;  // its row; null when the table has none
    int count = 0;
  };
  // One finished load with its row.
  struct KivPreloadData {
    KivLoadedAsset assetObject;
    const KivJsonResMeta* meta = nullptr;
  };
  // The load, the loads finished so far and the loads started.
  using LoadFuncDelegate = std::function<void(const KivPreloadData& data, int finished, int started)>;

  static KivPreload* Instance();
  static bool IsUseTwoTimeLoad() { return isUseTwoTimeLoad; }

  // Starts afresh, with two-pass loading.
  void Clear();
  // To the second pass when `createLater`; an id that is there already is not added again.
  void AddResId(int resId, bool createLater);
  static void AddRes(int resId, bool createLater) { Instance()->AddResId(resId, createLater); }
  static void AddResIdToDict(int resId, std::map<int, ResData>& to);
  // The resource rows of the preload levels up to `level`.
  void LoadMapRes(int level);
  void Load(LoadFuncDelegate callback);
  // The second pass is collected but not loaded.
  void LoadLast(LoadFuncDelegate /*callback*/) {}

  const std::map<int, ResData>& List() const { return list; }
  const std::map<int, ResData>& ListLast() const { return listLast; }
  int Count() const { return count; }
  int FinishCount() const { return finishCount; }

 private:
  void Finished(const KivLoadedAsset& asset, const KivJsonResMeta* meta);

  static inline bool isUseTwoTimeLoad = true;
  LoadFuncDelegate loadFunc;
  std::map<int, ResData> list;
  std::map<int, ResData> listLast;
  int count = 0;
  int finishCount = 0;
};

}  // namespace KivFramework
