// With the hot update on, the game's resources come from the encrypted bundles in the data folder's
// "AssetBundle/Android/". This reads the bundle config once, finds the bundle of an asset by its key, and
// loads that bundle and those it depends on, counting the references of each bundle.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/lib/ClassObjectPool.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

// One asset of the config.
struct ResouceItem {
  std::uint32_t m_Crc = 0;
  std::string m_AssetName;
  std::string m_ABName;
  std::vector<std::string> m_DependAssetBundle;
  std::shared_ptr<AssetBundle> m_AssetBundle;  // set by the first load
  std::optional<std::string> m_Obj;            // a cache of the asset, which the loader prefers
  int m_Guid = 0;
  float m_LastUseTime = 0;
  bool m_Clear = true;

  int RefCount() const { return m_RefCount; }
  // A negative count is reported and kept.
  void SetRefCount(int value);

 private:
  int m_RefCount = 0;
};

// One loaded bundle.
struct AssetBundleItem {
  std::shared_ptr<AssetBundle> assetBundle;
  int RefCount = 0;
  void Rest() {
    assetBundle.reset();
    RefCount = 0;
  }
};

class KivABMgr : public Singleton<KivABMgr> {
 public:
  static constexpr char m_ABConfigABName[] = "assetbundleconfig";

  // The persistent bundle folder, ending in "/".
  static std::filesystem::path ABLoadPath();

  // Whether the config was read now; it is read once per process.
  bool LoadAssetBundleConfig();
  // The item with its bundle loaded, or null.
  ResouceItem* LoadResouceAssetBundle(std::uint32_t crc);
  // The bundle, or null when it cannot be loaded.
  std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& name);
  void ReleaseAsset(ResouceItem* item);
  void UnLoadAssetBundle(const std::string& name);
  ResouceItem* FindResourceItme(std::uint32_t crc);

  // For tests: the loaded bundle's count, 0 when it is not loaded.
  int BundleRefCount(const std::string& name) const;

 private:
  std::map<std::uint32_t, ResouceItem> m_ResouceItemDic;
  std::map<std::uint32_t, std::unique_ptr<AssetBundleItem>> m_AssetBundleItemDic;
  ClassObjectPool<AssetBundleItem> m_AssetBundleItemPool{500};
  std::shared_ptr<AssetBundle> configAB;
};

}  // namespace KivFramework
