// Every screen and every dialog of the game, opened the way the game opens it, with the buttons on it
// pressed. A part that a screen looks for by name where its template has it elsewhere or not at all is
// logged (Node::Require), as is a language key without a text, however it was written or built; either
// fails the test with the screen's name. The main scene then starts again, as
// after a long time in the background, and the whole round must go the same way in the new scene.
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

#include "drive/Targets.h"
#include "game/act/KivActivityLogic.h"
#include "game/common/KivLanguageManagers.h"
#include "game/data/KivJsonGuide.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/task/KivTaskManager.h"
#include "support/PlayTest.h"
#include "support/Rects.h"

namespace {

using namespace KivFramework;

// Out of the fireside's area after the purchase, back to the home view.
constexpr std::string_view kLeaveTheArea = "wait 2 \n tap btn_back \n until btn_toBoard 5 \n wait 1";

constexpr std::string_view kToBoard = "tap btn_toBoard \n until btn_bag 10 \n wait 3";
constexpr std::string_view kToHome = "tap btn_toMap \n until btn_toBoard 10 \n wait 3";

// Buttons that the round leaves alone: they end the session or the round's own footing.
const std::set<std::string_view> kUntouched = {
    "btn_close",       // each dialog is closed last, by its close button where it has one
    "btn_clearGuide",  // would start the first guide again
    "btn_clearTask",   // would empty the orders that later dialogs show
};

struct DialogCase {
  std::string_view name;  // the template under dialog/
  bool onBoard;           // opened over the board, where the game opens it
  std::function<void()> open;
};

int AnOpenOrder() {
  const std::vector<int>& open = KivTaskManager::Instance()->NowTaskIDList();
  return open.empty() ? 0 : open.front();
}

GuideDataItem ASpeech() {
  for (const GuideDataItem& step : KivJsonGuide::GetDic().Find("g12000")->data) {
    if (!step.msgData.txt.empty()) return step;
  }
  return {};
}

const std::vector<DialogCase>& Cases() {
  static const std::vector<DialogCase> cases = {
      {"dialog_CommonConfirm", false,
       [] {
         KivDialogOpenCommonConfirm(
             "update.title", "update.info", [] {}, [] {})
             .OpenPopDialog();
       }},
      {"dialog_GM", false, [] { KivDialogOpenGM().OpenDialog(); }},
      {"dialog_awd", false,
       [] {
         KivDialogOpenAwd({{"gold", 5}, {"1101", 2}}, "screens").OpenPopDialog();
       }},
      {"dialog_bag", true, [] { KivDialogOpenMergeBag().OpenDialog(); }},
      {"dialog_budan", false, [] { KivDialogOpenUIStuckOrder("G-1").OpenPopDialog(); }},
      {"dialog_check_task", true, [] { KivDialogOpenCheckTask(AnOpenOrder(), {}).OpenDialog(); }},
      {"dialog_decorate", false, [] { KivDialogOpenDecorateTask().OpenDialog(); }},
      {"dialog_guide", false, [] { KivDialogOpenGuide(ASpeech()).OpenWarringDialog(); }},
      {"dialog_level_up", false, [] { KivDialogOpenLevelUp().OpenDialog(); }},
      {"dialog_merge_list", true, [] { KivDialogOpenMergeList(1103, true).OpenPopDialog(); }},
      {"dialog_mysteryBox", true, [] { KivDialogOpenMysteryBox({}, 1).OpenPopDialog(); }},
      {"dialog_notice", false, [] { KivDialogOpenNotice("screens").OpenDialog(); }},
      {"dialog_plot", false, [] { KivDialogOpenPlot("room1_fire").OpenDialog(); }},
      {"dialog_plot2", false, [] { KivDialogOpenPlot2("room1_fire").OpenDialog(); }},
      {"dialog_room", false, [] { KivDialogOpenSwitchRoom().OpenDialog(); }},
      {"dialog_set_lanuage", false, [] { KivDialogOpenSetLanuage().OpenPopDialog(); }},
      {"dialog_set_login", false, [] { KivDialogOpenSetLogin().OpenPopDialog(); }},
      {"dialog_set_name", false, [] { KivDialogOpenSetName().OpenPopDialog(); }},
      {"dialog_set_support", false, [] { KivDialogOpenSetSupport().OpenPopDialog(); }},
      {"dialog_setting", false, [] { KivDialogOpenSetting().OpenDialog(); }},
      {"dialog_seven_share", false, [] { KivDialogOpenSevenShare().OpenDialog(); }},
      {"dialog_shop", false, [] { KivDialogOpenNewShop().OpenDialog(); }},
      {"dialog_shop_3", false, [] { KivDialogOpenShop3().OpenDialog(); }},
      {"dialog_shopsur", false, [] { KivDialogOpenShopSur().OpenDialog(); }},
      {"dialog_tips_sellTile", true, [] { KivDialogOpenSellTileTips(1103, [] {}).OpenDialog(); }},
      {"dialog_uishop", false, [] { KivDialogOpenShop().OpenDialog(); }},
      {"dialog_unnet", false, [] { KivDialogOpenUnNet([] {}).OpenPopDialog(); }},
  };
  return cases;
}

class EveryScreenPlayTest : public PlayTest {
 protected:
  // A player some way in, with every guide done, so that no guide takes the screens over.
  void SetUp() override {
    Play("store gp_openId P \n store plot 0 \n store levP 8 \n store fishP 40 \n store goldP 500");
    Play("store diamondP 500 \n store guideP " + kEveryGuideDone);
  }

  // Notes the misses and exceptions of the log against the screen being opened.
  void Watch() {
    engine::Log::Subscribe(&watcher_, [this](const engine::LogLine& line) {
      if (line.type == engine::LogType::Exception ||
          (line.type == engine::LogType::Error &&
           (engine::Contains(line.text, engine::Node::kMissingPart) ||
            engine::Contains(line.text, KivLanguageManagers::kMissingText))))
        misses_.push_back({screen_, line.text});
    });
  }

  // Opens one dialog, presses its buttons one by one, and closes it.
  void Walk(const DialogCase& dialog) {
    screen_ = std::string(dialog.name);
    const std::string clone = screen_ + "(Clone)";
    dialog.open();
    Play(fmt::format("until {} 5 \n wait 1", clone));
    for (const std::string& button : ButtonsOf(clone)) {
      if (!IsVisible(clone) || !IsVisible(button)) continue;
      Play(fmt::format("tap {} \n wait 1", button));
      CloseAllBut(clone);
    }
    if (IsVisible(clone + "/content/btn_close")) Play(fmt::format("tap {}/content/btn_close", clone));
    CloseAllBut("");
    Play("wait 1.5");
    // A button may have taken the player into a room's area, or to the other view (the task dialog's, to
    // the board).
    if (IsVisible("decorate/btn_back")) Play("tap decorate/btn_back \n wait 3");
    if (dialog.onBoard && IsVisible("btn_toBoard")) Play(kToBoard);
    if (!dialog.onBoard && IsVisible("btn_toMap")) Play(kToHome);
  }

  // The visible buttons inside a dialog, by full path.
  std::vector<std::string> ButtonsOf(const std::string& clone) {
    std::vector<std::string> buttons;
    for (const engine::Json& node : AskJson("nodes").Items()) {
      const std::string path = node["path"].Or(std::string());
      const std::string last = path.substr(path.rfind('/') + 1);
      if (node["button"].Or(false) && engine::Contains(path, clone + "/") && !kUntouched.contains(last))
        buttons.push_back(path);
    }
    return buttons;
  }

  // Dialogs that a pressed button opened are closed, as their own cases walk them.
  void CloseAllBut(const std::string& clone) {
    for (const auto& shown : std::vector(KivUIManger::Instance()->dialogList)) {
      if (shown && shown->GetNode()->name != clone && !shown->IsClosed()) shown->CloseDialog();
    }
    Play("wait 1");
  }

  // Every dialog, on the view where the game opens it.
  void WalkAll() {
    for (const bool onBoard : {false, true}) {
      if (onBoard) Play(kToBoard);
      for (const DialogCase& dialog : Cases()) {
        if (dialog.onBoard == onBoard) Walk(dialog);
      }
      if (onBoard) Play(kToHome);
    }
  }

  std::string screen_;
  std::vector<std::pair<std::string, std::string>>
      misses_;  // the screen, and the line logged while it was up

 private:
  struct Watcher : engine::Object {};
  Watcher watcher_;
};

// What the player sees, as "path = text" lines; countdowns are left out, as the two starts differ by a few
// seconds.
std::multiset<std::string> Seen(const engine::Json& nodes) {
  std::multiset<std::string> seen;
  for (const engine::Json& node : nodes.Items()) {
    const std::string text = node["text"].Or(std::string());
    seen.insert(node["path"].Or(std::string()) + " = " + (engine::Contains(text, ":") ? "<time>" : text));
  }
  return seen;
}

// The lines of one that the other lacks.
std::vector<std::string> Missing(const std::multiset<std::string>& from,
                                 const std::multiset<std::string>& in) {
  std::vector<std::string> missing;
  std::ranges::set_difference(from, in, std::back_inserter(missing));
  return missing;
}

TEST_F(EveryScreenPlayTest, EachDialogTemplateHasACase) {
  Driver();
  for (const std::string& file : engine::Assets::List("dialog")) {
    const std::string name = file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
    EXPECT_TRUE(std::ranges::any_of(Cases(), [&](const DialogCase& c) { return c.name == name; }))
        << "no case opens " << name;
  }
}

TEST_F(EveryScreenPlayTest, EveryScreenFindsItsPartsBeforeAndAfterTheMainSceneStartsAgain) {
  Driver();
  Watch();
  screen_ = "the title and the comic";
  Play(
      "until btn_login \n tap btn_login \n until btn_skip 10 \n tap btn_skip \n until btn_toBoard 10 \n wait "
      "3");
  screen_ = "the decoration screen";
  Play(kBuyFireplace);
  Play(kLeaveTheArea);
  screen_ = "the board";
  Play(kToBoard);
  Play(kToHome);
  WalkAll();

  screen_ = "the main scene started again";
  const std::string fish = Ask("record fish");
  Play("away 1801 \n until content/btn/btn_login 10");
  Play(kSignInAtHome);
  EXPECT_EQ(Ask("record fish"), fish);
  WalkAll();
  for (const auto& [screen, text] : misses_) ADD_FAILURE() << screen << ": " << text;
}

// The older shop, which nothing in the game opens: its cards are never filled in.
const std::set<std::string_view> kNotShown = {"dialog_uishop"};

class UprightEveryScreenPlayTest : public EveryScreenPlayTest {
 protected:
  UprightEveryScreenPlayTest() { options.size = {720, 1560}; }
};

// On a phone held upright every dialog reads at the least size, whatever its text, and its panel and close
// button are on the screen.
TEST_F(UprightEveryScreenPlayTest, EveryDialogReadsLargeEnough) {
  constexpr float kTolerance = 0.5f;  // pixels lost to rounding
  const engine::Rect screen{0, 0, 720, 1560};
  Play("store plot 1");
  Play(kSignInAtHome);
  for (const bool onBoard : {false, true}) {
    if (onBoard) Play(kToBoard);
    for (const DialogCase& dialog : Cases()) {
      if (dialog.onBoard != onBoard || kNotShown.contains(dialog.name)) continue;
      SCOPED_TRACE(dialog.name);
      const std::string clone = std::string(dialog.name) + "(Clone)";
      dialog.open();
      Play(fmt::format("until {} 5 \n wait 1.5", clone));
      for (const drive::VisibleNode& shown : drive::VisibleNodes()) {
        const std::string path = shown.node->Path();
        if (!engine::Contains(path, clone + "/")) continue;
        if (path.ends_with(clone + "/content") || path.ends_with(clone + "/content/btn_close")) {
          EXPECT_TRUE(Inside(engine::Canvas::ScreenRect(shown.node), screen, kTolerance))
              << path << " leaves the screen";
        }
        const auto* label = shown.node->GetComponent<engine::Label>();
        if (label == nullptr || label->Text().empty()) continue;
        EXPECT_GE(TextPixels(*shown.node), kLeastTextPixels - kTolerance)
            << path << " \"" << label->Text() << '"';
      }
      CloseAllBut("");
      Play("wait 1");
    }
    if (onBoard) Play(kToHome);
  }
}

// Where the player is when the main scene starts again: script lines from the home view, after a while of
// play.
struct Interruption {
  const char* name;
  const char* steps;
  bool rewardWaiting = false;  // a reward dialog queued behind what is open
};

const Interruption kInterruptions[] = {
    {"settings_open_and_a_reward_waiting", "tap btn_Set \n until btn_music 3", true},
    {"on_the_board", "tap btn_toBoard \n until btn_bag 10 \n wait 3"},
    {"the_bag_and_a_chain_open",
     "tap btn_toBoard \n until btn_bag 10 \n wait 3 \n tap btn_bag \n until dialog_bag(Clone) 3 \n wait 1"},
    {"choosing_a_style",
     "gm fish=50 \n tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until "
     "buy_btn_get 3 \n tap "
     "buy_btn_get \n until btn_yes 4"},
    {"in_german",
     "tap btn_Set \n until btn_lan 3 \n wait 0.5 \n tap btn_lan \n until lay_lang 3 \n wait 0.5 \n "
     "tap lay_lang/de \n wait 1"},
    {"bound_to_an_account",
     "tap btn_Set \n until btn_lan 3 \n wait 0.5 \n tap btn_login \n until "
     "btn_complete 3 \n wait 0.5 \n tap btn_complete \n wait 2"},
    {"during_the_first_decoration_guide", "gm 5 \n wait 3"},
    {"flying_into_an_area", "tap taskAreaPar/3/icon \n wait 0.3"},
    {"on_the_way_to_the_board", "tap btn_toBoard \n wait 0.3"},
    {"on_the_way_home", "tap btn_toBoard \n until btn_bag 10 \n wait 3 \n tap btn_toMap \n wait 0.3"},
};

void PrintTo(const Interruption& interruption, std::ostream* os) {
  *os << interruption.name;
}

class MainSceneAgainPlayTest : public EveryScreenPlayTest,
                               public ::testing::WithParamInterface<Interruption> {
 protected:
  // What the home and then the board show, with the record behind them.
  std::pair<std::multiset<std::string>, std::string> Look() {
    if (IsVisible("dialog_awd(Clone)")) Play("wait 1 \n tap 960,540 \n wait 3");
    std::multiset<std::string> seen = Seen(AskJson("nodes"));
    seen.merge(DialogsSeen(false));
    // Into the fireside's area and out again.
    Play("tap taskAreaPar/3/icon \n until decorate/btn_back 5 \n wait 3");
    seen.merge(Seen(AskJson("nodes")));
    Play("tap decorate/btn_back \n until btn_toBoard 5 \n wait 3");
    seen.merge(Seen(AskJson("nodes")));
    Play(kToBoard);
    seen.merge(Seen(AskJson("nodes")));
    seen.merge(DialogsSeen(true));
    Play(kToHome);
    std::string record;
    for (const char* field :
         {"gold", "diamond", "fish", "heart", "lev", "board", "task", "workdata", "guide"})
      record += Ask(std::string("record ") + field) + "\n";
    return {std::move(seen), std::move(record)};
  }
  // What the dialogs that show the player's state show, on one view.
  std::multiset<std::string> DialogsSeen(bool onBoard) {
    static const std::set<std::string_view> kStateful = {
        "dialog_bag",         "dialog_decorate", "dialog_room",   "dialog_setting",
        "dialog_seven_share", "dialog_shop",     "dialog_shop_3", "dialog_shopsur"};
    std::multiset<std::string> seen;
    for (const DialogCase& dialog : Cases()) {
      if (dialog.onBoard != onBoard || !kStateful.contains(dialog.name)) continue;
      dialog.open();
      Play(fmt::format("until {}(Clone) 5 \n wait 1.5", dialog.name));
      seen.merge(Seen(AskJson("nodes")));
      CloseAllBut("");
      Play("wait 1");
    }
    return seen;
  }
};

// The main scene started again within the process, as after a long time in the background, shows the home and
// the board as a new start of the process on the same save does, whatever the player was doing.
TEST_P(MainSceneAgainPlayTest, ShowsWhatANewProcessShows) {
  const Interruption& interruption = GetParam();
  Play("store plot 1");
  Play(kSignInAtHome);
  Play("play 60");
  if (IsVisible("btn_toMap")) Play(kToHome);
  Play("gm heart=100");  // full, so that none come back between the two starts
  Play(interruption.steps);
  if (interruption.rewardWaiting) KivDialogOpenAwd({{"gold", 7}}, "screens").OpenDialog();
  const int gold = std::stoi(Ask("record gold"));
  // The title's button by its path: the settings have a "btn_login" of their own.
  Play("away 1801 \n until content/btn/btn_login 10");
  Play(kSignInAtHome);
  if (interruption.rewardWaiting) {
    // Offered again, and granted once.
    Play("until dialog_awd(Clone) 5");
    Look();
    EXPECT_EQ(std::stoi(Ask("record gold")), gold + 7);
  }
  const auto [seen, record] = Look();

  Restart();
  Play(kSignInAtHome);
  const auto [fresh, freshRecord] = Look();
  EXPECT_EQ(record, freshRecord);
  EXPECT_THAT(Missing(fresh, seen), ::testing::IsEmpty()) << "lost when the main scene started again";
  EXPECT_THAT(Missing(seen, fresh), ::testing::IsEmpty()) << "kept when the main scene started again";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, MainSceneAgainPlayTest, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The share button hears of a level-up once, however often the main scene has started in this process.
TEST_F(EveryScreenPlayTest, ALevelUpIsHeardOnceAfterTheMainSceneStartsAgain) {
  Play("store plot 1");
  Play(kSignInAtHome);
  for (int again = 0; again < 2; ++again) {
    Play("away 1801 \n until content/btn/btn_login 10");
    Play(kSignInAtHome);
  }
  int told = 0;
  KivEvent::On<KivEventChangeIcon>(this, [&told](const KivEventChangeIcon& e) {
    if (e.btnpath == KivActivityLogic::kSevenShareButton) ++told;
  });
  Play("gm exp=100000 \n tap lev \n until btn_levelup 3 \n wait 1.5 \n tap btn_levelup \n wait 2");
  KivEvent::Off(this);
  EXPECT_EQ(Ask("record lev"), "9");
  EXPECT_EQ(told, 1);
}

}  // namespace
