#include "game/task/KivTaskManager.h"

#include "game/board/KivMergeMapData.h"
#include "game/board/StandInView.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1800000000;

// Order id is 100 + its sequence number; order 109 names an element that does not exist.
constexpr char kOrders[] = R"({"datas": [
  {"id": 101, "num": 1, "aim": "1101:1", "awd": "3", "exp": 2},
  {"id": 102, "num": 2, "aim": "1101:2", "awd": "3", "exp": 2},
  {"id": 103, "num": 3, "aim": "1102:1|1301:1", "awd": "5", "exp": 3},
  {"id": 104, "num": 4, "aim": "1301:2", "awd": "5", "exp": 3},
  {"id": 105, "num": 5, "aim": "1103:1", "awd": "7", "exp": 4},
  {"id": 106, "num": 6, "aim": "1302:1", "awd": "7", "exp": 4},
  {"id": 107, "num": 7, "aim": "1104:1", "awd": "9", "exp": 5},
  {"id": 108, "num": 8, "aim": "1303:1", "awd": "9", "exp": 5},
  {"id": 109, "num": 9, "aim": "99999:1", "awd": "9", "exp": 5},
  {"id": 110, "num": 10, "aim": "1105:1", "awd": "9", "exp": 5}
]})";

// A tile view that only remembers its order marker.
class MarkerView : public StandInView {
 public:
  void ShowTaskTips(bool show) override { marked = show; }

  bool marked = false;
};

class KivTaskManagerTest : public GameTest {
 protected:
  KivTaskManagerTest() { Start(); }

  // One start of the game on the store as it is: tables, record, then the orders.
  void Start(const std::string& level = "") {
    Clock::Simulate(now);
    WriteAsset("data/task.json", kOrders);
    LoadTables();
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    KivUserData::Instance()->InitAllPlugin();
    if (!level.empty()) KivUserData::Instance()->Save(KivUserData::Level, level);
    manager = KivTaskManager::Instance();
  }
  // The game ends and starts again on the same store; `saved` may change what it holds in between.
  void Again(const std::string& level, const std::function<void()>& saved = {}) {
    Frames();
    Restart();
    Start(level);
    if (saved) saved();
    manager->InitTask();
  }
  static void SaveTask(const std::string& text) { KivUserData::Instance()->Save(KivUserData::Task, text); }

  // The open orders' sequence numbers, in list order.
  std::vector<int> Nums() const {
    std::vector<int> nums;
    for (const int id : manager->nowTaskIDList) nums.push_back(id - 100);
    return nums;
  }
  std::string Saved() const { return KivUserData::Instance()->Get(KivUserData::Task); }

  // Puts a tile with a view on the board.
  MarkerView* Place(int element, int col, int row, State state = State::Normal) {
    auto* view = Node::Create(fmt::format("tile{}{}", col, row))->AddComponent<MarkerView>();
    KivMergeMapData::Instance()->AddNewTile(std::make_unique<KivTileData>(element, col, row, state), col, row,
                                            view);
    return view;
  }

  int now = kNow;
  KivTaskManager* manager = nullptr;
};

TEST(TaskFormatTest, OrderListsAndNeedsRoundTripAndBadNumbersReadZero) {
  EXPECT_EQ(WriteTaskList({{12, 100}, {13, 250}}), "12:100;13:250;");
  EXPECT_EQ(WriteTaskList({}), "");
  EXPECT_EQ(ReadTaskList("5:100;x:7;6;;"), (std::vector<KivTaskEntry>{{5, 100}, {0, 7}, {6, 0}}));

  const KivTaskAims aims{{12, {{1101, 2}, {1302, 1}}}, {3, {}}};
  EXPECT_EQ(WriteTaskAims(aims), R"({"12":{"1101":2,"1302":1},"3":{}})");
  EXPECT_EQ(ReadTaskAims(WriteTaskAims(aims)), aims);
  EXPECT_EQ(WriteTaskAims({}), "");
  for (const char* bad : {"", "[1]", R"({"a":{}})", R"({"1":{"1101":"2"}})", R"({"1":3})", "{"}) {
    EXPECT_FALSE(ReadTaskAims(bad)) << bad;
  }
}

TEST(TaskFormatTest, TheLimitGrowsWithTheLevel) {
  const int limits[] = {7, 1, 2, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};
  for (int level = 0; level < 14; ++level) EXPECT_EQ(KivTaskManager::GetMaxOrderCount(level), limits[level]);
}

TEST_F(KivTaskManagerTest, AFirstStartOpensTheFirstOrderAndSavesNothing) {
  manager->InitTask();
  EXPECT_EQ(Nums(), std::vector<int>{1});
  EXPECT_EQ(manager->StartTime(101), kNow);
  EXPECT_EQ(Saved(), "");
  EXPECT_EQ(Store::GetString(KivTaskManager::kTaskAimKey), "");
}

TEST_F(KivTaskManagerTest, ASavedListKeepsItsLegalOrdersAndTopsUpAfterTheHighest) {
  KivUserData::Instance()->Save(KivUserData::Level, "5");  // four orders
  SaveTask("105:100;x:7;109:5;103;");
  manager->InitTask();
  // 109 needs an element that does not exist; 103 opens now. The top-up goes on after 5, not after 3.
  EXPECT_EQ(Nums(), (std::vector<int>{5, 3, 6, 7}));
  EXPECT_EQ(manager->StartTime(105), 100);
  EXPECT_EQ(manager->StartTime(103), kNow);

  Again("5", [] { SaveTask("0:0;x;"); });
  EXPECT_EQ(Nums(), (std::vector<int>{1, 2, 3, 4})) << "with no legal order it starts from the first";
}

// However the strip or the shop has sorted the list, new orders continue after the highest number in it, so
// that delivered orders do not come back and slots do not stay empty.
TEST_F(KivTaskManagerTest, RefillsContinueAfterTheHighestNumberHoweverTheListIsSorted) {
  KivUserData::Instance()->Save(KivUserData::Level, "3");
  manager->InitTask();
  ASSERT_EQ(Nums(), (std::vector<int>{1, 2, 3}));
  std::vector<int> cards;
  manager->SetAddNewPopOrder(this, [&](int id) { cards.push_back(id); });
  manager->FinishTask(101);
  ASSERT_EQ(Nums(), (std::vector<int>{2, 3, 4}));

  std::ranges::sort(manager->nowTaskIDList, std::greater<>());  // as the shop sorts it
  manager->FinishTask(103);
  EXPECT_EQ(Nums(), (std::vector<int>{4, 2, 5}));
  manager->FinishTask(102);
  EXPECT_EQ(Nums(), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(cards, (std::vector<int>{104, 105, 106}));
  EXPECT_EQ(Saved(), fmt::format("104:{0};105:{0};106:{0};", kNow));

  // After a restart with a list saved highest first, the top-up also goes on after the highest.
  Again("3", [] { SaveTask("106:1;104:1;"); });
  EXPECT_EQ(Nums(), (std::vector<int>{6, 4, 7}));
}

TEST_F(KivTaskManagerTest, ARefillSkipsOrdersOpenAtTheLastSaveAndNeverReopensADeliveredOne) {
  KivUserData::Instance()->Save(KivUserData::Level, "3");
  SaveTask("106:1;107:1;108:1;");
  Store::SetString(KivTaskManager::kTaskAimKey, R"({"106":{"1302":1},"107":{"1104":1},"109":{"1105":1}})");
  manager->InitTask();
  std::vector<int> cards;
  manager->SetAddNewPopOrder(this, [&](int id) { cards.push_back(id); });
  // 109 was open at the last save; the tries are counted before the loop, so its slot stays empty.
  manager->FinishTask(108);
  EXPECT_EQ(Nums(), (std::vector<int>{6, 7}));
  EXPECT_TRUE(cards.empty());
  EXPECT_EQ(Store::GetString(KivTaskManager::kTaskAimKey), R"({"106":{"1302":1},"107":{"1104":1}})");

  // At the end of the table the list runs dry, and what was delivered stays delivered.
  Again("2", [] { SaveTask("108:1;110:1;"); });
  manager->FinishTask(110);
  EXPECT_EQ(Nums(), std::vector<int>{8});
  manager->FinishTask(108);
  EXPECT_TRUE(Nums().empty());
  KivEventOnLevelUp();
  EXPECT_TRUE(Nums().empty());
  EXPECT_EQ(Saved(), "");
}

TEST_F(KivTaskManagerTest, ALevelUpOpensMoreOrdersAtOnceAndSaves) {
  KivUserData::Instance()->Save(KivUserData::Level, "11");
  manager->InitTask();
  ASSERT_EQ(Nums().size(), 6u);
  int shown = 0;
  KivEvent::On<KivEventOnFinishOrderGetAward>(this, [&](const auto&) { ++shown; });
  KivUserData::Instance()->Save(KivUserData::Level, "12");
  KivEventOnLevelUp();
  EXPECT_EQ(Nums(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Saved(), fmt::format("101:{0};102:{0};103:{0};104:{0};105:{0};106:{0};107:{0};", kNow));
}

TEST_F(KivTaskManagerTest, OpenOrdersKeepTheNeedsTheyWereOpenedWith) {
  KivUserData::Instance()->Save(KivUserData::Level, "2");
  SaveTask("101:1;102:1;");
  Store::SetString(KivTaskManager::kTaskAimKey, R"({"101":{"1301":3},"102":{"99999":1}})");
  manager->InitTask();
  EXPECT_EQ(KivJsonTask::GetDataFromId(101)->aim, (KivTaskAim{{1301, 3}}));
  EXPECT_EQ(KivJsonTask::GetDataFromId(102)->aim, (KivTaskAim{{1101, 2}}))
      << "an unknown element is not applied";
  EXPECT_TRUE(manager->IsInTaskNeed(1301));
  EXPECT_FALSE(manager->IsInTaskNeed(99999));

  Again("2", [] { Store::SetString(KivTaskManager::kTaskAimKey, "{broken"); });
  EXPECT_EQ(Nums(), (std::vector<int>{1, 2})) << "a damaged snapshot is left alone";
  EXPECT_TRUE(Logged("localTaskAim"));
}

TEST_F(KivTaskManagerTest, ADeliveryTakesTheNeededFreeTilesOffTheBoardAndSavesIt) {
  manager->InitTask();  // 101 needs one 1101, 102 two
  MarkerView* first = Place(1101, 0, 0);
  EXPECT_EQ(manager->CanFinishTasks, std::set<int>{101}) << "the board tells of each tile it gains";
  MarkerView* second = Place(1101, 3, 2);
  MarkerView* sealed = Place(1101, 4, 2, State::Seal);
  MarkerView* other = Place(1301, 5, 2);
  manager->ShowTaskNeed();
  EXPECT_TRUE(first->marked && second->marked);
  EXPECT_FALSE(sealed->marked || other->marked);

  int removed = 0;
  KivEvent::On<KivEventRemoveTile>(this, [&](const KivEventRemoveTile& e) { removed += e.tileId == 1101; });
  manager->FinishTask(101);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(KivMergeMapData::Instance()->Get(0, 0), nullptr) << "the first free tile goes";
  EXPECT_EQ(KivMergeMapData::Instance()->GetCount(1101), 1);
  EXPECT_EQ(KivUserData::Instance()->Get(KivUserData::Board), KivMergeMapData::Instance()->BoardString());
  EXPECT_EQ(Nums(), std::vector<int>{2});
  EXPECT_TRUE(manager->CanFinishTasks.empty()) << "a sealed tile does not count";
  EXPECT_TRUE(manager->IsInTaskNeed(1101));
}

TEST_F(KivTaskManagerTest, ADeliveryLogsAndTellsTheTutorialEvenWithoutTakingTiles) {
  manager->InitTask();
  Hux::Flags().isCheckTaskAim = false;
  std::vector<std::string> heard;
  int removed = 0;
  KivEvent::On<KivEventCheckListenEvent>(
      this, [&](const KivEventCheckListenEvent& e) { heard.push_back(e.className + "|" + e.methodsName); });
  KivEvent::On<KivEventRemoveTile>(this, [&](const auto&) { ++removed; });
  manager->FinishTask(999);
  EXPECT_TRUE(heard.empty()) << "an order that is not open is ignored";
  now += 30;
  Clock::Simulate(now);
  manager->FinishTask(101);
  EXPECT_EQ(heard, std::vector<std::string>{"KivTaskManager|FinishTask"});
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(Nums(), std::vector<int>{2});
  EXPECT_EQ(manager->orderstr, "102,");
}

}  // namespace
}  // namespace KivFramework
