// A fixture that plays the real game in this process with the scripted player's commands. A command that
// fails ends the test, and a logged exception fails it.
//
//   TEST_F(PlayTest, GoldSurvivesARestart) {
//     Play("until btn_login \n tap btn_login \n wait 2");
//     const std::string gold = Ask("record gold");
//     Restart();
//     ...
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "engine/Engine.h"

// The saved guide flags of a player who has finished every guide, for "store guideP".
inline const std::string kEveryGuideDone = "11111111111111111111111111111111";

// A saved player who has seen the opening comic and finished every guide; to run before the first frame.
inline const std::string kSavedPlayerPastTheGuides =
    "store gp_openId P \n store plot 1 \n store guideP " + kEveryGuideDone;

// The script lines that take a saved player from the title to the home view, settled.
inline constexpr std::string_view kSignInAtHome = R"(
  until btn_login
  tap btn_login
  until btn_toBoard
  wait 3)";

// A new player signs in, and the first guide's welcome shows.
inline constexpr std::string_view kSignInToTheFirstGuide = R"(
  store plot 1
  until btn_login
  tap btn_login
  until dialog_guide(Clone)/frame/box/text
  wait 3)";

// The fireside's last task, the guests' gift, ends the great room's first stage (a gift of 10 diamonds) and
// opens the reception: the work data with every other fireside task done, and after the gift is bought.
inline constexpr char kBeforeTheGuestsGift[] = "A|z8|3:27:1:1:1:2:1:3:1:4:1|1_5_5_6";
inline constexpr char kAfterTheGuestsGift[] = "A|z8|3:27:1:1:1:2:1:3:1:4:1:5:1|1_6";

// Inside the fireside area, its marker shown, with fish enough: buys the fireplace, the area's first task,
// and keeps its second style.
inline constexpr std::string_view kBuyFireplaceInItsArea = R"(
  tap point/btn_icon
  until buy_btn_get 3
  tap buy_btn_get
  until btn_yes 4
  tap btn_2
  wait 0.5
  tap btn_yes)";

// From the home view with fish enough: goes into the fireside, buys the fireplace as above and skips the
// story that follows.
inline const std::string kBuyFireplace = "tap taskAreaPar/3/icon \n until point/btn_icon 4" +
                                         std::string(kBuyFireplaceInItsArea) +
                                         "\n until btn_skip 5 \n tap btn_skip \n wait 1";

// The touches of a new player who follows the first guide, from an empty data folder.
inline const std::vector<std::string_view> kFirstGuideTouches = {
    "store plot 1 \n until btn_login \n tap btn_login \n until dialog_guide(Clone)/frame/box/text \n wait 3",
    "tap 1700,760 \n wait 1",
    "tap btn_toBoard \n wait 4",
    "drag cell:3,3 cell:2,1 \n wait 3",
    "tap cell:4,2 \n wait 1",
    "tap cell:4,2 \n wait 3",
    "tap order101/btn_ok \n wait 3",
    "tap 1700,760 \n wait 3",
};

// The touches of a player led from a first delivery to a first decoration, from a save whose guides are all
// done but that one. From the third on, they go on from the first guide's for a new player.
inline const std::vector<std::string_view> kFirstDecorationTouches = {
    "store gp_openId P \n store plot 1 \n store levP 1 \n store fishP 10 \n store board_save_timeP "
    "1767268800 \n "
    "store guideP 11111111111110111111 \n store boardP 1102AZ5A1101 \n until btn_login \n tap btn_login \n "
    "until btn_toBoard \n wait 2 \n tap btn_toBoard \n until order101/btn_ok \n wait 1",
    "tap order101/btn_ok \n until dialog_guide(Clone)/frame/box/text 5 \n wait 1",
    "tap 1700,760 \n wait 2",
    "tap btn_toMap \n wait 4 \n until dialog_guide(Clone)/frame/box/text 4 \n wait 1",
    "tap 1700,760 \n wait 2",
    "tap 1700,760 \n wait 2",
    "tap taskAreaPar/3/icon \n until point/btn_icon 5 \n wait 1",
    "tap point/btn_icon \n until buy_btn_get 4 \n wait 1",
    "tap buy_btn_get \n until btn_2 4 \n wait 1",
    "tap 1700,760 \n wait 2",
    "tap btn_2 \n wait 2",
    "tap btn_yes \n until dialog_plot2(Clone)/content/btn_skip 4 \n wait 1",
    "tap btn_skip \n until dialog_guide(Clone)/frame/box/text 4 \n wait 1",
    "tap 1700,760 \n wait 2",
};

// The height on the screen, in pixels, of the letters of the node's label as drawn after any shrinking; 0
// without a label.
float TextPixels(const engine::Node& node);

// Text on a phone, in screen pixels: the least any text may have.
inline constexpr float kLeastTextPixels = 24;

// The counts in the answer of "play", which is "name count name count ...".
std::map<std::string, int> Tally(std::string_view answer);

class PlayTest : public ::testing::Test, public engine::Object {
 protected:
  PlayTest();

  // Runs commands, one a line.
  void Play(std::string_view script);
  // The value of one command's answer.
  std::string Ask(std::string_view command);
  engine::Json AskJson(std::string_view command) { return engine::Json::Parse(Ask(command)); }
  // For a command that may fail.
  drive::Answer Try(std::string_view command);
  bool IsVisible(std::string_view target);

  // Ends the app and starts it again on the same data folder.
  void Restart(int secondsLater = 0);
  // Adds a file, named with its extension, that is found before the packaged assets.
  void WriteAsset(const std::string& file, std::string_view content);
  bool Logged(std::string_view piece) const;

  // The app starts with the first use of this, or of anything that runs a command.
  drive::Driver& Driver();

  app::Options options;  // change them before the app starts

 private:
  void WatchLog();

  engine::TempFolder folder_;
  std::vector<std::string> log_;
  std::optional<drive::Driver> driver_;
};
