#include <map>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/KivMergeHandLook.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivUIMergeBag.h"
#include "game/board/KivUIMergeList.h"
#include "game/board/KivUIMergeTop.h"
#include "game/board/StandInScreen.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIMSG.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

constexpr int kNow = 1800000000;

// The selected-tile bar, the bag and the merge-chain dialog over the shipped tables and the real board model.
class BoardPanelsTest : public GameTest {
 protected:
  BoardPanelsTest() {
    Clock::Simulate(kNow);
    SignIn();
    record->ReadUserDataFromLc();
  }

  // Loads the tables (after any file a test wrote over them) and makes the interface with the bar.
  void Load() {
    LoadTables();
    canvas = MakeInterface();
    bar = Make(R"({"name": "bar", "include": "board/merge_top"})", canvas)->GetComponent<KivUIMergeTop>();
    board->SetScreen(Make(R"({"name": "board"})", canvas)->AddComponent<StandInScreen>());
    Frames();
    board->SetShop(this, [this](const std::string& reason) { shops.push_back(reason); });
    KivUIMSG::SetTipsHost(
        this, [this](const std::string& msg, const KivUIMSG::Args&, int) { tips.push_back(msg); });
    KivEvent::On<KivEventCheckListenEvent>(this, [this](const KivEventCheckListenEvent& e) {
      heard.push_back(e.className + "|" + e.methodsName);
    });
    user->SetD("gold", 100);
    user->SetD("diamond", 100);
  }

  // The board from records by cell (column * 6 + row), with no time passed since its save.
  void Start(const std::map<int, std::string>& cells, const std::map<std::string, std::string>& fields = {}) {
    std::string text;
    int next = 0;
    for (const auto& [cell, tileRecord] : cells) {
      if (cell > next) text += "AZ" + std::to_string(cell - next);
      if (!text.empty() || cell > 0) text += "A";
      text += tileRecord;
      next = cell + 1;
    }
    record->Save("board", text);
    record->Save("board_save_time", std::to_string(kNow));
    for (const auto& [name, value] : fields) record->Save(name, value);
    board->Init();
  }

  KivTileData* Select(int col, int row) {
    bar->Show(board->Get(col, row));
    Frames(10);
    return board->Get(col, row);
  }
  // The names of the bar's button groups that show.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    if (bar->btn_info->IsActiveSelf()) names.push_back("info");
    for (Node* group : bar->layout->Children()) {
      if (group->IsActiveSelf()) names.push_back(group->name);
    }
    return names;
  }
  static std::string Text(const Node* node, std::string_view path = "") {
    const auto* label = node->Find<Label>(path);
    return label != nullptr ? label->Text() : "(none)";
  }
  static void Click(Node* node, std::string_view path = "") {
    node->Find<KivButton>(path)->callFunc(KivButtonEvent::Click);
  }
  bool Heard(const std::string& method) const { return std::ranges::count(heard, method) > 0; }

  KivUserData* record = KivUserData::Instance();
  KivUserLogic* user = KivUserLogic::Instance();
  KivMergeMapData* board = KivMergeMapData::Instance();
  Node* canvas = nullptr;
  KivUIMergeTop* bar = nullptr;
  std::vector<std::string> shops;
  std::vector<std::string> tips;
  std::vector<std::string> heard;
};

TEST_F(BoardPanelsTest, TheBarShowsTheButtonsThatFitTheTile) {
  Load();
  // (0,0) shell, (0,1) sealed shell, (0,2) bubble, (0,3) chest, (0,4) pail with charges, (0,5) empty pail.
  Start({{0, "1101"},
         {1, "1102:1"},
         {2, "1103:3:0:0:0:10"},
         {3, "11001"},
         {4, "1001:0:2:0:8"},
         {5, "1001:0:3:120:0"}});
  using Price = std::function<std::string(const KivTileData&)>;
  const auto number = [](int KivJsonMergeTileMeta::*field) {
    return [field](const KivTileData& tile) { return std::to_string(tile.meta->*field); };
  };
  struct Case {
    int row;
    std::vector<std::string> groups;
    Price price;  // of the last group, from the tile's own row
  };
  for (const Case& c :
       std::vector<Case>{{0, {"info", "btn_sell"}, number(&KivJsonMergeTileMeta::sellPrice)},
                         {1, {"info", "btn_unlock"}, number(&KivJsonMergeTileMeta::unlockPrice)},
                         {2, {"info", "btn_unlock_bubble"}, number(&KivJsonMergeTileMeta::bubblePrice)},
                         {3,
                          {"info", "btn_open"},
                          [](const KivTileData& tile) {
                            return KivGameTools::Tm_format(tile.meta->boxUnlockCd, true, true, false, true);
                          }},
                         {4, {"info"}, {}},
                         {5, {"info", "btn_speedUp"}, [](const KivTileData& tile) {
                            return std::to_string(tile.GetSpeedUpPrice());
                          }}}) {
    SCOPED_TRACE(c.row);
    const KivTileData* tile = Select(0, c.row);
    EXPECT_EQ(Shown(), c.groups);
    if (c.price) {
      EXPECT_EQ(Text(bar->layout->Find(c.groups.back()), "btn/price"), c.price(*tile));
    }
    EXPECT_EQ(Text(bar->lab_name), tile->GetTileName());
  }
  EXPECT_TRUE(Heard("KivUIMergeTop|ShowBtnSell"));
  EXPECT_TRUE(Heard("KivUIMergeTop|ShowBtnBubble"));

  // The bubble's life counts down beside its price, unless the tutorial holds bubbles still.
  Select(0, 2);
  EXPECT_EQ(Text(bar->unBubbleCD),
            KivGameTools::Tm_format(board->Get(0, 2)->remaining_tm_auto, true, true, false, true));
  board->pause_bubble = true;
  Select(0, 2);
  EXPECT_EQ(Text(bar->unBubbleCD), "");
  EXPECT_EQ(Text(bar->unBubblePrice), std::to_string(board->Get(0, 2)->meta->bubblePrice));

  // The empty pail's price falls with its countdown.
  Select(0, 5);
  KivTileData* pail = board->Get(0, 5);
  pail->remaining_tm = pail->meta->speedUpPrice + 1;
  Wait(1.1f);
  EXPECT_EQ(Text(bar->speedUpPrice), "2");

  bar->Clean();
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(Text(bar->lab_info), KivGameTools::Textp("tile_info"));

  // A hidden bar keeps what it showed.
  Select(0, 0);
  bar->GetNode()->SetActive(false);
  bar->Show(board->Get(0, 1));
  EXPECT_EQ(bar->nowId, 1101);
}

TEST_F(BoardPanelsTest, ASaleCanBeUndoneForTheSameGoldAndAFactoryTileAsksFirst) {
  Load();
  Start({{0, "1101"}, {7, "1202:0:2:0:5"}});
  Select(0, 0);
  Click(bar->btn_sell, "btn");
  EXPECT_EQ(board->Get(0, 0), nullptr);
  EXPECT_EQ(user->Gold(), 101);
  EXPECT_EQ(record->Get("board"), "AZ7A1202:0:2:0:5");
  EXPECT_EQ(Shown(), std::vector<std::string>{"btn_undoSale"});
  EXPECT_EQ(Text(bar->lab_name), KivGameTools::Textp("undo_title"));
  EXPECT_TRUE(Heard("KivUIMergeTop|Sell"));

  // Without the gold to give back the undo does nothing.
  user->SetD("gold", 0);
  Click(bar->btn_undoSale, "btn");
  EXPECT_EQ(board->Get(0, 0), nullptr);
  user->SetD("gold", 101);
  // The cell was filled since: the tile comes back to the nearest free cell.
  board->AddNewTile(1102, 0, 0, nullptr);
  Click(bar->btn_undoSale, "btn");
  EXPECT_EQ(user->Gold(), 100);
  ASSERT_NE(board->Get(0, 1), nullptr);
  EXPECT_EQ(board->Get(0, 1)->id, 1101);
  EXPECT_EQ(board->saleTile, nullptr);
  EXPECT_EQ(record->Get("board"), "1102A1101AZ5A1202:0:2:0:5");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"info", "btn_sell"}));

  // A toolbox is a producer: from level 12 it can be sold, after a question.
  user->SetD("lev", 12);
  Select(1, 1);
  Click(bar->btn_sell, "btn");
  Frames(3);
  EXPECT_NE(board->Get(1, 1), nullptr);
  auto* ask = Top<KivDialog>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetNode()->name, "dialog_tips_sellTile(Clone)");
  Click(ask->GetNode(), "content/btn_ok");
  EXPECT_EQ(board->Get(1, 1), nullptr);
  EXPECT_EQ(user->Gold(), 110);
}

// Where an undone sale puts the tile back, by what was placed since; the price is taken back only with the
// tile. The board screen keeps to the same rule (BoardScreenTest).
TEST_F(BoardPanelsTest, AnUndoneSaleGoesToItsCellOrElseToTheGetRoundCellRoundIt) {
  Load();
  struct Case {
    const char* since;
    std::vector<KivCell> taken;
    KivCell back;
  };
  const Case cases[] = {
      {"nothing", {}, {3, 2}},
      {"a tile on its cell, the corner free", {{3, 2}}, {0, 0}},
      {"tiles on its cell and in the corner", {{3, 2}, {0, 0}}, {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    Start({{20, "1101"}});  // a pebble on (3, 2)
    user->SetD("gold", 100);
    Select(3, 2);
    Click(bar->btn_sell, "btn");
    ASSERT_EQ(board->Get(3, 2), nullptr);
    for (const KivCell& cell : c.taken) board->AddNewTile(1102, cell.col, cell.row, nullptr);
    Click(bar->btn_undoSale, "btn");
    ASSERT_NE(board->Get(c.back), nullptr);
    EXPECT_EQ(board->Get(c.back)->id, 1101);
    EXPECT_EQ(board->saleTile, nullptr);
    EXPECT_EQ(user->Gold(), 100);
    EXPECT_EQ(bar->tiledata.Get(), board->Get(c.back));
    board->Init();  // as saved
    ASSERT_NE(board->Get(c.back), nullptr);
    EXPECT_EQ(board->Get(c.back)->id, 1101);
  }

  // On a full board the undo waits, and so does its price.
  Start({{20, "1101"}});
  Select(3, 2);
  Click(bar->btn_sell, "btn");
  for (int col = 0; col < KivMergeMapData::kCols; ++col) {
    for (int row = 0; row < KivMergeMapData::kRows; ++row) {
      if (board->Get(col, row) == nullptr) board->AddNewTile(1102, col, row, nullptr);
    }
  }
  const int gold = user->Gold();
  Click(bar->btn_undoSale, "btn");
  EXPECT_EQ(user->Gold(), gold);
  ASSERT_NE(board->saleTile, nullptr);
  board->DelTile(5, 5, true, true);
  Click(bar->btn_undoSale, "btn");
  EXPECT_EQ(user->Gold(), gold - 1);
  ASSERT_NE(board->Get(5, 5), nullptr);
  EXPECT_EQ(board->Get(5, 5)->id, 1101);
}

TEST_F(BoardPanelsTest, TheTutorialsFreeSpeedUpIsOnlyForTheFirstChain) {
  Load();
  Start({{0, "1001:0:3:120:0"}, {6, "1201:0:3:120:0"}});
  KivUIMergeTop::SpeedUpFree();
  // A toolbox pays even while the free speed-up waits, and the free one stays.
  KivTileData* toolbox = Select(1, 0);
  const int price = toolbox->GetSpeedUpPrice();
  EXPECT_EQ(Text(bar->speedUpPrice), std::to_string(price));
  Click(bar->btn_speedUp, "btn");
  EXPECT_EQ(user->Diamond(), 100 - price);
  EXPECT_TRUE(bar->IsSpeedUpFree);
  EXPECT_EQ(toolbox->clickableNum, toolbox->meta->onceReplies);
  EXPECT_TRUE(Heard("KivUIMergeTop|SpeedUp"));

  KivTileData* pail = Select(0, 0);
  EXPECT_EQ(Text(bar->speedUpPrice), KivGameTools::Textp("free"));
  Click(bar->btn_speedUp, "btn");
  EXPECT_EQ(user->Diamond(), 100 - price);
  EXPECT_FALSE(bar->IsSpeedUpFree);
  EXPECT_EQ(pail->clickableNum, pail->meta->onceReplies);
  EXPECT_EQ(Shown(), std::vector<std::string>{"info"});
  const std::string full = fmt::format("1001:0:3:{}:{}", pail->cd, pail->clickableNum);
  EXPECT_EQ(record->Get("board"),
            full + "AZ5A" + fmt::format("1201:0:3:{}:{}", toolbox->cd, toolbox->clickableNum));

  // Short of diamonds: the shop, and nothing else.
  board->Get(0, 0)->clickableNum = 0;
  board->Get(0, 0)->remaining_tm = 900;
  user->SetD("diamond", 3);
  Select(0, 0);
  Click(bar->btn_speedUp, "btn");
  EXPECT_EQ(shops, std::vector<std::string>{"unDiamond"});
  EXPECT_EQ(board->Get(0, 0)->clickableNum, 0);
}

TEST_F(BoardPanelsTest, SealsBubblesAndChestsOpenForTheirPrice) {
  Load();
  Start({{0, "1102:1"}, {1, "1103:3"}, {2, "1102:3"}, {3, "11001"}, {4, "11002"}});
  const KivJsonMergeTileMeta& shell = *KivJsonMergeTile::GetDataFromId(1102);
  int diamonds = 100 - shell.unlockPrice;
  Select(0, 0);
  Click(bar->btn_unlock, "btn");
  EXPECT_EQ(board->Get(0, 0)->state, State::Normal);
  EXPECT_EQ(user->Diamond(), diamonds);

  // The tutorial's free bubble is free once; the next one costs its price.
  KivUIMergeTop::BubbleFree();
  Select(0, 1);
  EXPECT_EQ(Text(bar->unBubblePrice), KivGameTools::Textp("free"));
  Click(bar->btn_unlock_bubble, "btn");
  EXPECT_EQ(board->Get(0, 1)->state, State::Normal);
  EXPECT_EQ(board->Get(0, 1)->id, 1103);
  EXPECT_EQ(user->Diamond(), diamonds);
  Select(0, 2);
  Click(bar->btn_unlock_bubble, "btn");
  EXPECT_EQ(board->Get(0, 2)->state, State::Normal);
  diamonds -= shell.bubblePrice;
  EXPECT_EQ(user->Diamond(), diamonds);
  EXPECT_EQ(board->GetCount(1102), 2);

  // One chest at a time counts down.
  Select(0, 3);
  Click(bar->btn_open, "btn");
  EXPECT_TRUE(board->IshaveBoxInCD());
  Frames(10);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"info", "btn_unlock_bubble"}));
  const int price = board->Get(0, 3)->GetSpeedUpPrice();
  EXPECT_EQ(Text(bar->unBubblePrice), std::to_string(price));
  Select(0, 4);
  Click(bar->btn_open, "btn");
  EXPECT_EQ(board->Get(0, 4)->remaining_tm, 0);
  EXPECT_EQ(tips, std::vector<std::string>{"hasBoxInCD"});

  // Opened at once, the chest is done and the next one may start.
  Select(0, 3);
  Click(bar->btn_unlock_bubble, "btn");
  EXPECT_EQ(board->Get(0, 3)->remaining_tm, -1);
  EXPECT_EQ(user->Diamond(), diamonds - price);
  EXPECT_FALSE(board->IshaveBoxInCD());
  Select(0, 4);
  Click(bar->btn_open, "btn");
  EXPECT_TRUE(board->IshaveBoxInCD());

  // Too few diamonds to unseal: the shop.
  board->Get(0, 0)->state = State::Seal;
  user->SetD("diamond", 0);
  Select(0, 0);
  Click(bar->btn_unlock, "btn");
  EXPECT_EQ(board->Get(0, 0)->state, State::Seal);
  EXPECT_EQ(shops, std::vector<std::string>{"unDiamond"});
}

TEST_F(BoardPanelsTest, TheBagShowsItsSlotsAndSellsMore) {
  Load();
  Start({{0, "1101"}}, {{"bag", "1102A1001:0:2:0:8"}, {"bag_count", "4"}});
  auto* bag = Open<KivUIMergeBag>(KivDialogOpenMergeBag{});
  ASSERT_NE(bag, nullptr);
  const auto slots = [&] {
    std::vector<int> ids;
    for (Node* child : bag->layout->Children()) {
      if (auto* slot = child->GetComponent<KivUIBagTile>())
        ids.push_back(slot->Ngtd() ? slot->Ngtd()->id : 0);
    }
    return ids;
  };
  EXPECT_EQ(slots(), (std::vector<int>{1102, 1001, 0, 0}));
  EXPECT_EQ(bag->layout->Children().back(), bag->addTile.Get());
  EXPECT_EQ(Text(bag->addTile, "btn_buy/price"), std::to_string(KivUIMergeBag::SlotPrice(5)));
  EXPECT_FALSE(bag->layout->Child(2)->Find("btn_tips")->IsActiveSelf());

  // Exactly the price: all the gold goes and the bag grows by one.
  const int price = KivUIMergeBag::SlotPrice(5);
  user->SetD("gold", price);
  Click(bag->addTile, "btn_buy");
  EXPECT_EQ(user->Gold(), 0);
  EXPECT_EQ(record->Get("bag_count"), "5");
  EXPECT_EQ(board->maxBagCount, 5);
  EXPECT_EQ(slots(), (std::vector<int>{1102, 1001, 0, 0, 0}));
  EXPECT_EQ(bag->layout->Children().back(), bag->addTile.Get());
  EXPECT_EQ(Text(bag->addTile, "btn_buy/price"), std::to_string(KivUIMergeBag::SlotPrice(6)));
  Click(bag->addTile, "btn_buy");
  EXPECT_EQ(shops, std::vector<std::string>{"ungold"});
  EXPECT_EQ(board->maxBagCount, 5);
  EXPECT_EQ(KivUIMergeBag::SlotPrice(1000), 0);

  // The tutorial's free slot.
  KivMergeMapData::FreeBag();
  bag->RefreshBag();
  EXPECT_EQ(Text(bag->addTile, "btn_buy/price"), KivGameTools::I18ns("free"));
  Click(bag->addTile, "btn_buy");
  EXPECT_EQ(board->maxBagCount, 6);
  EXPECT_FALSE(board->IsBagFree);
  EXPECT_EQ(Text(bag->addTile, "btn_buy/price"), std::to_string(KivUIMergeBag::SlotPrice(7)));
  EXPECT_TRUE(Heard("KivUIMergeBag|BuyNewTile"));

  // A stored tile goes back to the free cell nearest the corner, and the bag's save no longer has it.
  Click(bag->layout->Child(0), "image");
  Frames();
  EXPECT_EQ(board->Get(0, 1)->id, 1102);
  EXPECT_EQ(record->Get("bag"), "1001:0:2:0:8");
  EXPECT_EQ(slots(), (std::vector<int>{1001, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Heard("KivUIMergeBag|ClickBagTileToBoard"));
  board->Init();
  EXPECT_EQ(board->Get(0, 1)->id, 1102);
  EXPECT_EQ(board->bagList.size(), 1u);
}

TEST_F(BoardPanelsTest, AChestKeepsItsTimeInTheBagAndOnlyOneCountsWhenItReturns) {
  Load();
  Start({{0, "11001"}, {1, "11002"}});
  Select(0, 0);
  Click(bar->btn_open, "btn");
  board->Get(0, 0)->remaining_tm = 200;
  ASSERT_TRUE(board->MoveToBag(0, 0));
  EXPECT_FALSE(board->IshaveBoxInCD());  // the bagged chest frees the flag
  // Another chest starts while the first waits in the bag; then the game restarts.
  Select(0, 1);
  Click(bar->btn_open, "btn");
  EXPECT_TRUE(board->IshaveBoxInCD());
  board->Init();

  auto* bag = Open<KivUIMergeBag>(KivDialogOpenMergeBag{});
  ASSERT_NE(bag, nullptr);
  Click(bag->layout->Child(0), "image");
  KivTileData* back = board->Get(0, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->id, 11001);
  EXPECT_EQ(back->remaining_tm, 200);
  EXPECT_EQ(board->CountingChest(), board->Get(0, 1));
  EXPECT_TRUE(board->bagList.empty());

  // On a full board a stored tile stays in the bag.
  ASSERT_TRUE(board->MoveToBag(0, 0));
  for (int c = 0; c < KivMergeMapData::kCols; ++c) {
    for (int r = 0; r < KivMergeMapData::kRows; ++r) {
      if (board->Get(c, r) == nullptr) board->AddNewTile(1101, c, r, nullptr);
    }
  }
  bag->RefreshBag();
  Click(bag->layout->Child(0), "image");
  EXPECT_EQ(board->bagList.size(), 1u);
  EXPECT_EQ(board->Get(0, 0)->id, 1101);
  EXPECT_EQ(tips, std::vector<std::string>{"full_board"});
}

TEST_F(BoardPanelsTest, TheChainMarksWhatItShowsUnlessOnlyLooking) {
  Load();
  Start({});
  KivMergeHandLook* look = KivMergeHandLook::Instance();
  EXPECT_FALSE(look->IsTileUnlock(1, 3));
  auto* peek = Open<KivUIMergeList>(KivDialogOpenMergeList{1104, true});
  ASSERT_NE(peek, nullptr);
  Wait(0.5f);
  EXPECT_FALSE(look->IsTileUnlock(1, 3));
  peek->CloseDialog();
  Wait(0.5f);

  auto* chain = Open<KivUIMergeList>(KivDialogOpenMergeList{1104, false});
  Wait(0.5f);
  EXPECT_TRUE(look->IsTileUnlock(1, 3));
  EXPECT_TRUE(chain->nodeList->IsActiveSelf());
  EXPECT_FALSE(chain->nodeOutput->IsActiveSelf());
  // The pails start the shells: their cell comes first, so rows of four end after the 3rd and 7th shells.
  Node* layout = chain->layout.Get();
  ASSERT_EQ(layout->ChildCount(), 11);
  std::vector<int> noArrow;
  for (int i = 0; i < 10; ++i) {
    Node* cell = layout->Find("tile" + std::to_string(i));
    ASSERT_NE(cell, nullptr);
    if (!cell->Find("arrow")->IsActiveSelf()) noArrow.push_back(i);
    EXPECT_EQ(Text(cell, "id"), std::to_string(i + 1));
    EXPECT_EQ(cell->Find("nowIdbk")->IsActiveSelf(), i == 3);
    EXPECT_EQ(cell->Find("Image")->IsActiveSelf(), look->IsTileUnlock(1, i));
  }
  EXPECT_EQ(noArrow, (std::vector<int>{2, 6, 9}));
  EXPECT_EQ(layout->Find("tile3/arrow")->GetComponent<Image>()->sprite, chain->sp_arrow[1]);
  EXPECT_EQ(layout->Find("tile4/idbk")->GetComponent<Image>()->sprite, chain->sp_bk_num[0]);

  // The source cell opens the pail's own chain, only looking, in place of this one.
  const std::string slot0 = record->Get("workdata");
  const Ref<KivUIMergeList> shown = chain;
  Click(layout->Child(0), "Image");
  Wait(0.5f);
  auto* pails = Top<KivUIMergeList>();
  ASSERT_NE(pails, nullptr);
  EXPECT_NE(pails, shown.Get());
  EXPECT_EQ(pails->tileId, 1001);
  EXPECT_TRUE(pails->unSave);
  EXPECT_TRUE(shown == nullptr || shown->IsClosed());  // gone once its close animation ends
  // The pails are their own source; without one the rows end after the 4th cell.
  std::vector<int> pailArrows;
  for (int i = 0; i < 7; ++i)
    pailArrows.push_back(pails->layout->Find("tile" + std::to_string(i) + "/arrow")->IsActiveSelf());
  EXPECT_EQ(pailArrows, (std::vector<int>{1, 1, 0, 1, 1, 1, 0}));
}

// Each shown part of a cell, in screen pixels.
std::vector<Rect> ShownParts(Node* cell) {
  std::vector<Rect> parts;
  for (Node* part : cell->Children()) {
    if (part->IsActiveSelf()) parts.push_back(Canvas::ScreenRect(part));
  }
  return parts;
}

TEST_F(BoardPanelsTest, ThePanelFitsTheRowsOfWhatItShows) {
  constexpr float kMargin = 40;  // design pixels at least between a cell and the panel's edges
  constexpr float kRowHeight = 210;
  struct Chain {
    int tileId;
    int rows;
    float around;  // design pixels of the panel above and below the rows, at most
  };
  // The gold chests, two levels after their source, the shells, ten, and the prizes of a mystery box.
  const std::vector<Chain> chains{{13001, 1, 320}, {1104, 3, 320}, {1, 1, 560}};
  Load();
  Start({});
  for (const Vec2 screen : {Vec2(1920, 1080), Vec2(720, 1560)}) {
    Screen::SetSize(screen);
    Canvas::FitAll();
    Frames();
    for (const Chain& chain : chains) {
      SCOPED_TRACE(std::to_string(chain.tileId) + " at " + std::to_string(static_cast<int>(screen.x)));
      auto* dialog = Open<KivUIMergeList>(KivDialogOpenMergeList{chain.tileId, true});
      ASSERT_NE(dialog, nullptr);
      Wait(0.5f);
      const Rect panel = Canvas::ScreenRect(dialog->content.Get());
      const float pixels = panel.width / dialog->content->Size().x;  // screen pixels a design pixel
      Vec2 low(panel.Max()), high(panel.Min());
      Node* grid = dialog->nodeList->IsActiveSelf() ? dialog->layout.Get() : dialog->layout_out.Get();
      for (Node* cell : grid->Children()) {
        if (!cell->IsActiveSelf()) continue;
        for (const Rect& part : ShownParts(cell)) {
          EXPECT_GE(part.x - panel.x, kMargin * pixels);
          EXPECT_GE(panel.Max().x - part.Max().x, kMargin * pixels);
          EXPECT_GE(part.y - panel.y, kMargin * pixels);
          EXPECT_GE(panel.Max().y - part.Max().y, kMargin * pixels);
          low = glm::min(low, part.Min());
          high = glm::max(high, part.Max());
        }
      }
      const float rowsHeight = high.y - low.y;
      EXPECT_GT(rowsHeight, (chain.rows - 0.5f) * kRowHeight * pixels);
      EXPECT_LE(panel.height - rowsHeight, chain.around * pixels);
      dialog->CloseDialog();
      Wait(0.5f);
    }
  }
}

// The source of a chain that the player has not met shows its mask and no name, which would give it away;
// once the player has met it, its name.
TEST_F(BoardPanelsTest, AnUndiscoveredSourceIsMaskedAndNamelessUntilMet) {
  Load();
  Start({});
  KivMergeHandLook* look = KivMergeHandLook::Instance();
  ASSERT_TRUE(look->IsTileProductLock(0));  // no pail yet
  auto* chests = Open<KivUIMergeList>(KivDialogOpenMergeList{13001, true});
  Wait(0.5f);
  Node* source = chests->layout->Child(0);
  EXPECT_TRUE(source->Find("mask")->IsActiveSelf());
  EXPECT_FALSE(source->Find("name")->IsActiveSelf());
  chests->CloseDialog();
  Wait(0.5f);

  look->SetUnlock(1001);
  auto* known = Open<KivUIMergeList>(KivDialogOpenMergeList{13001, true});
  Wait(0.5f);
  source = known->layout->Child(0);
  EXPECT_FALSE(source->Find("mask")->IsActiveSelf());
  EXPECT_TRUE(source->Find("name")->IsActiveSelf());
  EXPECT_EQ(Text(source, "name"), KivGameTools::GetTileName(1001, true));
}

TEST_F(BoardPanelsTest, PrizesShowTheirChancesAndSealedOutputsTheirSeal) {
  WriteAsset("data/mystery_box.json", R"({"datas": [{"id": "box1-1", "count": 2, "data": [
      {"id": 1, "boxDetail": "1101", "count": 1, "props": 25}, {"id": 2, "boxDetail": "1102", "count": 1, "props": 75}]}]})");
  WriteAsset("data/merge_tile.json", R"({"datas": [
      {"id": 1, "res_id": 100001, "type": "mystery_box", "mergeList": 17, "mergeLv": 0},
      {"id": 1101, "res_id": 101101, "type": "normal", "mergeList": 1},
      {"id": 1102, "res_id": 101102, "type": "normal", "mergeList": 1, "mergeLv": 1},
      {"id": 7001, "res_id": 101001, "type": "normal", "mergeList": -1, "cd": 60, "maxCount": 3,
       "outputItem": ["1101", "1102:2"]}]})");
  Load();
  auto* box = Open<KivUIMergeList>(KivDialogOpenMergeList{1, false});
  ASSERT_NE(box, nullptr);
  Wait(0.5f);
  EXPECT_TRUE(box->nodeOutput->IsActiveSelf());
  EXPECT_FALSE(box->nodeList->IsActiveSelf());
  // Named as well: a box offered in the shop may never have been on the board.
  EXPECT_EQ(Text(box->mystery_box_info, "cur"), "Mystery Parcel · Level 1");
  EXPECT_EQ(Text(box->mystery_box_info, "count"), KivGameTools::Textp("canDrawCount", {"2"}));
  EXPECT_EQ(Text(box->layout_out, "tile0/per"), "25%");
  EXPECT_EQ(Text(box->layout_out, "tile1/per"), "75%");
  EXPECT_FALSE(box->layout_out->Find("tile0/seal")->IsActiveSelf());

  auto* producer = Open<KivUIMergeList>(KivDialogOpenMergeList{7001, false});
  Wait(0.5f);
  EXPECT_FALSE(producer->mystery_box_info->IsActiveSelf());
  Node* plain = producer->layout_out->Find("tile0");
  Node* sealed = producer->layout_out->Find("tile1");
  ASSERT_NE(sealed, nullptr);
  EXPECT_FALSE(plain->Find("seal")->IsActiveSelf());
  EXPECT_TRUE(sealed->Find("seal")->IsActiveSelf());
  EXPECT_FALSE(sealed->Find("per")->IsActiveSelf());
  EXPECT_EQ(sealed->Find<Image>("Image")->color, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(plain->Find<Image>("Image")->color, Color(1, 1, 1, 1));
  EXPECT_NE(plain->Find<Image>("Image")->sprite, nullptr);
}

}  // namespace
}  // namespace KivFramework
