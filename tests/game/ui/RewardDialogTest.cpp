/*
 * Follows rewards from the request to the player's record. A request is stored as pending before
 * its dialog shows, and the grant raises the values and removes the entry, either after the cells
 * have flown or at once when the dialog is closed directly. Tests restart the game on the same
 * data folder to check that a pending list survives and is granted exactly once.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/ui/KivUIAwd.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// The reward dialog over the shipped tables, on a player's record that lasts over restarts.
class RewardDialogTest : public GameTest {
 protected:
  RewardDialogTest() { Start(); }

  // Shared by the constructor and Again, so a restart goes through the same steps as the first
  // start. The store opens in the same folder each time, which is what carries the record over,
  // and it has to be open before the user's data is read.
  void Start() {
    Store::Open(folder.Path() / "data");
    Clock::Simulate(1800000000);
    LoadTables();
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    MakeInterface();
    Frames();
    KivEvent::On<KivEventGetTile>(this,
                                  [this](const KivEventGetTile& e) { tiles.emplace_back(e.tileId, e.num); });
  }
  void Again() {
    Frames();
    Restart();
    // Tiles received before the restart are dropped, so later checks count only new ones.
    tiles.clear();
    Start();
  }

  KivUIAwd* Shown() const {
    const auto& shown = KivUIManger::Instance()->dialogList;
    // Searches from the newest dialog back and skips those already closed. Empty references fail
    // the cast and are passed over too.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (auto* dialog = dynamic_cast<KivUIAwd*>(it->Get()); dialog != nullptr && !dialog->IsClosed())
        return dialog;
    }
    return nullptr;
  }
  // Returns the newest open reward dialog, or null when the request left none open.
  KivUIAwd* Open(const KivAwardMap& rewards, const std::string& why) {
    KivDialogOpenAwd(rewards, why).OpenPopDialog();
    Frames(2);
    return Shown();
  }
  // The record keeps numbers as text, and stoi throws if the field is empty or not a number.
  static int Value(const std::string& field) { return std::stoi(KivUserLogic::Instance()->GetD(field)); }
  static std::vector<std::string> Labels(const KivUIAwd* dialog) {
    std::vector<std::string> labels;
    for (const Ref<Node>& cell : dialog->gblist) labels.push_back(cell->Find<Label>("num")->Text());
    return labels;
  }
  static std::size_t Waiting() { return KivAwdPending::List().size(); }

  std::vector<std::pair<int, int>> tiles;
};

TEST_F(RewardDialogTest, CellsAppearInTurnAndTheCloseAreaGrantsOnceAfterTheLastLanding) {
  const int gold = Value("gold");
  const int diamond = Value("diamond");
  KivDialogOpenAwd({{"gold", 100}, {"diamond", 5}}, "shop").OpenPopDialog();
  EXPECT_EQ(Waiting(), 1u);  // stored at the request, before anything shows
  Frames(2);
  KivUIAwd* dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  Wait(0.2f);
  // In the order given.
  EXPECT_THAT(Labels(dialog), testing::ElementsAre("x100", "x5"));

  // Held as a Ref so that the end of the test can see the dialog destroyed.
  Ref<KivDialog> shown = dialog;
  dialog->bgclose->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click);
  // The exact sums below, gold + 100 and diamond + 5, would be off if this second call granted
  // again.
  dialog->Close();  // a second tap while the cells fly
  EXPECT_FALSE(dialog->bgclose->IsActiveSelf());
  EXPECT_FALSE(dialog->Granted());
  Wait(0.5f);
  EXPECT_EQ(Value("gold"), gold);  // still flying
  Wait(1.5f);
  EXPECT_EQ(Value("gold"), gold + 100);
  EXPECT_EQ(Value("diamond"), diamond + 5);
  EXPECT_EQ(Waiting(), 0u);
  EXPECT_EQ(shown, nullptr);
}

// Each reward keeps its own cell, but the grants are merged by key: 10101 times 3 and 10102 times
// 2 both count as exp, giving one entry of 5. An ordinary element such as 1101 is sent out as a
// tile event, and unheart adds unlimited time.
TEST_F(RewardDialogTest, RewardsOfOneGrantKeyAddUpAndElementsGoToTheirCounterOrTheBoard) {
  const int exp = Value("exp");
  KivUIAwd* dialog = Open({{"10101", 3}, {"10102", 2}, {"1101", 4}, {"unheart", 30}}, "order");
  ASSERT_NE(dialog, nullptr);
  Wait(0.3f);
  EXPECT_THAT(Labels(dialog), testing::ElementsAre("x3", "x2", "x4", "x30min"));
  EXPECT_THAT(dialog->metaList, testing::ElementsAre("exp", "exp", "normal", "unheart"));
  EXPECT_THAT(dialog->awdlist, testing::ElementsAre(testing::Pair("exp", 5), testing::Pair("1101", 4),
                                                    testing::Pair("unheart", 30)));
  dialog->Close();
  Wait(2);
  EXPECT_EQ(Value("exp"), exp + 5);
  EXPECT_THAT(tiles, testing::ElementsAre(testing::Pair(1101, 4)));
  EXPECT_GT(KivUserLogic::Instance()->GetUnlimitedSuptm(), 0);
}

TEST_F(RewardDialogTest, AnEmptyListStoresNothingAndJustCloses) {
  const int gold = Value("gold");
  KivDialogOpenAwd({}, "shop").OpenPopDialog();
  EXPECT_EQ(Waiting(), 0u);
  Frames(2);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_TRUE(Logged("awd  resid is error"));
  EXPECT_EQ(Value("gold"), gold);
}

TEST_F(RewardDialogTest, AListNotGrantedWhenTheGameEndsIsOfferedAgainAndGrantedOnce) {
  const int gold = Value("gold");
  KivUIAwd* dialog = Open({{"gold", 40}}, "surprise");
  ASSERT_NE(dialog, nullptr);
  dialog->Close();
  Wait(0.3f);  // killed while the cell flies
  Again();
  // The cell was still flying when the game ended, so nothing was added, but the stored entry is
  // still there to be offered again.
  EXPECT_EQ(Value("gold"), gold);
  ASSERT_EQ(Waiting(), 1u);

  KivUIAwd::OfferPending();
  Frames(2);
  dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  Wait(0.2f);
  EXPECT_THAT(Labels(dialog), testing::ElementsAre("x40"));
  EXPECT_EQ(dialog->Param<KivDialogOpenAwd>()->why, "surprise");
  // Offering it again does not store it twice.
  EXPECT_EQ(Waiting(), 1u);
  // Closed without the close area (the back key): granted at once.
  dialog->CloseDialog();
  EXPECT_EQ(Value("gold"), gold + 40);
  EXPECT_EQ(Waiting(), 0u);

  // A second restart shows that both the grant and the removal of the entry were saved: the gold
  // stays at 40 more and nothing is offered.
  Again();
  EXPECT_EQ(Value("gold"), gold + 40);
  KivUIAwd::OfferPending();
  Frames(2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(RewardDialogTest, TwoListsWaitSideBySideAndEachIsRemovedByItsOwnGrant) {
  const int gold = Value("gold");
  KivUIAwd* first = Open({{"gold", 1}}, "shop");
  KivUIAwd* second = Open({{"gold", 10}}, "stage_awd");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  // The later list is closed first, so its grant must find its own entry and not simply take the
  // oldest. Gold rises by 10, not by 1, and the shop list remains.
  second->Close();
  Wait(2);
  EXPECT_EQ(Value("gold"), gold + 10);
  ASSERT_EQ(Waiting(), 1u);
  EXPECT_EQ(KivAwdPending::List()[0].why, "shop");
  // A record that cannot be read offers nothing.
  KivLocalDB::JSave(KivAwdPending::kKey, "{broken");
  EXPECT_TRUE(KivAwdPending::List().empty());
  EXPECT_TRUE(Logged("cannot be read"));
}

}  // namespace
}  // namespace KivFramework
