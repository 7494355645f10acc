/*
 * Drives the real top bar with a new player's data and checks what its labels, buttons and
 * animations show. The fixture builds the player and the interface, then records sounds and
 * tutorial events while each test changes the economy or calls a bar handler. Dialog requests are
 * read from the UI manager's queue, so a test can tell what a button asked for without the dialog
 * having to appear. The later tests send icons or nodes flying and step frames to check arrivals,
 * sounds, pooling and destruction.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/KivPreload.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/lib/ui/KivUIMSG.h"
#include "game/lib/ui/KivUIManger.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// A new player with the shipped tables, and the main scene's interface with the top bar.
class TopbarTest : public GameTest {
 protected:
  // The order matters: the saved data and the tables are in place before the plugins start, and
  // the interface has run a frame before the bar is fetched and initialised.
  TopbarTest() {
    Clock::Simulate(1800000000);
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    LoadTables();
    KivUserData::Instance()->InitAllPlugin();
    canvas = MakeInterface({"ui/topbar", "ui/ui_manager"});
    Frames();
    bar = KivTopbar::Instance();
    bar->Init();
    // Subscribed after the bar's Init, so whatever is raised during setup stays out of both lists.
    KivEvent::On<KivEventSound>(this, [this](const KivEventSound& e) { sounds.push_back(e.id); });
    KivEvent::On<KivEventCheckListenEvent>(this, [this](const KivEventCheckListenEvent& e) {
      listened.push_back(e.className + "|" + e.methodsName + "|" + e.param);
    });
  }

  // Paths are relative to the bar's own node and must name a node that carries a Label.
  std::string Text(std::string_view path) const { return bar->GetNode()->Find<Label>(path)->Text(); }
  bool Shown(std::string_view path) const { return bar->GetNode()->Find(path)->IsActive(); }
  std::vector<std::string> Queued() const {
    std::vector<std::string> names;
    // Names come in queue order, so ElementsAre checks the order and that nothing else was
    // requested.
    for (const auto& request : KivUIManger::Instance()->dialogOpenList) names.push_back(request->dialogName);
    return names;
  }

  KivUserLogic* logic = KivUserLogic::Instance();
  Node* canvas = nullptr;
  KivTopbar* bar = nullptr;
  std::vector<int> sounds;
  std::vector<std::string> listened;
};

TEST_F(TopbarTest, CountersFollowTheEconomy) {
  EXPECT_EQ(Text("gold/gold"), "200");
  EXPECT_EQ(Text("diamond/diamond"), "200");
  EXPECT_EQ(Text("fish/bk/num"), "10");
  EXPECT_EQ(Text("lev/level"), "1");
  // The player starts with 200, so this lands on exactly 9999, the last amount written in full;
  // one more makes 10000, shown as 10k.
  logic->AddGold(9999 - 200, "test");
  EXPECT_EQ(Text("gold/gold"), "9999");
  logic->AddGold(1, "test");
  EXPECT_EQ(Text("gold/gold"), "10k");
  logic->Sub("diamond", 50);
  EXPECT_EQ(Text("diamond/diamond"), "150");
  logic->AddFish(5, "test");
  EXPECT_EQ(Text("fish/bk/num"), "15");

  // Experience past the level's need fills the bar and no more; an added amount grows it over a second.
  EXPECT_FLOAT_EQ(bar->exp->Size().x, 0);
  EXPECT_FALSE(Shown("lev/effect_light_ring"));
  // Three times what level 1 needs, so a bar without a cap would run past expMaxWidth.
  logic->Add("exp", logic->GetMaxExp(1) * 3);
  Wait(0.5f);
  EXPECT_GT(bar->exp->Size().x, 0);
  EXPECT_LT(bar->exp->Size().x, KivTopbar::expMaxWidth);
  // 0.5 + 0.6 = 1.1 seconds in all, just past the one second of growth.
  Wait(0.6f);
  EXPECT_FLOAT_EQ(bar->exp->Size().x, KivTopbar::expMaxWidth);
  EXPECT_TRUE(Shown("lev/effect_light_ring"));
}

TEST_F(TopbarTest, AddButtonsShowFromLevelThreeAndLevelSevenOpensTheOfferOnce) {
  for (const char* add : {"gold/add", "diamond/add", "heart/add"}) EXPECT_FALSE(Shown(add)) << add;
  bar->Refrush("lev", 3, true);
  for (const char* add : {"gold/add", "diamond/add", "heart/add"}) EXPECT_TRUE(Shown(add)) << add;
  // Hidden by hand so that a redraw which showed the button again would be noticed.
  bar->btn_addgold->SetActive(false);
  bar->Refrush("lev", 4, false);  // once shown, later redraws leave them be
  EXPECT_FALSE(Shown("gold/add"));

  // With false as the last argument level seven queues nothing, and it does not use up the single
  // offer either: the first call with true still queues it, the second adds no more.
  bar->Refrush("lev", 7, false);
  EXPECT_THAT(Queued(), testing::IsEmpty());
  bar->Refrush("lev", 7, true);
  bar->Refrush("lev", 7, true);
  EXPECT_THAT(Queued(), testing::ElementsAre("dialog_shopsur"));
}

TEST_F(TopbarTest, HeartsCountDownToTheNextOneAndUnlimitedHeartsHideTheCount) {
  EXPECT_EQ(Text("heart/layout/heart"), "100");
  EXPECT_FALSE(Shown("heart/layout/cd"));
  // 100 - 3 leaves 97, and dropping below the full count starts the two-minute countdown.
  ASSERT_TRUE(logic->SubHeart(3));
  EXPECT_EQ(Text("heart/layout/heart"), "97");
  EXPECT_TRUE(Shown("heart/layout/cd"));
  EXPECT_EQ(Text("heart/layout/cd"), "02:00");
  // 117.5 seconds remain and show as 01:58, so a started second counts as a whole one.
  Wait(2.5f);
  EXPECT_EQ(Text("heart/layout/cd"), "01:58");
  // At the end the hearts are read again: one more, and the next on its way.
  Wait(118);
  // 2.5 + 118 = 120.5 seconds have passed: one heart is back, and the next countdown is half a
  // second in, which still reads 02:00.
  EXPECT_EQ(Text("heart/layout/heart"), "98");
  EXPECT_EQ(Text("heart/layout/cd"), "02:00");

  // The argument is in minutes. While it lasts, the count, the icon and the add button give way to
  // the unlimited icon and its own countdown.
  logic->UnlimitedHeart(30);
  EXPECT_FALSE(Shown("heart/layout/heart"));
  EXPECT_FALSE(Shown("heart/icon"));
  EXPECT_FALSE(Shown("heart/add"));
  EXPECT_TRUE(Shown("heart/unheart"));
  EXPECT_EQ(Text("heart/layout/unheart_cd"), "30:00");
  Wait(61.5f);
  // 1800 - 61.5 = 1738.5 seconds, rounded up to 1739, which is 28:59.
  EXPECT_EQ(Text("heart/layout/unheart_cd"), "28:59");

  // Ends the unlimited time early. Only about 62 of the 120 seconds have passed since the last
  // heart came back, so the count is still 98 and two more fill it, which hides both countdowns.
  logic->SetD("unlimited_heart_tm", 0);
  logic->AddHeart(2);
  EXPECT_EQ(Text("heart/layout/heart"), "100");
  EXPECT_FALSE(Shown("heart/layout/cd"));
  EXPECT_FALSE(Shown("heart/layout/unheart_cd"));
}

TEST_F(TopbarTest, TheLevelButtonOpensTheLevelUpDialogAndTellsTheTutorial) {
  bar->OpenLevelUp(KivButtonEvent::Click);
  EXPECT_THAT(Queued(), testing::ElementsAre("dialog_level_up"));
  // The fields are class, method and parameter, in the order the fixture joins them.
  EXPECT_THAT(listened, testing::ElementsAre("KivTopbar|OpenLevelUp|0"));
}

TEST_F(TopbarTest, TheFishHintPlaysWhileTheFishBuyATask) {
  const Animator* tips = bar->tips;
  ASSERT_NE(tips, nullptr);
  logic->AddFish(10000, "test");
  EXPECT_EQ(tips->speed, 1);
  // Taking away the whole stock leaves no fish for a task, and the hint's animator is stopped by
  // its speed.
  logic->Sub("fish", logic->Fish());
  EXPECT_EQ(tips->speed, 0);
}

TEST_F(TopbarTest, TheTaskButtonOpensTheTasksUntilTheRoomIsDone) {
  bar->OpenTask(KivButtonEvent::Click);
  EXPECT_THAT(Queued(), testing::ElementsAre("dialog_decorate"));

  // A finished room has no tasks to show: a tip says so, and nothing more is queued.
  std::vector<std::string> tips;
  KivUIMSG::SetTipsHost(this, [&](const std::string& msg, const KivUIMSG::Args&, int delay) {
    tips.push_back(fmt::format("{} {}", msg, delay));
  });
  // The task state has to be written before Init runs again; the ASSERT makes sure the room really
  // counts as finished before the button is tried.
  KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_DEC_TASK, "1_-1");
  KivDecorateData::Instance()->Init();
  ASSERT_TRUE(KivDecorateData::Instance()->AllComplete());
  bar->OpenTask(KivButtonEvent::Click);
  // This is still the request from the first click, as the queue is never emptied here.
  EXPECT_THAT(Queued(), testing::ElementsAre("dialog_decorate"));
  EXPECT_THAT(tips, testing::ElementsAre("unlock.room 2"));
}

TEST_F(TopbarTest, ABurstOfTenLandsOnTheCounterWithStarsOnTheFirstSix) {
  Vec3 goldIcon;
  ASSERT_TRUE(bar->GetIconPosition(KivTopBarIconType::Gold, goldIcon));
  Vec3 none;
  // None has no counter, so the call reports failure and the position is zero.
  EXPECT_FALSE(bar->GetIconPosition(KivTopBarIconType::None, none));
  EXPECT_EQ(none, Vec3(0));

  KivFly::Init();
  Frames();
  // The five counters have four arrival sounds between them, each preloaded once.
  EXPECT_EQ(KivPreload::Instance()->List().size(), 4u);
  std::vector<bool> arrivals;
  // The KivFly is a temporary that is gone after this statement, while its icons land during the
  // loop below. The callback must therefore reach only things that outlive the flight.
  KivFly()
      .SetInit(KivTopBarIconType::Gold, Vec3(0), 25, 7)
      .SetFunc([&](bool last) {
        arrivals.push_back(last);
        // The flight does not pay out by itself: the gold is added once, on the last arrival,
        // giving 200 + 25 = 225. Adding it on every arrival would give 450.
        if (last) logic->AddGold(25, "test");
      })
      .Fly();
  int stars = 0;
  Node* layer = KivUIManger::Instance()->layerEffect;
  // Stars come and go, so each frame counts the visible ones and the highest count is kept.
  for (int frame = 0; frame < 160; ++frame) {
    Frames();
    int shown = 0;
    for (const Node* child : layer->Children())
      shown += child->name == "effect_star(Clone)" && child->IsActive();
    stars = std::max(stars, shown);
  }
  EXPECT_EQ(arrivals.size(), 10u);
  EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), true), 1);
  EXPECT_TRUE(arrivals.back());
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::kGold), 10);
  // The 7 handed to SetInit comes back as the event's parameter, and the event is raised once, not
  // once for each icon.
  EXPECT_THAT(listened, testing::ElementsAre("KivFly|OpenNext|7"));
  EXPECT_EQ(stars, 6);
  EXPECT_EQ(Text("gold/gold"), "225");

  // Every icon went back to its pool, hidden.
  for (const Node* child : layer->Children()) EXPECT_FALSE(child->IsActive()) << child->name;
}

TEST_F(TopbarTest, IconsLeaveTheCircleATenthOfASecondApart) {
  KivFly::Init();
  Frames();
  std::vector<int> landed;
  int frame = 0;
  KivFly()
      .SetInit(KivTopBarIconType::Diamond, Vec3(5, 3, 0), Vec3(0), 3)
      .SetFunc([&](bool) { landed.push_back(frame); })
      .Fly();
  // The callback reads this counter by reference, so each landing is stored as the frame in which
  // it happened.
  for (; frame < 60; ++frame) Frames();
  ASSERT_EQ(landed.size(), 3u);
  // A tenth of a second is six frames at sixty a second; one frame of rounding is allowed.
  EXPECT_NEAR(landed[1] - landed[0], 6, 1);
  EXPECT_NEAR(landed[2] - landed[1], 6, 1);
  // Not aimed at a counter, so the plain landing sound.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::kFlyArrived), 3);
}

TEST_F(TopbarTest, AnObjectFlownToAnEndIsDestroyedThere) {
  // A Ref compares equal to nullptr once its node is destroyed, which lets the test look at the
  // object after the flight.
  const Ref<Node> object = Make(R"({"name": "reward", "size": [50, 50]})", canvas);
  bool done = false;
  KivFly()
      .SetFunc([&](bool last) { done = last; })
      .FlyStoE(object, Vec3(3, 2, 0), KivFlyType::Top, KivTopBarIconType::None, false, false);
  // Half a second in, the object still exists; at 1.1 seconds it has landed and is gone.
  Wait(0.5f);
  EXPECT_NE(object, nullptr);
  Wait(0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(object, nullptr);

  // A copy of a reward flies to the home's button to the board, even while the home's buttons are put away
  // inside a decoration area; the reward itself stays.
  Node* home = Make(R"({"name": "game", "anchor": "fill", "KivUIMap": {"btn_toBoard": "btn_toBoard"},
                        "children": [{"name": "btn_toBoard", "anchor": "bottom-right", "pos": [-150, 150]}]})",
                    canvas);
  Frames();
  home->SetActive(false);
  const Ref<Node> button = home->Find("btn_toBoard");
  const Ref<Node> tile = Make(R"({"name": "tile", "size": [50, 50]})", canvas);
  done = false;
  KivFly().SetFunc([&](bool last) { done = last; }).FlyBottomCenter(tile, true, 0.5f, true);
  // Checked before any frame runs: the sound belongs to the start of the flight, not to the
  // landing.
  EXPECT_EQ(sounds.back(), Sound::kFlyToBoard);
  Frames();
  Node* copy = KivUIManger::Instance()->layerEffect->Find("KivEffectFly/tile(Clone)");
  ASSERT_NE(copy, nullptr);
  // The copy hangs under a carrier node, and it is the carrier that moves and is destroyed, so
  // that one is watched.
  const Ref<Node> flying = copy->Parent();
  // With the frame above this is about 0.47 of the 0.5 seconds, so the carrier must be almost at
  // the button but not yet destroyed.
  Wait(0.45f);
  EXPECT_LT(glm::distance(flying->WorldPosition(), button->WorldPosition()), 0.1f);
  Wait(0.15f);
  EXPECT_TRUE(done);
  EXPECT_EQ(flying, nullptr);
  EXPECT_NE(tile, nullptr);
}

}  // namespace
}  // namespace KivFramework
