#include "game/lib/assetbundle/KivBundleSamples.h"

#include "game/common/Hux.h"
#include "game/lib/hotupdate/HotPatchManager.h"

namespace KivFramework {

REGISTER_COMPONENT(DownLoadAssetBundle);
REGISTER_COMPONENT(KivABManger);

namespace {

constexpr float kTimeoutSeconds = 30;

std::filesystem::path SaveFolder() {
  return Platform::DataFolder() / "AssetBundle/Android";
}

}  // namespace

void DownLoadAssetBundle::Describe(Fields& fields) {
  fields.Value("mainAssetBundleURL", mainAssetBundleURL);
  fields.Value("allAssetBundleURL", allAssetBundleURL);
}

void DownLoadAssetBundle::OnStart() {
  Start(DownloadAll());
}

Routine DownLoadAssetBundle::DownloadAll() {
  const HttpRequest main = Http::Get(this, mainAssetBundleURL, {}, kTimeoutSeconds);
  co_await Until([&] { return main.IsDone(); });
  const std::shared_ptr<AssetBundle> bundle =
      main.Reply().Ok() ? AssetBundle::Load(main.Reply().body) : nullptr;
  const std::optional<std::string> manifest = bundle ? bundle->Read("AssetBundleManifest") : std::nullopt;
  if (!manifest) {
    Hux::Error("no bundle list at " + mainAssetBundleURL);
    co_return;
  }
  for (const std::string& line : Split(*manifest, "\n")) {
    const std::string name(Trim(line));
    // A listed name is saved in the bundle folder and nowhere else.
    if (!IsBareFileName(name)) continue;
    const std::string url = allAssetBundleURL + name;
    Hux::Log(url);
    const HttpRequest request = Http::Get(this, url, {}, kTimeoutSeconds);
    co_await Until([&] { return request.IsDone(); });
    if (!request.Reply().Ok()) continue;
    if (Files::Write(SaveFolder() / name, request.Reply().body)) Hux::Log(name + "下载并存储完成");
  }
}

void DownLoadAssetBundle::DownLoadSingleAssetBundel(const std::string& url) {
  Start(DownloadOne(url));
}

Routine DownLoadAssetBundle::DownloadOne(std::string url) {
  const HttpRequest request = Http::Get(this, url, {}, kTimeoutSeconds);
  co_await Until([&] { return request.IsDone(); });
  const std::shared_ptr<AssetBundle> bundle =
      request.Reply().Ok() ? AssetBundle::Load(request.Reply().body) : nullptr;
  if (!bundle) co_return;
  for (const std::string& name : bundle->Names()) {
    if (const TemplatePtr source = Template::Parse(name, bundle->Read(name).value_or("")))
      source->Instantiate(GetNode());
  }
}

void KivABManger::loadAB(const std::string& url, const std::string& name) {
  Start(GetCube({url, name}));
}

Routine KivABManger::GetCube(ABUrl request) {
  const HttpRequest fetch = Http::Get(this, prefix + request.url, {}, kTimeoutSeconds);
  co_await Until([&] { return fetch.IsDone(); });
  const std::shared_ptr<AssetBundle> bundle =
      fetch.Reply().Ok() ? AssetBundle::Load(fetch.Reply().body) : nullptr;
  // The sample does nothing with what it loaded.
  if (bundle) bundle->Read(request.name);
}

}  // namespace KivFramework
