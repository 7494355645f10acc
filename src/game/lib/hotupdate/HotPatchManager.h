// The hot update: before the game loads its data, it copies the packaged bundles into the data folder, reads
// the app's version, fetches the description of the patch sets ("ServerInfo.xml" at the launch setting
// "hotUpdate"), downloads the files of the newest set that are missing or changed, checks each by MD5 and
// only then lets the boot go on. It runs only when the launch setting is given.
//
// A patched file stays across starts while the app keeps the version its patch set was made for; an app
// update of another version brings its own packaged files back, and then the patches made for it, which stay
// in their turn.
//
// File names from the description and the packaged list must be bare names: one that would reach outside the
// bundle folder is refused. A download lands beside its target and replaces it only once its MD5 is right.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/lib/Singleton.h"
#include "game/lib/hotupdate/BinarySerializeOpt.h"

namespace KivFramework {

// One file of a patch set ("Files").
struct Patch {
  std::string Name;
  std::string Url;
  std::string Platform;
  std::string MD5;
  float Size = 0;  // kilobytes
};

// A patch set ("Patches").
struct Patches {
  int Version = 0;
  std::string Des;
  std::vector<Patch> Files;
};

// The patch sets of one game version ("GameVersion").
struct VersionInfo {
  std::string Version;
  std::vector<Patches> Pathces;
};

// A hot-update description ("ServerInfo").
struct ServerInfo {
  std::vector<VersionInfo> GameVersion;

  // Nothing when the element is not a "ServerInfo".
  static std::optional<ServerInfo> FromXml(const XmlElement& root);
  XmlElement ToXml() const;
};

// Whether a name from outside can name a file of the bundle folder: a bare file name, no folder in it.
bool IsBareFileName(std::string_view name);

class MD5Manager : public Singleton<MD5Manager> {
 public:
  // 32 lower-case hexadecimal digits; "" when the file cannot be read.
  std::string BuildFileMd5(const std::filesystem::path& path);
};

class FileTool {
 public:
  static bool CreateFile(const std::filesystem::path& path, std::string_view bytes);
};

// One file download.
class DownloadItem {
 public:
  DownloadItem(std::string url, std::filesystem::path savePath, std::string target);
  virtual ~DownloadItem() = default;

  virtual Routine Download(std::function<void()> callback);
  virtual float GetProcess() const { return 0; }
  virtual long long GetCurrentLength() const { return 0; }
  virtual long long GetLength() const { return 0; }
  virtual void Destory() {}

  std::string m_Url;
  std::filesystem::path m_SavePath;
  std::string m_FileNameWithoutExt;
  std::string m_FileExt;
  std::string m_FileName;  // the last segment of the address
  // Where the bytes land: beside the target, named after the patch (not the address), until verified.
  std::filesystem::path m_SaveFilePath;
  std::string m_Target;  // the patch's own name
  long long m_FileLength = 0;
  long long m_CurrentLength = 0;
  bool m_StartDownload = false;
  bool m_Saved = false;  // the reply was a success and is on disk
};

class DownloadAssetBundle : public DownloadItem {
 public:
  using DownloadItem::DownloadItem;
  Routine Download(std::function<void()> callback) override;
  float GetProcess() const override { return m_WebRequest ? m_WebRequest->Progress() : 0; }
  long long GetCurrentLength() const override {
    return m_WebRequest ? static_cast<long long>(m_WebRequest->BytesReceived()) : 0;
  }
  void Destory() override { m_WebRequest.reset(); }

  std::optional<HttpRequest> m_WebRequest;
};

class HotPatchManager : public Singleton<HotPatchManager> {
 public:
  static constexpr int DOWNLOADCOUNT = 4;
  static constexpr float kTimeoutSeconds = 30;

  // Starts the flow on the component that runs its routines (the boot controller).
  void Init(Component* mono);
  void ReadMD5();
  void StartUnpackFile(std::function<void(float delay)> callback);
  bool ComputeUnPackFile();
  float GetUnpackProgress() const { return UnPackSumSize > 0 ? AlreadyUnPackSize / UnPackSumSize : 1; }
  // The answer says whether anything is to be fetched.
  void CheckVersion(std::function<void(bool)> hotCallBack);
  void ReadVersion();
  // Whether the fetched description is to replace "LocalInfo.xml": there is none, it does not parse, or its
  // current patch set for the app's version is not the server's.
  bool CheckLocalAndServerPatch();
  void GetHotAB();
  void ComputeDownload();
  void AddDownLoadList(const Patch& patch);
  // Over `patches`, or the whole list when null.
  Routine StartDownLoadAB(std::shared_ptr<std::vector<Patch>> patches);
  void VerifyMD5(const std::vector<std::unique_ptr<DownloadItem>>& downloads);
  float GetLoadSize() const;
  float GetProgress() const { return LoadSumSize > 0 ? GetLoadSize() / LoadSumSize : 1; }
  const Patch* FindPatchByGamePath(const std::string& name) const;
  static void OnClickToGPShop();
  std::string ComputeABPath(const std::string& name) const;

  const std::string& CurVersion() const { return m_CurVersion; }
  const std::string& CurPackName() const { return m_CurPackName; }
  const Patches* CurrentPatches() const { return m_CurrentPatches ? &*m_CurrentPatches : nullptr; }
  int TryDownCount() const { return m_TryDownCount; }

  std::filesystem::path m_UnPackPath;
  std::filesystem::path m_DownLoadPath;
  std::filesystem::path m_ServerXmlPath;
  std::filesystem::path m_LocalXmlPath;

  std::function<void()> ServerInfoError;
  std::function<void(const std::string&)> ItemError;
  std::function<void()> LoadOver;

  bool StartDownload = false;
  int LoadFileCount = 0;
  float LoadSumSize = 0;
  bool StartUnPack = false;
  float UnPackSumSize = 0;
  float AlreadyUnPackSize = 0;

 private:
  Routine UnPackToPersistentDataPath(std::function<void(float)> callback);
  // File name to MD5 of the current patch set that the last version check took over ("LocalInfo.xml") for
  // the app's own version: the files that are patched on purpose.
  std::map<std::string, std::string> AppliedPatchMd5() const;
  Routine ReadXml(std::function<void()> callback);
  void DecideVersion(const std::function<void(bool)>& hotCallBack);
  // Tells the player that the update cannot go on, with a retry and a way out.
  void Fail(const std::string& why);

  Ref<Component> m_Mono;
  std::string m_CurVersion;
  std::string m_CurPackName;
  std::optional<ServerInfo> m_ServerInfo;
  std::optional<ServerInfo> m_LocalInfo;
  std::optional<VersionInfo> m_GameVersion;
  std::optional<Patches> m_CurrentPatches;
  std::map<std::string, Patch> m_HotFixDic;
  std::vector<Patch> m_DownLoadList;
  std::map<std::string, Patch> m_DownLoadDic;
  std::map<std::string, std::string> m_DownLoadMD5Dic;
  std::vector<std::string> m_UnPackedList;
  std::map<std::string, ABMD5Base> m_PackedMd5;
  std::vector<Patch> m_AlreadyDownList;
  int m_TryDownCount = 0;
  DownloadItem* m_CurDownload = nullptr;
};

}  // namespace KivFramework
