/*
 * Brings the bundles on disk up to date in two stages. Init reads the app's version and the
 * packaged MD5 list, then copies out packaged files that are missing or differ. CheckVersion,
 * which needs the paths and the component set by Init, fetches the server's description and
 * reports whether patches are to be fetched. StartDownLoadAB downloads them one by one under a
 * temporary name, and VerifyMD5 moves the good ones into place and repeats the round for the
 * others. The description kept as LocalInfo.xml lets the next start's unpack step recognise
 * patched files.
 */
#include "game/lib/hotupdate/HotPatchManager.h"

#include <algorithm>
#include <charconv>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/lib/hotupdate/KivHotUpdate.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

namespace {

constexpr const char* kBundleFolder = "AssetBundle/Android";
constexpr const char* kPartSuffix = ".download";

// The whole text has to be one number: "1.2" gives 1.2, while "", "1.2a" and "1.2.3" give nothing,
// because from_chars stops before the end or fails.
std::optional<double> DecimalOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

float FloatOf(std::string_view text) {
  return static_cast<float>(DecimalOf(text).value_or(0));
}

bool ForThisPlatform(const std::string& platform) {
  if (Platform::IsAndroid()) return Contains(platform, "Android");
  // The desktop build stands for the editor, which takes every kind.
  return Contains(platform, "Android") || Contains(platform, "IOS") ||
         Contains(platform, "StandaloneWindows64");
}

// May be null, so each caller tests the result before using it.
KivHotUpdate* View() {
  return KivHotUpdate::Instance();
}

// The number of a game version's current patch set, its last; nothing without an entry or a set.
std::optional<int> CurrentSetOf(const VersionInfo* version) {
  if (version == nullptr || version->Pathces.empty()) return std::nullopt;
  return version->Pathces.back().Version;
}

}  // namespace

// Names from the lists are appended to the bundle folder, so one that holds a separator could lead
// out of it. "ui.ab" passes and "../ui.ab" fails on the slash; ".." has no separator and therefore
// needs its own test.
bool IsBareFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<ServerInfo> ServerInfo::FromXml(const XmlElement& root) {
  if (root.name != "ServerInfo") return std::nullopt;
  ServerInfo info;
  for (const XmlElement* game : root.Children("GameVersion")) {
    // The references to the new entries stay valid because the loops inside grow only the vectors
    // nested in them. The element and attribute names must stay the same as in ToXml.
    VersionInfo& version = info.GameVersion.emplace_back(VersionInfo{.Version = game->Attribute("Version")});
    for (const XmlElement* set : game->Children("Patches")) {
      Patches& patches = version.Pathces.emplace_back(Patches{
          .Version = KivGameTools::IntParse(set->Attribute("Version")), .Des = set->Attribute("Des")});
      for (const XmlElement* file : set->Children("Files")) {
        patches.Files.push_back({.Name = file->Attribute("Name"),
                                 .Url = file->Attribute("Url"),
                                 .Platform = file->Attribute("Platform"),
                                 .MD5 = file->Attribute("MD5"),
                                 .Size = FloatOf(file->Attribute("Size"))});
      }
    }
  }
  return info;
}

XmlElement ServerInfo::ToXml() const {
  XmlElement root{.name = "ServerInfo"};
  for (const VersionInfo& version : GameVersion) {
    XmlElement& game = root.children.emplace_back(
        XmlElement{.name = "GameVersion", .attributes = {{"Version", version.Version}}});
    for (const Patches& patches : version.Pathces) {
      XmlElement& set = game.children.emplace_back(
          XmlElement{.name = "Patches",
                     .attributes = {{"Version", std::to_string(patches.Version)}, {"Des", patches.Des}}});
      for (const Patch& file : patches.Files) {
        set.children.push_back({.name = "Files",
                                .attributes = {{"Name", file.Name},
                                               {"Url", file.Url},
                                               {"Platform", file.Platform},
                                               {"MD5", file.MD5},
                                               {"Size", fmt::format("{}", file.Size)}}});
      }
    }
  }
  return root;
}

std::string MD5Manager::BuildFileMd5(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = Files::Read(path);
  // An unreadable file gives an empty text, which matches no real digest, so the comparisons treat
  // the file as different.
  return bytes ? Md5Hex(*bytes) : "";
}

bool FileTool::CreateFile(const std::filesystem::path& path, std::string_view bytes) {
  Files::Delete(path);
  return Files::Write(path, bytes);
}

DownloadItem::DownloadItem(std::string url, std::filesystem::path savePath, std::string target)
    : m_Url(std::move(url)), m_SavePath(std::move(savePath)), m_Target(std::move(target)) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole URL is taken. A
  // last part "ui.data.ab" splits at its last dot into "ui.data" and ".ab".
  const std::string last = m_Url.substr(m_Url.find_last_of('/') + 1);
  const std::size_t dot = last.find_last_of('.');
  m_FileNameWithoutExt = last.substr(0, dot);
  m_FileExt = dot == std::string::npos ? "" : last.substr(dot);
  m_FileName = m_FileNameWithoutExt + m_FileExt;
  // Named after the target and not after the URL: target "ui.ab" is saved as "ui.ab.download". The
  // finished name is touched only once VerifyMD5 has checked the bytes.
  m_SaveFilePath = m_SavePath / (m_Target + kPartSuffix);
}

Routine DownloadItem::Download(std::function<void()> /*callback*/) {
  co_await NextFrame();
}

Routine DownloadAssetBundle::Download(std::function<void()> callback) {
  m_StartDownload = true;
  // Cleared first, so that a failed request leaves it false and VerifyMD5 does not take an older
  // part file for this download.
  m_Saved = false;
  m_WebRequest = Http::Get(nullptr, m_Url, {}, HotPatchManager::kTimeoutSeconds);
  // A handle of its own in the coroutine, so the wait and the reply below do not depend on
  // m_WebRequest staying set.
  const HttpRequest request = *m_WebRequest;
  co_await Until([&] { return request.IsDone(); });
  m_StartDownload = false;
  const HttpReply& reply = request.Reply();
  // An error page is no file: it is a failed download like a lost connection, and is fetched again. A
  // failed download ends without its callback.
  if (!reply.Ok()) {
    Hux::Error(fmt::format("Download Error{} {}", reply.error, m_Url));
    co_return;
  }
  // The callback below runs whether or not the write worked; m_Saved tells which.
  m_Saved = FileTool::CreateFile(m_SaveFilePath, reply.body);
  if (callback) callback();
}

// Also run again by the retry button that Fail shows, so the first stage has to be repeatable from
// here.
void HotPatchManager::Init(Component* mono) {
  m_Mono = mono;
  m_UnPackPath = Platform::DataFolder() / kBundleFolder;
  // Patches land in the folder of the unpacked bundles and replace the packaged copies there,
  // which is why ComputeUnPackFile has to tell a patched file from a stale one.
  m_DownLoadPath = m_UnPackPath;
  m_ServerXmlPath = Platform::DataFolder() / "ServerInfo.xml";
  m_LocalXmlPath = Platform::DataFolder() / "LocalInfo.xml";
  // Read first: the unpack step needs the app's version to tell an applied patch from a stale file.
  ReadVersion();
  ReadMD5();
}

void HotPatchManager::ReadMD5() {
  m_PackedMd5.clear();
  const std::optional<std::string> bytes = Assets::Read("hotupdate/ABMD5.bytes");
  const std::optional<ABMD5> list = bytes ? BinarySerializeOpt::ReadABMD5(*bytes) : std::nullopt;
  if (!list) return Fail("未读取到本地MD5");
  for (const ABMD5Base& item : list->ABMD5List) {
    // The name becomes part of a path when the file is unpacked; a bad entry is skipped and the
    // rest of the list still counts.
    if (!IsBareFileName(item.Name)) {
      Hux::Error("a packaged bundle with a name that is not a bare file name: " + item.Name);
      continue;
    }
    m_PackedMd5[item.Name] = item;
  }
  // The view is given 0 when there was nothing to unpack and 1 after a copying run.
  StartUnpackFile([](float delay) {
    if (KivHotUpdate* view = View()) view->EndUpack(delay);
  });
}

// Lists the packaged files that must be copied out and sums their sizes for the progress display.
// Say the package has digest A and the disk has B: the file is kept if B is the digest of an
// applied patch, and listed otherwise.
bool HotPatchManager::ComputeUnPackFile() {
  Hux::Log("ComputeUnPackFile0");
  Files::CreateFolder(m_UnPackPath);
  m_UnPackedList.clear();
  UnPackSumSize = 0;
  AlreadyUnPackSize = 0;
  const std::map<std::string, std::string> applied = AppliedPatchMd5();
  for (const auto& [name, record] : m_PackedMd5) {
    const std::filesystem::path path = m_UnPackPath / name;
    if (!Files::Exists(path)) {
      Hux::Log("ComputeUnPackFile1   " + path.string());
    } else {
      const std::string md5 = MD5Manager::Instance()->BuildFileMd5(path);
      if (md5 == record.MD5) continue;
      // A patch taken for this very version stays; copying the packaged file back would undo it on every
      // start and offer the same patch again.
      const auto patched = applied.find(name);
      if (patched != applied.end() && md5 == patched->second) continue;
      Hux::Log("ComputeUnPackFile1   " + md5 + "^^" + record.MD5);
    }
    m_UnPackedList.push_back(name);
    UnPackSumSize += record.Size;
  }
  return !m_UnPackedList.empty();
}

// Maps file names to the digests that the kept description gives for this app version. An empty
// map means that no patch is known, so each differing file goes back to its packaged form.
std::map<std::string, std::string> HotPatchManager::AppliedPatchMd5() const {
  std::map<std::string, std::string> md5s;
  if (m_CurVersion.empty() || !Files::Exists(m_LocalXmlPath)) return md5s;
  const std::optional<XmlElement> root = BinarySerializeOpt::XmlDeserialize(m_LocalXmlPath);
  const std::optional<ServerInfo> local = root ? ServerInfo::FromXml(*root) : std::nullopt;
  if (!local) return md5s;
  // Patch sets belong to one game version: after an app update the old version's patches no longer apply,
  // and the newer packaged file wins.
  const auto version = std::ranges::find(local->GameVersion, m_CurVersion, &VersionInfo::Version);
  if (version == local->GameVersion.end() || version->Pathces.empty()) return md5s;
  // Only the last set counts. A file patched in set 1 but absent from set 2 is no longer taken as
  // patched, and the packaged file replaces it.
  for (const Patch& patch : version->Pathces.back().Files) {
    if (ForThisPlatform(patch.Platform) && IsBareFileName(patch.Name)) md5s[patch.Name] = patch.MD5;
  }
  return md5s;
}

void HotPatchManager::StartUnpackFile(std::function<void(float delay)> callback) {
  // With nothing to copy the callback runs at once, before this method returns, and the view is
  // not told of an unpacking.
  if (!ComputeUnPackFile()) return callback(0);
  StartUnPack = true;
  if (KivHotUpdate* view = View()) view->StartUnPack();
  if (m_Mono) m_Mono->Start(UnPackToPersistentDataPath(std::move(callback)));
}

Routine HotPatchManager::UnPackToPersistentDataPath(std::function<void(float)> callback) {
  // Walks a copy, because the coroutine suspends at each file and another Init meanwhile would
  // rebuild m_UnPackedList under the loop.
  for (const std::string& name : std::vector(m_UnPackedList)) {
    // One file per frame, so that the game keeps drawing while the files are copied.
    co_await NextFrame();
    const std::optional<std::string> bytes = Assets::Read(std::string(kBundleFolder) + "/" + name);
    if (!bytes) {
      Hux::Log("UnPack Error" + name);
    } else {
      FileTool::CreateFile(m_UnPackPath / name, *bytes);
    }
    // Counted even when the file could not be read, so the progress still reaches UnPackSumSize.
    // The missing file is found again by the next ComputeUnPackFile.
    AlreadyUnPackSize += m_PackedMd5[name].Size;
  }
  StartUnPack = false;
  callback(1);
}

void HotPatchManager::CheckVersion(std::function<void(bool)> hotCallBack) {
  Hux::Log("m_ServerXmlPath  " + m_ServerXmlPath.string());
  // Reset here and not in StartDownLoadAB, which VerifyMD5 starts again for each repeat; a reset
  // there would make the repeats endless.
  m_TryDownCount = 0;
  // GetHotAB only adds entries, so those of an earlier check have to go first.
  m_HotFixDic.clear();
  if (m_Mono)
    m_Mono->Start(ReadXml([this, hotCallBack = std::move(hotCallBack)] { DecideVersion(hotCallBack); }));
}

void HotPatchManager::ReadVersion() {
  const std::optional<std::string> text = Assets::Read("hotupdate/Version.txt");
  if (!text) return Hux::Error("未读到本地版本！");
  const std::string line = text->substr(0, text->find('\n'));
  const std::vector<std::string> fields = Split(line, ";");
  // Takes what follows the bar in field i: the line "a|1.2;b|game" gives "1.2" for 0 and "game"
  // for 1. A missing field or bar gives an empty text, and Trim removes a carriage return left at
  // the line's end.
  auto valueOf = [&](std::size_t i) {
    if (i >= fields.size()) return std::string();
    const std::size_t bar = fields[i].find('|');
    return bar == std::string::npos ? std::string() : std::string(Trim(fields[i].substr(bar + 1)));
  };
  m_CurVersion = valueOf(0);
  m_CurPackName = valueOf(1);
}

Routine HotPatchManager::ReadXml(std::function<void()> callback) {
  // Emptied before the request, so any failure below leaves it empty. The callback runs in every
  // case, and DecideVersion tells success from failure by this value.
  m_ServerInfo.reset();
  const HttpRequest request = Http::Get(nullptr, Hux::resURL(), {}, kTimeoutSeconds);
  co_await Until([&] { return request.IsDone(); });
  const HttpReply& reply = request.Reply();
  if (!reply.Ok()) {
    Hux::Error("Download Error" + reply.error);
  } else {
    // Written to disk and parsed from there, since DecideVersion may later move this same file to
    // become the local description.
    FileTool::CreateFile(m_ServerXmlPath, reply.body);
    if (Files::Exists(m_ServerXmlPath)) {
      if (const std::optional<XmlElement> root = BinarySerializeOpt::XmlDeserialize(m_ServerXmlPath))
        m_ServerInfo = ServerInfo::FromXml(*root);
    } else {
      Hux::Error("热更配置读取错误！");
    }
  }
  callback();
}

void HotPatchManager::DecideVersion(const std::function<void(bool)>& hotCallBack) {
  if (!m_ServerInfo) {
    if (ServerInfoError) ServerInfoError();
    return Fail("no readable hot-update description");
  }
  m_GameVersion.reset();
  const double current = DecimalOf(m_CurVersion).value_or(0);
  // The entries are taken in the description's order and the first decisive one ends the search.
  // For app version 1.2, the list 1.1, 1.2, 1.3 selects 1.2 and never looks at 1.3, while 1.1, 1.3
  // asks for an app update.
  for (const VersionInfo& version : m_ServerInfo->GameVersion) {
    if (version.Version == m_CurVersion) {
      m_GameVersion = version;
      break;
    }
    // A version text that is no number asks for nothing.
    if (DecimalOf(version.Version).value_or(0) > current) {
      // Both buttons lead to the same action, and hotCallBack is not called, so the patch check
      // ends here.
      KivDialogOpenCommonConfirm(
          KivGameTools::I18ns("need_update_tips"), KivGameTools::I18ns("need_update_info"),
          [] { OnClickToGPShop(); }, [] { OnClickToGPShop(); })
          .OpenWarringDialog();
      return;
    }
  }
  GetHotAB();
  // Has to run before the move below, because it reads the local description that the move
  // replaces.
  const bool changed = CheckLocalAndServerPatch();
  ComputeDownload();
  // The description is taken over before its patches are downloaded. An interrupted download is
  // still noticed, since the unpack step and AddDownLoadList both compare the digest of the file
  // on disk.
  if (changed && Files::Exists(m_ServerXmlPath)) {
    Files::Delete(m_LocalXmlPath);
    Files::Move(m_ServerXmlPath, m_LocalXmlPath);
  }
  LoadFileCount = static_cast<int>(m_DownLoadList.size());
  LoadSumSize = 0;
  for (const Patch& patch : m_DownLoadList) LoadSumSize += patch.Size;
  hotCallBack(!m_DownLoadList.empty());
}

void HotPatchManager::GetHotAB() {
  if (!m_GameVersion || m_GameVersion->Pathces.empty()) return;
  for (const Patch& patch : m_GameVersion->Pathces.back().Files) m_HotFixDic[patch.Name] = patch;
}

// True means that the local description is to be replaced by the server's.
bool HotPatchManager::CheckLocalAndServerPatch() {
  if (!Files::Exists(m_LocalXmlPath)) return true;
  m_LocalInfo.reset();
  if (const std::optional<XmlElement> root = BinarySerializeOpt::XmlDeserialize(m_LocalXmlPath))
    m_LocalInfo = ServerInfo::FromXml(*root);
  // The description taken over is what the next start keeps applied. One that does not parse, or that names
  // another current patch set for the app's version than the server (none at all, as after an app update
  // over a description of the old version only), is replaced: kept, it would have the next start copy the
  // packaged file over the patch and fetch the patch again, start after start.
  if (!m_LocalInfo) return true;
  const auto local = std::ranges::find(m_LocalInfo->GameVersion, m_CurVersion, &VersionInfo::Version);
  // Optionals compare by presence and then by value: set 3 against set 4 differs, a set against
  // none differs, and none against none is equal.
  return CurrentSetOf(local == m_LocalInfo->GameVersion.end() ? nullptr : &*local) !=
         CurrentSetOf(m_GameVersion ? &*m_GameVersion : nullptr);
}

void HotPatchManager::ComputeDownload() {
  m_DownLoadList.clear();
  m_DownLoadDic.clear();
  m_DownLoadMD5Dic.clear();
  m_CurrentPatches.reset();
  // Without a patch set the lists stay empty, and DecideVersion reports that there is nothing to
  // download.
  if (!m_GameVersion || m_GameVersion->Pathces.empty()) return;
  m_CurrentPatches = m_GameVersion->Pathces.back();
  for (const Patch& patch : m_CurrentPatches->Files) {
    if (ForThisPlatform(patch.Platform)) AddDownLoadList(patch);
  }
}

void HotPatchManager::AddDownLoadList(const Patch& patch) {
  if (!IsBareFileName(patch.Name)) {
    Hux::Error("a patch with a name that is not a bare file name: " + patch.Name);
    return;
  }
  const std::filesystem::path path = m_DownLoadPath / patch.Name;
  // A patch already in place is not fetched again, so after a partly failed update only the
  // remaining files are listed.
  if (Files::Exists(path) && MD5Manager::Instance()->BuildFileMd5(path) == patch.MD5) return;
  // The list gives the download order, m_DownLoadDic finds a patch by name in every round, and
  // m_DownLoadMD5Dic holds the digests still expected and shrinks to the failed files on a repeat.
  m_DownLoadList.push_back(patch);
  m_DownLoadDic[patch.Name] = patch;
  m_DownLoadMD5Dic[patch.Name] = patch.MD5;
}

Routine HotPatchManager::StartDownLoadAB(std::shared_ptr<std::vector<Patch>> patches) {
  // Null stands for the first round, which takes the full list; a repeat passes only the files
  // that failed. The copy keeps the loop apart from changes to m_DownLoadList while the coroutine
  // waits.
  const std::vector<Patch> list = patches ? *patches : m_DownLoadList;
  Hux::Log("StartDownLoadAB  " + m_DownLoadPath.string());
  // Progress starts anew with each round, as GetLoadSize sums what this list holds.
  m_AlreadyDownList.clear();
  StartDownload = true;
  Files::CreateFolder(m_DownLoadPath);
  std::vector<std::unique_ptr<DownloadItem>> downloads;
  downloads.reserve(list.size());
  for (const Patch& patch : list)
    downloads.push_back(std::make_unique<DownloadAssetBundle>(patch.Url, m_DownLoadPath, patch.Name));
  for (const std::unique_ptr<DownloadItem>& download : downloads) {
    m_CurDownload = download.get();
    co_await download->Download({});
    // Added whether or not the download worked, so this list measures progress only; VerifyMD5
    // decides what is good.
    if (const Patch* patch = FindPatchByGamePath(download->m_Target)) m_AlreadyDownList.push_back(*patch);
    download->Destory();
  }
  // Cleared before the downloads are destroyed at the end of this coroutine, because GetLoadSize
  // follows the pointer.
  m_CurDownload = nullptr;
  VerifyMD5(downloads);
}

void HotPatchManager::VerifyMD5(const std::vector<std::unique_ptr<DownloadItem>>& downloads) {
  std::vector<Patch> failed;
  for (const std::unique_ptr<DownloadItem>& download : downloads) {
    const auto expected = m_DownLoadMD5Dic.find(download->m_Target);
    if (expected == m_DownLoadMD5Dic.end()) continue;
    // The order matters: the move happens only for a file that was saved in this round and has the
    // right digest, so a bad download never replaces the bundle in place.
    const bool good = download->m_Saved &&
                      MD5Manager::Instance()->BuildFileMd5(download->m_SaveFilePath) == expected->second &&
                      Files::Move(download->m_SaveFilePath, m_DownLoadPath / download->m_Target);
    if (good) continue;
    Files::Delete(download->m_SaveFilePath);
    Hux::Log(fmt::format("此文件{}MD5校验失败，即将重新下载", download->m_Target));
    if (const Patch* patch = FindPatchByGamePath(download->m_Target)) failed.push_back(*patch);
  }
  if (failed.empty()) {
    m_DownLoadMD5Dic.clear();
    if (KivHotUpdate* view = View()) view->StartOnFinish(1);
    StartDownload = false;
    if (LoadOver) LoadOver();
    return;
  }
  // The count starts at 0 and rises with each repeat, so the first round and DOWNLOADCOUNT repeats
  // run before giving up. With a limit of 2, the third failing round would end here.
  if (m_TryDownCount >= DOWNLOADCOUNT) {
    StartDownload = false;
    std::string names;
    for (const Patch& patch : failed) names += patch.Name + ";";
    if (ItemError) ItemError(names);
    return Fail("资源重复下载4次MD5校验都失败，请检查资源" + names);
  }
  ++m_TryDownCount;
  m_DownLoadMD5Dic.clear();
  // Only the failed files are expected in the next round. m_DownLoadDic keeps its full content, as
  // FindPatchByGamePath still needs it.
  for (const Patch& patch : failed) m_DownLoadMD5Dic[patch.Name] = patch.MD5;
  // The list is shared with the coroutine, which goes on after this function and its local vector
  // have ended.
  if (m_Mono) m_Mono->Start(StartDownLoadAB(std::make_shared<std::vector<Patch>>(failed)));
}

// Finished sizes plus the running file's share: with files of 3 and 5 done and one of 4 at
// progress 0.5, the result is 3 + 5 + 2 = 10.
float HotPatchManager::GetLoadSize() const {
  float size = 0;
  for (const Patch& patch : m_AlreadyDownList) size += patch.Size;
  if (m_CurDownload != nullptr) {
    const Patch* patch = FindPatchByGamePath(m_CurDownload->m_Target);
    // A file already in m_AlreadyDownList adds nothing more, even while m_CurDownload still points
    // at it.
    const bool counted = std::ranges::any_of(
        m_AlreadyDownList, [&](const Patch& done) { return patch != nullptr && done.Name == patch->Name; });
    if (patch != nullptr && !counted) size += m_CurDownload->GetProcess() * patch->Size;
  }
  return size;
}

// The pointer leads into m_DownLoadDic and holds only until ComputeDownload clears that map.
const Patch* HotPatchManager::FindPatchByGamePath(const std::string& name) const {
  const auto found = m_DownLoadDic.find(name);
  return found == m_DownLoadDic.end() ? nullptr : &found->second;
}

void HotPatchManager::OnClickToGPShop() {
  Platform::Quit();
}

std::string HotPatchManager::ComputeABPath(const std::string& name) const {
  // An empty text means that the name is not in the current patch set. The path is built from the
  // name alone, without looking for the file.
  return m_HotFixDic.contains(name) ? (m_DownLoadPath / name).string() : "";
}

void HotPatchManager::Fail(const std::string& why) {
  Hux::Error(why);
  // Both flags are cleared before the dialog opens, so neither stage is still marked as running
  // while the player chooses.
  StartDownload = false;
  StartUnPack = false;
  Component* mono = m_Mono;
  KivDialogOpenCommonConfirm(
      KivGameTools::I18ns("hotupdate_failed_title"), KivGameTools::I18ns("hotupdate_failed_info"),
      [mono = Ref<Component>(mono)] {
        // Retrying starts over from Init, and only if the component still exists when the button
        // is pressed.
        if (mono) HotPatchManager::Instance()->Init(mono);
      },
      [] { OnClickToGPShop(); })
      .OpenWarringDialog();
}

}  // namespace KivFramework
