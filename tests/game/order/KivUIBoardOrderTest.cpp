#include "game/order/KivUIBoardOrder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/KivMergeMapData.h"
#include "game/common/KivEvent.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/order/KivUIOrder.h"
#include "game/order/KivUIOrderItem.h"
#include "game/order/KivUITaskItem.h"
#include "game/task/KivTaskManager.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// Order id is 100 + its sequence number. Opening levels fall and rise, so that the strip's sort puts the
// first order last.
constexpr char kOrders[] = R"({"datas": [
  {"id": 101, "num": 1, "aim": "1101:1", "awd": "250", "exp": 2, "openlv": 2, "head": 1},
  {"id": 102, "num": 2, "aim": "1101:2|1301:1", "awd": "50", "exp": 3, "openlv": 1, "head": 2},
  {"id": 103, "num": 3, "aim": "1102:1|1301:1|1302:1", "awd": "5", "exp": 3, "openlv": 1, "head": 3},
  {"id": 104, "num": 4, "aim": "1302:2|1103:1", "awd": "500", "exp": 3, "openlv": 3, "head": 4},
  {"id": 105, "num": 5, "aim": "1103:1", "awd": "7", "exp": 4, "openlv": 3, "head": 5}
]})";

// The shipped strip and cards at the board's side, over the order manager of a player at level 3 (three
// orders), on an empty board.
class KivUIBoardOrderTest : public GameTest {
 protected:
  KivUIBoardOrderTest() {
    Clock::Simulate(1800000000);
    WriteAsset("data/task.json", kOrders);
    LoadTables();
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    KivUserData::Instance()->InitAllPlugin();
    KivUserData::Instance()->Save(KivUserData::Level, "3");
    manager = KivTaskManager::Instance();
    manager->InitTask();
    Node* canvas = MakeInterface({});
    strip = Make(R"({"include": "ui/board_order"})", canvas)->GetComponent<KivUIBoardOrder>();
    Frames();
    strip->InitShow();
    Frames(5);
  }

  // A free tile on the board; the cards hear of it.
  void Add(int element) {
    KivMergeMapData* board = KivMergeMapData::Instance();
    const KivCell cell = board->GetRound(nullptr);
    board->AddNewTile(element, cell.col, cell.row, nullptr);
  }
  void Remove(int element) {
    KivMergeMapData* board = KivMergeMapData::Instance();
    for (const KivTileData* tile :
         board->FindTileCountInCache(element, true).value_or(std::vector<KivTileData*>{})) {
      if (tile->state != State::Normal) continue;
      board->DelTile(tile->col, tile->row, true, true);
      return;
    }
    ADD_FAILURE() << "no free " << element;
  }
  // The cards' orders from the top of the column.
  std::vector<int> Column() const {
    std::vector<int> ids;
    for (Node* child : strip->layout->Children()) {
      if (auto* card = child->GetComponent<KivUIOrder>(); card != nullptr && child->IsActiveSelf())
        ids.push_back(card->taskId);
    }
    return ids;
  }
  static int Fish() { return KivUserLogic::Instance()->Fish(); }

  KivTaskManager* manager = nullptr;
  KivUIBoardOrder* strip = nullptr;
};

TEST(OrderWeightTest, MetNeedsOutweighAnyRewardAndFishFlyTwoIconsAHundred) {
  struct Case {
    int met, needs, gold, weight;
  };
  for (const Case c : {Case{0, 2, 250, 250}, Case{1, 2, 5, 1005}, Case{1, 3, 7, 1007}, Case{2, 3, 0, 11000},
                       Case{3, 3, 40, 111040}}) {
    EXPECT_EQ(KivUIOrder::Weight(c.met, c.needs, c.gold), c.weight) << c.met << " of " << c.needs;
  }
  EXPECT_EQ(KivUIOrder::FishIconCount(50), 0);  // the flight shows one
  EXPECT_EQ(KivUIOrder::FishIconCount(250), 4);
  EXPECT_EQ(KivUIOrder::FishIconCount(500), 10);
}

TEST_F(KivUIBoardOrderTest, TheStripSortsTheManagersListAndTheCardsByMetNeeds) {
  // The manager's own list, by opening level; equal levels keep their order.
  EXPECT_EQ(manager->NowTaskIDList(), (std::vector<int>{102, 103, 101}));
  ASSERT_EQ(strip->orderList.size(), 3u);
  EXPECT_EQ(strip->CardOf(101)->GetNode()->name, "order101");

  // Two of the 1101 that order 102 needs and no 1301: one slot met, no deliver button.
  Add(1101);
  Add(1101);
  KivUIOrder* two = strip->CardOf(102);
  EXPECT_EQ(two->FinishNum(), 1);
  EXPECT_EQ(two->Weight(), 1000 + 50);
  EXPECT_FALSE(two->btn_ok->IsActiveSelf());
  // Order 101 is met and can be delivered; it goes to the top.
  EXPECT_TRUE(strip->CardOf(101)->btn_ok->IsActiveSelf());
  EXPECT_EQ(Column().front(), 101);

  // A bubble of the element does not count.
  KivMergeMapData* board = KivMergeMapData::Instance();
  board->AddNewTile(std::make_unique<KivTileData>(1301, 5, 5, State::Bubble), 5, 5, nullptr);
  EXPECT_EQ(two->FinishNum(), 1);
  Add(1301);
  EXPECT_EQ(two->FinishNum(), 2);
  EXPECT_TRUE(two->btn_ok->IsActiveSelf());
  EXPECT_EQ(Column(), (std::vector<int>{102, 101, 103})) << "two met needs weigh more than one";

  // One 1101 too few: the slot goes out, and the card down.
  Remove(1101);
  EXPECT_EQ(two->FinishNum(), 1);
  EXPECT_FALSE(two->btn_ok->IsActiveSelf());
  EXPECT_EQ(Column(), (std::vector<int>{101, 102, 103}));
}

TEST_F(KivUIBoardOrderTest, TheHiddenSlotsOfAReusedCardCountForNothing) {
  KivUIOrder* card = strip->CardOf(103);  // three slots
  card->Init(101);                        // one of them used again, two hidden
  ASSERT_EQ(card->Items().size(), 1u);
  Add(1302);  // wanted by the hidden slots' old order only
  Add(1301);
  EXPECT_EQ(card->FinishNum(), 0);
  EXPECT_EQ(card->Weight(), 250);
  Add(1101);
  EXPECT_EQ(card->FinishNum(), 1);
  EXPECT_TRUE(card->btn_ok->IsActiveSelf());
  Remove(1302);
  Remove(1301);
  EXPECT_EQ(card->FinishNum(), 1) << "hidden slots that go out do not take a met need away";
  EXPECT_TRUE(card->btn_ok->IsActiveSelf());

  // The same for the slots of a card back in the pool.
  KivUIOrder* pooled = strip->CardOf(102);
  strip->ReMoveOrder(102);
  const int met = pooled->FinishNum();
  Add(1101);
  Add(1301);
  Remove(1101);
  Remove(1101);
  EXPECT_EQ(pooled->FinishNum(), met);
}

TEST_F(KivUIBoardOrderTest, ADeliveryPaysOnceOpensTheNextOrderAndItsCardFollowsTheFlight) {
  Add(1101);
  const int fish = Fish();
  KivUIOrder* card = strip->CardOf(101);
  card->SubmitOrder(KivButtonEvent::Click);
  card->SubmitOrder(KivButtonEvent::Click);
  EXPECT_EQ(Fish(), fish + 250);
  EXPECT_FALSE(card->btn_ok->IsActiveSelf());
  Add(1101);
  EXPECT_FALSE(card->btn_ok->IsActiveSelf()) << "a delivered card is not offered again";
  EXPECT_EQ(KivMergeMapData::Instance()->GetCount(1101), 1) << "the order took its tile";
  // 101 was last in the sorted list but 103 is the highest number open: 104 opens, and nothing comes back.
  EXPECT_EQ(manager->NowTaskIDList(), (std::vector<int>{102, 103, 104}));
  EXPECT_EQ(strip->popIdList, std::vector<int>{104});
  Frames(2);
  EXPECT_EQ(strip->CardOf(104), nullptr) << "the new card waits for the fish";
  EXPECT_NE(strip->CardOf(101), nullptr);

  Wait(3);
  EXPECT_EQ(strip->CardOf(101), nullptr);
  ASSERT_NE(strip->CardOf(104), nullptr);
  EXPECT_TRUE(strip->popIdList.empty());
  EXPECT_EQ(Column().size(), 3u);
  EXPECT_EQ(KivUserData::Instance()->Get(KivUserData::Task).substr(0, 4), "102:");
}

// Cards that can be delivered stay above the others, whatever the others' fish, and a card that comes with a
// need already met takes its place among them.
TEST_F(KivUIBoardOrderTest, DeliverableCardsStayOnTopAndANewCardTakesItsPlace) {
  Add(1101);
  Add(1302);
  Add(1302);
  EXPECT_EQ(Column(), (std::vector<int>{101, 103, 102}));
  KivUserData::Instance()->Save(KivUserData::Level, "4");
  [[maybe_unused]] const KivEventOnLevelUp levelUp;
  ASSERT_NE(strip->CardOf(104), nullptr);
  EXPECT_EQ(strip->CardOf(104)->Weight(), 1000 + 500);
  EXPECT_EQ(Column(), (std::vector<int>{101, 104, 103, 102})) << "101 weighs 1250 but can be delivered";

  Add(1102);
  Add(1301);
  EXPECT_EQ(Column(), (std::vector<int>{103, 101, 104, 102}));
  Remove(1302);
  EXPECT_EQ(Column(), (std::vector<int>{103, 101, 102, 104}));
  EXPECT_TRUE(strip->CardOf(101)->btn_ok->IsActiveSelf());
  EXPECT_FALSE(strip->CardOf(104)->btn_ok->IsActiveSelf());
}

TEST_F(KivUIBoardOrderTest, ALevelUpShowsTheNewCardsAtOnce) {
  KivUserData::Instance()->Save(KivUserData::Level, "4");
  [[maybe_unused]] const KivEventOnLevelUp levelUp;
  EXPECT_NE(strip->CardOf(104), nullptr);
  EXPECT_EQ(Column().size(), 4u);
}

TEST_F(KivUIBoardOrderTest, ANeedCellNamesItsElementAndItsLevel) {
  Node* cell = Make(R"({"name": "need", "KivUITaskItem": {}, "children": [{"name": "icon", "Image": {}},
      {"name": "count", "Label": {}}, {"name": "level", "Label": {}}, {"name": "itemName", "Label": {}}]})");
  cell->GetComponent<KivUITaskItem>()->InitInfo(1102, 2, true, nullptr);
  const auto text = [cell](std::string_view path) { return cell->Find<Label>(path)->Text(); };
  EXPECT_EQ(text("count"), "0/2");
  EXPECT_EQ(text("level"), "Lv. 2");
  EXPECT_EQ(text("itemName"), "Pebble Stack");
}

}  // namespace
}  // namespace KivFramework
