// Where the guide's speech stands on screens of several shapes, wide and upright, in the running game: at
// every step of the first guides on the board, at home and inside an area, the speech box, the speaker's head
// and the tail keep off every button of the screens below and off what the step points at, so that the player
// can tap whatever the step asks for.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/guide/KivUIGuide.h"
#include "game/lib/ui/KivButton.h"
#include "support/PlayTest.h"

namespace {

using namespace KivFramework;
using engine::Canvas;
using engine::Node;
using engine::Rect;
using engine::Scenes;
using engine::Vec2;

constexpr float kTolerance = 0.5f;  // pixels lost to rounding

constexpr char kDialog[] = "canvas/ui/layerDialog/layerWarring/dialog_guide(Clone)";
constexpr char kSpeechText[] = "dialog_guide(Clone)/frame/box/text";
constexpr char kDialogs[] = "ui";  // the branch of the canvas that holds the dialogs, the speech among them

class GuideSpeechPlacementPlayTest : public PlayTest, public ::testing::WithParamInterface<Vec2> {
 protected:
  GuideSpeechPlacementPlayTest() { options.size = GetParam(); }

  // A tap on the speech's backdrop that closes it, where the board, the room and the bars leave room.
  std::string CloseSpeech() const {
    const Vec2 size = GetParam();
    return fmt::format("wait 1 \n tap {},{} \n wait 2", static_cast<int>(size.x * 0.885f),
                       static_cast<int>(size.y * 0.7f));
  }

  // The buttons that the screens below the dialogs show now, on the screen.
  static std::vector<std::pair<std::string, Rect>> ScreenButtons() {
    std::vector<std::pair<std::string, Rect>> buttons;
    const Node* canvas = Scenes::Find("/canvas");
    if (canvas == nullptr) return buttons;
    for (const Node* screen : canvas->Children()) {
      if (screen->name == kDialogs) continue;
      screen->Visit([&](const Node& node) {
        const auto* button = node.GetComponent<KivButton>();
        if (button != nullptr && node.IsActive() && button->IsActiveAndEnabled())
          buttons.emplace_back(node.Path(), Canvas::ScreenRect(&node));
      });
    }
    return buttons;
  }

  // The speech of the step shown now stands clear of the buttons and of the step's target.
  void ExpectSpeechClear(const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(IsVisible(kSpeechText)) << "no speech";
    const Node* dialog = Scenes::Find(std::string("/") + kDialog);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<std::string, Rect>> keepOff = ScreenButtons();
    const auto* speech = dialog->GetComponent<KivUIGuide>();
    ASSERT_TRUE(speech != nullptr && speech->param != nullptr);
    for (const KivGuideHighLight& highLight : speech->param->data.highLight) {
      const Node* target = Scenes::Find("/" + highLight.path);
      ASSERT_TRUE(target != nullptr && target->IsActive()) << highLight.path << " is not shown";
      keepOff.emplace_back("the target " + highLight.path, Canvas::ScreenRect(target));
    }
    const Vec2 screen = GetParam();
    for (const char* part : {"frame/box", "frame/box/head", "frame/box/po"}) {
      const Node* node = Scenes::Find(std::string("/") + kDialog + "/" + part);
      ASSERT_TRUE(node != nullptr && node->IsActive()) << part;
      const Rect rect = Canvas::ScreenRect(node);
      EXPECT_TRUE(rect.x >= -kTolerance && rect.y >= -kTolerance &&
                  rect.x + rect.width <= screen.x + kTolerance &&
                  rect.y + rect.height <= screen.y + kTolerance)
          << part << " leaves the screen";
      for (const auto& [name, other] : keepOff) {
        const Rect common = rect.Intersection(other);
        EXPECT_FALSE(common.width > kTolerance && common.height > kTolerance) << part << " covers " << name;
      }
    }
  }
};

TEST_P(GuideSpeechPlacementPlayTest, TheFirstGuideOnTheBoard) {
  Play(R"(
    store plot 1
    until btn_login
    tap btn_login
    until dialog_guide(Clone)/frame/box/text
    wait 3)");
  ExpectSpeechClear("welcome");
  Play(CloseSpeech());
  ExpectSpeechClear("to the board");
  Play("tap btn_toBoard \n wait 4");
  ExpectSpeechClear("merge");
  Play("drag cell:3,3 cell:2,1 \n wait 3");
  ExpectSpeechClear("producer");
  Play("tap cell:4,2 \n wait 1 \n tap cell:4,2 \n wait 3");
  ExpectSpeechClear("order");
  Play("tap order101/btn_ok \n wait 3");
  ExpectSpeechClear("well done");
  Play(CloseSpeech());
  // The first decoration's guide follows the first guide.
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "g12016");
}

TEST_P(GuideSpeechPlacementPlayTest, TheFirstDecorationOnTheBoardAtHomeAndInAnArea) {
  Play(R"(
    store gp_openId P
    store plot 1
    store levP 1
    store fishP 10
    store board_save_timeP 1767268800
    store guideP 11111111111110111111
    store boardP 1102AZ5A1101
    until btn_login
    tap btn_login
    until btn_toBoard
    wait 2
    tap btn_toBoard
    until order101/btn_ok
    wait 1
    tap order101/btn_ok
    until dialog_guide(Clone)/frame/box/text 5
    wait 1)");
  ExpectSpeechClear("decoration");
  Play(CloseSpeech());
  ExpectSpeechClear("home");
  Play("tap btn_toMap \n wait 4 \n until dialog_guide(Clone)/frame/box/text 4 \n wait 1");
  ExpectSpeechClear("back home");
  Play(CloseSpeech());
  ExpectSpeechClear("areas");
  Play(CloseSpeech());
  ExpectSpeechClear("the fireside");
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 5 \n wait 1");
  ExpectSpeechClear("the fireplace");
  Play("tap point/btn_icon \n until buy_btn_get 4 \n wait 1");
  ExpectSpeechClear("buy");
  Play("tap buy_btn_get \n until btn_2 4 \n wait 1");
  ExpectSpeechClear("looks");
  Play(CloseSpeech());
  ExpectSpeechClear("a look");
  Play("tap btn_2 \n wait 2");
  ExpectSpeechClear("keep it");
  Play(R"(
    tap btn_yes
    until dialog_plot2(Clone)/content/btn_skip 4
    wait 1
    tap btn_skip
    until dialog_guide(Clone)/frame/box/text 4
    wait 1)");
  ExpectSpeechClear("done");
  Play(CloseSpeech());
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

TEST_P(GuideSpeechPlacementPlayTest, TheGuidesAtHome) {
  // Every guide seen but the level-up at home and the task card's.
  Play(R"(
    store gp_openId P
    store plot 1
    store levP 1
    store expP 5
    store fishP 20
    store guideP 11111110111101111111)");
  Play(kSignInAtHome);
  Play(kBuyFireplace);
  Play("wait 1.5");
  ExpectSpeechClear("the level");
  Play("tap topbar/lev \n wait 2");
  ExpectSpeechClear("the level's gifts");
  Play(CloseSpeech());
  Play("tap btn_back \n until btn_toBoard 5 \n wait 1 \n gm gi=g12012 \n wait 1");
  ExpectSpeechClear("the task card");
  Play(CloseSpeech());
  ExpectSpeechClear("the stages");
  Play(CloseSpeech());
  EXPECT_EQ(AskJson("stats")["guide"].Or(std::string()), "");
}

INSTANTIATE_TEST_SUITE_P(, GuideSpeechPlacementPlayTest,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1024, 768},
                                           Vec2{720, 1560}),
                         [](const auto& screen) {
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
