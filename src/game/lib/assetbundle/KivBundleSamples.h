// Two sample downloaders of bundles, with addresses on a placeholder host. No scene carries them.
//   DownLoadAssetBundle  when it starts, fetches the main bundle, reads its list of bundles (the asset
//                        "AssetBundleManifest", one name a line) and saves each of those bundles in the data
//                        folder's "AssetBundle/Android/".
//   KivABManger          loadAB (address, name) fetches one bundle and takes the named asset out of it.
#pragma once

#include <string>

#include "game/Game.h"

namespace KivFramework {

class DownLoadAssetBundle : public Component {
 public:
  std::string mainAssetBundleURL = "http://bundles.example.invalid/AssetBundles/AssetBundles";
  std::string allAssetBundleURL = "http://bundles.example.invalid/AssetBundles/";

  // Fetches one bundle and makes a copy of every template in it.
  void DownLoadSingleAssetBundel(const std::string& url);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Routine DownloadAll();
  Routine DownloadOne(std::string url);
};

struct ABUrl {
  std::string url;
  std::string name;
};

class KivABManger : public Component {
 public:
  std::string prefix = "http://bundles.example.invalid/";

  void loadAB(const std::string& url, const std::string& name);

 private:
  Routine GetCube(ABUrl request);
};

}  // namespace KivFramework
