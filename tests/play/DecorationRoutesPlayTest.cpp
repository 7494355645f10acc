// Every way that a player or a guide can leave the home or open a dialog while a task is bought, at every
// moment of the purchase and on three screens: the purchase still ends as one without the interruption does.
// The case is the fireside's last task, the guests' gift, which ends the room's first stage and opens the
// reception: its style panel, its stage gift, its story, and the reception's first task there to buy.
#include <functional>
#include <string>
#include <tuple>

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "support/PlayTest.h"

namespace {

using KivFramework::KivDecorateData;
using KivFramework::KivUIDecorate;
using KivFramework::KivUIGuideMgr;

// A moment of the purchase, from the gift's buy bubble.
struct Moment {
  const char* name;
  const char* script;
  bool buttons;  // whether the home's buttons and the top bar's counters show then
};

const Moment kFishFlying{"FishFlying", "tap buy_btn_get \n wait 0.2", true};
// The first frame of the style panel: what a tap begun as the last fish landed reaches.
const Moment kLastFishLanded{"LastFishLanded", "tap buy_btn_get \n until btn_yes 4", false};
// The style is confirmed, and the room shows it.
const Moment kConfirmed{"Confirmed",
                        "tap buy_btn_get \n until btn_yes 4 \n wait 0.5 \n tap btn_yes \n wait 0.1", false};
// Then the camera turns back to the area's stop, and the home's buttons are back: nothing has yet followed
// the panel.
const Moment kTurningBack{
    "TurningBack", "tap buy_btn_get \n until btn_yes 4 \n wait 0.5 \n tap btn_yes \n until btn_toBoard 2",
    true};

// A way out of the home or into a dialog: touches, or a call as a guide's command or a touch that the
// frame before reached makes it.
struct Route {
  const char* name;
  const char* script;
  std::function<void()> call;
  bool touches;  // needs the home's buttons
};

const Route kRoutes[] = {
    {"FishCounterThenGetFish", "tap topbar/fish/btn \n until btn_qi 3 \n tap btn_qi \n wait 3", {}, true},
    {"BoardButton", "tap btn_toBoard \n wait 3", {}, true},
    {"RoomSwitch",
     "tap btn_SwitchRoom \n until dialog_room(Clone) 3 \n wait 0.5 \n tap "
     "dialog_room(Clone)/content/btn_close \n "
     "wait 1",
     {},
     true},
    {"Settings",
     "tap btn_Set \n until btn_music 3 \n wait 0.5 \n tap dialog_setting(Clone)/content/btn_close \n wait 1",
     {},
     true},
    {"MiniShop",
     "tap btn_minshop/icon \n until dialog_shop_3(Clone) 3 \n wait 0.5 \n tap "
     "dialog_shop_3(Clone)/content/btn_close "
     "\n wait 1",
     {},
     true},
    {"BackKey", "back \n wait 1", {}, false},
    {"TaskCardThenGetFish", "until btn_qi 3 \n tap btn_qi \n wait 3",
     [] { KivFramework::KivDialogOpenDecorateTask().OpenDialog(); }, false},
    {"GuideToBoard", "wait 3", [] { KivUIGuideMgr::Toboard(); }, false},
    {"GuideOutOfTheArea", "wait 3", [] { KivUIGuideMgr::ExitToBoard(); }, false},
    {"GuideClosesTheBubble", "wait 1", [] { KivUIGuideMgr::CloseShow(); }, false},
    {"GuideClosesTheDialogs", "wait 1", [] { KivUIGuideMgr::CloseAllDialog(); }, false},
};

struct Case {
  const Moment* moment;
  const Route* route;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Moment* moment : {&kFishFlying, &kLastFishLanded, &kConfirmed, &kTurningBack}) {
    for (const Route& route : kRoutes) {
      if (!route.touches || moment->buttons) cases.push_back({moment, &route});
    }
  }
  return cases;
}

void PrintTo(const Case& at, std::ostream* out) {
  *out << at.moment->name << " " << at.route->name;
}

struct Screen {
  const char* name;
  engine::Vec2 size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

const Screen kScreens[] = {{"Upright", {720, 1560}}, {"Wide", {1920, 1080}}, {"Wider", {2400, 1080}}};

class DecorationRoutesTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<Screen, Case>> {
 protected:
  DecorationRoutesTest() { options.size = std::get<0>(GetParam()).size; }
};

TEST_P(DecorationRoutesTest, EndAsAnUninterruptedPurchase) {
  const auto& [screen, at] = GetParam();
  Play(kSavedPlayerPastTheGuides);
  Play(fmt::format("store fishP 20 \n store workdataP {}", kBeforeTheGuestsGift));
  Play(kSignInAtHome);
  EXPECT_EQ(Ask("record diamond"), "200");
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  Play(at.moment->script);
  if (at.route->call) at.route->call();
  Play(at.route->script);

  // The player goes on as the screen allows: back home from the board, and on through the purchase, the
  // gift and the story, until the next task's marker shows.
  const auto settled = [this] {
    return IsVisible("point/btn_icon") && !IsVisible("dialog_awd(Clone)") &&
           !IsVisible("dialog_plot2(Clone)") && !IsVisible("btn_close");
  };
  for (int second = 0; second < 20 && !settled(); ++second) {
    for (const char* next : {"btn_toMap", "btn_yes", "dialog_awd(Clone)/bgclose", "btn_skip", "btn_close"}) {
      if (IsVisible(next)) Play(fmt::format("tap {} \n wait 1", next));
    }
    Play("wait 1");
  }
  Play("wait 1");

  EXPECT_EQ(Ask("record workdata"), kAfterTheGuestsGift);
  EXPECT_EQ(Ask("record fish"), "20");
  EXPECT_EQ(Ask("record diamond"), "210");  // the stage gift, once
  EXPECT_EQ(KivDecorateData::Instance()->OpenTasks(), std::vector<int>{6});
  EXPECT_TRUE(KivDecorateData::Instance()->Into());  // in the reception, at its first task
  EXPECT_EQ(KivUIDecorate::Instance()->CurArea(), 2);
  EXPECT_TRUE(IsVisible("btn_back"));
  EXPECT_TRUE(IsVisible("btn_toBoard"));
  for (const engine::Json& node : AskJson("nodes").Items()) {
    const std::string path = node["path"].As<std::string>();
    EXPECT_FALSE(path.find("/layerDialog/") != std::string::npos && path.ends_with("(Clone)")) << path;
  }
  // And the reception's way out and back in again.
  Play(
      "tap btn_back \n until taskAreaPar/2/icon 4 \n wait 1 \n tap taskAreaPar/2/icon \n until "
      "point/btn_icon 4");
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<Screen, Case>>& info) {
  const Case& at = std::get<1>(info.param);
  return fmt::format("{}{}{}", at.moment->name, at.route->name, std::get<0>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(, DecorationRoutesTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(Cases())),
                         NameOf);

}  // namespace
