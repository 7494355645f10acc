// The decoration as a player meets it, by touches: the chosen styles of the room stay after the process
// ends, and a restyle starts from the saved style.
#include <cmath>
#include <map>

#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/effect/KivEffectFly.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/lib/ui/KivUIManger.h"
#include "support/PlayTest.h"

namespace {

class DecorationPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    Play(kSavedPlayerPastTheGuides);
    Play("store fishP 40");
  }
};

TEST_F(DecorationPlayTest, StylesSurviveARestart) {
  Play(kSignInAtHome);
  Play(kBuyFireplace);
  EXPECT_TRUE(IsVisible("g27/fireplace_cottage"));
  Restart(60);
  Play(kSignInAtHome);
  EXPECT_EQ(Ask("record fish"), "30");
  EXPECT_TRUE(IsVisible("g27/fireplace_cottage"));
  EXPECT_FALSE(IsVisible("g27/fireplace_worn"));
  EXPECT_FALSE(IsVisible("g27/fireplace_coastal"));
  // Inside the area the panel opens on the saved style; leaving it unchanged stores nothing new.
  Play("tap taskAreaPar/3/icon \n until btn_back 4 \n tap g27/fireplace_cottage \n until btn_yes 3");
  // The camera has turned to the task's marker point, as for the purchase.
  const engine::Node* camera = KivFramework::KivRoomCamera::Instance()->GetNode();
  const engine::Vec3 tips = KivFramework::KivMapAbbr::Instance()->FindGroup(27)->GetShowPos();
  EXPECT_GT(glm::dot(camera->Forward(), glm::normalize(tips - camera->WorldPosition())), 0.9999f);
  EXPECT_TRUE(IsVisible("select_2"));
  EXPECT_FALSE(IsVisible("select_1"));
  Play("tap btn_yes \n wait 1.5");
  EXPECT_EQ(Ask("record workdata"), "A|z8|3:27:2|1_1");
  EXPECT_TRUE(IsVisible("point/btn_icon"));  // the sofa's marker is back
}

// The fireside's gift costs nothing: its bubble says so, and buying it twice over during the fish flight pays
// and records it once.
TEST_F(DecorationPlayTest, AStoryThatTheGameEndedIsToldWhenItNextStartsAndOnlyUntilItIsTold) {
  Play(kSignInAtHome);
  Play(kBuyFireplace.substr(0, kBuyFireplace.find("tap btn_skip")));
  Restart();
  Play(kSignInAtHome);
  EXPECT_TRUE(IsVisible("dialog_plot2(Clone)/content/text"));
  Play("tap btn_skip \n wait 1");
  Restart();
  Play(kSignInAtHome);
  EXPECT_FALSE(IsVisible("dialog_plot2(Clone)"));
}

// The payment is the one that keeps a story to tell. A story that a guide's step tells belongs to that step,
// and a game ended during it does not tell it again at its next start, out of its guide.
TEST_F(DecorationPlayTest, AStoryThatAGuideTellsIsNotKeptToTellAgain) {
  Play(kSignInAtHome);
  KivFramework::KivUIGuideMgr::plot("room1_gift");
  Play("until dialog_plot2(Clone)/content/text 3");
  Restart();
  Play(kSignInAtHome);
  EXPECT_FALSE(IsVisible("dialog_plot2(Clone)"));
}

TEST_F(DecorationPlayTest, AFreeTaskSaysSoAndIsBoughtOnce) {
  Play("store fishP 3 \n store workdataP A|z8|3:27:1:1:1:2:1:3:1:4:1|1_5_5_6");
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  EXPECT_NE(Ask("nodes").find("\"text\":\"Free\""), std::string::npos);
  EXPECT_FALSE(IsVisible("point/btn_icon/bubble"));  // under the buy bubble
  Play("tap buy_btn_get \n wait 0.3 \n tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n wait 3");
  EXPECT_EQ(Ask("record fish"), "3");
  EXPECT_EQ(Ask("record workdata"), "A|z8|3:27:1:1:1:2:1:3:1:4:1:5:1|1_6");
}

// The fireside's last task opened the reception's first before it was bought; once the gift is collected and
// the story read, the camera flies to the reception and that task's marker shows there.
TEST_F(DecorationPlayTest, TheNextAreasFirstMarkerShowsAfterTheAreasLastTask) {
  Play("store fishP 3 \n store workdataP A|z8|3:27:1:1:1:2:1:3:1:4:1|1_5_5_6");
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  Play(
      "tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n until dialog_awd(Clone) 6 \n wait 1 \n tap "
      "960,540");
  // A tap on the story's panel goes on to the next line, the seal's then Juniper's.
  Play("wait 2 \n until btn_skip 4 \n wait 2.5");
  EXPECT_TRUE(IsVisible("dialog_plot2(Clone)/content/right_name"));
  Play("tap dialog_plot2(Clone)/content/text \n wait 0.5");
  EXPECT_TRUE(IsVisible("dialog_plot2(Clone)/content/left_name"));
  Play("tap btn_skip \n until point/btn_icon 6");
  EXPECT_EQ(Ask("record workdata"), "A|z8|3:27:1:1:1:2:1:3:1:4:1:5:1|1_6");
  EXPECT_TRUE(IsVisible("btn_back"));
}

// A room whose layout has no group for the first task: its marker still sells it, and confirming the style
// completes the purchase although no object changes.
TEST_F(DecorationPlayTest, ATaskWithoutAGroupStillCompletes) {
  WriteAsset(
      "map/room_1.json",
      R"({"datas":[],"apos":[{"pos":[-1.7,1.0,-4.5],"point":{"cp":[-5.32,4.1,2.3],"cr":[20.0,152.0,0.0],"ra":3,"minrx":15.0,"maxrx":25.0,"minry":140.0,"maxry":164.0,"cs":false,"mins":35.0,"maxs":35.0}},{"pos":[2.4,1.0,-4.2],"point":{"cp":[-3.61,4.87,0.17],"cr":[25.0,126.0,0.0],"ra":3,"minrx":20.0,"maxrx":30.0,"minry":114.0,"maxry":138.0,"cs":false,"mins":35.0,"maxs":35.0}},{"pos":[2.8,1.0,3.5],"point":{"cp":[-4.2,4.15,5.51],"cr":[21.0,106.0,0.0],"ra":3,"minrx":16.0,"maxrx":26.0,"minry":94.0,"maxry":118.0,"cs":false,"mins":35.0,"maxs":35.0}},{"pos":[2.3,1.0,-0.5],"point":{"cp":[-4.84,4.1,2.39],"cr":[20.0,112.0,0.0],"ra":3,"minrx":15.0,"maxrx":25.0,"minry":100.0,"maxry":124.0,"cs":false,"mins":35.0,"maxs":35.0}},{"pos":[-1.7,1.0,2.6],"point":{"cp":[-8.41,4.45,5.31],"cr":[28.0,112.0,0.0],"ra":3,"minrx":23.0,"maxrx":33.0,"minry":100.0,"maxry":124.0,"cs":false,"mins":35.0,"maxs":35.0}},{"pos":[],"point":{"cp":[-14.96,10.31,10.48],"cr":[27.0,125.0,0.0],"ra":3,"minrx":22.0,"maxrx":32.0,"minry":115.0,"maxry":135.0,"cs":false,"mins":35.0,"maxs":35.0}}],"prefab":[],"path":[{"p0":[-11.59,8.39,7.62,-8.21,6.27,4.76],"p1":[-10.99,8.65,6.87,-7.02,6.8,3.26],"p2":[-11.2,8.4,8.74,-7.43,6.29,7.0],"p3":[-11.42,8.39,7.65,-7.88,6.27,4.81],"p4":[-12.67,8.51,8.67,-10.38,6.51,6.86]}]})");
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  Play("tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n wait 2");
  EXPECT_FALSE(IsVisible("btn_yes"));
  EXPECT_EQ(Ask("record fish"), "30");
  EXPECT_TRUE(Ask("record workdata").ends_with("|z8|3:27:1|1_1"));
  EXPECT_TRUE(IsVisible("btn_back"));
}

// The fish that pay for a task fly out of the fish counter as fish, and the counter stays while they do.
TEST_F(DecorationPlayTest, TheFishThatPayForATaskFlyAsFish) {
  using namespace KivFramework;
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  Play("tap buy_btn_get \n wait 0.1");
  int fish = 0;
  for (const engine::Node* icon : KivUIManger::Instance()->layerEffect->Children()) {
    const auto* effect = icon->GetComponent<KivEffectFly>();
    if (!icon->IsActiveSelf() || effect == nullptr) continue;
    const SpritePtr& shown = effect->image->sprite;
    EXPECT_TRUE(shown == effect->sprites.at(static_cast<std::size_t>(KivTopBarIconType::Fish)))
        << shown->name;
    ++fish;
  }
  EXPECT_EQ(fish, KivUIDecorate::kFlyingFish);
  EXPECT_TRUE(IsVisible("topbar/fish/bk/num"));  // the counter they leave stays in sight
}

// Touches that a player may make at once after the fireplace's marker, while the camera turns to it or
// leaves: every order still ends in the purchase, its style panel and the next task's marker. MARKER and
// BACK are the points where the marker and the back button were, whether or not they still show.
struct Touches {
  const char* name;
  const char* script;
};

void PrintTo(const Touches& touches, std::ostream* out) {
  *out << touches.name;
}

class DecorationTouchesTest : public DecorationPlayTest, public ::testing::WithParamInterface<Touches> {};

TEST_P(DecorationTouchesTest, NoOrderOfTouchesLosesAPurchase) {
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until btn_back 4 \n until point/btn_icon 2 \n wait 0.5");
  // Where a node is, as a point to tap.
  const auto at = [this](std::string_view path) {
    for (const engine::Json& node : AskJson("nodes").Items()) {
      if (!node["path"].As<std::string>().ends_with(path)) continue;
      const engine::Json& rect = node["rect"];
      return fmt::format("{},{}", std::lround(rect[0].As<float>() + rect[2].As<float>() / 2),
                         std::lround(rect[1].As<float>() + rect[3].As<float>() / 2));
    }
    return std::string();
  };
  const std::map<std::string, std::string> points{{"MARKER", at("point/btn_icon")}, {"BACK", at("btn_back")}};
  std::string touches = GetParam().script;
  for (const auto& [name, point] : points) {
    ASSERT_FALSE(point.empty()) << name;
    for (std::size_t found; (found = touches.find(name)) != std::string::npos;)
      touches.replace(found, name.size(), point);
  }
  Play(touches);
  Play("wait 2.5");
  // The player buys from a bubble that shows; without one, goes into the area again where needed, and to
  // the task.
  if (!IsVisible("buy_btn_get")) {
    if (!IsVisible("btn_back")) Play("tap taskAreaPar/3/icon \n until btn_back 4 \n until point/btn_icon 2");
    Play("tap point/btn_icon \n until buy_btn_get 3");
  }
  EXPECT_TRUE(IsVisible("btn_back"));  // the bubble is inside the area
  Play("tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n until btn_skip 5 \n tap btn_skip \n wait 1");
  Play("until point/btn_icon 3");
  EXPECT_EQ(Ask("record fish"), "30");
  EXPECT_TRUE(Ask("record workdata").ends_with("|z8|3:27:1|1_1"));
  EXPECT_TRUE(IsVisible("btn_back"));
}

INSTANTIATE_TEST_SUITE_P(, DecorationTouchesTest,
                         ::testing::Values(Touches{"MarkerThenBack", "tap MARKER \n tap BACK"},
                                           Touches{"MarkerTwice", "tap MARKER \n tap MARKER"},
                                           Touches{"MarkerThenBoard", "tap MARKER \n tap btn_toBoard"},
                                           Touches{"BackThenMarker", "tap BACK \n tap MARKER"},
                                           Touches{"BackTwice", "tap BACK \n tap BACK"},
                                           Touches{"BackThenBoard",
                                                   "tap BACK \n tap btn_toBoard \n until btn_toMap 6 \n wait "
                                                   "1 \n tap btn_toMap \n until btn_toBoard 6"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside an area the home's buttons stay and lead out of it; each way out and back leaves the camera, the
// markers and the back button as they belong. While a style is chosen they step aside with the counters.
TEST_F(DecorationPlayTest, TheHomeButtonsLeadOutOfAnArea) {
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until btn_back 4 \n until point/btn_icon 2");
  for (const char* button : {"btn_toBoard", "btn_Set", "btn_SwitchRoom", "btn_minshop/icon"})
    EXPECT_TRUE(IsVisible(button)) << button;
  // Dialogs over the area are closed back into it.
  for (const char* opened :
       {"tap btn_Set \n until btn_music 3", "tap btn_SwitchRoom \n until dialog_room(Clone) 3",
        "tap btn_minshop/icon \n until dialog_shop_3(Clone) 3"}) {
    Play(opened);
    Play("wait 0.5 \n tap btn_close \n wait 1");
    EXPECT_TRUE(IsVisible("btn_back")) << opened;
    EXPECT_TRUE(IsVisible("point/btn_icon")) << opened;
  }
  Play("tap point/btn_icon \n until buy_btn_get 3 \n tap buy_btn_get \n until btn_yes 4");
  EXPECT_FALSE(IsVisible("btn_toBoard"));
  Play("tap btn_yes \n until btn_skip 5 \n tap btn_skip \n wait 2");
  EXPECT_TRUE(IsVisible("btn_toBoard"));  // where the award's tiles land
  // To the board and back: the home is found at the overview, and the area is entered as before.
  Play("tap btn_toBoard \n until btn_toMap 6 \n wait 1 \n tap btn_toMap \n until btn_toBoard 6 \n wait 2");
  EXPECT_FALSE(IsVisible("btn_back"));
  EXPECT_FALSE(IsVisible("point/btn_icon"));
  EXPECT_TRUE(IsVisible("taskAreaPar/3/icon"));
  Play("tap taskAreaPar/3/icon \n until btn_back 4 \n until point/btn_icon 2");
  // And straight from the area to the board.
  Play("tap btn_toBoard \n until btn_toMap 6 \n wait 1 \n tap btn_toMap \n until btn_toBoard 6 \n wait 2");
  EXPECT_FALSE(IsVisible("btn_back"));
  EXPECT_TRUE(IsVisible("taskAreaPar/3/icon"));
  EXPECT_TRUE(Ask("record workdata").ends_with("|z8|3:27:1|1_1"));
}

// Each way to the task dialog reports the opening: the buy button short of fish at home, and the board's
// decoration button. Reports go out one a second, so each is waited for.
TEST_F(DecorationPlayTest, EveryOpeningOfTheTaskDialogIsReported) {
  const auto reported = [this](std::string_view key) {
    for (int second = 0; second < 30 && !Logged(key); ++second) Play("wait 1");
    return Logged(key);
  };
  Play("store fishP 3");
  Play(kSignInAtHome);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  Play("tap buy_btn_get \n until dialog_decorate(Clone) 3");
  EXPECT_TRUE(reported("Event: open_mission_for_qipan:"));
  Play("tap btn_close \n wait 1 \n tap btn_back \n until btn_toBoard 5 \n tap btn_toBoard \n wait 4");
  Play("tap btn_to_shop \n until dialog_decorate(Clone) 3");
  EXPECT_TRUE(reported("Event: open_mission_for_room:"));
}

}  // namespace
