// The hot update against a file server on loopback: the packaged bundles are unpacked, the version checked,
// a patch downloaded (an error page and a corrupted copy first, each fetched again), the bundles decrypted,
// and the game plays with the patched table, start after start; after an app update, with its own packaged
// tables or its own patch, whatever the description taken over before holds. Also the update-required and the
// no-server starts.
#include <httplib.h>

#include <atomic>
#include <thread>

#include "game/common/KivGameConfig.h"
#include "game/lib/assetbundle/AES.h"
#include "game/lib/hotupdate/BinarySerializeOpt.h"
#include "game/lib/hotupdate/HotPatchManager.h"
#include "support/PlayTest.h"

namespace {

using namespace KivFramework;
using engine::Assets;
using engine::Files;

constexpr const char* kPassPhrase = "drift";
constexpr const char* kTables = "tables";

// The build's side: the game's tables in one bundle, each at its asset key, and the config that finds them.
struct Build {
  std::vector<std::pair<std::string, std::string>> assets;
  AssetBundleConfig config;

  explicit Build(const std::string& patchedVersion = {}) {
    for (const std::string& file : Assets::List("data")) {
      if (!file.ends_with(".json")) continue;
      std::string text = Assets::Read(file).value();
      const std::string path = file.substr(0, file.size() - 5);
      if (path == "data/config" && !patchedVersion.empty()) {
        engine::Json json = engine::Json::Parse(text);
        json.Set("ver", patchedVersion);
        text = json.Dump();
      }
      assets.emplace_back(path, text);
      const std::uint32_t key = Crc32::GetCrc32("Assets/Resources/" + path + ".json");
      config.ABList.push_back({"Assets/Resources/" + path + ".json", key, kTables, path, {}});
    }
  }

  static std::string Encrypt(const std::string& bytes) {
    return std::string(AES::AESHead) + AES::AESEncrypt(bytes, kPassPhrase);
  }
  std::string Tables() const { return Encrypt(engine::AssetBundle::Pack(assets)); }
  std::string Config() const {
    return Encrypt(engine::AssetBundle::Pack({{"assetbundleconfig", BinarySerializeOpt::ToBinary(config)}}));
  }
};

class HotUpdatePlayTest : public PlayTest {
 protected:
  HotUpdatePlayTest() {
    options.platform = engine::PlatformId::Android;
    server_.Get("/hotupdate/ServerInfo.xml",
                [this](const auto&, httplib::Response& reply) { reply.set_content(serverInfo, "text/xml"); });
    server_.Get("/files/tables_v2.bin", [this](const auto&, httplib::Response& reply) {
      const int request = ++patchRequests;
      if (request == 1) {
        reply.status = 500;
        reply.set_content("<html>server error</html>", "text/html");
      } else if (request == 2) {
        reply.set_content(patch.substr(0, patch.size() / 2), "application/octet-stream");
      } else {
        reply.set_content(patch, "application/octet-stream");
      }
    });
    server_.Get("/files/tables_v3.bin", [this](const auto&, httplib::Response& reply) {
      ++newPatchRequests;
      reply.set_content(newPatch, "application/octet-stream");
    });
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    options.hotUpdate = base + "/hotupdate/ServerInfo.xml";
  }
  ~HotUpdatePlayTest() override { server_.stop(); }

  // The app as packaged: version 1.0 and the bundles of the original tables. The app is made first, before
  // its first frame, so that the fixtures are encrypted with its own settings.
  void Package() {
    Driver();
    const Build original;
    packed = original.Tables();
    patch = Build("9.9.9").Tables();
    WriteAsset("hotupdate/Version.txt", "Version|1.0;PackageName|com.driftwood.inn\nnot read\n");
    WriteAsset("AssetBundle/Android/tables", packed);
    WriteAsset("AssetBundle/Android/assetbundleconfig", original.Config());
    const ABMD5 list{{{kTables, engine::Md5Hex(packed), static_cast<float>(packed.size())},
                      {"assetbundleconfig", engine::Md5Hex(original.Config()), 100}}};
    WriteAsset("hotupdate/ABMD5.bytes", BinarySerializeOpt::ToBinary(list));
  }

  static std::string Description(const std::string& versions) {
    return "<ServerInfo>" + versions + "</ServerInfo>";
  }
  std::string PatchSet(const std::string& version, int set, const std::string& files) const {
    return fmt::format(
        R"(<GameVersion Version="{}"><Patches Version="{}" Des="first">{}</Patches></GameVersion>)", version,
        set, files);
  }
  std::string PatchFile(const std::string& name) const { return PatchFile(name, "tables_v2.bin", patch); }
  std::string PatchFile(const std::string& name, const std::string& file, const std::string& bytes) const {
    return fmt::format(R"(<Files Name="{}" Url="{}/files/{}" Platform="Android" MD5="{}" Size="2048"/>)",
                       name, base, file, engine::Md5Hex(bytes));
  }
  // The app as updated to version 1.1, with the bundles of its own tables.
  void UpdateTheApp(const Build& updated) {
    const std::string tables = updated.Tables();
    WriteAsset("hotupdate/Version.txt", "Version|1.1;PackageName|com.driftwood.inn\n");
    WriteAsset("AssetBundle/Android/tables", tables);
    WriteAsset(
        "hotupdate/ABMD5.bytes",
        BinarySerializeOpt::ToBinary(ABMD5{{{kTables, engine::Md5Hex(tables), 10},
                                            {"assetbundleconfig", engine::Md5Hex(updated.Config()), 1}}}));
  }
  // Runs the boot until the title or a dialog shows: true when that is the question before a download.
  bool AsksToDownload() {
    for (int i = 0; i < 300 && !IsVisible("btn_login") && !IsVisible("btn_ok"); ++i) Play("wait 0.1");
    if (!IsVisible("btn_ok")) return false;
    Play("wait 1");
    return Shows("New game files");
  }
  int Downloads() const { return patchRequests + newPatchRequests; }
  // Whether a visible node shows this text.
  bool Shows(std::string_view text) {
    const engine::Json nodes = AskJson("nodes");
    for (const engine::Json& node : nodes.Items()) {
      if (engine::Contains(node["text"].Or(""), text)) return true;
    }
    return false;
  }
  std::filesystem::path Bundles() const { return options.data / "AssetBundle/Android"; }

  std::string base;
  std::string serverInfo;
  std::string packed;
  std::string patch;
  std::string newPatch;  // served as tables_v3.bin
  std::atomic<int> patchRequests = 0;
  std::atomic<int> newPatchRequests = 0;

 private:
  httplib::Server server_;
  std::jthread thread_;
};

TEST_F(HotUpdatePlayTest, APatchedTableIsInEffectAfterTheUpdate) {
  Package();
  serverInfo = Description(PatchSet("1.0", 2, PatchFile(kTables)));
  Play("store plot 1 \n until btn_ok \n wait 1");
  EXPECT_TRUE(Shows("New game files"));
  // Unpacked before the version check.
  EXPECT_EQ(Files::Read(Bundles() / kTables), packed);
  EXPECT_EQ(HotPatchManager::Instance()->CurVersion(), "1.0");
  EXPECT_EQ(HotPatchManager::Instance()->CurPackName(), "com.driftwood.inn");
  EXPECT_TRUE(Files::Exists(options.data / "LocalInfo.xml"));  // taken over, with no local one before

  Play("tap btn_ok \n until btn_login \n tap btn_login \n until btn_toBoard");
  // An error page, then a cut copy, then the file: each failure was fetched again, none replaced the file.
  EXPECT_EQ(patchRequests, 3);
  EXPECT_EQ(HotPatchManager::Instance()->TryDownCount(), 2);
  EXPECT_TRUE(Logged("MD5校验失败"));
  EXPECT_EQ(Files::Read(Bundles() / kTables), patch);
  EXPECT_FALSE(Files::Exists(Bundles() / "tables_v2.bin"));  // named after the patch, not its address
  EXPECT_EQ(KivGameConfig::GetString("ver"), "9.9.9");
  EXPECT_TRUE(Logged("LoadAsyncJson ok Assets/Resources/data/config.json"));

  // The patch stays applied: neither the boot after a long absence nor the next start copies the packaged
  // file back or offers the patch again.
  Play("wait 3 \n away 2000 \n until btn_login");
  EXPECT_FALSE(Shows("New game files"));
  EXPECT_EQ(Files::Read(Bundles() / kTables), patch);
  Restart();
  Play("until btn_login");
  EXPECT_FALSE(Shows("New game files"));
  EXPECT_EQ(Files::Read(Bundles() / kTables), patch);
  EXPECT_EQ(patchRequests, 3);
  EXPECT_EQ(KivGameConfig::GetString("ver"), "9.9.9");
}

// What a start finds in "LocalInfo.xml" after the 1.0 app took over a description and applied its patch. The
// next start with an app of another version brings that version's packaged files and then its own patch;
// either way the file in force stays from the second start on and nothing is fetched again.
struct LocalBefore {
  const char* name;
  bool appUpdate;          // the next start is of the app updated to 1.1
  bool newVersionPatched;  // the server has a patch for 1.1, from the time of the update on
  bool listsNewVersion;    // the description taken over by 1.0 names 1.1 already, without a patch set
  bool cutInHalf;          // "LocalInfo.xml" is damaged before the next start
};

void PrintTo(const LocalBefore& c, std::ostream* os) {
  *os << c.name;
}

class HotUpdateNextStartTest : public HotUpdatePlayTest, public ::testing::WithParamInterface<LocalBefore> {};

TEST_P(HotUpdateNextStartTest, TheFileInForceStaysFromTheSecondStartOn) {
  const LocalBefore& c = GetParam();
  Package();
  const std::string oldSet = PatchSet("1.0", 2, PatchFile(kTables));
  serverInfo = Description(oldSet + (c.listsNewVersion ? R"(<GameVersion Version="1.1"/>)" : ""));
  Play("until btn_ok \n wait 1 \n tap btn_ok \n until btn_login");
  ASSERT_EQ(Files::Read(Bundles() / kTables), patch);
  if (c.cutInHalf) {
    const std::string local = Files::Read(options.data / "LocalInfo.xml").value();
    ASSERT_TRUE(Files::Write(options.data / "LocalInfo.xml", local.substr(0, local.size() / 2)));
  }

  // What is to be in force, and how many files the next starts are to fetch between them.
  std::string inForce = patch;
  std::string version = "9.9.9";
  int fetches = c.cutInHalf ? 1 : 0;  // without a readable description, the patch was the packaged file
  if (c.appUpdate) {
    const Build updated("1.1.0");
    UpdateTheApp(updated);
    inForce = updated.Tables();
    version = "1.1.0";
    fetches = 0;
    std::string newSet = PatchSet("1.1", 1, "");
    if (c.newVersionPatched) {
      newPatch = Build("1.1.5").Tables();
      newSet = PatchSet("1.1", 1, PatchFile(kTables, "tables_v3.bin", newPatch));
      inForce = newPatch;
      version = "1.1.5";
      fetches = 1;
    }
    serverInfo = Description(oldSet + newSet);
  }

  const int before = Downloads();
  for (int start = 1; start <= 3; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    Restart();
    const bool asks = AsksToDownload();
    EXPECT_EQ(asks, start == 1 && fetches > 0);
    if (asks) Play("tap btn_ok \n until btn_login");
    EXPECT_EQ(Files::Read(Bundles() / kTables), inForce);
    EXPECT_EQ(Downloads() - before, fetches);
  }
  Play("tap btn_login \n until btn_skip 10 \n tap btn_skip \n until btn_toBoard");
  EXPECT_EQ(KivGameConfig::GetString("ver"), version);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HotUpdateNextStartTest,
    ::testing::Values(LocalBefore{"AnAppUpdateWithoutAPatchOfItsOwn", true, false, false, false},
                      LocalBefore{"AnAppUpdateOverADescriptionOfTheOldVersionOnly", true, true, false, false},
                      LocalBefore{"AnAppUpdateOverAnEntryWithoutAPatchSet", true, true, true, false},
                      LocalBefore{"AnAppUpdateOverADescriptionCutInHalf", true, true, false, true},
                      LocalBefore{"TheSameAppOverADescriptionCutInHalf", false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotUpdatePlayTest, WithEveryFileInPlaceTheBootGoesOnWithoutAsking) {
  Package();
  serverInfo = Description(PatchSet(
      "1.0", 1,
      fmt::format(
          R"(<Files Name="tables" Url="{}/files/tables_v2.bin" Platform="Android" MD5="{}" Size="9"/>)", base,
          engine::Md5Hex(packed))));
  Play("until btn_login");
  EXPECT_FALSE(IsVisible("btn_ok"));
  EXPECT_EQ(patchRequests, 0);
}

// Over mobile data the player is asked a second time before the download.
TEST_F(HotUpdatePlayTest, MobileDataAsksTwice) {
  Package();
  engine::Platform::Facts().onCarrierData = true;
  serverInfo = Description(PatchSet("1.0", 2, PatchFile(kTables)));
  Play("until btn_ok \n wait 1 \n tap btn_ok \n wait 1 \n until btn_ok \n wait 1");
  EXPECT_TRUE(Shows("Mobile data"));
  EXPECT_EQ(patchRequests, 0);
  Play("tap btn_ok \n until btn_login");
  EXPECT_EQ(patchRequests, 3);
}

TEST_F(HotUpdatePlayTest, ANewerGameVersionFirstAsksForAnUpdate) {
  Package();
  serverInfo = Description(PatchSet("1.1", 1, "") + PatchSet("1.0", 1, PatchFile(kTables)));
  Play("until btn_ok \n wait 1");
  EXPECT_TRUE(Shows("Update required"));
  EXPECT_FALSE(engine::Platform::QuitRequested());
  Play("tap btn_ok");
  Try("wait 1");
  EXPECT_TRUE(engine::Platform::QuitRequested());
  EXPECT_EQ(patchRequests, 0);
}

TEST_F(HotUpdatePlayTest, NoServerIsToldAndCanBeRetried) {
  options.hotUpdate = "http://127.0.0.1:1/hotupdate/ServerInfo.xml";
  Package();
  Play("until btn_ok \n wait 1");
  EXPECT_TRUE(Shows("Update failed"));
  EXPECT_FALSE(IsVisible("btn_login"));
  Play("tap btn_ok \n wait 2 \n until btn_cancel \n wait 1");
  EXPECT_TRUE(Shows("Update failed"));
  Play("tap btn_cancel");
  Try("wait 1");
  EXPECT_TRUE(engine::Platform::QuitRequested());
}

TEST_F(HotUpdatePlayTest, NamesThatLeaveTheBundleFolderAreRefused) {
  Package();
  serverInfo = Description(PatchSet("1.0", 2, PatchFile("../../escape") + PatchFile(kTables)));
  Play("until btn_ok \n wait 1");
  EXPECT_TRUE(Logged("not a bare file name: ../../escape"));
  Play("tap btn_ok \n until btn_login");
  EXPECT_FALSE(Files::Exists(options.data / "escape"));
  EXPECT_FALSE(Files::Exists(options.data.parent_path() / "escape"));
}

}  // namespace
