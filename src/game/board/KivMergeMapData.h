// The model of the merge board: a grid of 10 columns by 6 rows of tiles, the bag, the reward queue, an index
// from element id to the tiles on the board, the producers' fixed-output counts and the flags that the
// board's rules share. It loads all of it from the player record, writes it back as text after each change,
// runs the one-second pass over the tiles and catches their timers up after an absence. It needs no screen:
// the board screen reads it, registers itself with SetScreen, and hears of changes through the event bus
// (KivEventAddNewTile, KivEventRemoveTile).
//
// Save strings (record fields "board", "bag", "queue"; work-data slot 10):
//   tile record  id:state:clickTimes:passTime:clickableNum:autoPassTime:clickableNumAuto, with the
//                trailing "0" fields dropped; clickTimes 0 is a tile never tapped (full charges when
//                loaded), -1 one tapped whose counter is back at 0
//   board        cells in column order (column 0..9 outer, row 0..5 inner); each record is preceded by "A"
//                (except at cell (0, 0)), a run of n empty cells before it by "Zn" and "A"; trailing empty
//                cells are not written: AZ1A101AZ4A205:0:2:30:5
//   bag, queue   records joined by "A"
//   slot 10      producer:count pairs joined by "!", in the order the producers were first counted
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/board/KivTileData.h"
#include "game/board/KivTileView.h"

namespace KivFramework {

// A cell of the board; (-1, -1) when there is none.
struct KivCell {
  int col = -1;
  int row = -1;

  bool IsNone() const { return col < 0 || row < 0; }
  bool operator==(const KivCell&) const = default;
};

// The directions of the free-cell spiral, which turns clockwise.
enum class Way { Up = 0, Down = 1, Left = 2, Right = 3 };

class KivMergeMapData : public Object {
 public:
  using TilePtr = std::unique_ptr<KivTileData>;

  static constexpr int kCols = 10;
  static constexpr int kRows = 6;
  static constexpr int kDefaultBagCount = 4;
  static constexpr int maxStep = 20;  // the longest segment of the free-cell spiral
  static constexpr char coop = 'Z';   // a run of empty cells
  static constexpr char spop = 'A';   // between records
  static constexpr char brop = ':';   // between the fields of a record

  static KivMergeMapData* Instance();
  KivMergeMapData();

  // ---- Loading. Init runs at every start of the main scene, after the game clock's Init.

  void Init();
  void GetBoardData();
  void GetBagData();
  void GetQueueData();
  // False, with `data` all zeros, for an empty or faulty cell text.
  bool GetMapDataStruct(int index, KivDataStruct& data) const;
  // Strict: nothing for a record that is not up to seven decimal numbers with a known state.
  static std::optional<KivDataStruct> ParseRecord(std::string_view text);
  // Tolerant: all zeros for a faulty record.
  static KivDataStruct GetStruct(std::string_view text);
  static KivDataStruct GetBagDataStruct(std::string_view text) { return GetStruct(text); }
  void CleanTileIdCache() {
    dictTileIdCache.clear();
    cacheOrder_.clear();
  }

  // ---- Saving.

  void SaveBoardData();
  void SaveBagData();
  void SaveQueueData();
  std::string BoardString() const;
  std::string BagString() const;
  std::string QueueString() const;
  static std::string StreamlineStr(std::string_view record);
  // The unshortened record, preceded by "A" unless it is the first of its list.
  static std::string Getdt(int i, KivTileData& tile);

  // ---- The tile index: the tiles on cells, by element id, in the order the ids first came.

  void AddInTileCache(KivTileData* tile);
  void RemoveTileCache(KivTileData* tile, std::string_view who);
  // Normal tiles of the element on the board.
  int GetCount(int id) const;
  // Nothing for an element never seen since the load; without allState only Normal tiles with a view.
  std::optional<std::vector<KivTileData*>> FindTileCountInCache(int id, bool allState) const;
  // Takes one Normal tile of the element off the board for an order and answers it (null when none).
  // No event, no order check, no save: the order manager does those.
  TilePtr RemoveTileByOrder(int id, Node* target);
  void AddTileTaskTips(int id);
  void RemoveTileTaskTips(int id);
  // The element ids in the order they first entered the index.
  std::vector<int> TileIdOrder() const;
  const std::vector<Ref<KivTileData>>* TilesOf(int id) const;

  // ---- Cells.

  // The tile on a cell, or null; null outside the grid too.
  KivTileData* Get(int col, int row) const;
  KivTileData* Get(KivCell cell) const { return Get(cell.col, cell.row); }
  // Puts the tile into the cell, binds the view, indexes it and, for a Normal tile, publishes
  // KivEventAddNewTile. A cell that is taken keeps its tile: the new one goes to the GetRound cell, or to
  // the reward queue on a full board, after an error line; an element the table does not know is refused.
  // Does not save. Answers the tile in its cell, or null.
  KivTileData* AddNewTile(TilePtr tile, int col, int row, KivTileView* view);
  KivTileData* AddNewTile(int tileId, int col, int row, KivTileView* view);
  // Binds a view to the tile already in the cell (the screen building its views) and indexes it.
  KivTileData* BindView(int col, int row, KivTileView* view);
  // Empties a cell: with `clear` the tile leaves the index, with `doEvent` KivEventRemoveTile is published;
  // then a neighbouring automatic producer may fill it. Answers the tile; dropping the answer destroys it.
  TilePtr DelTile(int col, int row, bool doEvent, bool clear);
  // Moves a tile between cells without events (drops). False, changing nothing, when the target is taken.
  bool MoveTile(int fromCol, int fromRow, int toCol, int toRow);
  // Exchanges two cells' tiles without events (a swap on a full board, a push).
  void SwapTiles(int colA, int rowA, int colB, int rowB);
  bool MapIsFull() const;
  int TileCount() const;

  // ---- Drops, for the board screen: the model's side of each, without views or saves.

  // Whether the dragged tile can merge onto the target: equal elements below the top of their chain, no
  // bubble on either side, no box as the target, and no chest whose countdown has started.
  static bool CanMerge(const KivTileData& dragged, const KivTileData& target);
  // Moves the tile onto an empty cell; a producer beside the freed cell may fill it. False when the cell is
  // taken (nothing then changes).
  bool DropOnEmpty(KivTileData* dragged, int col, int row);
  // Puts the dragged tile onto the target's cell and the target onto the GetRound cell from its own (the
  // dragged tile's old cell on a full board, a swap). Answers where the target went.
  KivCell Push(KivTileData* dragged, KivTileData* target);
  // The merge: both leave the index, the target becomes the next element, the dragged tile's cell is
  // emptied with its KivEventRemoveTile (its view pooled first), the result is indexed and the boxes beside
  // it turn into seals. The screen then adds the bubble copy and the experience tile and saves.
  KivTileData* MergeTiles(KivTileData* dragged, KivTileData* target);
  // A full board with a full bag where nothing can merge and no tile can be tapped for an amount.
  bool IsStuck() const;

  // ---- Bag and reward queue.

  bool BagIsFull() const { return static_cast<int>(bagList.size()) >= maxBagCount; }
  void InitBagOpen();
  // A board tile into the bag: off the board with its event, then both strings saved.
  bool MoveToBag(int col, int row);
  // The bag's tile at `index` onto the GetRound cell; both strings saved. Null when it cannot.
  KivTileData* BagToBoard(int index, KivTileView* view);
  // The oldest queued tile onto the GetRound cell; both strings saved. Null when it cannot.
  KivTileData* QueueToBoard(KivTileView* view);
  // The undo of a sale, the one rule for every board screen: the sold tile back onto the cell it was sold
  // from, or onto the GetRound cell round it when that was taken since; the board saved. Null when there is
  // no room: the tile then stays the sold one (`saleTile`), for another try.
  KivTileData* SaleToBoard(TilePtr tile, KivTileView* view);

  // ---- Fixed-output counts (work-data slot 10).

  void InitDicFixOutTimes();
  int GetFixOutTimes(int id) const;
  int AddFixOutTimes(int id);
  void SaveFixOutTimes();

  // ---- Bubble levels.

  bool IsHaveLvBubble(int level) const;
  void AddLvBubble(int level) { dicBubbleLv[level] = true; }
  void RemoveLvBubble(int level);

  // ---- Time.

  void TimeUpdate();
  void InitTileTime();
  void OnApplicationActive();
  void ClickHourglass(int seconds);
  // The one chest that counts down: the one started last while it stays on the board, else the first
  // running chest in column order. Other running chests wait with their progress kept.
  KivTileData* CountingChest();
  // The one-chest flag: true exactly while a chest on the board counts down.
  bool IshaveBoxInCD() { return CountingChest() != nullptr; }
  void SetCountingChest(KivTileData* tile) { countingChest_ = tile; }
  // Seconds to catch up: at start since the last board save, on return since the clocks last ran; never
  // negative (a clock set back is no time), and -1 when there is no save time to measure from.
  int CatchUpElapsed(bool reActive) const;

  // ---- Searches (free cells, neighbours, merge hint).

  KivTileView* GetItem(int col, int row) const;
  static bool IsInRange(int x, int y) { return x >= 0 && x < kCols && y >= 0 && y < kRows; }
  // (0, 0) when free; else the first free cell of the spiral round the tile (round (0, 0) for null).
  KivCell GetRound(const KivTileData* tile) const;
  KivCell _getRound(int d_c, int d_r, int maxIndex) const;
  KivCell GetRound8(const KivTileData* tile) const;
  KivCell GetRound8ByCR(int d_c, int d_r) const { return _getRound(d_c, d_r, 5); }
  // The tiles of the eight neighbour cells, in the spiral's order.
  const std::vector<KivTileData*>& GetRoundTile(int d_c, int d_r);
  void CheckRoundBox(int d_c, int d_r);
  void CheckRoundAutoProduct(int d_c, int d_r);
  void CheckNewPosCanAutoPut(KivTileData* tile);
  // Two or more mergeable tiles of one element, producers first; nothing when none.
  std::optional<std::vector<KivTileData*>> GetSameTile();
  // The cell under a point of the board's layout, in layout units centred on the board; the right and top
  // edges belong to the last column and row. (-1, -1) off the board.
  static KivCell CellAtPoint(float x, float y);

  // ---- What the board reaches outside itself.

  void SetScreen(KivBoardScreen* screen) { screen_ = screen; }
  KivBoardScreen* Screen() const { return screen_.Get(); }
  // The order manager's checks, dropped with their owner.
  void SetOrders(const Object* owner, std::function<void(int id)> checkFinish,
                 std::function<bool(int id)> isInTaskNeed);
  void CheckFinish(int id) const;
  bool IsInTaskNeed(int id) const;
  // Opens the shop for a reason such as "unHeart"; dropped with its owner.
  void SetShop(const Object* owner, std::function<void(const std::string& reason)> openShop);
  void OpenShop(const std::string& reason) const;

  void InitEvent();
  void LogBoard();
  // A debug aid: queues tiles of the elements 1 and 2.
  void Test();

  // ---- Tutorial commands.

  static void PauseBubbleCD() { Instance()->pause_bubble = true; }
  static void PlayBubbleCD() { Instance()->pause_bubble = false; }
  static void FreeBag() { Instance()->IsBagFree = true; }

  int Col() const { return col; }
  int Row() const { return row; }

  int col = kCols;
  int row = kRows;
  TilePtr TilesArray[kCols][kRows];
  TilePtr saleTile;                    // the tile last sold, for the undo; not saved
  std::vector<std::string> mapDatas;   // cell texts while loading, at row + column * 6; "" is empty
  std::vector<TilePtr> bagList;        // slot order
  int maxBagCount = kDefaultBagCount;  // the bag's capacity
  std::vector<TilePtr> queueList;      // oldest first
  std::map<int, std::vector<Ref<KivTileData>>> dictTileIdCache;
  std::vector<std::pair<int, int>> dicFixOutPutTimes;  // producer id and count, first counted first
  bool isBagOpen = false;
  std::map<int, bool> dicBubbleLv;  // merge level: a bubble of it is on the board
  bool IsBagFree = false;           // the next bag slot is free (tutorial)
  std::string boardstr;             // the last board snapshot sent to analytics
  bool pause_bubble = false;        // bubble lives stand still (tutorial)

 private:
  // Whether catch-up saves are held back until its end.
  bool holdSaves_ = false;
  bool heldSave_ = false;
  int lastCountedTm_ = 0;  // the time up to which the tiles' clocks have run
  std::vector<int> cacheOrder_;
  std::vector<KivTileData*> roundTiles;
  std::vector<KivTileData*> roundBoxTiles;
  std::vector<std::vector<KivTileData*>> allSameNgtsList;
  Ref<KivTileData> countingChest_;
  Ref<KivBoardScreen> screen_;
  Owner ordersOwner_;
  std::function<void(int)> checkFinish_;
  std::function<bool(int)> isInTaskNeed_;
  Owner shopOwner_;
  std::function<void(const std::string&)> openShop_;
  bool subscribed_ = false;

  KivTileData* Place(TilePtr tile, int col, int row);
  std::string ListString(const std::vector<TilePtr>& list) const;
  std::vector<TilePtr> ReadList(const std::string& text) const;
  void ResetForLoad();
};

}  // namespace KivFramework
