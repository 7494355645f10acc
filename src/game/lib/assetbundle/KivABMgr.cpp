#include "game/lib/assetbundle/KivABMgr.h"

#include "game/common/Hux.h"
#include "game/lib/assetbundle/AES.h"
#include "game/lib/hotupdate/BinarySerializeOpt.h"

namespace KivFramework {

namespace {

std::string PassPhrase() {
  return Platform::LaunchSetting("bundlePassPhrase");
}

std::shared_ptr<AssetBundle> ReadBundle(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = AES::AESFileByteDecrypt(path, PassPhrase());
  return bytes ? AssetBundle::Load(*bytes) : nullptr;
}

}  // namespace

void ResouceItem::SetRefCount(int value) {
  if (value < 0) {
    Hux::Error(fmt::format("refcount < 0{} ,{}", value, m_Obj ? m_AssetName : "name is null"));
  }
  m_RefCount = value;
}

std::filesystem::path KivABMgr::ABLoadPath() {
  return Platform::DataFolder() / "AssetBundle/Android/";
}

bool KivABMgr::LoadAssetBundleConfig() {
  if (configAB) return false;
  m_ResouceItemDic.clear();
  const std::filesystem::path path = ABLoadPath() / m_ABConfigABName;
  Hux::Log("configPath " + path.string());
  configAB = ReadBundle(path);
  Hux::Log(fmt::format("configAB {}", configAB ? "AssetBundle" : "null"));
  const std::optional<std::string> text = configAB ? configAB->Read(m_ABConfigABName) : std::nullopt;
  if (!text) {
    Hux::Error("AssetBundleConfig is no exist!");
    return false;
  }
  const std::optional<AssetBundleConfig> config = BinarySerializeOpt::ReadConfig(*text);
  if (!config) return false;
  for (const ABBase& row : config->ABList) {
    if (m_ResouceItemDic.contains(row.Crc)) {
      Hux::Error("重复的Crc 资源名:" + row.AssetName + " ab包名：" + row.ABName);
      continue;
    }
    ResouceItem& item = m_ResouceItemDic[row.Crc];
    item.m_Crc = row.Crc;
    item.m_AssetName = row.AssetName;
    item.m_ABName = row.ABName;
    item.m_DependAssetBundle = row.ABDependce;
  }
  return true;
}

ResouceItem* KivABMgr::LoadResouceAssetBundle(std::uint32_t crc) {
  ResouceItem* item = FindResourceItme(crc);
  if (item == nullptr) {
    Hux::Error(fmt::format("LoadResourceAssetBundle error: can not find crc {} in AssetBundleConfig", crc));
    return nullptr;
  }
  item->m_AssetBundle = LoadAssetBundle(item->m_ABName);
  for (const std::string& name : item->m_DependAssetBundle) LoadAssetBundle(name);
  return item;
}

std::shared_ptr<AssetBundle> KivABMgr::LoadAssetBundle(const std::string& name) {
  const std::uint32_t key = Crc32::GetCrc32(name);
  if (const auto found = m_AssetBundleItemDic.find(key); found != m_AssetBundleItemDic.end()) {
    ++found->second->RefCount;
    return found->second->assetBundle;
  }
  const std::filesystem::path path = ABLoadPath() / name;
  std::shared_ptr<AssetBundle> bundle;
  // A name that would leave the bundle folder loads nothing.
  if (name.find_first_of("/\\") == std::string::npos && name != "." && name != "..")
    bundle = ReadBundle(path);
  if (!bundle) Hux::Error(" Load AssetBundle Error:" + path.string());
  std::unique_ptr<AssetBundleItem> item = m_AssetBundleItemPool.Spawn(true);
  item->assetBundle = bundle;
  ++item->RefCount;
  m_AssetBundleItemDic[key] = std::move(item);
  return bundle;
}

void KivABMgr::ReleaseAsset(ResouceItem* item) {
  if (item == nullptr) return;
  for (const std::string& name : item->m_DependAssetBundle) UnLoadAssetBundle(name);
  UnLoadAssetBundle(item->m_ABName);
}

void KivABMgr::UnLoadAssetBundle(const std::string& name) {
  const auto found = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
  if (found == m_AssetBundleItemDic.end()) return;
  AssetBundleItem& item = *found->second;
  --item.RefCount;
  if (item.RefCount > 0 || !item.assetBundle) return;
  item.assetBundle->Unload();
  item.Rest();
  m_AssetBundleItemPool.Recycle(std::move(found->second));
  m_AssetBundleItemDic.erase(found);
}

ResouceItem* KivABMgr::FindResourceItme(std::uint32_t crc) {
  const auto found = m_ResouceItemDic.find(crc);
  return found == m_ResouceItemDic.end() ? nullptr : &found->second;
}

int KivABMgr::BundleRefCount(const std::string& name) const {
  const auto found = m_AssetBundleItemDic.find(Crc32::GetCrc32(name));
  return found == m_AssetBundleItemDic.end() ? 0 : found->second->RefCount;
}

}  // namespace KivFramework
