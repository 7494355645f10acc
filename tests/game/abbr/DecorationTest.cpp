// The decoration's saved records and its rules, over the real tables, store and work-data slots.
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivDecorateLogic.h"
#include "game/common/KivGameCommon.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

class DecorationTest : public GameTest {
 protected:
  DecorationTest() { Begin(); }

  // A life of the game on the saves of the test's folder.
  void Begin() {
    Store::Open(folder.Path() / "save");
    Clock::Simulate(1800000000);
    SignIn();
  }

  // Loads the tables, after any that a test wrote, and starts the player's state from what is stored.
  void Start(const std::map<int, std::string>& slots = {}) {
    KivUserData::Instance()->ReadUserDataFromLc();
    LoadTables();
    KivUserData::Instance()->InitAllPlugin();
    for (const auto& [slot, text] : slots) KivWorkData::Instance()->SetD(slot, text);
    state->Init();
  }

  static int Fish() { return ParseInt(KivUserLogic::Instance()->GetD("fish")).value_or(-1); }
  static std::string Slot(int slot) { return KivWorkData::Instance()->GetD(slot); }
  std::vector<int> Open() const { return state->OpenTasks(); }

  // Buys a task as the screen does: awards, first style, record and payment, then where play goes.
  int Buy(int task) {
    const HomeAwd* award = state->GetHomeAwd(task);
    state->GetAwd(task);
    state->CompleteTask(task, award->expense, 1);
    return state->ComparArea(task);
  }

  KivDecorateData* state = KivDecorateData::Instance();
  KivDecorateLogic* logic = KivDecorateLogic::Instance();
};

TEST_F(DecorationTest, ANewPlayerStartsAtTheFirstTaskOfRoomOne) {
  Start();
  EXPECT_EQ(state->RoomID(), 1);
  EXPECT_EQ(state->Room(), 1);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_ROOM), "");  // "1:1" is read, not written
  EXPECT_EQ(state->CurTask(), "27");
  EXPECT_NE(KivLocalDB::JRead(KivLocalDB::DEC_TASK), "");
  // Task 27 is in area 3, the first of the order 3, 2, 0, 1, 4.
  EXPECT_EQ(state->AreaTaskComplete(3), KivDecorateData::kAreaCurrent);
  for (int area : {2, 0, 1, 4}) EXPECT_EQ(state->AreaTaskComplete(area), KivDecorateData::kAreaAhead);
  EXPECT_EQ(state->GetFirst(3), 10);
  EXPECT_EQ(state->GetFirst(2), 0);
  EXPECT_FALSE(state->UnlockTask(9));
  EXPECT_TRUE(state->UnlockTask(10));
  EXPECT_EQ(state->CurArea(), 3);
  EXPECT_EQ(state->SuccessorTask(), 15 + 20);  // task 1 and the one after it
}

TEST_F(DecorationTest, PurchasesAndRestylesWriteTheRecords) {
  Start();
  KivUserLogic::Instance()->Add("fish", 1000);
  EXPECT_EQ(Buy(27), KivDecorateData::kStayInArea);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:1");
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK), "1_1");
  state->ChangeDecorate(27, 3);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:3");
  EXPECT_EQ(state->GetCurTaskID(27), 3);
  EXPECT_EQ(state->GetCurTaskID(1), -1);
  state->ChangeDecorate(1, 2);  // not done: nothing
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:3");
  for (int task : {1, 2, 3}) Buy(task);
  Buy(4);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK), "1_5_5_6");
  EXPECT_EQ(Open(), (std::vector<int>{5, 5, 6}));
  EXPECT_EQ(Buy(5), 2);  // both entries of 5 go, and area 3 is done
  EXPECT_EQ(Open(), std::vector<int>{6});
  Buy(6);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:3:1:1:2:1:3:1:4:1:5:1_2:6:1");
  EXPECT_EQ(KivUserLogic::Instance()->GetD("fish"), std::to_string(10 + 1000 - 10 - 15 - 20 - 30 - 40 - 55));

  // Room 2 writes its own segments after room 1's, and room 1's stay.
  state->Clear(2);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_ROOM), "2:1");
  EXPECT_EQ(state->CurTask(), "1");
  Buy(1);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:3:1:1:2:1:3:1:4:1:5:1_2:6:1<3:1:1");
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK), "1_7<2_2_2_3");
  state->Clear(1);
  EXPECT_EQ(state->CurTask(), "7");
  EXPECT_EQ(state->GetCompleteCount(), 7);
}

TEST_F(DecorationTest, TheAddedTaskCountsAsDoneInASaveOfItsArea) {
  // Task 27 joined area 3 after this save was made; a save without area 3 is left alone.
  Start({{KivWorkData::WD_DATA_DEC, "3:1:2_2:6:1"}, {KivWorkData::WD_DATA_DEC_TASK, "1_7"}});
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:1:1:2_2:6:1");
  EXPECT_EQ(state->GetCurTaskID(27), 1);
  EXPECT_EQ(state->GetCompleteCount(), 3);
}

TEST_F(DecorationTest, ADamagedRecordKeepsWhatCanBeRead) {
  // Task 27 twice, area 3 twice, a task without its style, a task in another area than its own, an entry
  // that is no task, and a segment of the open tasks that names another room.
  Start(
      {{KivWorkData::WD_DATA_DEC, "3:27:1:27:2_3:1:2:2_0:6:3_4"}, {KivWorkData::WD_DATA_DEC_TASK, "1_x_7_"}});
  EXPECT_TRUE(Logged("The decoration styles of room 1 break their rules"));
  EXPECT_TRUE(Logged("hold an entry that is no task: x"));
  EXPECT_EQ(state->GetCurTaskID(27), 1);
  EXPECT_EQ(state->GetCurTaskID(1), 2);
  EXPECT_EQ(state->GetCurTaskID(2), -1);
  EXPECT_EQ(state->GetCurTaskID(6), 3);
  ASSERT_NE(logic->GetAreaTask(2), nullptr);
  EXPECT_EQ(*logic->GetAreaTask(2), std::vector<int>{6});
  EXPECT_EQ(Open(), std::vector<int>{7});
  // The next write is a sound record.
  KivUserLogic::Instance()->Add("fish", 100);
  Buy(7);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC), "3:27:1:1:2_2:6:3:7:1");
}

TEST_F(DecorationTest, TheChainWalkEndsOnLinksThatGoRound) {
  // Tasks 1 and 2 link to each other; 3 links into that circle once both are done.
  WriteAsset("data/home_design.json", R"({"datas": [{"id": 100, "data": [
      {"id": 1, "link": "2", "area": 3, "seq": 1, "expense": 1, "awd": ""},
      {"id": 2, "link": "1", "area": 3, "seq": 2, "expense": 1, "awd": ""},
      {"id": 3, "link": "1", "area": 3, "seq": 3, "expense": 1, "awd": ""},
      {"id": 27, "link": "3", "area": 3, "seq": 4, "expense": 1, "awd": ""}]}]})");
  Start({{KivWorkData::WD_DATA_DEC, "3:27:1:1:1:2:1"}, {KivWorkData::WD_DATA_DEC_TASK, "1_3"}});
  logic->SetTask(3, 1);
  EXPECT_TRUE(Logged("The links of room 1 go round in a circle"));
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK), "");
}

TEST_F(DecorationTest, AFinishedListReadsAsTheNextRoomUnlocked) {
  Start({{KivWorkData::WD_DATA_DEC_TASK, "1_-1"}, {KivWorkData::WD_DATA_ROOM, "1:1"}});
  EXPECT_EQ(state->Room(), 2);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_ROOM), "1:2");
  EXPECT_TRUE(state->AllComplete());
  EXPECT_EQ(state->CurTask(), "");
  EXPECT_FALSE(state->UnlockTask(100000));
  EXPECT_EQ(state->SuccessorTask(), -1);
  for (int area = 0; area < 5; ++area) {
    EXPECT_EQ(state->GetFirst(area), 0);
    EXPECT_FALSE(state->CanCompleteTask(area, 100000));
    EXPECT_EQ(state->AreaTaskComplete(area), KivDecorateData::kAreaPassed);
  }
}

TEST_F(DecorationTest, AFreeTaskNeedsNoFishButIsNoHint) {
  Start({{KivWorkData::WD_DATA_DEC, "3:27:1:1:1:2:1:3:1:4:1"}, {KivWorkData::WD_DATA_DEC_TASK, "1_5"}});
  EXPECT_FALSE(state->UnlockTask(0));
  EXPECT_TRUE(state->CanCompleteTask(3, 0));
  bool shortOfFish = true;
  KivUserLogic::Instance()->Sub("fish", 10);
  state->EnoughFish(5, [&](bool isShort) { shortOfFish = isShort; });
  EXPECT_FALSE(shortOfFish);
  state->EnoughFish(6, [&](bool isShort) { shortOfFish = isShort; });
  EXPECT_TRUE(shortOfFish);
}

TEST_F(DecorationTest, AnAreaLeftHalfDoneIsFinishedBeforeTheNextAndTheRoomBeforeItEnds) {
  // Task 3 was skipped; buying 4 leads on to 5 and 6, but area 3 must be finished first.
  Start({{KivWorkData::WD_DATA_DEC, "3:27:1:1:1:2:1"}, {KivWorkData::WD_DATA_DEC_TASK, "1_4"}});
  KivUserLogic::Instance()->Add("fish", 1000);
  EXPECT_EQ(Buy(4), KivDecorateData::kStayInArea);
  Buy(5);
  EXPECT_EQ(Open(), std::vector<int>{3});
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK), "1_3");
}

TEST_F(DecorationTest, AwardsAreGrantedOnceAndReportedForTheirOwnPurchase) {
  Start();
  KivUserLogic::Instance()->Add("fish", 1000);
  const int exp = KivUserLogic::Instance()->GetExp();
  Buy(27);
  std::vector<std::string> seen;
  const auto report = [&](const std::string& name, int icon, int count) {
    seen.push_back(fmt::format("{}:{}", name, count));
    EXPECT_GT(icon, 0);
  };
  state->GetAwd(27, report);
  EXPECT_EQ(seen, std::vector<std::string>{"exp:4"});
  EXPECT_EQ(KivUserLogic::Instance()->GetExp(), exp + 4);
  seen.clear();
  Buy(1);
  Buy(2);
  state->GetAwd(2, report);
  EXPECT_EQ(seen, (std::vector<std::string>{"exp:8", "heart:10"}));
}

TEST_F(DecorationTest, CompletionTimesCountFromTheStartThenFromTheLastPurchase) {
  Start();
  Clock::Simulate(1800000000 + 70);
  state->CompleteTime(27);
  KivTDLog::Update();
  EXPECT_EQ(KivLocalDB::JRead(KivLocalDB::DEC_TASK), "1800000070");
  EXPECT_TRUE(Logged("mission_complete_27:time:70"));
  Clock::Simulate(1800000000 + 100);
  state->CompleteTime(1);
  KivTDLog::Update();
  EXPECT_TRUE(Logged("mission_complete_1:time:30"));
}

// Given the fish, the whole of each room is bought in its play order: each task once, its price paid once,
// the areas in their order, and the room ends finished with the next room unlocked.
class RoomPlayTest : public DecorationTest, public ::testing::WithParamInterface<int> {};

TEST_P(RoomPlayTest, GivenFishTheRoomIsFinishedThroughTheModel) {
  const int room = GetParam();
  Start({{KivWorkData::WD_DATA_ROOM, fmt::format("{}:1", room)}});
  const int start = 10000;
  KivUserLogic::Instance()->Add("fish", start - Fish());
  std::set<int> bought;
  std::vector<int> areas;
  int paid = 0;
  while (!state->AllComplete()) {
    ASSERT_LT(bought.size(), 100u) << "the room never ends";
    const int task = Open().at(0);
    ASSERT_TRUE(bought.insert(task).second) << "task " << task << " offered again";
    const int cost = state->GetHomeAwd(task)->expense;
    const int area = state->GetHomeInfo(task)->area;
    if (areas.empty() || areas.back() != area) areas.push_back(area);
    paid += std::max(cost, 0);
    const int next = Buy(task);
    EXPECT_EQ(next == KivDecorateData::kRoomFinished, state->AllComplete()) << "after task " << task;
  }
  EXPECT_EQ(Fish(), start - paid);
  EXPECT_EQ(state->GetCompleteCount(), static_cast<int>(bought.size()));
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_DEC_TASK).substr(Slot(KivWorkData::WD_DATA_DEC_TASK).rfind('<') + 1),
            fmt::format("{}_-1", room));
  EXPECT_EQ(state->Room(), 2);
  EXPECT_EQ(Slot(KivWorkData::WD_DATA_ROOM), fmt::format("{}:2", room));
  if (room == 1) {
    EXPECT_EQ(bought.size(), 27u);
    EXPECT_EQ(areas, (std::vector<int>{3, 2, 0, 1, 4}));
  }
  // A restart reads the same finished room.
  Frames();
  Restart();
  Begin();
  state = KivDecorateData::Instance();
  Start();
  EXPECT_TRUE(state->AllComplete());
  EXPECT_EQ(state->Room(), 2);
}

// The links of the shipped rooms: from the first task every task is reached, no link goes round, and the
// room's end is a link to a task whose own link is "-1".
TEST_P(RoomPlayTest, TheShippedLinksReachEveryTaskWithoutACircle) {
  const int room = GetParam();
  const Json tasks = Json::Parse(Assets::ReadText("data/home_design").value())["datas"][room - 1]["data"];
  std::map<int, std::vector<int>> links;
  for (const Json& task : tasks.Items()) {
    std::vector<int>& next = links[task["id"].Or(0)];
    const std::string link = task["link"].Or(std::string());
    if (link == "-1") continue;
    for (const std::string& entry : Split(link, ",")) next.push_back(ParseInt(entry).value_or(0));
  }
  std::set<int> reached;
  std::set<int> onTheWay;
  std::function<void(int)> walk = [&](int task) {
    ASSERT_TRUE(links.contains(task)) << "a link to task " << task << ", which the room lacks";
    ASSERT_FALSE(onTheWay.contains(task)) << "the links go round through task " << task;
    if (!reached.insert(task).second) return;
    onTheWay.insert(task);
    for (const int next : links[task]) walk(next);
    onTheWay.erase(task);
  };
  walk(KivGameCommon::GetInitHome(room - 1));
  EXPECT_EQ(reached.size(), links.size());
  int ends = 0;
  for (const auto& [task, next] : links) ends += next.empty() ? 1 : 0;
  EXPECT_EQ(ends, 1) << "one task ends the chain";
  // Stages of at most six tasks, each with the same gift, the last ending with the room.
  int end = 0;
  std::set<std::string> gifts;
  for (const Json& task : tasks.Items()) {
    const std::string phase = task["phase"].Or(std::string());
    if (phase.empty()) continue;
    const auto fields = Split(phase, ":");
    ASSERT_EQ(fields.size(), 3u) << phase;
    const int next = ParseInt(fields[0]).value_or(0);
    EXPECT_GT(next, end);
    EXPECT_LE(next - end, 6) << phase;
    end = next;
    gifts.insert(fields[1] + ":" + fields[2]);
  }
  EXPECT_EQ(end, static_cast<int>(links.size()));
  EXPECT_EQ(gifts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPlayTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace KivFramework
