// The board screen in the running game: drops that never lay a tile over another, drags that end when their
// tile is taken from under the finger, the undo of a sale, and the edges of the hit test.
#include <random>
#include <string>

#include "game/board/KivEffectTileNew.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivUIMergeMap.h"
#include "game/board/KivUIMergeTile.h"
#include "game/board/KivUIMergeTop.h"
#include "game/main/KivMain.h"
#include "game/order/KivEffectTileFlyToOrder.h"
#include "support/PlayTest.h"

namespace {

using KivFramework::KivEffectTileFlyToOrder;
using KivFramework::KivMergeMapData;
using KivFramework::KivTileData;
using KivFramework::KivUIMergeMap;
using KivFramework::KivUIMergeTile;
using KivFramework::KivUIMergeTop;

constexpr std::string_view kEnter = R"(
  until btn_login
  tap btn_login
  until btn_toBoard
  wait 2
  tap btn_toBoard
  wait 3)";

constexpr char kCrate[] = "1301:2";

// A board string of 60 cells in column order; an empty text is an empty cell.
std::string BoardOf(const std::vector<std::string>& cells) {
  std::string text;
  int empty = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].empty()) {
      ++empty;
      continue;
    }
    if (i != 0) text += "A";
    if (empty > 0) text += "Z" + std::to_string(empty) + "A";
    empty = 0;
    text += cells[i];
  }
  return text;
}

// A board string back into 60 cells of "id:state", "" for an empty cell.
std::vector<std::string> CellsOf(const std::string& board) {
  std::vector<std::string> cells;
  for (const std::string& piece : engine::Split(board, "A")) {
    if (piece.empty()) continue;
    if (piece[0] == 'Z') {
      cells.resize(cells.size() + std::stoi(piece.substr(1)));
      continue;
    }
    const KivFramework::KivDataStruct record = KivMergeMapData::GetStruct(piece);
    cells.push_back(fmt::format("{}:{}", record.Id, static_cast<int>(record.state)));
  }
  cells.resize(60);
  return cells;
}

class BoardScreenTest : public PlayTest {
 protected:
  void OpenBoard(const std::string& board) {
    Play(kSavedPlayerPastTheGuides);
    Play("store levP 5 \n store heartP 50 \n store board_save_timeP 1767268800 \n store boardP " + board);
    Play(kEnter);
    ASSERT_NE(KivUIMergeMap::Instance(), nullptr);
    ASSERT_TRUE(KivUIMergeMap::Instance()->IsBuilt());
  }
  static KivMergeMapData& Model() { return *KivMergeMapData::Instance(); }
  static KivUIMergeMap& Screen() { return *KivUIMergeMap::Instance(); }
  static KivUIMergeTile* View(int c, int r) {
    KivTileData* tile = Model().Get(c, r);
    return tile != nullptr ? dynamic_cast<KivUIMergeTile*>(tile->tile.Get()) : nullptr;
  }
  static int CountOf(int id) {
    int count = 0;
    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 6; ++r)
        count += Model().Get(c, r) != nullptr && Model().Get(c, r)->id == id ? 1 : 0;
    }
    return count;
  }
  // Every tile names its own cell, its view shows it there, and no other view shows.
  static void ExpectGridAgrees() {
    int shown = 0;
    for (const engine::Node* node : Screen().layout->Children()) shown += node->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, Model().TileCount());
    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 6; ++r) {
        const KivTileData* tile = Model().Get(c, r);
        if (tile == nullptr) continue;
        EXPECT_EQ(tile->col, c);
        EXPECT_EQ(tile->row, r);
        const KivUIMergeTile* view = View(c, r);
        ASSERT_NE(view, nullptr) << c << "," << r;
        EXPECT_EQ(view->Data(), tile);
        EXPECT_EQ(view->col, c);
        EXPECT_EQ(view->row, r);
      }
    }
  }
  // The grid as "id:state" cells, column by column.
  static std::vector<std::string> GridCells() {
    std::vector<std::string> cells;
    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 6; ++r) {
        const KivTileData* tile = Model().Get(c, r);
        cells.push_back(tile == nullptr ? "" : fmt::format("{}:{}", tile->id, static_cast<int>(tile->state)));
      }
    }
    return cells;
  }
  // The index holds exactly the tiles on the board, each under its own element.
  static void ExpectIndexAgrees() {
    int indexed = 0;
    for (const int id : Model().TileIdOrder()) {
      for (const auto& tile : *Model().TilesOf(id)) {
        if (!tile) continue;
        ++indexed;
        EXPECT_EQ(tile->id, id);
        EXPECT_EQ(Model().Get(tile->col, tile->row), tile.Get());
      }
    }
    EXPECT_EQ(indexed, Model().TileCount());
  }
  // Presses a cell and moves the finger towards another, without letting go.
  void Hold(int c, int r, int toC, int toR) {
    const engine::Vec2 from = *Screen().CellScreenPoint(c, r);
    const engine::Vec2 to = *Screen().CellScreenPoint(toC, toR);
    engine::Input::PressFinger(engine::Input::kMouseFinger, from);
    Driver().Frames(2);
    for (int step = 1; step <= 6; ++step) {
      engine::Input::MoveFinger(engine::Input::kMouseFinger, from + (to - from) * (step / 6.0f));
      Driver().Frames();
    }
  }
  void Release(int c, int r) {
    engine::Input::ReleaseFinger(engine::Input::kMouseFinger, *Screen().CellScreenPoint(c, r));
    Driver().Frames(30);
  }
};

// An automatic producer with charges stands next to the dragged tile, the pushed tile and the free cell that
// the push sends it to. The push is made first; only then is the cell left behind offered to the producer,
// whose output goes there, and no tile is laid over another.
TEST_F(BoardScreenTest, APushIsMadeBeforeAnAutomaticProducerMayFillACell) {
  std::vector<std::string> cells(60, kCrate);
  cells[0] = "1101";  // (0, 0): dragged
  cells[1] = "1201";  // (0, 1): pushed
  cells[2] = "";      // (0, 2): the free cell next to all three
  cells[7] = "4205";  // (1, 1): the automatic producer
  cells[59] = "";     // (9, 5): a free cell far away
  OpenBoard(BoardOf(cells));
  KivTileData* producer = Model().Get(1, 1);
  ASSERT_NE(producer, nullptr);
  producer->clickableNumAuto = 2;  // charges, and not yet a tick to spend them

  KivUIMergeTile* dragged = View(0, 0);
  dragged->GetNode()->SetLocalPosition(Screen().GetPosByCR(0, 1));
  Screen().CheckMerge(dragged, dragged->GetNode());

  EXPECT_EQ(Model().Get(0, 1)->id, 1101);
  EXPECT_EQ(Model().Get(0, 2)->id, 1201);
  ASSERT_NE(Model().Get(0, 0), nullptr);  // the producer's output
  EXPECT_EQ(Model().Get(0, 0)->meta->mergeList, 9);
  EXPECT_EQ(Model().TileCount(), 59);
  EXPECT_EQ(Model().Get(9, 5), nullptr);
  EXPECT_EQ(CountOf(1201), 1);
  EXPECT_EQ(Ask("record board"), Model().BoardString());  // saved at once
  Play("wait 1");
  ExpectGridAgrees();
}

// A move onto an empty cell, with the same producer beside the cell left behind.
TEST_F(BoardScreenTest, AMoveOffersTheCellLeftBehindOnlyOnceTheTileHasArrived) {
  std::vector<std::string> cells(60, kCrate);
  cells[0] = "1101";
  cells[2] = "";
  cells[7] = "4205";
  cells[1] = "";
  OpenBoard(BoardOf(cells));
  Model().Get(1, 1)->clickableNumAuto = 1;
  KivUIMergeTile* dragged = View(0, 0);
  dragged->GetNode()->SetLocalPosition(Screen().GetPosByCR(0, 2));
  Screen().CheckMerge(dragged, dragged->GetNode());
  EXPECT_EQ(Model().Get(0, 2)->id, 1101);
  EXPECT_EQ(Model().TileCount(), 59);  // one output, into the first free neighbour
  Play("wait 1");
  ExpectGridAgrees();
}

// An order takes the tile under the finger: the drag ends, and letting go changes nothing more.
TEST_F(BoardScreenTest, ATileTakenWhileDraggedEndsTheDrag) {
  OpenBoard("1101A1102");
  Hold(0, 0, 4, 3);
  KivUIMergeTile* view = View(0, 0);
  ASSERT_TRUE(view->isDraging);
  ASSERT_TRUE(Screen().isTileMoving);

  KivMergeMapData::TilePtr taken = Model().RemoveTileByOrder(1101, nullptr);
  ASSERT_NE(taken, nullptr);
  EXPECT_FALSE(view->isDraging);
  EXPECT_FALSE(Screen().isTileMoving);
  EXPECT_FALSE(view->GetNode()->IsActive());

  Release(4, 3);
  EXPECT_EQ(Model().Get(4, 3), nullptr);
  EXPECT_EQ(Model().TileCount(), 1);
  Play("tap cell:0,1");  // another tile can be touched again
  EXPECT_EQ(Screen().nowSelectTile.Get(), View(0, 1));
}

// An order that takes more tiles than the pool holds flights still flies each of them to its card, and
// every flight goes back to the pool when it lands.
TEST_F(BoardScreenTest, EveryTileAnOrderTakesFliesToTheCard) {
  OpenBoard("1101A1101A1101A1101A1101");
  engine::Node* target = Screen().upLayout.Get();
  const auto flying = [target] {
    int count = 0;
    for (const engine::Node* node : target->Children()) {
      count += node->IsActiveSelf() && node->GetComponent<KivEffectTileFlyToOrder>() != nullptr ? 1 : 0;
    }
    return count;
  };
  for (int i = 0; i < 5; ++i) ASSERT_NE(Model().RemoveTileByOrder(1101, target), nullptr);
  EXPECT_EQ(flying(), 5);
  Driver().Frames(90);
  EXPECT_EQ(flying(), 0);
}

// Two hourglasses used one after the other each spread their ring, although the board pools only one.
TEST_F(BoardScreenTest, EveryHourglassUsedShowsItsRing) {
  OpenBoard("10501A10501");
  const auto rings = [] {
    int count = 0;
    for (engine::Node* node : Screen().layer_effect->Children())
      count +=
          node->IsActiveSelf() && node->GetComponent<KivFramework::KivEffectSpeedCD>() != nullptr ? 1 : 0;
    return count;
  };
  Screen().ActionTap(View(0, 0));
  Screen().ActionTap(View(0, 1));
  EXPECT_EQ(Model().TileCount(), 0);
  EXPECT_EQ(rings(), 2);
  Play("wait 3");
  EXPECT_EQ(rings(), 0);
  EXPECT_GE(Screen().effectSpeedCDPool.Count(), 2);
}

// A bubble whose life runs out under the finger turns into its coin where it stood, and the drag ends.
TEST_F(BoardScreenTest, ABubbleThatRunsOutWhileDraggedEndsTheDrag) {
  OpenBoard("1101:3A1102");
  Hold(0, 0, 4, 3);
  KivUIMergeTile* view = View(0, 0);
  ASSERT_TRUE(view->isDraging);
  Model().Get(0, 0)->remaining_tm_auto = 1;
  Play("wait 1.2");
  EXPECT_FALSE(view->isDraging);
  EXPECT_FALSE(Screen().isTileMoving);
  Release(4, 3);
  ASSERT_NE(Model().Get(0, 0), nullptr);
  EXPECT_EQ(Model().Get(0, 0)->id, KivTileData::kBubbleEnd);
  EXPECT_EQ(Model().Get(4, 3), nullptr);
  ExpectGridAgrees();
}

// A sold tile comes back to its cell; when that cell was filled since, to the free cell GetRound picks round
// it (the corner while that is free), with a view, framed. The same rule as with no views (BoardPanelsTest).
TEST_F(BoardScreenTest, AnUndoneSaleGoesToItsCellOrElseToTheGetRoundCell) {
  struct Case {
    const char* since;
    std::vector<KivFramework::KivCell> taken;
    KivFramework::KivCell back;
  };
  const Case cases[] = {
      {"nothing", {}, {2, 1}},
      {"a tile on its cell, the corner free", {{2, 1}}, {0, 0}},
      {"tiles on its cell and in the corner", {{2, 1}, {0, 0}}, {3, 2}},  // (2, 2) above holds a shell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    OpenBoard("AZ13A1103A1104");
    KivUIMergeTop* bar = KivUIMergeTop::Instance();
    Play("tap cell:2,1 \n wait 1");
    bar->Sell();
    ASSERT_EQ(Model().Get(2, 1), nullptr);
    for (const KivFramework::KivCell& cell : c.taken)
      Model().AddNewTile(std::make_unique<KivTileData>(1201), cell.col, cell.row, Screen().GetTileFormPool());
    bar->UndoSale(KivFramework::KivButtonEvent::Click);
    ASSERT_NE(Model().Get(c.back), nullptr);
    EXPECT_EQ(Model().Get(c.back)->id, 1103);
    ExpectGridAgrees();
    EXPECT_EQ(Screen().nowSelectTile.Get(), View(c.back.col, c.back.row));
    EXPECT_EQ(CountOf(1103), 1);  // never copied
    Restart();
  }
}

// On a full board a collected gold tile's view is the only spare one, so the next tile takes it. The frame
// leaves with the tile, the view that comes back is not the selected one, and an undone sale is.
TEST_F(BoardScreenTest, TheFrameLeavesWithItsTileAndAnUndoneSaleIsSelected) {
  std::vector<std::string> cells(60, kCrate);
  cells[0] = "10301";
  OpenBoard(BoardOf(cells));
  const engine::Node* frame = Screen().selectImg.Get();
  Play("tap cell:0,0 \n wait 1");
  ASSERT_TRUE(frame->IsActiveSelf());
  Play("tap cell:0,0 \n wait 1");
  ASSERT_EQ(Model().Get(0, 0), nullptr) << "the gold was collected";
  EXPECT_FALSE(frame->IsActiveSelf());

  Screen().TestAddTile("1101");
  ASSERT_NE(View(0, 0), nullptr);
  EXPECT_NE(Screen().nowSelectTile.Get(), View(0, 0));
  EXPECT_FALSE(frame->IsActiveSelf());

  KivUIMergeTop* bar = KivUIMergeTop::Instance();
  Play("tap cell:0,0 \n wait 1");
  bar->Sell();
  ASSERT_EQ(Model().Get(0, 0), nullptr);
  bar->UndoSale(KivFramework::KivButtonEvent::Click);
  ASSERT_NE(Model().Get(0, 0), nullptr);
  EXPECT_EQ(Screen().nowSelectTile.Get(), View(0, 0));
  EXPECT_TRUE(frame->IsActiveSelf());
  EXPECT_EQ(bar->tiledata.Get(), Model().Get(0, 0));
  ExpectGridAgrees();
}

// Back on the board the frame is gone: a tap on the tile that was selected selects it again and spends
// nothing; only a tap on a framed tile produces.
TEST_F(BoardScreenTest, ATileActsOnATapOnlyWhileItsFrameShows) {
  OpenBoard("1001");
  Play("tap cell:0,0 \n wait 1");
  const std::string hearts = Ask("record heart");
  Play("tap btn_toMap \n until btn_toBoard \n wait 2 \n tap btn_toBoard \n wait 3");
  ASSERT_FALSE(Screen().selectImg->IsActiveSelf());
  Play("tap cell:0,0 \n wait 1");
  EXPECT_EQ(Ask("record heart"), hearts);
  EXPECT_EQ(Model().TileCount(), 1);
  EXPECT_TRUE(Screen().selectImg->IsActiveSelf());
  Play("tap cell:0,0 \n wait 1");
  EXPECT_EQ(Model().TileCount(), 2);
}

// The debug panel's tile: text that is no element of the table adds nothing, says why, and takes no view.
TEST_F(BoardScreenTest, ADebugTileMustBeAnElementOfTheTable) {
  OpenBoard("1101");
  const std::size_t spare = Screen().tilePool.size();
  for (const std::string text : {"999999", "11x"}) {
    Screen().TestAddTile(text);
    EXPECT_EQ(Screen().tilePool.size(), spare) << text;
    EXPECT_EQ(Model().TileCount(), 1) << text;
    ExpectGridAgrees();
  }
  EXPECT_TRUE(Logged("element 999999 is not in the element table; no tile is added"));
  EXPECT_TRUE(Logged("needs an element id, not \"11x\""));
  Screen().TestAddTile("1102");
  EXPECT_EQ(Screen().tilePool.size(), spare - 1);
  EXPECT_EQ(CountOf(1102), 1);
}

// A tap that starts a chest shows it in the selected-tile bar; a tap on another chest then only warns.
TEST_F(BoardScreenTest, ATapThatStartsAChestShowsItInTheBar) {
  OpenBoard("11001A11002");
  KivTileData* chest = Model().Get(0, 0);
  ASSERT_NE(chest, nullptr);
  Screen().ActionTap(View(0, 0));
  EXPECT_GT(chest->remaining_tm, 0);
  EXPECT_TRUE(Model().IshaveBoxInCD());
  ASSERT_NE(KivUIMergeTop::Instance(), nullptr);
  EXPECT_EQ(KivUIMergeTop::Instance()->tiledata.Get(), chest);
  Screen().ActionTap(View(0, 1));
  EXPECT_EQ(Model().Get(0, 1)->remaining_tm, 0);
  EXPECT_EQ(KivUIMergeTop::Instance()->tiledata.Get(), chest);
}

// The views are made one a frame; a board hidden before the last one goes on with them when shown again.
TEST_F(BoardScreenTest, AFirstBuildCutShortGoesOnWhenTheBoardShowsAgain) {
  std::vector<std::string> cells(60, "1101");
  Play(kSavedPlayerPastTheGuides);
  Play("store levP 5 \n store boardP " + BoardOf(cells));
  Play("until btn_login \n tap btn_login \n until btn_toBoard \n wait 2 \n tap btn_toBoard \n until btn_bag");
  Driver().Frames(10);
  ASSERT_FALSE(Screen().IsBuilt());
  KivFramework::KivMain::Instance()->ChangeToMap(false);
  Play("until btn_toBoard \n wait 2");
  ASSERT_FALSE(Screen().IsBuilt());
  Play("tap btn_toBoard \n wait 3");
  EXPECT_TRUE(Screen().IsBuilt());
  EXPECT_EQ(Screen().layout->ChildCount(), 60);
  ExpectGridAgrees();
}

// Seeded touches on a mixed board (producers, an automatic one, chains, seals, crates, a bubble, empty
// cells): after each, the grid, the index, the views and the saved string agree.
TEST_F(BoardScreenTest, RandomTouchesKeepGridIndexViewsAndSaveInStep) {
  std::mt19937 dice(12);
  const std::vector<std::string> kinds = {"1101",   "1101", "1102", "1102",  "1103",   "1301",
                                          "1302",   "1001", "1201", "10301", "1101:1", "1301:2",
                                          "1102:3", "",     "",     "",      ""};
  std::vector<std::string> cells;
  for (int i = 0; i < 60; ++i) cells.push_back(kinds[dice() % kinds.size()]);
  cells[20] = "4205:0:1:0:16:0:2";
  OpenBoard(BoardOf(cells));
  std::uniform_int_distribution<int> col(0, 9), row(0, 5), kind(0, 3);
  int changes = 0;
  for (int step = 0; step < 80; ++step) {
    const std::vector<std::string> was = GridCells();
    SCOPED_TRACE(step);
    const std::string from = fmt::format("cell:{},{}", col(dice), row(dice));
    if (kind(dice) == 0) {
      Play("tap " + from + " \n tap " + from);
    } else {
      Play(fmt::format("drag {} cell:{},{}", from, col(dice), row(dice)));
    }
    Play("wait 0.7");
    ExpectGridAgrees();
    ExpectIndexAgrees();
    EXPECT_EQ(CellsOf(Ask("record board")), GridCells());
    if (HasFailure()) break;
    changes += GridCells() != was ? 1 : 0;
  }
  EXPECT_GT(changes, 30);  // the touches did move, merge and produce
}

// The board after a restart of the process is the board as it was left.
TEST_F(BoardScreenTest, TheBoardComesBackAfterARestart) {
  OpenBoard("1101A1101A1201AZ3A1102:1A1301:2");
  Play("drag cell:0,0 cell:0,1 \n wait 1");
  const std::vector<std::string> before = GridCells();
  EXPECT_EQ(before[1], "1102:0");
  Restart(30);
  Play(kEnter);
  EXPECT_EQ(GridCells(), before);
  ExpectGridAgrees();
}

TEST_F(BoardScreenTest, TheHitTestGivesTheRightAndTopEdgesToTheLastColumnAndRow) {
  OpenBoard("1101");
  struct Case {
    float x, y;
    int col, row;
  };
  for (const Case& c : {Case{-620, -365, 0, 0}, Case{620, 365, 9, 5}, Case{619.9f, 0, 9, 3},
                        Case{620.5f, 0, -1, -1}, Case{0, 365.5f, -1, -1}, Case{0, 250, 5, 5}}) {
    const auto hit = Screen().GetTileByLocal({c.x, c.y});
    EXPECT_EQ(hit.col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(hit.row, c.row) << c.x << "," << c.y;
  }
  EXPECT_EQ(Screen().GetTileByLocal({-600, -350}).tile, View(0, 0));
  EXPECT_EQ(Screen().GetPosByCR(0, 0), engine::Vec3(-558, -303, 0));
  EXPECT_EQ(Screen().GetPosByCR(9, 5), engine::Vec3(558, 317, 0));
}

}  // namespace
