/*
 * Checks the shared helpers that the rest of the game leans on: events, configuration, texts,
 * formats, clocks, pools, touch, sound and animation listeners. The tests share the GameTest
 * fixture, which builds nodes from JSON text with Make, lets frames pass with Frames and keeps the
 * logged lines. Stored values, tables and the simulated clock are set before the code that reads
 * them runs. Components that answer once a frame are looked at after Frames, so leaving out such a
 * call would show the state from before the input.
 */
#include "engine/ui/Label.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ClassObjectPool.h"
#include "game/lib/KivListToGroup.h"
#include "game/lib/KivNodePool.h"
#include "game/lib/Singleton.h"
#include "game/lib/camera/KivTouchControl.h"
#include "game/lib/sound/KivSoundManager.h"
#include "game/lib/view/KivAminatorListener.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

using FrameworkTest = GameTest;
using Tools = KivGameTools;

class OnlyOne : public SceneSingleton<OnlyOne> {};
// Registration by name is what lets Make build the component from the key "OnlyOne".
REGISTER_COMPONENT(OnlyOne);

TEST_F(FrameworkTest, EventsGoByOwnerThenNewestFirstAndSurviveChangesMeanwhile) {
  std::string calls;
  Object second;
  auto third = std::make_unique<Object>();
  KivEvent::On<KivEventSound>(this, [&] { calls += 'a'; });
  KivEvent::On<KivEventSound>(&second, [&] {
    calls += 'c';
    KivEvent::Off(&second);
  });
  KivEvent::On<KivEventSound>(third.get(), [&] { calls += 'd'; });
  KivEvent::Once<KivEventSound>(this, [&] { calls += 'b'; });

  // Building the event object sends it. Owners are served in the order they first listened, and
  // within one owner the newest listener comes first: b before a, then c, then d. That c removes
  // its own owner during the call must not keep d from being reached.
  KivEventSound(Sound::kClick);
  EXPECT_EQ(calls, "bacd");
  // Destroying an owner ends its listeners. With b used up, c switched off and d's owner gone, the
  // next event adds just an a.
  third.reset();
  KivEventSound{Sound::kClick};
  EXPECT_EQ(calls, "bacda");
  // This listener is the newest of its owner, so it runs before a and stops the event there.
  KivEvent::On<KivEventSound>(this, [](const KivEventSound& e) { e.isStopEvent = true; });
  KivEventSound{Sound::kClick};
  EXPECT_EQ(calls, "bacda");
}

TEST_F(FrameworkTest, ConfigurationValuesOfAnotherKindReadAsTheFallback) {
  // The text "true" is not a boolean and 1.0 is not an integer, so neither is converted. In a list
  // the entries of another kind are left out and the rest move together.
  KivGameConfig::Init(Json::Parse(R"({"gm": "true", "n": 1.0, "list": [1, "x", 2, 3.5]})"));
  EXPECT_FALSE(KivGameConfig::GetBool("gm"));
  EXPECT_EQ(KivGameConfig::GetInt("n", 7), 7);
  EXPECT_EQ(KivGameConfig::GetList("list"), (std::vector{1, 2}));
}

TEST_F(FrameworkTest, TheStoredLanguageStartsAndLabelsFollowAChange) {
  WriteAsset("data/LanguageTable.json",
             R"({"English": {"hi": "Hello", "get": "Get %1 now {0}"}, "German": {"hi": "Hallo"}})");
  // The language is stored before the label is made, since the label takes its text when it
  // starts.
  Store::SetString("lang", "de");
  const auto* label = Make(R"({"Label": {}, "KivLocalizedLabel": {"DataID": "hi"}})")->GetComponent<Label>();
  EXPECT_EQ(label->Text(), "Hallo");
  // The table has no text for this language, so the label falls back to English, but not before
  // the event below tells it to read its text again.
  Tools::SetLanuage("fr");
  KivGameLocalizedLabel{};  // as the language screen does
  EXPECT_EQ(label->Text(), "Hello");
  // Here %1 takes both arguments run together, ab, while {0} takes the first alone. Below, a key
  // without text gives an empty text from Textp but the key itself from I18ns.
  EXPECT_EQ(Tools::Textp("get", Tools::Args{"a", "b"}), "Get ab now a");
  EXPECT_EQ(Tools::Textp("none"), "");
  EXPECT_EQ(Tools::I18ns("none"), "none");
  EXPECT_EQ(Tools::Textp(""), "");
}

// A key with no text is told once, however often and by whichever helper it is asked for, and whatever the
// language; a key built at run time is no different.
TEST_F(FrameworkTest, AKeyWithoutTextIsLoggedOnce) {
  WriteAsset("data/LanguageTable.json", R"({"English": {"hi": "Hello"}, "German": {"hi": "Hallo"}})");
  // Over both languages tile_lev1 is asked for four times and tile_lev2 twice, and each may be
  // logged once. The known key and the empty key must log no error.
  for (const char* code : {"en", "de"}) {
    Tools::SetLanuage(code);
    for (int level = 1; level <= 2; ++level) Tools::Textp(fmt::format("tile_lev{}", level));
    Tools::I18ns("tile_lev1");
    Tools::Textp("hi");
    Tools::Textp("");
  }
  std::vector<std::string> errors;
  for (const LogLine& line : log) {
    if (line.type == LogType::Error) errors.push_back(line.text);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{R"(missing text "tile_lev1")", R"(missing text "tile_lev2")"}));
}

TEST_F(FrameworkTest, WritesDurationsAndShortCounts) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the first flag drops the seconds and the
  // second pads the later parts to two digits. A negative duration gives an empty text.
  const std::vector<std::tuple<int, bool, bool, std::string>> durations{
      {3725, false, true, "1:02:05"}, {3725, true, true, "1:02"},  {65, false, true, "01:05"},
      {45, false, false, "45"},       {3600, false, false, "1:0"}, {-5, false, false, ""}};
  for (const auto& [tm, sim, pading, text] : durations)
    EXPECT_EQ(Tools::Tm_format(tm, sim, true, false, pading), text);
  // With the flag set, 9999 stays written out. Otherwise shortening starts at 1000 and cuts
  // instead of rounding: 12399 is 12.3k, and 12099 loses its zero tenth and reads 12k.
  EXPECT_EQ(Tools::Kmb(9999, true), "9999");
  EXPECT_EQ(Tools::Kmb(12'399), "12.3k");
  EXPECT_EQ(Tools::Kmb(12'099), "12k");
  EXPECT_EQ(Tools::Kmb(999), "999");
  EXPECT_EQ(Tools::Kmb(1000), "1k");
  EXPECT_EQ(Tools::Kmb(2'000'000), "2m");
}

TEST_F(FrameworkTest, ReadsTheSmallFormats) {
  // An entry without a colon is dropped, and the values stay texts.
  EXPECT_EQ(Tools::StringToJson("a:1,b,c:2"), R"({"a":"1","c":"2"})");
  EXPECT_EQ(Tools::CompareAwd("gold:5,7:x"), (Tools::Awards{{"gold", 5}, {"7", 0}}));
  // The whole text has to be one integer that fits, so trailing letters, a fraction and an
  // overflow all give 0.
  for (const char* bad : {"12abc", "1.5", "", "99999999999"}) EXPECT_EQ(Tools::IntParse(bad), 0) << bad;
  EXPECT_EQ(Tools::IntParse(" 42 "), 42);
  EXPECT_EQ(Tools::IntParse("-3"), -3);
  EXPECT_EQ(Tools::StringMaxLength("abcdef", 3), "abc");
  // A wide character counts as two: a is 1 and 玩 is 2, which uses up the limit of 3 before b.
  EXPECT_EQ(Tools::StringMaxLength("a玩b", 3), "a玩");
  EXPECT_TRUE(Tools::Ischeckname("玩家_01"));
  EXPECT_FALSE(Tools::Ischeckname("abc!x"));
  // The message holds a closing bracket of its own, so the payload must reach to the last one. The
  // raw literal needs its dash delimiter for the same reason.
  EXPECT_EQ(Tools::AnalysNetMsg(R"-(marlo_({"msg": "ok (1)"}))-").value()["msg"].Or(""), "ok (1)");
  EXPECT_FALSE(Tools::AnalysNetMsg("marlo_("));
}

TEST_F(FrameworkTest, KeepsTheDeviceServerAndLocalClocksApart) {
  Clock::Simulate(90'061, 7200);
  KivDateTools::SetTMDV(200'000);
  EXPECT_EQ(KivDateTools::TimestampToDate(), "1970-01-02 01:01:01");
  // Every day rule reads the server's clock in the device's zone: 1970-01-03 09:33:20 there, while the
  // device's own clock is at 1970-01-02 03:01:01.
  EXPECT_EQ(KivDateTools::TodayText(), "1970-01-03");
  EXPECT_TRUE(KivDateTools::IsToday(190'000));
  EXPECT_FALSE(KivDateTools::IsToday(90'061));
  EXPECT_TRUE(KivDateTools::IsToday(400'000));  // a stamp from a later date, by a clock since set back
  // (200000 + 7200) % 86400 is 34400, which leaves 52000 seconds until midnight in the device's
  // zone.
  EXPECT_EQ(KivDateTools::GetOneDayTime(), 86'400 - (200'000 + 7200) % 86'400);
  // The date is read as midnight UTC, without the two hours of the zone. A day that the month does
  // not have gives 0.
  EXPECT_EQ(KivDateTools::GetTimeStameByDate("2023-1-5"), 1'672'876'800);
  EXPECT_EQ(KivDateTools::GetTimeStameByDate("2023-2-30"), 0);

  const auto unit = [](const char* key) { return Tools::I18ns(key); };
  // 93605 is 86400 + 2 * 3600 + 5. In the short form below, the hours run on past a day, so the
  // same value reads 26:0.
  EXPECT_EQ(KivDateTools::TM_Format(93'605, false, "", false),
            "1" + unit("day") + "2" + unit("hour") + "0" + unit("min") + "5" + unit("sec"));
  EXPECT_EQ(KivDateTools::TM_Format(93'605, true, ":", true), "26:0");
  EXPECT_EQ(KivDateTools::TM_Format(65, false, ":", false), "1:5");
  EXPECT_EQ(KivDateTools::TM_Format(-3, true, ":", false), "0");
}

TEST_F(FrameworkTest, APoolHandsOutEachLivingNodeOnce) {
  KivNodePool pool;
  Node* gone = pool.Get();
  Node* kept = pool.Get();
  // One node is returned twice and another is destroyed while it waits in the pool. Get must skip
  // the dead one and hand out the doubled one a single time.
  for (Node* node : {gone, kept, kept}) pool.Add(node);
  gone->Destroy();
  Frames();
  EXPECT_EQ(pool.Get(), kept);
  EXPECT_NE(pool.Get(), kept);
}

TEST_F(FrameworkTest, APinchZoomsWithinItsLimits) {
  const Node* eye =
      Make(R"({"tag": "MainCamera", "Camera": {"fieldOfView": 50}, "KivTouchControl": {"canScale": true}})");
  Input::PressFinger(0, {100, 100});
  Input::PressFinger(1, {200, 100});
  // The fingers must be seen at their first places before one moves, as the zoom follows the
  // change in their distance, here from 100 to 200.
  Frames(2);
  Input::MoveFinger(1, {300, 100});
  Frames();
  EXPECT_FLOAT_EQ(eye->GetComponent<Camera>()->fieldOfView, 40);
}

TEST_F(FrameworkTest, ADragTurnsByAFixedStepAndLeavesOutMovesBelowTheDeadZone) {
  Node* rig = Make(R"({"KivTouchControl": {}})");
  Input::PressFinger(0, {100, 100});
  Frames(2);
  // The sideways move of 0.5 falls in the dead zone and the upward one of 10 does not, so just the
  // pitch changes.
  Input::MoveFinger(0, {100.5f, 110});
  Frames();
  // Adding 360 before the remainder makes -0.5 and 359.5 read as the same angle.
  EXPECT_NEAR(std::fmod(rig->LocalEuler().x + 360, 360), 359.5f, 1e-3);
  EXPECT_NEAR(std::fmod(rig->LocalEuler().y + 360, 360), 0, 1e-3);
  rig->GetComponent<KivTouchControl>()->freezeLock = true;
  Input::MoveFinger(0, {300, 300});
  Frames();
  EXPECT_NEAR(std::fmod(rig->LocalEuler().x + 360, 360), 359.5f, 1e-3);
}

TEST_F(FrameworkTest, TheVolumesStartAtTheirDefaultsAndTheQuietSoundsPlayQuietly) {
  LoadTables();
  auto* sounds = Make(R"({"KivSoundManager": {}})")->GetComponent<KivSoundManager>();
  EXPECT_EQ(Store::GetString("music"), "0.5");
  EXPECT_EQ(Store::GetString("sfx"), "1");
  // The call switches and returns the new state, so the first gives off and the second on, with
  // the volume back at its old value.
  EXPECT_FALSE(sounds->SwitchBGM(true));
  EXPECT_TRUE(sounds->SwitchBGM(true));
  EXPECT_FLOAT_EQ(sounds->VolumeBGM(), 0.5f);
  const auto* effects = sounds->GetNode()->GetComponent<AudioPlayer>();
  // The quiet sound lowers the shared player to 0.2, and the next sound has to raise it again.
  KivEventSound{Sound::kGold};
  Frames(3);
  EXPECT_FLOAT_EQ(effects->Volume(), 0.2f);
  KivEventSound{Sound::kClick};
  Frames(3);
  EXPECT_FLOAT_EQ(effects->Volume(), 1);
  KivSoundManager::MSound()[Sound::kClick] = 0.5f;
  KivEventSound{Sound::kClick};
  Frames(3);
  EXPECT_FLOAT_EQ(effects->Volume(), 0.5f);
  EXPECT_FALSE(sounds->SwitchSFX(true));
  KivEventSound{Sound::kGold};
  Frames(3);
  EXPECT_FLOAT_EQ(effects->Volume(), 0);
}

TEST_F(FrameworkTest, PoolsSingleInstancesAndGroupsKeepTheirBounds) {
  ClassObjectPool<std::string> strings(2);
  auto first = strings.Spawn(false);
  auto second = strings.Spawn(false);
  // With both places lent out, an unforced Spawn gives null and a forced one makes an extra
  // object. The pool then takes back two and refuses the third.
  EXPECT_EQ(strings.Spawn(false), nullptr);
  EXPECT_NE(strings.Spawn(true), nullptr);
  EXPECT_TRUE(strings.Recycle(std::move(first)));
  EXPECT_TRUE(strings.Recycle(std::move(second)));
  EXPECT_FALSE(strings.Recycle(std::make_unique<std::string>()));
  // A size of 0 means that nothing is made in advance and that there is no upper limit on returns.
  ClassObjectPool<std::string> unbounded(0);
  EXPECT_EQ(unbounded.Spawn(false), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(unbounded.Recycle(std::make_unique<std::string>()));

  const auto* kept = Make(R"({"OnlyOne": {}})")->GetComponent<OnlyOne>();
  Make(R"({"OnlyOne": {}})");
  EXPECT_TRUE(Logged("Get a second instance of this class"));
  EXPECT_EQ(OnlyOne::Instance(), kept);

  KivListToGroup<std::pair<int, char>> items({{1, 'a'}, {2, 'b'}, {1, 'c'}, {3, 'd'}});
  // Without the list flag a key keeps its last item, so key 1 ends with c; with it, the items of a
  // key are collected in order. Skipping leaves the item out of that one rule, and byKey still has
  // key 3.
  auto& byKey = items.AddRule<int>(false, [](const auto& item, auto&) { return item.first; });
  auto& lists = items.AddRule<int>(true, [](const auto& item, auto& rule) {
    if (item.first == 3) rule.SkipCurrectData();
    return item.first;
  });
  items.EachAll();
  EXPECT_EQ(byKey.dict.size(), 3u);
  EXPECT_EQ(byKey.dict.at(1).second, 'c');
  EXPECT_EQ(lists.dictList.at(1), (std::vector<std::pair<int, char>>{{1, 'a'}, {1, 'c'}}));
  EXPECT_FALSE(lists.dictList.contains(3));
}

TEST_F(FrameworkTest, OnceListenersOfAStateAreCalledOnceAndPermanentOnesStay) {
  Node* node = Make(R"({"Animator": {"states": {"in": {"tracks": {}}, "out": {"tracks": {}}}},
                        "KivAminatorListener": {}})");
  auto* animator = node->GetComponent<Animator>();
  auto* listener = node->GetComponent<KivAminatorListener>();
  std::string calls;
  const auto note = [&](char mark) {
    return [&calls, mark](const std::string&, AnminatorAction) { calls += mark; };
  };
  listener->Once("in", AnminatorAction::Exit, note('a'));
  listener->Once("in", AnminatorAction::Exit, note('b'));
  listener->On("in", AnminatorAction::Exit, note('c'));
  listener->On("out", AnminatorAction::Enter, note('d'));
  Frames();
  for (const char* state : {"out", "in", "out"}) {
    animator->Play(state);
    Frames();
  }
  // The order of listeners for one change is left open, so the first three marks are sorted.
  // Leaving "in" the first time calls a, b and c, the second time just c, and each entry into
  // "out" adds d.
  std::ranges::sort(calls.begin(), calls.begin() + 3);
  EXPECT_EQ(calls, "abcdcd");
}

}  // namespace
}  // namespace KivFramework
