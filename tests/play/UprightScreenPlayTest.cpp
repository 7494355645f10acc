// The opening comic, the story, the guide's speech, the top bar and the board's small controls on a phone
// held upright, in the running game: their text is as large on the screen as text must be, the buttons are a
// thumb's size, all of it is on the screen, the speech keeps clear of the buttons at the bottom and the top
// bar of what sits under it. On the wide screen they keep their landscape sizes, and the speech keeps clear
// of the buttons there too.
#include <algorithm>
#include <string>
#include <vector>

#include "support/PlayTest.h"
#include "support/Rects.h"

namespace {

using engine::Canvas;
using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Scenes;
using engine::Vec2;

constexpr float kLeastButton = 90;     // screen pixels across a round button on a phone
constexpr float kLeastBarButton = 60;  // screen pixels across one of the top bar's small buttons on a phone
constexpr float kTolerance = 0.5f;     // pixels lost to rounding

constexpr char kBoard[] = "canvas/board/board/";
constexpr char kSpeech[] = "canvas/ui/layerDialog/layerWarring/dialog_guide(Clone)/frame/box/";
constexpr char kStory[] = "canvas/ui/layerDialog/layerNormal/dialog_plot2(Clone)/";
constexpr char kChat[] = "canvas/ui/layerDialog/layerNormal/dialog_plot(Clone)/";

struct ScreenSize {
  Vec2 size;
  const char* name;
};

class UprightScreenPlayTest : public PlayTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  UprightScreenPlayTest() { options.size = GetParam().size; }

  bool Upright() const { return GetParam().size.y > GetParam().size.x; }

  static Node* Shown(const std::string& path) {
    Node* node = Scenes::Find("/" + path);
    EXPECT_TRUE(node != nullptr && node->IsActive()) << path << " is not shown";
    return node != nullptr && node->IsActive() ? node : nullptr;
  }

  static Rect OnScreen(const std::string& path) {
    const Node* node = Shown(path);
    return node != nullptr ? Canvas::ScreenRect(node) : Rect{};
  }

  static float TextPixels(const std::string& path) {
    const Node* node = Shown(path);
    if (node == nullptr || node->GetComponent<Label>() == nullptr) {
      ADD_FAILURE() << path << " has no label";
      return 0;
    }
    return ::TextPixels(*node);
  }

  void ExpectOnScreen(const std::string& path) const {
    const Rect rect = OnScreen(path);
    const Vec2 screen = GetParam().size;
    EXPECT_TRUE(Inside(rect, Rect{0, 0, screen.x, screen.y}, kTolerance)) << path << " leaves the screen";
  }

  static void ExpectApart(const std::string& one, const std::string& other) {
    EXPECT_TRUE(Apart(OnScreen(one), OnScreen(other), kTolerance)) << one << " overlaps " << other;
  }

  // Text that the wide screen shows at its template's size, and a phone at least at the least size.
  void ExpectText(const std::string& path, float wide) const {
    if (Upright()) {
      EXPECT_GE(TextPixels(path), kLeastTextPixels - kTolerance) << path;
    } else {
      EXPECT_NEAR(TextPixels(path), wide, kTolerance) << path;
    }
  }
};

const std::vector<std::string> kRoundButtons{"btn_toMap", "btn_bag", "btn_to_shop"};

TEST_P(UprightScreenPlayTest, TheFirstGuidesSpeechOnTheBoardIsLargeAndKeepsClearOfTheButtons) {
  Play(R"(
    store plot 1
    until btn_login
    tap btn_login
    until dialog_guide(Clone)/frame/box/text
    wait 2)");
  Play(Upright() ? "tap 360,780" : "tap 960,600");
  Play("wait 3 \n tap btn_toBoard \n wait 5");
  ASSERT_EQ(AskJson("stats")["guide"].As<std::string>(), "g12000");

  ExpectText(std::string(kSpeech) + "text", 36);
  for (const char* part : {"", "head", "po"}) ExpectOnScreen(std::string(kSpeech) + part);
  for (const std::string& button : kRoundButtons) {
    for (const char* part : {"", "head", "po"}) ExpectApart(std::string(kSpeech) + part, kBoard + button);
  }
  if (!Upright()) {
    const Rect box = OnScreen(kSpeech);
    EXPECT_NEAR(box.x, 10, 1);
    EXPECT_NEAR(box.width, 720, 1);
  }
}

TEST_P(UprightScreenPlayTest, TheBoardsRoundButtonsAndTileBarAreLargeAndApart) {
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  // A press plays the button's animation, which sets its scale: the buttons keep their size through it. Then
  // a pebble: the bar shows its name, what it does and the sell button.
  Play("tap btn_toBoard \n wait 5 \n tap btn_bag \n wait 2.5 \n tap cell:6,2 \n wait 1");
  const std::string bar = std::string(kBoard) + "area/merge_top/";

  std::vector<std::string> controls;
  for (const std::string& button : kRoundButtons) controls.push_back(kBoard + button);
  controls.push_back(bar + "btn_info");
  controls.push_back(bar + "layout/btn_sell");
  for (const std::string& control : controls) {
    SCOPED_TRACE(control);
    ExpectOnScreen(control);
    const Rect rect = OnScreen(control);
    if (control.find("merge_top") == std::string::npos) {
      EXPECT_GE(std::min(rect.width, rect.height), Upright() ? kLeastButton : 150 - kTolerance);
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) ExpectApart(controls[i], controls[j]);
  }
  for (const std::string& button : kRoundButtons)
    ExpectApart(kBoard + button, std::string(kBoard) + "area/tray");
  ExpectApart(std::string(kBoard) + "board_order", std::string(kBoard) + "area/merge_top");

  // On the wide screen the bar is scaled by 0.88 with the tray.
  ExpectText(bar + "lab_name", 36 * 0.88f);
  ExpectText(bar + "lab_info", 26 * 0.88f);
  ExpectText(bar + "layout/btn_sell/btn/label", 28 * 0.88f);
  for (const char* line : {"lab_name", "lab_info"}) ExpectApart(bar + line, bar + "layout/btn_sell");
}

// The tile bar tells what the chosen tile does in two or three lines: in every language, whatever the tile,
// the text fits its box, shrinking no smaller than its least size, and the box lies inside the bar, clear of
// its rim.
TEST_P(UprightScreenPlayTest, EveryTilesTextFitsInsideTheTileBarInEveryLanguage) {
  constexpr float kRim = 12;  // the bar's units of its wooden edge and shadow at the bottom
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  Play("tap btn_toBoard \n wait 5 \n tap cell:6,2 \n wait 1");
  const std::string bar = std::string(kBoard) + "area/merge_top";
  const Node* shown = Shown(bar + "/lab_info");
  ASSERT_NE(shown, nullptr);
  const Rect box = OnScreen(bar + "/lab_info");
  const Rect around = OnScreen(bar);
  const float rim = kRim * around.height / Shown(bar)->Size().y;
  EXPECT_GE(box.y, around.y + rim - kTolerance) << "the text's box reaches the bar's rim";
  EXPECT_LE(box.Max().y, around.Max().y + kTolerance);

  auto* label = Scenes::Find("/" + bar + "/lab_info")->GetComponent<Label>();
  ASSERT_NE(label, nullptr);
  const engine::Json texts = engine::Json::Parse(engine::Assets::ReadText("text/tiles_info").value());
  for (const auto& [key, languages] : texts.Members()) {
    if (key == "info.0") continue;
    for (const auto& [language, text] : languages.Members()) {
      // A tile that merges on adds how it merges.
      std::string told = text.As<std::string>();
      if (const auto at = told.find("{0}"); at != std::string::npos)
        told.replace(at, 3, texts["info.0"][language].As<std::string>());
      label->SetText(told);
      EXPECT_FALSE(label->Overflows()) << key << " in " << language << ": " << told;
    }
  }
}

// Inside an area, the way back out sits in the home's left column below the share event's button, which
// stays on the screen: a tap there leaves the area, and opens no event.
TEST_P(UprightScreenPlayTest, TheBackButtonOutOfAnAreaKeepsClearOfTheShareEventsButton) {
  Play(kSavedPlayerPastTheGuides);
  Play("store levP 5");
  Play(kSignInAtHome);
  Play("until btn_sevenShare/icon \n tap taskAreaPar/3/icon \n until decorate/btn_back 5 \n wait 3");
  const std::string back = "canvas/decorate/btn_back";
  const std::string left = "canvas/game/left/";
  ExpectOnScreen(back);
  for (const char* button : {"btn_Set", "btn_SwitchRoom", "btn_sevenShare/icon", "btn_sevenShare/cd"})
    ExpectApart(back, left + button);
  Play("tap decorate/btn_back \n until btn_toBoard 5 \n wait 1");
  EXPECT_FALSE(IsVisible("decorate/btn_back"));
  EXPECT_FALSE(IsVisible("dialog_seven_share(Clone)"));
}

TEST_P(UprightScreenPlayTest, AStoryIsLargeAndWholeOnTheScreen) {
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  // The second line has a speaker: both portraits and a name plate show.
  Play(
      "gm plot=room1_fire \n until dialog_plot2(Clone) 3 \n wait 1 \n tap 5,5 \n wait 1 \n tap 5,5 \n wait "
      "3");
  const std::string content = std::string(kStory) + "content/";

  ExpectText(content + "text", 40);
  ExpectText(content + "left_name/name", 34);
  ExpectText(content + "hint", 26);
  ExpectText(content + "btn_skip/label", 42);
  for (const std::string& part :
       {std::string(kStory) + "content", content + "left_name", content + "btn_skip",
        std::string(kStory) + "left/left_npc", std::string(kStory) + "right/right_npc"})
    ExpectOnScreen(part);
  ExpectApart(std::string(kStory) + "left/left_npc", std::string(kStory) + "right/right_npc");
  ExpectApart(std::string(kStory) + "left/left_npc", content + "left_name/name");
  if (!Upright()) {
    const Rect panel = OnScreen(std::string(kStory) + "content");
    EXPECT_NEAR(panel.x, 260, 1);
    EXPECT_NEAR(panel.y, 40, 1);
    EXPECT_NEAR(panel.width, 1400, 1);
    EXPECT_NEAR(panel.height, 340, 1);
  }
}

TEST_P(UprightScreenPlayTest, AChatStoryIsLargeAndWholeOnTheScreen) {
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  // Three bubbles: the narrator's, the left speaker's and the right one's, mirrored.
  Play("gm p=room1_fire \n until dialog_plot(Clone) 3 \n wait 1 \n tap 5,5 \n wait 1 \n tap 5,5 \n wait 2");
  const std::string content = std::string(kChat) + "content/";
  const std::string bubbles = content + "layout_chat/";

  for (const char* bubble : {"temp_chat_r(Clone)", "temp_chat_l(Clone)"}) {
    ExpectText(bubbles + bubble + "/bk_chat/text", 36);
    ExpectText(bubbles + bubble + "/pname", 30);
  }
  ExpectText(content + "hint", 26);
  for (const std::string& part : {std::string(kChat) + "content", content + "btn_skip", content + "hint"})
    ExpectOnScreen(part);
  ExpectApart(content + "hint", content + "btn_skip");
  if (!Upright()) {
    const Rect panel = OnScreen(std::string(kChat) + "content");
    EXPECT_NEAR(panel.width, 1400, 1);
    EXPECT_NEAR(panel.height, 840, 1);
  }
}

// Every page of the opening comic, turned by its tap: the caption and the hint that asks for the tap read at
// the least size, and the panel, its caption, the hint and the skip button are on the screen and apart.
TEST_P(UprightScreenPlayTest, EachPageOfTheComicIsLargeAndWholeOnTheScreen) {
  Play("store gp_openId P \n store guideP " + kEveryGuideDone);
  Play("until btn_login \n tap btn_login \n until btn_skip 10");
  const std::string comic = "canvas/comic/";
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE(page);
    Play("until tap_hint 5 \n wait 0.5");
    const std::string panel = comic + "p" + std::to_string(page);
    const std::string caption = comic + "cap" + std::to_string(page);
    ExpectText(caption + "/label", 40);
    ExpectText(comic + "tap_hint", 28);
    const std::vector<std::string> parts{panel, caption, comic + "tap_hint", comic + "btn_skip"};
    for (const std::string& part : parts) ExpectOnScreen(part);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) ExpectApart(parts[i], parts[j]);
    }
    Play("tap btn_next \n wait 1.2");
  }
}

// The task card follows a turn of the screen either way: its panel stays on the screen, and the fish bar's
// fill keeps to its share of the track.
TEST_P(UprightScreenPlayTest, TheTaskCardFollowsATurnOfTheScreen) {
  Play(kSavedPlayerPastTheGuides);
  Play("store levP 5 \n store fishP 5");  // half of the fireplace's 10
  Play(kSignInAtHome);
  Play("tap btn_toBoard \n wait 5 \n tap btn_to_shop \n until dialog_decorate(Clone) 3 \n wait 1.5");
  const std::string card = "canvas/ui/layerDialog/layerNormal/dialog_decorate(Clone)/content/";
  const Vec2 turned = Upright() ? Vec2(1920, 1080) : Vec2(720, 1560);
  for (const Vec2 screen : {GetParam().size, turned}) {
    SCOPED_TRACE(screen.x);
    engine::Screen::SetSize(screen);
    Play("wait 0.5");
    const Rect panel = OnScreen(card);
    EXPECT_TRUE(Inside(panel, Rect{0, 0, screen.x, screen.y}, kTolerance));
    const Rect track = OnScreen(card + "card/progress");
    const Rect fill = OnScreen(card + "card/progress/bar");
    EXPECT_GE(fill.x, track.x - kTolerance);
    EXPECT_LE(fill.Max().x, track.Max().x + kTolerance);
    EXPECT_NEAR(fill.width / track.width, 0.5f, 0.02f);
  }
}

// A tile's chain, laid out four a row on a wide screen and three a row upright: an arrow leads on from a
// level exactly where the next one stands beside it in the same row, and this follows a turn of the screen.
TEST_P(UprightScreenPlayTest, TheChainsArrowsLeadOnlyToTheLevelBesideThem) {
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  Play("tap btn_toBoard \n wait 5 \n tap cell:6,2 \n wait 1 \n tap merge_top/btn_info");
  Play("until dialog_merge_list(Clone) 3 \n wait 1.5");
  const std::string chain =
      "canvas/ui/layerDialog/layerPop/dialog_merge_list(Clone)/content/nodeList/layout/";
  const Vec2 turned = Upright() ? Vec2(1920, 1080) : Vec2(720, 1560);
  for (const Vec2 screen : {GetParam().size, turned}) {
    SCOPED_TRACE(screen.x);
    engine::Screen::SetSize(screen);
    Play("wait 0.5");
    int levels = 0;
    while (Scenes::Find("/" + chain + "tile" + std::to_string(levels)) != nullptr) ++levels;
    ASSERT_GT(levels, 4);
    for (int i = 0; i + 1 < levels; ++i) {
      const Rect cell = OnScreen(chain + "tile" + std::to_string(i));
      const Rect next = OnScreen(chain + "tile" + std::to_string(i + 1));
      const Node* arrow = Shown(chain + "tile" + std::to_string(i))->Find("arrow");
      ASSERT_NE(arrow, nullptr);
      EXPECT_EQ(arrow->IsActive(), std::abs(cell.y - next.y) < 1) << i;
    }
  }
}

constexpr char kBar[] = "canvas/tobar/topbar/";

// The top bar's counts with their template sizes, and its buttons: the level badge opens the level-up dialog.
const std::vector<std::pair<std::string, float>> kBarTexts{
    {"lev/level", 44}, {"heart/layout/heart", 36}, {"heart/layout/cd", 30},
    {"gold/gold", 38}, {"diamond/diamond", 38},    {"fish/bk/num", 38}};
const std::vector<std::pair<std::string, float>> kBarButtons{
    {"lev/icon", 104}, {"heart/add", 64}, {"gold/add", 64}, {"diamond/add", 64}, {"fish/go", 64}};

TEST_P(UprightScreenPlayTest, TheTopBarIsLargeAndKeepsClearOfWhatSitsBelowIt) {
  Play(kSavedPlayerPastTheGuides);
  Play("store levP 5 \n store fishP 20");
  Play(kSignInAtHome);
  for (const auto& [text, wide] : kBarTexts) ExpectText(kBar + text, wide);
  std::vector<std::string> parts;
  for (const auto& [button, wide] : kBarButtons) {
    SCOPED_TRACE(button);
    const Rect rect = OnScreen(kBar + button);
    if (Upright()) {
      EXPECT_GE(std::min(rect.width, rect.height), kLeastBarButton - kTolerance);
    } else {
      EXPECT_NEAR(rect.width, wide, kTolerance);
    }
    parts.push_back(kBar + button);
  }
  for (const char* counter : {"lev", "heart", "gold", "diamond", "fish"}) {
    parts.push_back(kBar + std::string(counter));
    parts.push_back(kBar + std::string(counter) + (std::string(counter) == "fish" ? "/tips" : "/icon"));
  }
  for (const std::string& part : parts) ExpectOnScreen(part);
  // Each counter keeps clear of the others.
  const auto group = [](const std::string& path) { return path.substr(0, path.find('/', sizeof kBar)); };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (group(parts[i]) != group(parts[j])) ExpectApart(parts[i], parts[j]);
    }
  }
  const auto expectClear = [&](const std::string& below) {
    for (const std::string& part : parts) ExpectApart(part, below);
  };
  const std::vector<std::string> homeButtons{"canvas/game/left/btn_Set", "canvas/game/left/btn_SwitchRoom",
                                             "canvas/game/right/btn_minshop"};
  for (const std::string& button : homeButtons) expectClear(button);

  Play("tap btn_toBoard \n wait 5");
  expectClear(std::string(kBoard) + "board_order");
  Play("tap btn_toMap \n wait 3");

  // The shop draws its own counters over the bar.
  Play("tap topbar/gold/add \n until dialog_shop(Clone)/bar 3 \n wait 1");
  const std::string shopBar = "canvas/ui/layerDialog/layerNormal/dialog_shop(Clone)/bar/cells/";
  for (const char* cell : {"heart", "gold", "diamond"}) {
    ExpectText(shopBar + cell + "/text", 36);
    ExpectOnScreen(shopBar + cell);
  }
  Play("tap dialog_shop(Clone)/content/btn_close \n wait 1");

  // Inside an area the home view's buttons stay, with the way back out under them; after a purchase the stage
  // bar shows and keeps clear of them all.
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n wait 1");
  expectClear("canvas/decorate/btn_back");
  for (const std::string& button : homeButtons) ExpectApart(button, "canvas/decorate/btn_back");
  Play(kBuyFireplaceInItsArea);
  Play("until layer_pro 3 \n wait 0.2");
  for (const std::string& button : homeButtons) ExpectApart(button, "canvas/decorate/layer_pro");
  ExpectApart("canvas/decorate/btn_back", "canvas/decorate/layer_pro");
  expectClear("canvas/decorate/layer_pro");
}

// A dialog's title ribbon and close button keep clear of the top bar's counters, which stay in sight, dimmed,
// behind it.
TEST_P(UprightScreenPlayTest, DialogTitlesKeepClearOfTheTopBar) {
  struct Case {
    const char* open;    // the touches that open it from the home view
    const char* dialog;  // its path under the dialog layers
    const char* close;
  };
  const std::vector<Case> cases{
      {"tap btn_minshop/icon \n until 0/btn_buy 5", "layerPop/dialog_shop_3",
       "dialog_shop_3(Clone)/content/btn_close"},
      {"tap btn_surprised/icon \n until dialog_shopsur(Clone)/content/btn_pay 5",
       "layerNormal/dialog_shopsur", "dialog_shopsur(Clone)/content/btn_close"},
      {"tap btn_Set \n until btn_music 3", "layerNormal/dialog_setting",
       "dialog_setting(Clone)/content/btn_close"},
      {"tap btn_Set \n until btn_sup 3 \n wait 0.5 \n tap btn_sup \n until btn_yes 3",
       "layerPop/dialog_set_support",
       "dialog_set_support(Clone)/content/btn_close \n wait 1 \n tap "
       "dialog_setting(Clone)/content/btn_close"},
  };
  Play(kSavedPlayerPastTheGuides);
  Play("store levP 8");
  Play(kSignInAtHome);
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.dialog);
    Play(std::string(shown.open) + " \n wait 1");
    const std::string content = std::string("canvas/ui/layerDialog/") + shown.dialog + "(Clone)/content/";
    for (const char* part : {"title", "btn_close"}) {
      for (const char* counter : {"heart", "gold", "diamond"})
        ExpectApart(content + part, kBar + std::string(counter));
      ExpectOnScreen(content + part);
    }
    Play(fmt::format("tap {} \n wait 1", shown.close));
  }
}

INSTANTIATE_TEST_SUITE_P(, UprightScreenPlayTest,
                         ::testing::Values(ScreenSize{{1920, 1080}, "Wide"},
                                           ScreenSize{{720, 1560}, "Upright"}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
