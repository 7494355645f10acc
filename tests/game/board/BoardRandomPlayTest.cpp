// A seeded random game over the board model, with a stand-in screen: after every action the grid, the tile
// index and the saved string must tell the same board.
#include <random>

#include "game/board/BoardFixture.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {
namespace {

// Equality covers just the id and the state. Two boards that differ in cooldowns, counts or bubble
// times compare as equal here.
struct Cell {
  int id;
  State state;
  bool operator==(const Cell&) const = default;
};
using Picture = std::vector<std::optional<Cell>>;

// Columns are the outer loop, so the tile at column c and row r lands at index c * kRows + r. Read
// has to give its cells in this same order, or comparing the two pictures means nothing.
Picture Grid(const KivMergeMapData& board) {
  Picture picture;
  for (int c = 0; c < KivMergeMapData::kCols; ++c) {
    for (int r = 0; r < KivMergeMapData::kRows; ++r) {
      const KivTileData* tile = board.Get(c, r);
      picture.push_back(tile != nullptr ? std::optional<Cell>({tile->id, tile->state}) : std::nullopt);
    }
  }
  return picture;
}

// The board a save string describes, read the way a start reads it.
Picture Read(const std::string& text) {
  Picture picture;
  for (const std::string& piece : Split(text, "A")) {
    if (piece.empty()) continue;
    if (piece[0] == 'Z') {
      // Growing the vector adds empty optionals, one for each free cell of the run. The text
      // 205AZ3A101 therefore puts 205 at index 0, leaves 1 to 3 empty and puts 101 at index 4.
      picture.resize(picture.size() + *ParseInt(piece.substr(1)));
      continue;
    }
    const KivDataStruct data = KivMergeMapData::GetStruct(piece);
    picture.push_back(Cell{data.Id, data.state});
  }
  // Cells that the text does not reach count as empty, which gives the picture the same length as
  // the one from Grid.
  picture.resize(KivMergeMapData::kCols * KivMergeMapData::kRows);
  return picture;
}

class BoardRandomPlayTest : public BoardFixture {
 protected:
  // Every board tile stands in its own cell and in the index under its element exactly once, and nothing
  // else is indexed.
  void Check(const std::string& action, bool saves) {
    // The trace adds the step and the action to each failure below, which is how one bad step is
    // found among 2000.
    SCOPED_TRACE(action);
    int indexed = 0;
    for (const auto& [id, tiles] : board->dictTileIdCache) {
      for (const Ref<KivTileData>& tile : tiles) {
        ASSERT_NE(tile.Get(), nullptr);
        EXPECT_EQ(tile->id, id);
        EXPECT_EQ(board->Get(tile->col, tile->row), tile.Get());
        ++indexed;
      }
    }
    // A tile that the index lost makes this count fall short, and a tile indexed twice makes it
    // too high.
    EXPECT_EQ(indexed, board->TileCount());
    for (int c = 0; c < KivMergeMapData::kCols; ++c) {
      for (int r = 0; r < KivMergeMapData::kRows; ++r) {
        if (const KivTileData* tile = board->Get(c, r)) {
          EXPECT_EQ(std::make_pair(tile->col, tile->row), std::make_pair(c, r));
        }
      }
    }
    const std::string text = board->BoardString();
    EXPECT_EQ(Read(text), Grid(*board));
    // The stored board is compared just when the action ended in a save. Between saves the store
    // may lag behind the board, while the bag's stored text below has to match in either case.
    if (saves) {
      EXPECT_EQ(Saved("board"), text);
    }
    EXPECT_EQ(Saved("bag"), board->BagString());
  }

  // Candidates are gathered in cell order, so the draw depends on nothing but the generator and
  // the tiles on the board. An empty board gives null.
  KivTileData* Pick(std::mt19937& random) {
    std::vector<KivTileData*> tiles;
    for (int c = 0; c < KivMergeMapData::kCols; ++c) {
      for (int r = 0; r < KivMergeMapData::kRows; ++r) {
        if (KivTileData* tile = board->Get(c, r)) tiles.push_back(tile);
      }
    }
    if (tiles.empty()) return nullptr;
    return tiles[std::uniform_int_distribution<std::size_t>(0, tiles.size() - 1)(random)];
  }

  // A drop onto another tile: a merge when it can, else a push (a swap on a full board).
  void Drop(std::mt19937& random) {
    KivTileData* dragged = Pick(random);
    KivTileData* target = Pick(random);
    if (dragged == nullptr || target == nullptr || dragged == target || dragged->state == State::Seal ||
        dragged->state == State::Box) {
      return;
    }
    if (KivMergeMapData::CanMerge(*dragged, *target)) {
      ASSERT_NE(board->MergeTiles(dragged, target), nullptr);
    } else if (target->state == State::Normal || target->state == State::Bubble) {
      // Fullness and the starting cell are read before Push, because Push moves the tiles. On a
      // full board the target has no free cell to go to and must end up where the dragged tile
      // stood.
      const bool full = board->MapIsFull();
      const KivCell from{dragged->col, dragged->row};
      const KivCell away = board->Push(dragged, target);
      if (full) {
        EXPECT_EQ(away, from);
      }
    }
  }

  // The caller passes tiles in the Normal state. A chest spends from its box count, another tile
  // with a cd from its click count, and a tile whose cd is 0 gives nothing.
  void Tap(KivTileData* tile) {
    if (tile->IsBox()) {
      const Ref<KivTileData> chest = tile;
      tile->SubBoxClickabelNum([&](int) {
        const KivCell cell = board->GetRound(chest);
        board->AddNewTile(chest->GetOutputID(true).id, cell.col, cell.row, nullptr);
      });
    } else if (tile->cd != 0) {
      tile->SubClickabelNum([&](int) {
        const KivCell cell = board->GetRound(tile);
        const outputTile out = tile->GetOutputID(true);
        // The tile is built here so that it carries out.state, since an output can arrive sealed.
        // The chest's branch above hands over just the id.
        board->AddNewTile(std::make_unique<KivTileData>(out.id, cell.col, cell.row, out.state), cell.col,
                          cell.row, nullptr);
      });
    }
    board->SaveBoardData();
  }
};

TEST_F(BoardRandomPlayTest, GridIndexAndSaveAgreeAfterEveryAction) {
  Random::Seed(20261229);
  // Two generators are seeded: the game's own, and this one for choosing actions. The standard
  // leaves the distributions' algorithms open, so the same seed may play another game with another
  // standard library.
  std::mt19937 random(7);
  record->InitAllPlugin();
  StandInScreen* screen = Node::Create("board")->AddComponent<StandInScreen>();
  board->SetScreen(screen);
  Start({{"board", "205A301:0:0:0:0:0:3A401A101:2A101:1A101:3:0:0:0:20"},
         {"board_save_time", std::to_string(kNow)},
         {"bag_count", "8"}});
  Check("start", true);
  // Three of the nine entries are 101, so a third of the new tiles are alike and drops find pairs
  // to merge.
  const std::vector<int> elements = {101, 101, 101, 102, 103, 205, 301, 401, 501};
  for (int step = 0; step < 2000; ++step) {
    // Above 40 tiles a second draw turns the action into a sale half of the time, so a sale then
    // comes up with a chance of 1/2 + 1/2 * 1/12 = 13/24.
    int action = std::uniform_int_distribution(0, 11)(random);
    // Sales keep the board from filling up for good, so that drops, outputs and returns keep finding cells.
    if (board->TileCount() > 40 && std::uniform_int_distribution(0, 1)(random) == 0) action = 1;
    KivTileData* tile = Pick(random);
    // Tells Check whether the store must match. A step that found nothing to do clears it, because
    // an earlier time step may have changed the board without a save.
    bool saves = true;
    std::string name = fmt::format("step {} action {}", step, action);
    switch (action) {
      case 0: {  // a new tile
        const KivCell cell = board->GetRound(nullptr);
        saves = !cell.IsNone();
        if (cell.IsNone()) break;
        const int id = elements[std::uniform_int_distribution<std::size_t>(0, elements.size() - 1)(random)];
        const State state = static_cast<State>(std::uniform_int_distribution(0, 3)(random));
        auto made = std::make_unique<KivTileData>(id, cell.col, cell.row, state);
        if (state == State::Bubble) made->SetBubble();
        board->AddNewTile(std::move(made), cell.col, cell.row, nullptr);
        board->SaveBoardData();
        break;
      }
      case 1:  // sold
        saves = tile != nullptr;
        if (tile == nullptr) break;
        board->DelTile(tile->col, tile->row, true, true);
        board->SaveBoardData();
        break;
      case 2: {  // dropped on an empty cell
        const KivCell cell = board->GetRound(tile);
        saves = tile != nullptr && !cell.IsNone();
        if (!saves) break;
        EXPECT_TRUE(board->DropOnEmpty(tile, cell.col, cell.row));
        board->SaveBoardData();
        break;
      }
      case 3:
        Drop(random);
        board->SaveBoardData();
        break;
      case 4:
        if (tile != nullptr && tile->state == State::Normal) Tap(tile);
        board->SaveBoardData();
        break;
      case 5:
      case 6:
        // Time passes second by second with an update after each, rather than in one jump, and no
        // save follows.
        for (int ticks = std::uniform_int_distribution(1, 20)(random); ticks > 0; --ticks) {
          Clock::Advance(1);
          board->TimeUpdate();
        }
        saves = false;
        break;
      case 7:
        if (tile != nullptr) board->MoveToBag(tile->col, tile->row);
        board->SaveBoardData();
        break;
      case 8:
        if (!board->bagList.empty()) board->BagToBoard(0, nullptr);
        board->SaveBoardData();
        break;
      case 9:
        KivEventGetTile{elements[step % elements.size()], 1};
        board->QueueToBoard(nullptr);
        board->SaveBoardData();
        break;
      case 10: {  // a restart right after a save shows the same board
        // The save comes first because Init builds the board from the stored text, and unsaved
        // changes would be lost.
        board->SaveBoardData();
        const Picture before = Grid(*board);
        board->Init();
        board->SetScreen(screen);
        EXPECT_EQ(Grid(*board), before) << name;
        break;
      }
      case 11:
        if (step % 3 == 0) {
          board->ClickHourglass(3600);
          board->SaveBoardData();
        } else {
          Clock::Advance(std::uniform_int_distribution(1, 500)(random));
          // No save is asked for here, yet saves stays true: the answer to this event must itself
          // leave the stored board up to date.
          KivEventOnAppReActive{};
        }
        break;
    }
    Check(name, saves);
    // One chest counts down at most.
    int counting = 0;
    for (int c = 0; c < KivMergeMapData::kCols; ++c) {
      for (int r = 0; r < KivMergeMapData::kRows; ++r) {
        const KivTileData* chest = board->Get(c, r);
        if (chest != nullptr && chest->IsBoxCounting() && board->CountingChest() == chest) ++counting;
      }
    }
    ASSERT_LE(counting, 1);
    // An ASSERT in Check or Drop leaves just that helper, so the loop has to ask for failures
    // itself. Stopping here keeps one broken step from being reported again by the steps after it.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace KivFramework
