#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/board/KivMergeMapData.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuide.h"
#include "game/guide/KivGuideRules.h"
#include "game/guide/KivUIGuide.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/ui/KivUIPlot.h"
#include "support/GameTest.h"

namespace KivFramework {

// A button stand-in that counts the clicks that reach it.
class GuideTestButton : public Component, public PressHandler {
 public:
  int clicks = 0;
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};
REGISTER_COMPONENT(GuideTestButton);

namespace {

using testing::ElementsAre;

TEST(GuideRulesTest, ConditionsCompareTheRecordFieldAndAnythingMalformedIsFalse) {
  const std::map<std::string, std::string> record{{"lev", "3"}, {"gold", "x"}};
  const auto field = [&](const std::string& name) {
    const auto found = record.find(name);
    return found == record.end() ? std::string() : found->second;
  };
  const std::vector<std::pair<std::string, bool>> cases{
      {"", true},           {"lev|>=|3", true},  {"lev|>|3", false},  {"lev|=|3", true},
      {"lev|<|4", true},    {"lev|<=|2", false}, {"lev|!=|1", false}, {"gold|=|0", true},  // not a number: 0
      {"nope|<|1", true},   {"lev|>=", false},   {"lev", false},      {"lev|>=|x", false},
      {"lev|>=|3|4", false}};
  for (const auto& [condition, holds] : cases)
    EXPECT_EQ(GuideConditionHolds(condition, field), holds) << condition;
}

TEST(GuideRulesTest, OnceFlagsGrowTheTextAndIndexZeroNeverCounts) {
  const std::vector<std::tuple<std::string, int, std::string>> cases{
      {"", 3, "0001"}, {"", 0, "1"}, {"0", 1, "01"}, {"0100", 2, "0110"}, {"01", -1, "01"}, {"", -1, ""}};
  for (const auto& [before, once, after] : cases) {
    EXPECT_EQ(GuideSetFlag(before, once), after) << before << " " << once;
    if (once > 0) {
      EXPECT_TRUE(GuideFlagSet(after, once));
    }
  }
  EXPECT_FALSE(GuideFlagSet("1", 0));
  EXPECT_FALSE(GuideFlagSet("01", 2));
  EXPECT_FALSE(GuideFlagSet("", 1));
  EXPECT_FALSE(GuideFlagSet("0101", 2));
}

// The tutorial over a small scene: two buttons, the interface root with the tutorial's layer, the blocker.
class GuideTest : public GameTest {
 protected:
  GuideTest() {
    WriteAsset("data/guide.json", kGuides);
    LoadTables();
    Make(R"({"name": "camera", "pos": [0, 0, -10], "Camera": {"orthographic": true}})");
    Make(R"({"name": "root", "children": [
      {"name": "main", "KivUIGuideMgr": {"guide": "canvas/ui/layerDialog/layerWarring/guide_layer/guide",
                                         "finger": "canvas/ui/layerDialog/layerWarring/guide_layer/guide_finger"}},
      {"name": "canvas", "Canvas": {}, "children": [
        {"name": "a", "pos": [-400, 0], "size": [200, 200], "Image": {}, "GuideTestButton": {}},
        {"name": "b", "pos": [400, 0], "size": [200, 200], "Image": {}, "GuideTestButton": {}},
        {"name": "corner", "anchor": "bottom-left", "pivot": "bottom-left", "pos": [10, 10], "size": [400, 100],
         "Image": {}, "GuideTestButton": {}},
        {"include": "ui/ui_manager", "set": {"layerDialog/layerWarring": {"children": [{"include": "ui/guide"}]}}},
        {"name": "guide_lock", "anchor": "fill", "Image": {"color": "#00000000"}, "KivUIGuideLock": {}}]}]})");
    Frames();
    KivEvent::On<KivEventGuideFinish>(
        this, [this](const KivEventGuideFinish& e) { finished.push_back(e.guideId); });
    KivEvent::On<KivEventCheckListenEvent>(this, [this](const KivEventCheckListenEvent& e) {
      heard.push_back(e.className + "|" + e.methodsName + "|" + e.param);
    });
  }

  static KivUIGuideMgr& Mgr() { return *KivUIGuideMgr::Instance(); }
  static Node* Find(std::string_view path) { return Scenes::Find(path); }
  static int Clicks(std::string_view path) { return Find(path)->GetComponent<GuideTestButton>()->clicks; }
  static Node* Speech() {
    return KivUIManger::Instance()->LayerOf(KivDialogMode::Warring)->Find("dialog_guide(Clone)");
  }
  static std::string Flags() { return KivUserData::Instance()->Get(KivUserData::Guide); }
  // Whether the node is drawn: active, and not faded out by anything above it.
  static bool Seen(const Node* node) {
    return node != nullptr && std::ranges::any_of(WalkUi(), [node](const UiEntry& entry) {
             return entry.node == node && entry.state.alpha > 0;
           });
  }
  static bool SpeechSeen() { return Seen(Speech() != nullptr ? Speech()->Find("frame/box/text") : nullptr); }
  static bool SpotlightSeen() { return Seen(Mgr().guide->GetNode()); }

  static constexpr Vec2 kA{560, 540};  // the middles of the buttons on screen
  static constexpr Vec2 kB{1360, 540};
  static constexpr char kGuides[] = R"({"datas": [
    {"id": "g1", "once": 2, "nextId": "g2", "data": [
      {"cmdFunc": "KivMergeMapData|PauseBubbleCD", "skip": true},
      {},
      {"listenEvent": "X|a|0", "msgData": {"txt": "hello", "offset": [10, 20], "bg": 2}},
      {"listenEventList": ["Y|b|0", "gold|>=|100"]}]},
    {"id": "g2", "condition": "lev|>=|99", "data": [{"listenEvent": "Z|z|0"}]},
    {"id": "g3", "once": -1, "data": [
      {"cmdFunc": "Nope|Lock|1"},
      {"cmdFunc": "UINewGuide|Nope"},
      {"cmdFunc": "UINewGuide|Lock"},
      {"cmdFunc": "UINewGuide|fingerClick|oops"},
      {"cmdFunc": "UINewGuide|Lock|x", "listenEvent": "U|u|0"},
      {"cmdFunc": "UINewGuide|Lock|15", "listenEvent": "W|w|0"}]},
    {"id": "g4", "once": -1, "data": [
      {"highLight": [{"path": "root/canvas/a", "clickNext": 1, "arrow": [10, -20, 1], "finger": [1, 1]}]},
      {"msgData": {"txt": "hi", "p": 3}, "highLight": [{"path": "root/canvas/b", "clickNext": 0, "arrow": [1, 2]}]},
      {"highLight": [{"path": "root/canvas/missing", "clickNext": 1}]},
      {"listenEvent": "V|v|0", "msgData": {"txt": "bye", "place": "top"}}]},
    {"id": "g5", "data": []},
    {"id": "g6", "once": -1, "data": [
      {"msgData": {"txt": "hi", "p": 1}, "highLight": [{"path": "root/canvas/corner", "clickNext": 1}]}]},
    {"id": "g7", "once": -1, "data": [
      {"msgData": {"txt": "tap a", "bg": 1}, "highLight": [{"path": "root/canvas/a", "clickNext": 1}]},
      {"cmdFunc": "UINewGuide|CloseGuide", "listenEvent": "KivUIGuide|OnGuideClose|0"},
      {"listenEvent": "KivUIGuide|OnGuideClose|0", "msgData": {"txt": "well done", "bg": 2}},
      {"listenEvent": "KivUIGuide|OnGuideClose|0"}]},
    {"id": "g8", "once": -1, "data": [
      {"cmdFunc": "UINewGuide|fingerMove|bag", "listenEvent": "M|m|0", "msgData": {"txt": "to the bag"}},
      {"listenEvent": "M|m|0"},
      {"msgData": {"txt": "put away"}}]},
    {"id": "g9", "once": 6, "data": [{"listenEvent": "Z|z|0"}]},
    {"id": "g10", "once": -1, "condition": "gold|>=|100", "data": [{"listenEvent": "Z|z|0"}]},
    {"id": "g11", "once": -1, "data": [{"listenEvent": "Z|z|0"}]},
    {"id": "g12009", "once": 4, "data": [{"listenEvent": "Q|q|0"}]},
    {"id": "g12010", "once": 5, "data": [{"listenEvent": "Q|q|0"}]}]})";

  std::vector<std::string> finished;
  std::vector<std::string> heard;
};

TEST_F(GuideTest, AGuideRunsThroughItsListenKeysToItsEndAndItsChainIsRefused) {
  KivUIGuideMgr::Run("g1");
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g1");
  EXPECT_EQ(Flags(), "001");
  EXPECT_TRUE(KivUIGuideMgr::GuideHasFinish("g1"));

  // The skipped step, the empty one and the message step end on their own; the message stays on screen.
  Frames(5);
  ASSERT_NE(Speech(), nullptr);
  EXPECT_EQ(Speech()->Find<Label>("frame/box/text")->Text(), "hello");
  EXPECT_EQ(Speech()->Find("frame/box/po")->LocalPosition(), Vec3(10, 20, 0));
  EXPECT_EQ(Mgr().dic_listen.size(), 3u);

  // The last step needs the old key X, its own Y, and a gold total of 100 at the moment of a gold event.
  KivEventCheckListenEvent{"Y", "b", "0"};
  KivEventCheckConditionsEvent{"gold", "150"};  // X is still unseen
  KivEventCheckListenEvent{"X", "a", "0"};      // the gold test holds only at a gold event
  Frames(3);
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g1");
  KivEventCheckConditionsEvent{"gold", "99"};
  Frames(3);
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g1");
  KivEventCheckConditionsEvent{"gold", "100"};
  EXPECT_TRUE(Mgr().dic_listen.empty());
  Frames(3);

  // The next guide's condition fails: the engine is idle and nothing is published.
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_TRUE(Mgr().isFinishGuide);
  EXPECT_TRUE(Logged("引导条件不满足g2"));
  EXPECT_TRUE(finished.empty());

  // Once only.
  KivUIGuideMgr::Run("g1");
  EXPECT_TRUE(Logged("只能运行一次的引导：g1"));
  EXPECT_TRUE(Mgr().isFinishGuide);
  // Unknown, and a row without steps.
  KivUIGuideMgr::Run("nope");
  EXPECT_TRUE(Logged("没有找到引导：nope"));
  KivUIGuideMgr::Run("g5");
  EXPECT_TRUE(Logged("工作表名与id不一致：g5"));
  EXPECT_TRUE(Mgr().isFinishGuide);
}

TEST_F(GuideTest, AGuideAskedForWhileAnotherRunsIsAskedForAgainWhenThatOneEnds) {
  const auto end = [this] {
    KivEventCheckListenEvent{"Z", "z", "0"};
    Frames(3);
  };
  KivUserData::Instance()->Save(KivUserData::Gold, "100");
  KivUIGuideMgr::Run("g11");
  // Kept once each, in the order asked, and the running one not at all.
  KivUIGuideMgr::Run("g10");
  KivUIGuideMgr::Run("g9");
  KivUIGuideMgr::Run("g10");
  KivUIGuideMgr::Run("g11");
  EXPECT_FALSE(Logged("执行引导：g10\n"));
  EXPECT_EQ(Mgr().popGuideList.size(), 2u);
  end();
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g10");
  end();
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g9");
  end();
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");

  // Asked again where its condition no longer holds, it stays refused.
  KivUIGuideMgr::Run("g11");
  KivUIGuideMgr::Run("g10");
  KivUserData::Instance()->Save(KivUserData::Gold, "99");
  end();
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_TRUE(Logged("引导条件不满足g10"));
  EXPECT_TRUE(Mgr().popGuideList.empty());
}

// The bag guide, once done, gives way to the full-bag guide only while the bag is full.
TEST_F(GuideTest, ADoneBagGuideRunsTheFullBagGuideOnlyWithAFullBag) {
  KivUserData::Instance()->Save(KivUserData::Guide, "00001");
  KivMergeMapData* model = KivMergeMapData::Instance();
  const int capacity = model->maxBagCount;
  model->maxBagCount = static_cast<int>(model->bagList.size()) + 1;
  KivUIGuideMgr::Run("g12009");
  EXPECT_TRUE(Logged("只能运行一次的引导：g12009"));
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_EQ(Flags(), "00001");

  model->maxBagCount = static_cast<int>(model->bagList.size());
  KivUIGuideMgr::Run("g12009");
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g12010");
  EXPECT_EQ(Flags(), "000011");
  model->maxBagCount = capacity;
}

TEST_F(GuideTest, NearACornerTheHoleStaysOnTheScreenAndTheSpeechGoesWhereItCoversNothing) {
  KivUIGuideMgr::Run("g6");
  Wait(2);
  const KivGuide& spot = *Mgr().guide;
  const Material& hole = *spot.GetComponent<Image>()->material;
  // An oval, about as much wider than tall as the bar, that still holds the bar's middle.
  const Vec2 center(hole.GetVector(Material::kCenter));
  const Vec2 radii(spot.current * hole.GetFloat(Material::kStretch), spot.current);
  EXPECT_GT(radii.x, 3 * radii.y);
  EXPECT_GE(radii.y, 50);
  const Vec2 middle(-960 + 10 + 200, -540 + 10 + 50);
  EXPECT_LT(glm::length((middle - center) / radii), 1);
  // All of it on the screen.
  EXPECT_GE(center.x - radii.x, -960);
  EXPECT_GE(center.y - radii.y, -540);

  // The speaker's box would stand over the bar at the bottom left, so it is lifted off it on that side.
  ASSERT_NE(Speech(), nullptr);
  const Node* box = Speech()->Find("frame/box");
  EXPECT_EQ(box->LocalPosition().x, KivUIGuide::kBoxBeside.x);
  EXPECT_GT(Canvas::ScreenRect(box).y, Canvas::ScreenRect(spot.target.Get()).Max().y);
}

TEST_F(GuideTest, MalformedCommandsAreLoggedAndTheStepsGoOn) {
  KivUIGuideMgr::Run("g3");
  Frames(8);
  EXPECT_TRUE(Logged("[Nope|Lock|1] 执行失败，找不到目标！！！"));
  EXPECT_TRUE(Logged("[UINewGuide|Nope] 执行失败，找不到方法！！！"));
  EXPECT_TRUE(Logged("[UINewGuide|Lock] 执行失败"));
  EXPECT_TRUE(Logged("fingerClick: expected id,any,x"));
  // Lock|x blocks input for no time at all; Lock|15 for 1.5 s while the last step waits.
  Node* blocker = KivUIGuideLock::Instance()->GetNode();
  Frames();
  EXPECT_FALSE(blocker->IsActive());
  KivEventCheckListenEvent{"U", "u", "0"};
  Frames();
  EXPECT_TRUE(blocker->IsActive());
  Wait(1.4f);
  EXPECT_TRUE(blocker->IsActive());
  Tap(kA);
  EXPECT_EQ(Clicks("/root/canvas/a"), 0);
  Wait(0.2f);
  EXPECT_FALSE(blocker->IsActive());
  KivEventCheckListenEvent{"W", "w", "0"};
  Frames(2);
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_THAT(finished, ElementsAre("g3"));
}

TEST_F(GuideTest, TheSpotlightLetsOnlyItsTargetThroughAndItsSpeechClosesIt) {
  KivUIGuideMgr::Run("g4");
  KivGuide& spot = *Mgr().guide;
  EXPECT_TRUE(spot.GetNode()->IsActive());
  EXPECT_TRUE(Mgr().Target("a"));
  EXPECT_TRUE(spot.arrow->IsActive());
  // Turned a quarter, it comes from the left, its tip just off the target's left side.
  const Rect target = Canvas::ScreenRect(Find("/root/canvas/a"));
  const Rect arrow = Canvas::ScreenRect(spot.arrow.Get());
  EXPECT_NEAR(spot.arrow->LocalEuler().z, 90, 0.01);
  EXPECT_LT(arrow.x + arrow.width, target.x);
  EXPECT_GT(arrow.x + arrow.width, target.x - 10);
  EXPECT_NEAR(arrow.Center().y, target.Center().y, 0.5f);
  EXPECT_TRUE(spot.finger->IsActive());
  // The hole starts wider than the screen and closes in on the button (half its diagonal).
  const float start = spot.current;
  EXPECT_GT(start, 1000);
  Wait(2);
  EXPECT_NEAR(spot.current, 0.5f * std::sqrt(2.0f) * 200, 2);

  // A tap elsewhere stays on the overlay; a tap on the target reaches it and ends the step.
  Tap(kB);
  EXPECT_EQ(Clicks("/root/canvas/b"), 0);
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "g4");
  Tap(kA);
  EXPECT_EQ(Clicks("/root/canvas/a"), 1);
  EXPECT_THAT(heard, ElementsAre("KivGuide|CloseSelf|0"));
  Frames(2);

  // The second step: a speech box with another speaker, and a spotlight that no tap on its target ends.
  ASSERT_NE(Speech(), nullptr);
  EXPECT_EQ(Speech()->Find("frame/box")->LocalPosition(), KivUIGuide::kBoxBeside);
  EXPECT_TRUE(Mgr().Target("b"));
  EXPECT_FALSE(spot.arrow->IsActive());
  EXPECT_FALSE(spot.finger->IsActive());
  Tap(kA);  // the speech's dimmed backdrop takes it and closes the speech, and with it the spotlight
  EXPECT_EQ(Clicks("/root/canvas/a"), 1);
  Wait(1);
  // Then a path that names nothing closes the spotlight at once, and the last step's speech opens.
  EXPECT_THAT(heard, ElementsAre("KivGuide|CloseSelf|0", "KivGuide|CloseSelf|0", "KivUIGuide|OnGuideClose|0",
                                 "KivGuide|CloseSelf|0"));
  EXPECT_TRUE(Logged("路径没找到:root/canvas/missing"));
  ASSERT_NE(Speech(), nullptr);
  EXPECT_EQ(Speech()->Find<Label>("frame/box/text")->Text(), "bye");
  // Raised to the top, the narrator's box keeps its side; it is as low as its one line lets it be.
  const Node* box = Speech()->Find("frame/box");
  EXPECT_EQ(box->Size().y, KivUIGuide::kBoxMinHeight);
  const float top = Speech()->Size().y - KivUIGuide::kBoxTopMargin - box->Size().y;
  EXPECT_EQ(box->LocalPosition(), Vec3(KivUIGuide::kBoxHome.x, top, 0));
  // A forced exit removes the speech without a word.
  heard.clear();
  Mgr().ForcedExitGuide();
  Frames(2);
  EXPECT_EQ(Speech(), nullptr);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_THAT(finished, ElementsAre("g4"));
}

TEST_F(GuideTest, WhatTheGuideShowsWaitsUnderAStoryOrADialogAndThenWorks) {
  // The guide points at a button, and a story opens over it in the same moment.
  KivUIGuideMgr::Run("g7");
  KivDialogOpenPlot2{"room1_fire"}.OpenDialog();
  Frames(3);
  ASSERT_NE(Top<KivUIPlot2>(), nullptr);
  ASSERT_NE(Speech(), nullptr);
  EXPECT_FALSE(SpeechSeen());
  EXPECT_FALSE(SpotlightSeen());
  // A tap on the button reaches the story, not the button, and the step goes on waiting.
  Tap(kA);
  EXPECT_EQ(Clicks("/root/canvas/a"), 0);
  EXPECT_TRUE(Mgr().guide->GetNode()->IsActive());
  // They show again once the story has gone, close animation and all.
  Top<KivUIPlot2>()->Skip();
  Frames(2);
  EXPECT_FALSE(SpotlightSeen());
  Wait(0.5f);
  EXPECT_TRUE(SpeechSeen());
  EXPECT_TRUE(SpotlightSeen());
  Tap(kA);
  EXPECT_EQ(Clicks("/root/canvas/a"), 1);
  Wait(1);

  // A speech that points at nothing stays over a dialog that is no story, and hides under a story.
  ASSERT_EQ(Speech()->Find<Label>("frame/box/text")->Text(), "well done");
  KivDialogOpenNotice{"notice"}.OpenPopDialog();
  Frames(3);
  EXPECT_TRUE(SpeechSeen());
  KivDialogOpenPlot2{"room1_fire"}.OpenDialog();
  Frames(3);
  EXPECT_FALSE(SpeechSeen());
  // Hidden, it takes no touches: its clear backdrop would close it. It closes as ever once the story has
  // gone.
  const std::size_t closes = heard.size();
  Tap(kB);
  Wait(0.5f);
  EXPECT_EQ(heard.size(), closes);
  Top<KivUIPlot2>()->Skip();
  Wait(0.5f);
  ASSERT_TRUE(SpeechSeen());
  KivUIGuideMgr::CloseGuide();
  Wait(1);
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
}

// The bag hint finds no tile to move: the guide gives up there, with no speech left asking for the move and
// no key left waiting for it.
TEST_F(GuideTest, AHintThatFindsNothingEndsItsGuide) {
  KivUIGuideMgr::Run("g8");
  Frames(3);
  EXPECT_EQ(Speech(), nullptr);
  EXPECT_FALSE(Mgr().finger->IsActive());
  EXPECT_TRUE(Mgr().dic_listen.empty());
  EXPECT_EQ(KivUIGuideMgr::RunningId(), "");
  EXPECT_THAT(finished, ElementsAre("g8"));
}

}  // namespace
}  // namespace KivFramework
