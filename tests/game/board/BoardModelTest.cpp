#include "game/board/BoardFixture.h"
#include "game/board/KivMergeHandLook.h"
#include "game/board/KivTimeManager.h"
#include "game/board/StandInView.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace KivFramework {
namespace {

using BoardModelTest = BoardFixture;

// A view that, like the board's, removes a used-up producer whose element says so.
class VanishingView : public StandInView {
 public:
  void ResetData(KivTileData* shown) override { tile = shown; }
  void RefreshCD() override {
    if (tile) tile->RefreshCDNormal();
  }
  void OnClickNumZero() override {
    if (tile) tile->DestoryTile();
  }
  void StartBoxCD() override {
    if (tile) tile->StartBoxCD();
  }

  Ref<KivTileData> tile;
};

TEST_F(BoardModelTest, BoardStringsRoundTrip) {
  Start({{"board", "AZ1A101AZ4A205:0:2:30:3"}, {"board_save_time", std::to_string(kNow)}});
  ASSERT_NE(board->Get(0, 1), nullptr);
  EXPECT_EQ(board->Get(0, 1)->id, 101);
  const KivTileData* producer = board->Get(1, 0);
  ASSERT_NE(producer, nullptr);
  EXPECT_EQ(producer->id, 205);
  EXPECT_EQ(producer->clickTimes, 2);
  EXPECT_EQ(producer->clickableNum, 3);
  EXPECT_EQ(board->TileCount(), 2);
  // No time passed, so the countdown resumes where it was saved.
  EXPECT_EQ(Saved("board"), "AZ1A101AZ4A205:0:2:30:3");

  board->DelTile(0, 1, true, true);
  board->DelTile(1, 0, true, true);
  board->AddNewTile(101, 0, 0, nullptr);
  board->SaveBoardData();
  EXPECT_EQ(Saved("board"), "101");
  board->DelTile(0, 0, true, true);
  board->SaveBoardData();
  EXPECT_EQ(Saved("board"), "");
  board->Init();  // an empty board is the default board
  EXPECT_EQ(board->Get(0, 1)->id, 101);
  EXPECT_EQ(board->TileCount(), 1);
}

TEST_F(BoardModelTest, RecordsAreShortenedAndFaultyOnesDropped) {
  for (const auto& [record, shortened] : std::vector<std::pair<std::string, std::string>>{
           {"205:0:0:0:0:0:0", "205"}, {"205:0:2:0:5:0:0", "205:0:2:0:5"}, {"401:0:0:-1", "401:0:0:-1"}}) {
    EXPECT_EQ(KivMergeMapData::StreamlineStr(record), shortened);
  }
  // A record whose clickTimes is 0 has full charges; one with clickTimes 3 keeps its 2.
  EXPECT_EQ(KivTileData(KivMergeMapData::GetStruct("205:0:0:0:1")).clickableNum, 5);
  EXPECT_EQ(KivTileData(KivMergeMapData::GetStruct("205:0:3:0:2")).clickableNum, 2);

  Start({{"board", "AZ1Ax7A999A101:9AZ2A102A103:0:0:0:0:0:0:0AZ99A101"}});
  EXPECT_EQ(board->Get(0, 1), nullptr);  // not a number
  EXPECT_EQ(board->Get(0, 2), nullptr);  // unknown element
  EXPECT_EQ(board->Get(0, 3), nullptr);  // unknown state
  EXPECT_EQ(board->Get(1, 0)->id, 102);
  EXPECT_EQ(board->Get(1, 1), nullptr);  // eight fields
  EXPECT_EQ(board->TileCount(), 1);      // cells beyond the board are ignored
  EXPECT_TRUE(Logged("jexerror:board: the record \"x7\" of cell (0, 1) is dropped"));
}

TEST_F(BoardModelTest, BagQueueAndCapacitySurviveARestart) {
  Start({{"bag", "101A205:0:3:40:2:0A102"}, {"bag_count", "6"}, {"queue", "103"}});
  ASSERT_EQ(board->bagList.size(), 3U);
  EXPECT_EQ(board->bagList[1]->remaining_tm, 60);
  EXPECT_EQ(board->maxBagCount, 6);
  EXPECT_TRUE(board->isBagOpen);
  board->SaveBagData();
  EXPECT_EQ(Saved("bag"), "101A205:0:3:40:2A102");

  KivEventGetTile{101, 3};
  EXPECT_EQ(Saved("queue"), "103A101A101A101");

  // A second start shows the record alone: an emptied bag, the capacity, one subscription.
  record->Save("bag", "");
  record->Save("bag_count", "");
  record->Save("queue", "");
  board->Init();
  EXPECT_TRUE(board->bagList.empty());
  EXPECT_EQ(board->maxBagCount, 4);
  KivEventGetTile{101, 1};
  EXPECT_EQ(Saved("queue"), "101");
}

// The main scene starts again after a login: nothing of the earlier start that the record does not hold may
// remain, neither a sale to undo, nor the tutorial's free bag slot or bubble pause, nor bubble levels that no
// bubble holds any more. A bubble still running marks its level again.
TEST_F(BoardModelTest, ASecondStartKeepsOnlyWhatTheRecordHolds) {
  Start({{"board", "101:3:0:0:0:5"}, {"board_save_time", std::to_string(kNow)}});
  ASSERT_TRUE(board->IsHaveLvBubble(0));
  board->saleTile = std::make_unique<KivTileData>(102);
  board->IsBagFree = true;
  board->pause_bubble = true;
  board->AddLvBubble(2);
  board->Init();
  EXPECT_EQ(board->saleTile, nullptr);
  EXPECT_FALSE(board->IsBagFree);
  EXPECT_FALSE(board->pause_bubble);
  EXPECT_TRUE(board->IsHaveLvBubble(0));
  EXPECT_FALSE(board->IsHaveLvBubble(2));
}

TEST_F(BoardModelTest, TapCountdownRefillsEveryCdPlusOneSeconds) {
  KivTileData producer(205);
  producer.clickTimes = 1;
  producer.clickableNum = 0;
  producer.remaining_tm = 10;
  producer.cd = 10;
  std::vector<int> refills;
  for (int step = 1; step <= 21; ++step) {
    const int before = producer.clickableNum;
    producer.TimeLapsesClick();
    if (producer.clickableNum > before) refills.push_back(step);
    if (step == 11) {
      EXPECT_EQ(producer.remaining_tm, 10);
    }
  }
  EXPECT_EQ(refills, (std::vector{10, 21}));
}

TEST_F(BoardModelTest, CatchUpAtStartCountsTheAbsenceOnce) {
  // Tap: absent 250 s, cd 100, pass 30, 1 charge: 280 s, 2 refills. Automatic: pass 30 of 100 and 250 s
  // gives 2 charges. The bubble in front ran out, and that must not rob the tiles after it.
  Start({{"board", "101:3:0:0:0:25A205:0:1:30:1A301:0:0:0:0:30"}, {"board_save_time", std::to_string(kNow)}});
  Clock::Advance(250);
  board->Init();
  EXPECT_EQ(board->Get(0, 0)->id, KivTileData::kBubbleEnd);
  EXPECT_EQ(board->Get(0, 1)->clickableNum, 3);
  EXPECT_EQ(board->Get(0, 1)->remaining_tm, 20);
  EXPECT_EQ(board->Get(0, 2)->clickableNumAuto, 2);
  EXPECT_EQ(board->Get(0, 2)->remaining_tm_auto, 20);
  EXPECT_EQ(Saved("board_save_time"), std::to_string(kNow + 250));

  // A clock set back counts as no time passed.
  record->Save("board", "205:0:1:30:1");
  record->Save("board_save_time", std::to_string(kNow + 10000));
  board->Init();
  EXPECT_EQ(board->Get(0, 0)->clickableNum, 1);
  EXPECT_EQ(board->Get(0, 0)->remaining_tm, 70);
}

TEST_F(BoardModelTest, ReturnToTheAppCountsOnlyWhatTheTicksMissed) {
  Start({{"board", "205:0:1:30:1"}, {"board_save_time", std::to_string(kNow)}});
  KivTileData* producer = board->Get(0, 0);
  for (int i = 0; i < 50; ++i) {
    Clock::Advance(1);
    board->TimeUpdate();
  }
  EXPECT_EQ(producer->remaining_tm, 20);
  Clock::Advance(40);
  KivEventOnAppReActive{};
  EXPECT_EQ(producer->clickableNum, 2);
  EXPECT_EQ(producer->remaining_tm, 80);
}

TEST_F(BoardModelTest, BagTilesComeBackWithTheirCountdowns) {
  Start({{"bag", "205:0:3:40:2:0A301:0:0:0:0:10A401:0:0:20:2"}});
  EXPECT_EQ(board->bagList[0]->remaining_tm, 60);
  EXPECT_EQ(board->bagList[1]->remaining_tm_auto, 90);
  EXPECT_EQ(board->bagList[2]->remaining_tm, 40);  // a chest keeps its progress
}

TEST_F(BoardModelTest, OnlyOneChestCountsDown) {
  Start({{"board", "401A401"}});
  KivTileData* first = board->Get(0, 0);
  KivTileData* second = board->Get(0, 1);
  EXPECT_FALSE(board->IshaveBoxInCD());
  first->SubBoxClickabelNum({});
  EXPECT_EQ(first->remaining_tm, 59);
  EXPECT_TRUE(board->IshaveBoxInCD());
  second->SubBoxClickabelNum({});
  EXPECT_EQ(second->remaining_tm, 0);  // refused with the tip

  // Bagging the running chest frees the flag; it keeps its progress in the bag and over a restart.
  board->TimeUpdate();
  ASSERT_TRUE(board->MoveToBag(0, 0));
  EXPECT_FALSE(board->IshaveBoxInCD());
  second->SubBoxClickabelNum({});
  EXPECT_EQ(Saved("bag"), "401:0:0:2:2");
  board->Init();
  EXPECT_EQ(board->bagList[0]->remaining_tm, 58);
  // Back on the board beside the other running chest, it waits.
  KivTileData* back = board->BagToBoard(0, nullptr);
  ASSERT_NE(back, nullptr);
  KivTileData* running = board->Get(0, 1);
  board->TimeUpdate();
  EXPECT_EQ(back->remaining_tm, 58);
  EXPECT_EQ(running->remaining_tm, 58);
  // Selling the counting one lets the waiting one go on.
  board->DelTile(0, 1, true, true);
  board->TimeUpdate();
  EXPECT_EQ(back->remaining_tm, 57);
  // So does delivering it.
  EXPECT_NE(board->RemoveTileByOrder(401, nullptr), nullptr);
  EXPECT_FALSE(board->IshaveBoxInCD());
}

TEST_F(BoardModelTest, ChestCatchUpAndTheFlag) {
  // A done chest after a running one must not free the flag; one whose time ends exactly now is done.
  Start({{"board", "401:0:0:30:2A401:0:0:61:2A401:0:0:50:2"}, {"board_save_time", std::to_string(kNow)}});
  Clock::Advance(10);
  board->Init();
  EXPECT_EQ(board->Get(0, 0)->remaining_tm, 20);
  EXPECT_EQ(board->Get(0, 1)->remaining_tm, -1);
  EXPECT_EQ(board->Get(0, 2)->remaining_tm, 10);  // waits behind the first
  EXPECT_TRUE(board->IshaveBoxInCD());
  Clock::Advance(20);
  record->Save("board", "401:0:0:30:2");
  record->Save("board_save_time", std::to_string(kNow));
  board->Init();
  EXPECT_EQ(board->Get(0, 0)->remaining_tm, -1);
  EXPECT_FALSE(board->IshaveBoxInCD());

  // A chest with nothing left gives nothing.
  KivTileData* chest = board->Get(0, 0);
  int calls = 0;
  chest->SubBoxClickabelNum([&](int) { ++calls; });
  chest->SubBoxClickabelNum([&](int) { ++calls; });
  chest->SubBoxClickabelNum([&](int) { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(chest->clickableNum, 0);
}

TEST_F(BoardModelTest, BubblesAndProducersRunWithoutAScreen) {
  Start({{"board", "101:3:0:0:0:25A301:0:0:0:0:0:3"}, {"board_save_time", std::to_string(kNow)}});
  for (int i = 0; i < 5; ++i) board->TimeUpdate();
  EXPECT_EQ(board->Get(0, 0)->id, KivTileData::kBubbleEnd);
  EXPECT_EQ(board->Get(0, 0)->state, State::Normal);
  EXPECT_EQ(board->Get(0, 1)->clickableNumAuto, 3);  // nowhere to show an output: kept
  EXPECT_EQ(board->TileCount(), 2);
}

TEST_F(BoardModelTest, AutomaticProducersFillTheirNeighboursOnceTheScreenIsBuilt) {
  auto* screen = Node::Create("board")->AddComponent<StandInScreen>();
  screen->built = false;
  board->SetScreen(screen);
  Start({{"board", "Z7A301:0:0:0:0:0:3"}, {"board_save_time", std::to_string(kNow)}});  // at (1, 1)
  board->TimeUpdate();
  EXPECT_EQ(screen->outputs, 0);
  EXPECT_EQ(board->Get(1, 1)->clickableNumAuto, 3);
  // Two outputs in the first pass, the third through the extra step that follows.
  screen->built = true;
  board->TimeUpdate();
  EXPECT_EQ(screen->outputs, 3);
  EXPECT_EQ(board->Get(1, 1)->clickableNumAuto, 0);
  EXPECT_EQ(board->TileCount(), 4);
  // A cell freed beside it takes an output at once, once it has a charge again.
  board->Get(1, 1)->clickableNumAuto = 1;
  board->DelTile(1, 2, true, true);
  EXPECT_EQ(screen->outputs, 4);
  EXPECT_NE(board->Get(1, 2), nullptr);
  // A speed-up refills the automatic charges and leaves the tap countdown alone.
  KivTileData* producer = board->Get(1, 1);
  const int tapLeft = producer->remaining_tm;
  producer->SpeedUp();
  EXPECT_EQ(producer->clickableNumAuto, 1);
  EXPECT_EQ(producer->remaining_tm, tapLeft);
}

TEST_F(BoardModelTest, AProducerThatEndsItselfInItsOwnStepLeavesTheBoardSound) {
  auto* screen = Node::Create("board")->AddComponent<StandInScreen>();
  board->SetScreen(screen);
  Start({{"board", "Z7A301:0:0:0:0:0:2"}, {"board_save_time", std::to_string(kNow)}});
  auto* view = Node::Create("tile")->AddComponent<VanishingView>();
  board->BindView(1, 1, view);
  board->TimeUpdate();
  EXPECT_EQ(screen->outputs, 2);
  EXPECT_EQ(board->Get(1, 1), nullptr);
  EXPECT_EQ(board->GetCount(301), 0);
  EXPECT_EQ(Saved("board"), board->BoardString());
}

TEST_F(BoardModelTest, TheClockTicksAfterEachFullSecondAndAnnouncesTheDayOnce) {
  Clock::Simulate(kNow - kNow % 86400 - 2);  // 23:59:58
  auto* clock = Node::Create("main")->AddComponent<KivTimeManager>();
  Frames(1);
  record->Save("board", "205:0:1:0:1");
  record->Save("board_save_time", std::to_string(kNow - kNow % 86400 - 2));
  clock->Init();
  board->Init();
  int days = 0;
  KivEvent::On<KivEventOnTime>(this, [&] { ++days; });
  KivTileData* producer = board->Get(0, 0);
  for (int i = 0; i < 4; ++i) runtime->Frame(0.6F);
  EXPECT_EQ(producer->remaining_tm, 98);
  for (int i = 0; i < 10; ++i) runtime->Frame(0.6F);
  EXPECT_EQ(producer->remaining_tm, 93);
  EXPECT_EQ(days, 1);
  // A bag save after a board save leaves the later time.
  board->SaveBoardData();
  Clock::Advance(5);
  board->SaveBagData();
  EXPECT_EQ(clock->saveTm, clock->GetSaveTime());
  EXPECT_EQ(Saved("board_save_time"), std::to_string(KivToolsUtility::GetCurTime()));
}

TEST_F(BoardModelTest, PricesSalesAndTheHourglass) {
  KivTileData producer(205);
  for (const auto& [left, price] : std::vector<std::pair<int, int>>{{61, 2}, {60, 1}, {0, 0}}) {
    producer.remaining_tm = left;
    EXPECT_EQ(producer.GetSpeedUpPrice(), price) << left;
  }
  EXPECT_EQ(KivTileData(101).GetSpeedUpPrice(), 1);
  // A producer of a factory chain: with charges at level 7 no, at 12 yes; without charges from level 6.
  for (const auto& [level, charges, sellable] :
       std::vector<std::tuple<int, int, bool>>{{5, 0, false}, {6, 0, true}, {7, 2, false}, {12, 2, true}}) {
    record->Save("lev", std::to_string(level));
    producer.clickableNum = charges;
    EXPECT_EQ(producer.IsCanSell(), sellable) << level;
  }
  EXPECT_TRUE(KivTileData(101).IsCanSell());
  EXPECT_FALSE(KivTileData(102).IsCanSell());  // no price

  // One hour: a chest with 30 minutes left is done and frees the flag; one not started is done too.
  Start({{"board", "401A401A205:0:1:30:1"}, {"board_save_time", std::to_string(kNow)}});
  board->Get(0, 0)->StartBoxCD();
  board->Get(0, 0)->remaining_tm = 1800;
  board->ClickHourglass(3600);
  EXPECT_EQ(board->Get(0, 0)->remaining_tm, -1);
  EXPECT_EQ(board->Get(0, 1)->remaining_tm, -1);
  EXPECT_FALSE(board->IshaveBoxInCD());
  EXPECT_EQ(board->Get(0, 2)->clickableNum, 5);
  EXPECT_EQ(board->Get(0, 2)->remaining_tm, 100);  // full: 0, and the refresh step restarts it

  // An hourglass exactly as long as the time left opens the chest too.
  Start({{"board", "401"}, {"board_save_time", std::to_string(kNow)}});
  board->Get(0, 0)->StartBoxCD();
  board->Get(0, 0)->remaining_tm = 3600;
  board->ClickHourglass(3600);
  EXPECT_EQ(board->Get(0, 0)->remaining_tm, -1);
  EXPECT_FALSE(board->IshaveBoxInCD());
}

TEST_F(BoardModelTest, TapDrawGivesFixedOutputsThenPity) {
  Start({{"board", "501"}});
  KivTileData* producer = board->Get(0, 0);
  EXPECT_EQ(producer->productMAXTimes, 8);
  EXPECT_EQ(producer->GetOutputID(true), (outputTile{103, State::Normal}));
  EXPECT_EQ(producer->GetOutputID(true), (outputTile{102, State::Seal}));
  EXPECT_EQ(KivWorkData::Instance()->GetD(KivWorkData::WD_DATA_FIXOUTPUT_TIMES), "501:2");
  producer->clickTimes = 9;
  EXPECT_EQ(producer->GetOutputID(true).id, 103);
  EXPECT_EQ(producer->clickTimes, 0);
}

// The pity counter goes back to 0 whenever the product comes out; the producer has still been tapped, and a
// restart must not fill it up again.
TEST_F(BoardModelTest, ATappedProducerKeepsItsChargesWhenItsPityCounterIsBackAtZero) {
  record->InitAllPlugin();
  KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_FIXOUTPUT_TIMES, "501:2");  // its fixed outputs given
  Start({{"board", "501:0:9:0:7"}, {"board_save_time", std::to_string(kNow)}});
  KivTileData* producer = board->Get(0, 0);
  outputTile out;
  producer->SubClickabelNum([&](int) { out = producer->GetOutputID(true); });
  EXPECT_EQ(out.id, 103);  // the pity product
  EXPECT_EQ(producer->clickTimes, 0);
  board->SaveBoardData();
  EXPECT_EQ(Saved("board"), "501:0:-1:0:6");
  board->Init();
  EXPECT_EQ(board->Get(0, 0)->clickableNum, 6);
  EXPECT_EQ(board->Get(0, 0)->clickTimes, 0);

  // A never-tapped record starts full, as do records with a pity count of 0 from older saves.
  for (const auto& [text, charges] : std::vector<std::pair<std::string, int>>{
           {"501", 50}, {"501:0:0:0:7", 50}, {"501:0:-1:0:7", 7}, {"501:0:3:0:7", 7}, {"501:0:-1", 0}}) {
    const KivTileData tile(KivMergeMapData::GetStruct(text));
    EXPECT_EQ(tile.clickableNum, charges) << text;
    EXPECT_EQ(tile.clickTimes, text == "501:0:3:0:7" ? 3 : 0) << text;
  }
}

TEST_F(BoardModelTest, SpiralSearches) {
  Start({{"board", "101"}});
  EXPECT_EQ(board->GetRound(nullptr), (KivCell{0, 1}));
  board->DelTile(0, 0, false, true);
  KivTileData* corner = board->AddNewTile(205, 9, 5, nullptr);
  EXPECT_EQ(board->GetRound(corner), (KivCell{0, 0}));
  board->AddNewTile(101, 0, 0, nullptr);
  EXPECT_EQ(board->GetRound8(corner), (KivCell{9, 4}));
  board->AddNewTile(101, 9, 4, nullptr);
  EXPECT_EQ(board->GetRound8(corner), (KivCell{8, 4}));
  // Only (2, 4) free round (3, 3): it is the last of the eight.
  KivTileData* middle = board->AddNewTile(205, 3, 3, nullptr);
  for (const auto& [c, r] : {std::pair{3, 4}, std::pair{4, 4}, std::pair{4, 3}, std::pair{4, 2},
                             std::pair{3, 2}, std::pair{2, 2}, std::pair{2, 3}}) {
    board->AddNewTile(101, c, r, nullptr);
  }
  EXPECT_EQ(board->GetRound8(middle), (KivCell{2, 4}));
  while (!board->MapIsFull()) {
    const KivCell free = board->GetRound(nullptr);
    board->AddNewTile(103, free.col, free.row, nullptr);
  }
  EXPECT_TRUE(board->GetRound(nullptr).IsNone());
  EXPECT_TRUE(board->GetRound8(middle).IsNone());
  for (const auto& [x, y, c, r] : std::vector<std::tuple<float, float, int, int>>{
           {-620, -365, 0, 0}, {620, 365, 9, 5}, {620.5F, 0, -1, -1}, {0, 365.5F, -1, -1}, {0, 250, 5, 5}}) {
    EXPECT_EQ(KivMergeMapData::CellAtPoint(x, y), (KivCell{c, r})) << x << "," << y;
  }
}

TEST_F(BoardModelTest, BoxesSealsAndTheMergeHint) {
  Start({{"board", "101:2AZ5A101:2A101:2"}});  // boxes at (0, 0), (1, 0) and (1, 1)
  board->CheckRoundBox(0, 1);
  EXPECT_EQ(board->Get(0, 0)->state, State::Seal);
  EXPECT_EQ(board->Get(1, 0)->state, State::Box);  // diagonal
  EXPECT_EQ(board->Get(1, 1)->state, State::Seal);
  EXPECT_FALSE(board->GetSameTile());  // two seals make no hint
  board->AddNewTile(101, 5, 5, nullptr);
  const auto hint = board->GetSameTile();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->size(), 2U);
  EXPECT_EQ(board->GetCount(101), 1);
}

TEST_F(BoardModelTest, DropsMergePushAndSwap) {
  // 101 at (0, 0), a sealed 101 at (0, 1), 103 (top of its chain) at (0, 2) and (0, 3), a bubble 101 at
  // (0, 4), a started chest at (0, 5) and another at (1, 0).
  Start({{"board", "101A101:1A103A103A101:3:0:0:0:5A401:0:0:10:2A401"},
         {"board_save_time", std::to_string(kNow)}});
  KivTileData* plain = board->Get(0, 0);
  EXPECT_FALSE(KivMergeMapData::CanMerge(*board->Get(0, 2), *board->Get(0, 3)));
  EXPECT_FALSE(KivMergeMapData::CanMerge(*plain, *board->Get(0, 4)));
  EXPECT_FALSE(KivMergeMapData::CanMerge(*board->Get(1, 0), *board->Get(0, 5)));
  // Onto the equal seal: one tile of the next element, unsealed, and the dragged cell empty.
  KivTileData* result = board->MergeTiles(plain, board->Get(0, 1));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->id, 102);
  EXPECT_EQ(result->state, State::Normal);
  EXPECT_EQ(board->Get(0, 0), nullptr);
  EXPECT_EQ(board->GetCount(101), 0);
  EXPECT_EQ(board->GetCount(102), 1);
  // A push: the dragged tile takes the cell, the other goes to (0, 0), and the old cell stays empty.
  KivTileData* top = board->Get(0, 2);
  KivTileData* other = board->Get(0, 3);
  EXPECT_EQ(board->Push(top, other), (KivCell{0, 0}));
  EXPECT_EQ(board->Get(0, 3), top);
  EXPECT_EQ(board->Get(0, 0), other);
  EXPECT_EQ(board->Get(0, 2), nullptr);
  EXPECT_TRUE(board->DropOnEmpty(top, 0, 2));
  EXPECT_FALSE(board->DropOnEmpty(top, 0, 0));
  EXPECT_EQ(board->Get(0, 2), top);
  // On a full board a push is a swap.
  while (!board->MapIsFull())
    board->AddNewTile(103, board->GetRound(nullptr).col, board->GetRound(nullptr).row, nullptr);
  KivTileData* a = board->Get(0, 2);
  KivTileData* b = board->Get(5, 5);
  EXPECT_EQ(board->Push(a, b), (KivCell{0, 2}));
  EXPECT_EQ(board->Get(5, 5), a);
  EXPECT_EQ(board->Get(0, 2), b);
  board->isBagOpen = true;
  board->maxBagCount = 0;
  EXPECT_TRUE(board->IsStuck());  // full, the bag full, and no two tiles that merge
  board->DelTile(9, 5, true, true);
  board->AddNewTile(102, 9, 5, nullptr);
  EXPECT_FALSE(board->IsStuck());
}

TEST_F(BoardModelTest, DiscoveredLevels) {
  KivMergeHandLook* look = KivMergeHandLook::Instance();
  look->Clear();
  for (const int levels : {5, 3, 4}) look->AddList({.items = std::vector<int>(levels)});
  KivWorkData::Instance()->SetD(KivWorkData::WD_HANDLOOK, "11!0!4!7");  // the 7 has no chain
  look->Init();
  EXPECT_EQ(look->handlookList, (std::vector<std::vector<int>>{{1, 1, 0, 1, 0}, {0, 0, 0}, {0, 0, 1, 0}}));
  EXPECT_TRUE(look->IsTileUnlock(1, 0));
  EXPECT_FALSE(look->IsTileUnlock(1, 1));
  EXPECT_FALSE(look->IsTileUnlock(7, 0));
  EXPECT_TRUE(look->IsTileProductLock(7));
  look->SetUnlock(102);  // chain 0, level 1: known already
  look->SetUnlock(10303);
  EXPECT_EQ(KivWorkData::Instance()->GetD(KivWorkData::WD_HANDLOOK), "11!0!4!7");
  look->SetUnlock(301);
  EXPECT_EQ(KivWorkData::Instance()->GetD(KivWorkData::WD_HANDLOOK), "11!2!4");
}

}  // namespace
}  // namespace KivFramework
