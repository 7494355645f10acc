// Damaged input from everywhere outside the code: tables, templates, server replies, the device's callback
// lines, board cells and the saved record with its work data. Each case may give an error line; none may
// crash, hang, or leave the game unable to start.
#include <gtest/gtest.h>

#include <chrono>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "game/board/KivMergeMapData.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivUserData.h"
#include "game/lib/hotupdate/BinarySerializeOpt.h"
#include "game/lib/net/NetHandler.h"
#include "support/PlayTest.h"
#include "torture/Mutator.h"
#include "torture/Torture.h"

namespace {

using namespace engine;
using namespace KivFramework;

// Play splits this at the line breaks and runs it as three commands.
constexpr std::string_view kSignIn = "until btn_login \n tap btn_login \n until btn_toBoard";

// A fixture that starts a game of its own in a temporary folder for each test. Tests pass damaged
// text through Run, which counts a thrown std::exception as a refusal, while Watch counts what the
// game logs as exceptions. Those are separate counts: a refusal is fine, but the tests expect the
// logged count to stay at 0.
class Mutation : public testing::Test, public Object {
 protected:
  Mutation() {
    app::Options options;
    options.data = folder_.Path() / "data";
    driver_.emplace(options);
    Watch();
    Play(kSavedPlayerPastTheGuides);
    Play("until btn_login");
  }
  // A test that ran no case, such as a skipped part of SavedRecord, prints no summary.
  ~Mutation() override {
    if (cases_ == 0) return;
    std::cout << fmt::format("{}: {} cases, {} refused with an error, {} exceptions logged, {:.1f} s\n",
                             testing::UnitTest::GetInstance()->current_test_info()->name(), cases_, refused_,
                             exceptions_, std::chrono::duration<double>(Clock::now() - start_).count());
  }

  // Called after each start of the game, by the constructor and by Restart. The count runs on
  // across restarts, and the first five exceptions are printed so that a flood does not bury the
  // output.
  void Watch() {
    Log::SetPrintedFrom(LogType::Exception);
    Log::Subscribe(this, [this](const LogLine& line) {
      if (line.type != LogType::Exception) return;
      if (++exceptions_ <= 5) std::cout << "exception in " << line.trace << ": " << line.text << "\n";
    });
  }

  // For commands that may fail: the caller looks at `ok` itself. Play is the strict form, which
  // throws at the first failing line and leaves the rest of the script unrun.
  drive::Answer Try(std::string_view command) { return driver_->Run(command).value_or(drive::Answer()); }
  void Play(std::string_view script) {
    for (const std::string& line : Split(script, "\n")) {
      const drive::Answer answer = Try(line);
      if (!answer.ok) throw std::runtime_error(fmt::format("{}: {}", Trim(line), answer.text));
    }
  }
  void Restart() {
    driver_->Restart(60);
    Watch();
  }

  // Runs one case; an exception out of it is the error it was meant to give.
  template <class Case>
  void Run(Case&& run) {
    // Counted before the call, so that a case that throws is among the cases as well as the
    // refused.
    ++cases_;
    try {
      run();
    } catch (const std::exception&) {
      ++refused_;
    }
  }

  // Throws on a missing asset, since damaging an empty text in its place would test nothing.
  static std::string Asset(const std::string& path) {
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) throw std::runtime_error("no asset " + path);
    return *text;
  }

  // Each test has a fresh fixture and so begins with the same seed, whichever tests ran before it.
  // The order of the calls within a test decides the damage.
  torture::Mutator mutate{1};
  int cases_ = 0;
  int refused_ = 0;
  int exceptions_ = 0;

 private:
  using Clock = std::chrono::steady_clock;
  // Set before the constructor's body runs, so the time printed at the end includes starting the
  // game.
  Clock::time_point start_ = Clock::now();
  TempFolder folder_;
  // Declared after `folder_` and therefore destroyed before it: the game is gone by the time its
  // data folder goes. It is optional because the options have to be filled in first.
  std::optional<drive::Driver> driver_;
};

// Before sign-in, since tiles and views keep pointers into the rows: the tables are built once a run.
TEST_F(Mutation, Tables) {
  // The id and undamaged text of each table in the index. They are read outside Run, so a missing
  // asset fails the test and does not pass for a refusal.
  std::vector<std::pair<int, std::string>> tables;
  const Json index = Json::Parse(Asset("data/db_cache"));
  for (const Json& row : index["datas"].Items())
    tables.emplace_back(row["id"].As<int>(), Asset("data/" + row["url"].As<std::string>()));
  const int each = torture::Count(30, 20'000);
  for (const auto& [id, text] : tables) {
    for (int i = 0; i < each; ++i) Run([&] { KivJsonMeta::Instance()->InitJsonData(id, mutate(text)); });
    // A damaged text that was accepted may have left its rows behind, so the good text is loaded
    // again before the game is played on these tables. The config below is treated the same way.
    KivJsonMeta::Instance()->InitJsonData(id, text);
  }
  const std::string config = Asset("data/config");
  for (int i = 0; i < each; ++i) Run([&] { KivGameConfig::Init(Json::Parse(mutate(config))); });
  KivGameConfig::Init(Json::Parse(config));
  Play(kSignIn);
  Play("wait 2 \n tap btn_toBoard \n wait 3 \n monkey 100");
  EXPECT_EQ(exceptions_, 0);
}

// Signs in first, so that the damaged views are built inside a running game, which is then played
// to show that it took no harm.
TEST_F(Mutation, TemplatesAndLayouts) {
  Play(kSignIn);
  std::vector<std::string> paths;
  for (const char* folder : {"ui", "dialog", "scenes", "board", "effect"}) {
    for (const auto& file : std::filesystem::directory_iterator(Assets::PackagedFolders().front() / folder)) {
      if (file.path().extension() == ".json")
        paths.push_back(std::string(folder) + "/" + file.path().stem().string());
    }
  }
  // Guards against a folder that has moved or emptied, with which the loops below would pass
  // without testing anything.
  ASSERT_GT(paths.size(), 20u);
  const int each = torture::Count(10, 4'000);
  for (const std::string& path : paths) {
    const std::string text = Asset(path);
    // Views are built as well; dialogs and scenes, which take over the game, are only checked.
    const bool build = path.starts_with("ui/") || path.starts_with("board/") || path.starts_with("effect/");
    // A template must get through Parse and Check before it is built, and only for i = 0, 10, 20
    // and so on. The short form's ten cases therefore build a view at most once for each path.
    for (int i = 0; i < each; ++i) {
      Run([&] {
        const TemplatePtr made = Template::Parse("mutated/" + path, mutate(text));
        if (!made) throw std::runtime_error("malformed");
        if (const std::string fault = made->Check(); !fault.empty()) throw std::runtime_error(fault);
        if (build && i % 10 == 0) {
          if (Node* node = made->Instantiate()) node->Destroy();
        }
      });
      // Lets the game run on between the cases; in the short form this happens once for each path,
      // at i = 0.
      if (i % 50 == 0) Play("wait 0.02");
    }
  }
  Play("wait 2 \n tap btn_toBoard \n wait 3 \n monkey 100");
  EXPECT_EQ(exceptions_, 0);
}

// Three replies are damaged: a login in its marlo_(...) wrapper, the player's whole record, and a
// small plain answer. Reading the message and converting it to its type happen in one case, so an
// exception from either step counts as a refusal.
TEST_F(Mutation, ServerReplies) {
  Play(kSignIn);
  const std::string login =
      R"(marlo_({"code":0,"data":{"gver":"1.0","msgid":0,"order":1,"pid":"10001","svtm":"1767268800",)"
      R"("token":"k3y","unpay":false,"zh":"local"},"error":"","msg":"ok"}))";
  // Filled from the signed-in player's own fields, so that the damage starts from a reply with
  // real contents.
  Json::MemberList fields;
  for (const char* field : KivUserData::names)
    fields.emplace_back(field, KivUserData::Instance()->Get(field));
  const std::string all = Json::Object({{"code", 0}, {"msg", "ok"}, {"data", Json::Object(fields)}}).Dump();
  const std::string plain = R"({"code":0,"msg":"ok","error":"","data":{"ok":1}})";
  const int each = torture::Count(100, 50'000);
  for (int i = 0; i < each; ++i) {
    Run([&] { KivGameTools::AnalysNetMsg(mutate(login)).value().As<NetHandler<LogInData>>(); });
    Run([&] { KivGameTools::AnalysNetMsg(mutate(all)).value().As<NetHandler<GetALLData>>(); });
    Run([&] { KivGameTools::AnalysNetMsg(mutate(plain)).value().As<NetHandler<Json>>(); });
  }
  EXPECT_EQ(exceptions_, 0);
}

TEST_F(Mutation, CallbackLines) {
  Play(kSignIn);
  const std::string lines[] = {
      "KivFramework.sdks.KivSdk_gp,Appret,stuckOrdered,1,",
      "KivFramework.sdks.KivSdk_gp,Appret,stuckOrdered,0,[{\"orderId\":\"o1\",\"item\":\"diamond_60\"}]",
      "KivFramework.sdks.KivSdk_gp,Appret,payed,0,o2",
      "KivFramework.sdks.KivSdk_gp,Appret,logined,0,P,Juno",
      "KivFramework.sdks.KivSdk_gp,Appret,logined,5,denied",
      "KivFramework.sdks.KivSdk_gp,Appret,repairOrdered,0,o1",
      "KivFramework.sdks.KivSdk_gp,Appret,shareed,1,",
      "KivFramework.sdks.KivSdk_gp,Message,back,",
  };
  const int each = torture::Count(30, 20'000);
  for (const std::string& line : lines) {
    for (int i = 0; i < each; ++i) {
      // A command is one line, and the mutator can insert a line break, so those are taken out. If
      // nothing but blanks is left, a lone comma keeps an argument behind "native send".
      std::string damaged = ReplaceAll(mutate(line), "\n", "");
      if (Trim(damaged).empty()) damaged = ",";
      Run([&] {
        if (const drive::Answer answer = Try("native send " + damaged); !answer.ok)
          throw std::runtime_error(answer.text);
      });
    }
  }
  Play("wait 2");
  // Damaged lines may have led the game away from its home screen. That alone does not fail the
  // test, so the board is played only if its button turns up; logged exceptions count either way.
  if (Try("until btn_toBoard 5").ok) Play("tap btn_toBoard \n wait 3 \n monkey 100");
  EXPECT_EQ(exceptions_, 0);
}

// The hot update's bundles and the records that list them, in their binary and XML forms.
TEST_F(Mutation, Bundles) {
  // The file without contents is there for the edge case of an entry of length zero.
  const std::string bundle = AssetBundle::Pack(
      {{"ui/tip.json", Asset("ui/tip")}, {"data/level.json", Asset("data/level")}, {"empty", ""}});
  const ABMD5 list{
      {{"ui.ab", "0123456789abcdef0123456789abcdef", 1200.5f}, {"data.ab", std::string(32, 'f'), 3}}};
  const AssetBundleConfig config{{{"assets/ui/tip.json", 77, "ui.ab", "tip", {"data.ab"}},
                                  {"assets/data/level.json", 9, "data.ab", "level", {}}}};
  // The lists are written by the same class that reads them back, so the mutator starts from
  // well-formed bytes.
  const std::string binaries[] = {BinarySerializeOpt::ToBinary(list), BinarySerializeOpt::ToBinary(config)};
  const std::string xmls[] = {BinarySerializeOpt::ToXml(list), BinarySerializeOpt::ToXml(config)};
  const int each = torture::Count(200, 40'000);
  for (int i = 0; i < each; ++i) {
    Run([&] {
      // A bundle that loads is also read through by name, so that damage which Load lets by still
      // meets Read.
      const auto loaded = AssetBundle::Load(mutate(bundle));
      if (!loaded) throw std::runtime_error("refused");
      for (const std::string& name : loaded->Names()) loaded->Read(name);
    });
    Run([&] {
      if (!BinarySerializeOpt::ReadABMD5(mutate(binaries[0]))) throw std::runtime_error("refused");
    });
    Run([&] {
      if (!BinarySerializeOpt::ReadConfig(mutate(binaries[1]))) throw std::runtime_error("refused");
    });
    // The two XML forms take turns, so 200 cases give 100 to each.
    Run([&] { XmlElement::Parse(mutate(xmls[i % 2])); });
  }
  EXPECT_EQ(exceptions_, 0);
}

TEST_F(Mutation, BoardCells) {
  // Cells of one, two and five numbers, so that the damage meets short and long forms.
  const std::string cells[] = {"1101", "3001:2:0:600:16", "1302:2", "11001:2:0:300:4", "2002:0:1:145:18",
                               "10503"};
  const int each = torture::Count(300, 30'000);
  for (const std::string& cell : cells) {
    for (int i = 0; i < each; ++i) {
      Run([&] {
        const std::string damaged = mutate(cell);
        // Both readers get the same damaged text. GetStruct goes first because a refusal by
        // ParseRecord ends the case; its result is not looked at.
        KivMergeMapData::GetStruct(damaged);
        if (!KivMergeMapData::ParseRecord(damaged)) throw std::runtime_error("refused");
      });
    }
  }
  EXPECT_EQ(exceptions_, 0);
}

// Each case damages one to three fields of the saved record, the work data more often than the others, and
// starts the game on it: it must still reach its home and its board.
class SavedRecord : public Mutation, public testing::WithParamInterface<int> {};
constexpr int kRecordParts = 4;  // so that the long form runs them side by side

TEST_P(SavedRecord, StillStarts) {
  // The short form runs part 0 alone, the long form parts 0 to 3.
  if (GetParam() >= torture::Count(1, kRecordParts)) GTEST_SKIP() << "the long form damages this part";
  // Seeds 100 to 103 give each part damage of its own; with the fixture's seed all parts would
  // repeat the same cases.
  mutate = torture::Mutator(100 + GetParam());
  Play(kSignIn);
  // Some play before the record is read, so that there is progress in it to damage.
  Play("wait 2 \n tap btn_toBoard \n wait 3 \n monkey 300 \n wait 2");
  std::map<std::string, std::string> record;
  for (const char* field : KivUserData::names) record[field] = KivUserData::Instance()->Get(field);
  const int count = torture::Count(4, 1'000 / kRecordParts);
  int deadEnds = 0;
  for (int i = 0; i < count; ++i) {
    std::map<std::string, std::string> damaged;
    // The limit is rolled again at each check. The first round is certain, a second follows in two
    // of three cases and a third in one of three after that; a fourth cannot happen, as the limit
    // is at most 3. A field drawn twice is damaged afresh from the good value.
    for (int field = 0; field < 1 + mutate.Roll(3); ++field) {
      const std::string name = mutate.Roll(3) == 0 ? "workdata" : KivUserData::names[mutate.Roll(25)];
      damaged[name] = mutate(record[name]);
      Store::SetString(name + "P", damaged[name]);
    }
    Restart();
    // Counted by hand, because this loop does not go through Run.
    ++cases_;
    for (const auto& [name, value] : damaged) {
      ASSERT_EQ(Store::GetString(name + "P"), value) << "the damage must reach the next life";
    }
    // The steps stop at the first that fails. Try is used rather than Play, so that a dead end is
    // counted and the remaining records are still tried.
    if (!Try("until btn_login 20").ok || !Try("tap btn_login").ok || !Try("until btn_toBoard 20").ok ||
        !Try("wait 2").ok || !Try("tap btn_toBoard").ok || !Try("wait 3").ok || !Try("monkey 20").ok) {
      if (++deadEnds <= 5) {
        std::cout << "a dead end after damage to";
        for (const auto& [name, value] : damaged) std::cout << " " << name << "=\"" << value << "\"";
        std::cout << "\n";
      }
    }
    // Puts the whole good record back, so that damage does not pile up from one round to the next.
    for (const auto& [name, value] : record) Store::SetString(name + "P", value);
  }
  EXPECT_EQ(deadEnds, 0);
  EXPECT_EQ(exceptions_, 0);
}

INSTANTIATE_TEST_SUITE_P(, SavedRecord, testing::Range(0, kRecordParts));

}  // namespace
