// The encrypted bundles: the key and the cipher against values made with the openssl command line, the asset
// key's check value, the checked binary streams, and the reference counts of loaded bundles.
#include <httplib.h>

#include <thread>

#include "game/lib/assetbundle/AES.h"
#include "game/lib/assetbundle/KivABMgr.h"
#include "game/lib/assetbundle/KivBundleSamples.h"
#include "game/lib/hotupdate/BinarySerializeOpt.h"
#include "game/lib/resouce/KivResource.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// The same text goes into the launch settings and into the bundles that the tests write, so what
// the manager reads from the settings opens them. The fixed hex values below depend on it together
// with the salt and the vector; changing any of the three invalidates them.
constexpr const char* kPassPhrase = "drift";

// Gives each test its own data folder and key settings, and helpers that write bundles in the form
// the manager reads.
class BundleTest : public EngineTest {
 protected:
  BundleTest() {
    Platform::Facts().dataFolder = folder.Path() / "data";
    Platform::Facts().launchSettings = {{"bundlePassPhrase", kPassPhrase},
                                        {"bundleSalt", "VaHYcNNHVoZ6RNGxVBG4Lw=="},
                                        {"bundleIv", "GE6li6j4RciHlJgmU11yvg=="}};
  }

  // The mark stands in front of the cipher text and is not enciphered itself, so a reader can
  // recognise the file before it decrypts anything.
  void WriteBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets) {
    Files::Write(KivABMgr::ABLoadPath() / name,
                 std::string(AES::AESHead) + AES::AESEncrypt(AssetBundle::Pack(assets), kPassPhrase));
  }

  // The config is an ordinary bundle whose file name and single asset name are the same. Write it
  // before LoadAssetBundleConfig, which succeeds once per process.
  void WriteConfig(const std::vector<ABBase>& rows) {
    WriteBundle(KivABMgr::m_ABConfigABName,
                {{KivABMgr::m_ABConfigABName, BinarySerializeOpt::ToBinary(AssetBundleConfig{rows})}});
  }
};

// Takes two digits at a time. A single digit left at the end is ignored: "387" gives one byte,
// 0x38. The cast keeps the bits of values above 127.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

TEST_F(BundleTest, KeyAndCipherMatchTheOpensslCommandLine) {
  // The key: openssl dgst -sha1 applied 99 times to "drift" + salt, then to the base and to "1" + base; the
  // cipher: printf 'Driftwood Inn bundle bytes' | openssl enc -aes-256-cbc -K <key> -iv <vector>.
  const std::string salt = *AES::Salt();
  // The decoded salt and vector are compared before the key and the cipher, so a failure shows
  // whether the settings or the later steps went wrong.
  EXPECT_EQ(HexEncode(salt), "55a1d870d34756867a44d1b15411b82f");
  EXPECT_EQ(HexEncode(*AES::Vector()), "184ea58ba8f845c887949826535d72be");
  // One SHA-1 digest has 20 bytes, too few for AES-256. The two digests together give 40, of which
  // the key takes 32, shown here as 64 hex digits.
  EXPECT_EQ(HexEncode(AES::DeriveKey(kPassPhrase, salt)),
            "bffd760b787261fbc7e3a661180c0a5b2ffc28fae933773e43cdb154d05589d7");
  // The 26 plain bytes are padded with 6 more to two blocks of 16, which gives these 32 bytes.
  const std::string cipher = Unhex("3876b5d02bf883ba71dba4b5683bb6aba5c71ccc9739fac3a5056635d6264af5");
  EXPECT_EQ(AES::AESDecrypt(cipher, kPassPhrase), "Driftwood Inn bundle bytes");
  // The vector comes from the settings and is not drawn anew for a call, so equal input gives
  // equal cipher text and can be compared with a fixed value.
  EXPECT_EQ(AES::AESEncrypt("Driftwood Inn bundle bytes", kPassPhrase), cipher);
  // A wrong pass phrase does not throw here. The result merely differs, so a caller cannot rely on
  // an exception to notice it.
  EXPECT_NE(AES::AESDecrypt(cipher, "other"), "Driftwood Inn bundle bytes");
  EXPECT_EQ(AES::AESDecryptText(AES::AESEncryptText("x", kPassPhrase), kPassPhrase), "x");

  // Empty input and an empty pass phrase are refused as arguments before there is any result.
  EXPECT_THROW(AES::AESDecrypt("", kPassPhrase), std::invalid_argument);
  EXPECT_THROW(AES::AESDecrypt(cipher, ""), std::invalid_argument);
  // Without its settings there is no key at all.
  Platform::Facts().launchSettings.erase("bundleIv");
  EXPECT_THROW(AES::AESDecrypt(cipher, kPassPhrase), std::invalid_argument);
}

// The other tests compute their keys with this same function and would not notice a change in it.
// Configs that are already written hold the numbers themselves, so their rows would no longer be
// found. These fixed values guard against that.
TEST_F(BundleTest, TheAssetKeyIsTheStandardCrc) {
  EXPECT_EQ(Crc32::GetCrc32("123456789"), 0xCBF43926u);
  // With no bytes in between, the initial value of all ones and the final inversion cancel out to
  // 0.
  EXPECT_EQ(Crc32::GetCrc32(""), 0u);
  EXPECT_EQ(Crc32::GetCrc32("a"), 0xE8B7BE43u);
}

TEST_F(BundleTest, OnlyAWholeMarkedFileDecrypts) {
  const std::filesystem::path path = folder.Path() / "file";
  EXPECT_FALSE(AES::AESFileByteDecrypt(path, kPassPhrase));
  EXPECT_TRUE(Logged("AESFileByteDecrypt"));
  Files::Write(path, "plain bytes");
  // A file that lacks the mark gives no result; its bytes are not passed through as if they were
  // plain.
  EXPECT_FALSE(AES::AESFileByteDecrypt(path, kPassPhrase));
  ASSERT_TRUE(AES::AESFileEncrypt(path, kPassPhrase));
  ASSERT_TRUE(AES::AESFileEncrypt(path, kPassPhrase));  // marked already: left as it is
  // This also proves the second encryption a no-op: with two layers, one decryption would not give
  // the plain bytes.
  EXPECT_EQ(AES::AESFileByteDecrypt(path, kPassPhrase), "plain bytes");
  const std::string marked = *Files::Read(path);
  // Three bytes fewer leave a body that is no multiple of the 16-byte block, so nothing is
  // returned, not even the blocks that are still whole.
  Files::Write(path, marked.substr(0, marked.size() - 3));
  EXPECT_FALSE(AES::AESFileByteDecrypt(path, kPassPhrase));
  Files::Write(path, marked);
  // AESFileByteDecrypt returns the content and leaves the file alone, while this call rewrites the
  // file itself. That is why the whole marked file was put back first.
  ASSERT_TRUE(AES::AESFileDecrypt(path, kPassPhrase));
  EXPECT_EQ(Files::Read(path), "plain bytes");
}

TEST_F(BundleTest, StreamsWithCountsBeyondTheirSizeDoNotRead) {
  const ABMD5 list{{{"a", "0123", 1.5f}, {"b", "4567", 2}}};
  const std::string bytes = BinarySerializeOpt::ToBinary(list);
  const std::optional<ABMD5> back = BinarySerializeOpt::ReadABMD5(bytes);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->ABMD5List.size(), 2u);
  EXPECT_EQ(back->ABMD5List[1].Name, "b");
  EXPECT_EQ(back->ABMD5List[0].Size, 1.5f);

  // Byte 3 belongs to the record count and byte 4 to the length of the first text. 0x7F makes the
  // count enormous, and 0x50 claims 80 bytes for a text that has one.
  std::string hugeCount = bytes;
  hugeCount[3] = '\x7F';
  std::string longText = bytes;
  longText[4] = '\x50';
  // A stream has to be used up exactly: one byte too few and one byte too many are both refused.
  // The hex form goes into the failure message because the bytes are not printable.
  const std::string cases[] = {bytes.substr(0, bytes.size() - 1), hugeCount, longText, bytes + "x", "\x01"};
  for (const std::string& bad : cases) EXPECT_FALSE(BinarySerializeOpt::ReadABMD5(bad)) << HexEncode(bad);

  const AssetBundleConfig config{{{"p", 7, "ab", "asset", {"dep1", "dep2"}}}};
  const std::string configBytes = BinarySerializeOpt::ToBinary(config);
  ASSERT_TRUE(BinarySerializeOpt::ReadConfig(configBytes));
  EXPECT_EQ(BinarySerializeOpt::ReadConfig(configBytes)->ABList[0].ABDependce[1], "dep2");
  EXPECT_FALSE(BinarySerializeOpt::ReadConfig(configBytes.substr(0, configBytes.size() - 2)));

  const std::string bundle = AssetBundle::Pack({{"x", "1"}, {"y", "22"}});
  ASSERT_TRUE(AssetBundle::Load(bundle));
  EXPECT_EQ(AssetBundle::Load(bundle)->Read("y"), "22");
  // One changed byte near the front, or a missing last byte, makes the whole load fail; there is
  // no bundle holding just the readable part.
  std::string forged = bundle;
  forged[4] = '\xFF';
  EXPECT_FALSE(AssetBundle::Load(forged));
  EXPECT_FALSE(AssetBundle::Load(bundle.substr(0, bundle.size() - 1)));
}

TEST_F(BundleTest, BundlesAreLoadedWithTheirDependenciesAndCounted) {
  const std::uint32_t a = Crc32::GetCrc32("Assets/Resources/data/a.json");
  const std::uint32_t b = Crc32::GetCrc32("Assets/Resources/data/b.json");
  // The third row repeats the key of the first under another bundle name, to show which of the two
  // is kept.
  WriteConfig({{"data/a", a, "tables", "a", {"shared"}},
               {"data/b", b, "tables", "b", {"shared"}},
               {"data/again", a, "other", "again", {}}});
  WriteBundle("tables", {{"a", "A"}, {"b", "B"}});
  WriteBundle("shared", {{"s", "S"}});
  Files::Write(KivABMgr::ABLoadPath() / "broken", "not marked");

  KivABMgr& manager = *KivABMgr::Instance();
  ASSERT_TRUE(manager.LoadAssetBundleConfig());
  EXPECT_FALSE(manager.LoadAssetBundleConfig());  // once per process
  EXPECT_TRUE(Logged("重复的Crc 资源名:again ab包名：other"));
  EXPECT_EQ(manager.FindResourceItme(a)->m_ABName, "tables");  // the first row holds

  // Each load counts the asset's own bundle and its dependency. After a and b, "tables" and
  // "shared" both stand at 2, and each release takes one from both.
  ResouceItem* itemA = manager.LoadResouceAssetBundle(a);
  ResouceItem* itemB = manager.LoadResouceAssetBundle(b);
  ASSERT_TRUE(itemA && itemB && itemA->m_AssetBundle);
  EXPECT_EQ(itemB->m_AssetBundle->Read("b"), "B");
  EXPECT_EQ(manager.BundleRefCount("tables"), 2);
  EXPECT_EQ(manager.BundleRefCount("shared"), 2);
  manager.ReleaseAsset(itemA);
  EXPECT_EQ(manager.BundleRefCount("tables"), 1);
  manager.ReleaseAsset(itemB);
  EXPECT_EQ(manager.BundleRefCount("tables"), 0);
  EXPECT_EQ(manager.BundleRefCount("shared"), 0);

  // An unknown key gives null and a log line, so the caller has to check the pointer.
  EXPECT_FALSE(manager.LoadResouceAssetBundle(12345));
  EXPECT_TRUE(Logged("can not find crc 12345 in AssetBundleConfig"));
  // A bundle that does not load is reported, and still stored and counted without its bundle.
  EXPECT_FALSE(manager.LoadAssetBundle("broken"));
  EXPECT_TRUE(Logged(" Load AssetBundle Error:"));
  EXPECT_FALSE(manager.LoadAssetBundle("broken"));
  EXPECT_EQ(manager.BundleRefCount("broken"), 2);
  // No name from the config reaches outside the bundle folder.
  Files::Write(folder.Path() / "data/outside", Files::Read(KivABMgr::ABLoadPath() / "shared").value());
  EXPECT_FALSE(manager.LoadAssetBundle("../outside"));
}

// With the hot update on, the loader takes texts, pictures and atlas pictures from the bundles only.
TEST_F(BundleTest, TheLoaderReadsFromTheBundlesWhenTheUpdateIsOn) {
  Platform::Facts().launchSettings["hotUpdate"] = "http://127.0.0.1:1/hotupdate/ServerInfo.xml";
  // A real packaged picture is borrowed, since the loader has to turn these bytes into a sprite.
  const std::string picture = Assets::Read("art/ui/pill.svg").value();
  // Keys are made from the full project path with its extension, while the loads below name the
  // path without one. The loader therefore has to add .json, .png or .spriteatlas according to the
  // kind of asset.
  auto key = [](const std::string& path) { return Crc32::GetCrc32("Assets/Resources/" + path); };
  WriteConfig({{"", key("data/x.json"), "b", "x", {}},
               {"", key("art/p.png"), "b", "p", {}},
               {"", key("art/flags.spriteatlas"), "b", "flags", {}}});
  // A picture inside an atlas is stored under the atlas asset's name, a slash and the sprite's
  // name: "flags/de" for the sprite "de".
  WriteBundle("b", {{"x", R"({"patched": true})"}, {"p", picture}, {"flags/de", picture}});
  ASSERT_TRUE(KivABMgr::Instance()->LoadAssetBundleConfig());
  EXPECT_EQ(KivResource::LoadData("data/x"), R"({"patched": true})");
  EXPECT_FALSE(KivResource::LoadData("data/config"));  // packaged, but not in the bundles

  SpritePtr sprite;
  SpritePtr flag;
  KivResource::LoadResurce("art/p", "", KivResourceType::Sprite,
                           [&](const KivLoadedAsset& a) { sprite = a.sprite; });
  KivResource::LoadResurce("art/flags", "de", KivResourceType::Atlas,
                           [&](const KivLoadedAsset& a) { flag = a.sprite; });
  // The callbacks write to the two locals by reference, so they have to run before the test
  // returns.
  Frames(2);
  EXPECT_TRUE(sprite);
  EXPECT_TRUE(flag);
  EXPECT_EQ(KivABMgr::Instance()->BundleRefCount("b"), 3);  // one for each asset found
}

TEST_F(BundleTest, TheSampleDownloaderSavesOnlyBareNames) {
  httplib::Server server;
  // Each connection serves one request and then closes, so no idle connection holds up the stop at
  // the end.
  server.set_keep_alive_max_count(1);
  // Registered before the pattern below, which would match this path too; the server takes the
  // first handler that fits. The reply is itself a packed bundle, whose manifest lists one name
  // per line.
  server.Get("/AssetBundles/AssetBundles", [](const auto&, httplib::Response& reply) {
    reply.set_content(AssetBundle::Pack({{"AssetBundleManifest", "one\n../escape\n"}}),
                      "application/octet-stream");
  });
  server.Get("/AssetBundles/(.*)", [](const auto& request, httplib::Response& reply) {
    reply.set_content("bundle " + std::string(request.matches[1]), "application/octet-stream");
  });
  // Binding comes before the thread starts, because the system picks a free port and the addresses
  // need its number.
  const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::jthread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  Make(fmt::format(R"({{"DownLoadAssetBundle": {{"mainAssetBundleURL": "{0}/AssetBundles/AssetBundles",
                      "allAssetBundleURL": "{0}/AssetBundles/"}}}})",
                   base));
  // The downloads follow from one another: the manifest has to arrive before the bundles it names
  // can be requested. Each round waits for open requests and then runs a frame in which their
  // replies can be handled.
  for (int i = 0; i < 10; ++i) {
    Http::WaitForRequests();
    Frames();
  }
  // The thread joins when it goes out of scope and would wait forever if the server were still
  // listening.
  server.stop();
  EXPECT_EQ(Files::Read(KivABMgr::ABLoadPath() / "one"), "bundle one");
  EXPECT_FALSE(Files::Exists(folder.Path() / "data/AssetBundle/escape"));
  EXPECT_TRUE(Logged("one下载并存储完成"));
}

}  // namespace
}  // namespace KivFramework
