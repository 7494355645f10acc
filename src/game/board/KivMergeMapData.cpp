/*
 * Owns the merge board: the grid of tiles, the bag, the reward queue and an index of the board's
 * tiles by element id. Init rebuilds them from the records, catches up the time spent away and
 * saves. A tile is owned by one unique pointer that moves between grid, bag and queue, while the
 * index only refers to it. Code that moves a tile must keep its col and row equal to its cell, its
 * index entry filed under its present id, and the records saved. The screen, the orders and the
 * shop are reached only when present.
 */
#include "game/board/KivMergeMapData.h"

#include <algorithm>

#include "game/board/KivMergeHandLook.h"
#include "game/board/KivTimeManager.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"

namespace KivFramework {

namespace {

constexpr int kRecordFields = 7;
constexpr int kBagOpenCapacity = 4;  // a bought slot beyond this opens the bag
constexpr int kBagOpenLevel = 2;     // the bag opens above this level
constexpr char kAnalyticsBoard[] = "tmp1";

KivUserData& Record() {
  return *KivUserData::Instance();
}

// The moment the board was saved, which the game clock writes with its own state when it runs.
void SaveTime() {
  if (KivTimeManager* clock = KivTimeManager::Instance()) {
    clock->SaveTimeData();
  } else {
    Record().Save(KivUserData::BoardSaveTime, std::to_string(KivToolsUtility::GetCurTime()));
  }
}

// Cells are numbered down the columns: row 0 of column 1 follows the last row of column 0 and has
// the index kRows. The saved board text uses the same order, so a change here would shift the
// loaded tiles.
int CellIndex(int col, int row) {
  return row + col * KivMergeMapData::kRows;
}

}  // namespace

KivMergeMapData* KivMergeMapData::Instance() {
  static ProcessLocal<KivMergeMapData> instance;
  return &*instance;
}

KivMergeMapData::KivMergeMapData() {
  mapDatas = KivJsonMeta::Instance()->defBoardData;
}

// ---- Loading.

void KivMergeMapData::ResetForLoad() {
  for (auto& column : TilesArray) {
    for (TilePtr& cell : column) cell.reset();
  }
  // A second start of the main scene shows the record and nothing left over from the first.
  mapDatas = KivJsonMeta::Instance()->defBoardData;
  // The readers of the bag, the queue and the bag size write only when their record has text, so
  // without a record the values set here stay.
  bagList.clear();
  queueList.clear();
  maxBagCount = kDefaultBagCount;
  saleTile.reset();
  dicBubbleLv.clear();
  countingChest_ = nullptr;
  pause_bubble = false;
  IsBagFree = false;
  isBagOpen = false;
  holdSaves_ = false;
  heldSave_ = false;
}

// The steps depend on each other. The index is emptied before the cells are filled, InitTileTime
// measures the absence before SaveBoardData stores a new save time, and InitBagOpen looks at the
// bag read earlier. The tiles go straight into the grid, without the events that AddNewTile sends.
void KivMergeMapData::Init() {
  ResetForLoad();
  GetBoardData();
  GetBagData();
  GetQueueData();
  CleanTileIdCache();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      KivDataStruct data;
      if (!GetMapDataStruct(CellIndex(c, r), data)) continue;
      TilesArray[c][r] = std::make_unique<KivTileData>(c, r, data);
      AddInTileCache(TilesArray[c][r].get());
    }
  }
  InitTileTime();
  SaveBoardData();
  InitEvent();
  InitDicFixOutTimes();
  InitBagOpen();
  LogBoard();
}

void KivMergeMapData::GetBoardData() {
  const std::string text = Record().Get(KivUserData::Board);
  if (text.empty()) return;
  mapDatas.clear();
  for (const std::string& piece : Split(text, std::string(1, spop))) {
    if (piece.empty()) continue;
    // A piece that starts with the run mark stands for that many empty cells: a 3 after the mark
    // appends three empty entries, so the next record lands three cells further on.
    if (piece[0] == coop) {
      const std::optional<int> run = ParseInt(std::string_view(piece).substr(1));
      if (!run) {
        Hux::Error(fmt::format("board: bad run of empty cells \"{}\"", piece));
        continue;
      }
      if (*run > 0) {
        // The size stops at one past the board. That is enough for the check after the loop to
        // notice the surplus, and a damaged record with a huge number cannot demand a huge list.
        mapDatas.resize(std::min<std::size_t>(mapDatas.size() + *run, kCols * kRows + 1), "");
        continue;
      }
    }
    mapDatas.push_back(piece);
  }
  if (mapDatas.size() > static_cast<std::size_t>(kCols) * kRows) {
    Hux::Error("board: more cells than the board has; the rest is dropped");
  }
}

std::vector<KivMergeMapData::TilePtr> KivMergeMapData::ReadList(const std::string& text) const {
  std::vector<TilePtr> list;
  for (const std::string& piece : Split(text, std::string(1, spop))) {
    if (piece.empty()) continue;
    const std::optional<KivDataStruct> data = ParseRecord(piece);
    if (!data) {
      Hux::Error(fmt::format("a tile record is dropped: \"{}\"", piece));
      continue;
    }
    auto tile = std::make_unique<KivTileData>(*data);
    tile->col = -1;
    tile->row = -1;
    tile->SetBagCD();
    list.push_back(std::move(tile));
  }
  return list;
}

void KivMergeMapData::GetBagData() {
  const std::string text = Record().Get(KivUserData::Bag);
  if (!text.empty()) bagList = ReadList(text);
  const std::string count = Record().Get(KivUserData::BagCount);
  if (!count.empty()) {
    if (const std::optional<int> value = ParseInt(count)) {
      maxBagCount = *value;
    } else {
      Hux::Error(fmt::format("bag_count is not a number: \"{}\"", count));
    }
  }
}

void KivMergeMapData::GetQueueData() {
  const std::string text = Record().Get(KivUserData::Queue);
  if (!text.empty()) queueList = ReadList(text);
}

std::optional<KivDataStruct> KivMergeMapData::ParseRecord(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> fields = Split(text, std::string(1, brop));
  if (fields.size() > static_cast<std::size_t>(kRecordFields)) return std::nullopt;
  // Fields left out at the end count as 0, which StreamlineStr relies on: a record of the id alone
  // gives a tile with state 0 and no times or counts.
  int values[kRecordFields] = {};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<int> value = ParseInt(fields[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  // The check takes Bubble as the highest state; a state added after it would be refused here and
  // its tiles dropped on loading.
  if (values[1] < 0 || values[1] > static_cast<int>(State::Bubble)) return std::nullopt;
  if (KivJsonMergeTile::GetDic().Find(values[0]) == nullptr) return std::nullopt;
  KivDataStruct data;
  data.Id = values[0];
  data.state = static_cast<State>(values[1]);
  data.clickCount = values[2];
  data.time = values[3];
  data.clickableNum = values[4];
  data.timeAuto = values[5];
  data.autoableNum = values[6];
  return data;
}

KivDataStruct KivMergeMapData::GetStruct(std::string_view text) {
  return ParseRecord(text).value_or(KivDataStruct{});
}

bool KivMergeMapData::GetMapDataStruct(int index, KivDataStruct& data) const {
  data = {};
  // Indexes past the end of the list are empty cells, since BoardString writes nothing for the
  // empty cells after the last tile.
  if (index < 0 || index >= static_cast<int>(mapDatas.size()) || mapDatas[index].empty()) return false;
  const std::optional<KivDataStruct> parsed = ParseRecord(mapDatas[index]);
  if (!parsed) {
    // The faulty record alone is lost; the other tiles keep their cells.
    Hux::Error(fmt::format("board: the record \"{}\" of cell ({}, {}) is dropped", mapDatas[index],
                           index / kRows, index % kRows));
    return false;
  }
  data = *parsed;
  return true;
}

// ---- Saving.

std::string KivMergeMapData::StreamlineStr(std::string_view record) {
  // Trailing zeros are cut because reading puts them back: 12, 0, 3, 0, 0, 0, 0 shrinks to 12, 0,
  // 3. A zero between other values stays, and so does the first field, even if it is 0.
  std::vector<std::string> fields = Split(record, std::string(1, brop));
  while (fields.size() > 1 && fields.back() == "0") fields.pop_back();
  return Join(fields, std::string(1, brop));
}

std::string KivMergeMapData::Getdt(int i, KivTileData& tile) {
  return (i != 0 ? std::string(1, spop) : std::string()) + tile.ToRecord();
}

std::string KivMergeMapData::BoardString() const {
  std::string text;
  // Counts the empty cells since the last tile and writes them as one run in front of the next.
  // With tiles in cells 0 and 4 the text is the first record, a run of 3 and the second record. If
  // the board begins with empty cells the text begins with a separator, and GetBoardData skips the
  // empty piece that this leaves.
  int empty = 0;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      KivTileData* tile = TilesArray[c][r].get();
      if (tile == nullptr) {
        ++empty;
        continue;
      }
      std::string piece;
      if (c != 0 || r != 0) piece += spop;
      if (empty >= 1) {
        piece += fmt::format("{}{}{}", coop, empty, spop);
        empty = 0;
      }
      piece += tile->ToRecord();
      text += StreamlineStr(piece);
    }
  }
  return text;
}

std::string KivMergeMapData::ListString(const std::vector<TilePtr>& list) const {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]) text += StreamlineStr(Getdt(static_cast<int>(i), *list[i]));
  }
  return text;
}

std::string KivMergeMapData::BagString() const {
  return ListString(bagList);
}

std::string KivMergeMapData::QueueString() const {
  return ListString(queueList);
}

void KivMergeMapData::SaveBoardData() {
  // During the catch-up passes a save is only noted: Init and OnApplicationActive write the board
  // once when their pass is over, so no half-updated board and no early save time is stored.
  if (holdSaves_) {
    heldSave_ = true;
    return;
  }
  Record().Save(KivUserData::Board, BoardString());
  SaveTime();
}

void KivMergeMapData::SaveBagData() {
  Record().Save(KivUserData::Bag, BagString());
  SaveTime();
}

void KivMergeMapData::SaveQueueData() {
  Record().Save(KivUserData::Queue, QueueString());
}

// ---- The tile index.

void KivMergeMapData::AddInTileCache(KivTileData* tile) {
  if (tile == nullptr) return;
  auto [entry, added] = dictTileIdCache.try_emplace(tile->id);
  // The order list takes an id at its first tile. RemoveTileCache leaves an emptied entry in the
  // map, so a returning id is not listed twice and IsStuck can look up each listed id with at.
  if (added) cacheOrder_.push_back(tile->id);
  std::vector<Ref<KivTileData>>& list = entry->second;
  // References whose tile has been destroyed are swept out here. The search below then keeps a
  // tile single, as BindView also adds tiles that Init has already filed.
  std::erase_if(list, [](const Ref<KivTileData>& ref) { return ref.Get() == nullptr; });
  if (std::find_if(list.begin(), list.end(),
                   [&](const Ref<KivTileData>& ref) { return ref.Get() == tile; }) == list.end()) {
    list.emplace_back(tile);
  }
  CheckFinish(tile->id);
}

void KivMergeMapData::RemoveTileCache(KivTileData* tile, std::string_view /*who*/) {
  if (tile == nullptr) return;
  // The entry is looked up under the tile's present id, so a tile must leave the index before its
  // id changes; MergeTiles does this ahead of Merge.
  const auto entry = dictTileIdCache.find(tile->id);
  if (entry == dictTileIdCache.end()) return;
  std::vector<Ref<KivTileData>>& list = entry->second;
  // By the tile itself: a tile off the board whose cell numbers are stale must not take another's entry.
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const Ref<KivTileData>& ref) { return ref.Get() == tile; });
  if (found != list.end()) list.erase(found);
  CheckFinish(tile->id);
}

int KivMergeMapData::GetCount(int id) const {
  const auto entry = dictTileIdCache.find(id);
  if (entry == dictTileIdCache.end()) return 0;
  return static_cast<int>(std::count_if(entry->second.begin(), entry->second.end(), [](const auto& ref) {
    return ref.Get() != nullptr && ref->state == State::Normal;
  }));
}

// None means that the id has no entry in the index; an entry whose tiles all fail the test gives
// an empty list. Without allState a tile counts only if its cell has a view and the tile there is
// in the Normal state.
std::optional<std::vector<KivTileData*>> KivMergeMapData::FindTileCountInCache(int id, bool allState) const {
  const auto entry = dictTileIdCache.find(id);
  if (entry == dictTileIdCache.end()) return std::nullopt;
  std::vector<KivTileData*> tiles;
  for (const Ref<KivTileData>& ref : entry->second) {
    KivTileData* tile = ref.Get();
    if (tile == nullptr) continue;
    if (!allState) {
      KivTileView* view = GetItem(tile->col, tile->row);
      KivTileData* shown = Get(tile->col, tile->row);
      if (view == nullptr || shown == nullptr || shown->state != State::Normal) continue;
    }
    tiles.push_back(tile);
  }
  return tiles;
}

// Takes the first Normal tile of the id in index order and hands its ownership to the caller. The
// view is deselected and flown to the order while it still belongs to the cell, then pooled, and
// only then does the grid let go of the tile. Nothing is saved here.
KivMergeMapData::TilePtr KivMergeMapData::RemoveTileByOrder(int id, Node* target) {
  const auto entry = dictTileIdCache.find(id);
  if (entry == dictTileIdCache.end()) return nullptr;
  std::vector<Ref<KivTileData>>& list = entry->second;
  const auto found = std::find_if(list.begin(), list.end(), [](const Ref<KivTileData>& ref) {
    return ref.Get() != nullptr && ref->state == State::Normal;
  });
  if (found == list.end()) return nullptr;
  KivTileData* tile = found->Get();
  list.erase(found);
  if (KivBoardScreen* screen = Screen()) {
    KivTileView* view = tile->tile;
    if (view != nullptr && screen->SelectedTile() == view) screen->CloseSelectImgPos();
    if (view != nullptr && target != nullptr) screen->FlyTileToOrder(view, target);
    screen->MoveToPool(tile->col, tile->row);
  }
  TilePtr taken = std::move(TilesArray[tile->col][tile->row]);
  return taken;
}

void KivMergeMapData::AddTileTaskTips(int id) {
  for (KivTileData* tile : FindTileCountInCache(id, true).value_or(std::vector<KivTileData*>{})) {
    if (KivTileView* view = tile->tile) view->ShowTaskTips(true);
  }
}

void KivMergeMapData::RemoveTileTaskTips(int id) {
  for (KivTileData* tile : FindTileCountInCache(id, true).value_or(std::vector<KivTileData*>{})) {
    if (KivTileView* view = tile->tile) view->ShowTaskTips(false);
  }
}

std::vector<int> KivMergeMapData::TileIdOrder() const {
  return cacheOrder_;
}

const std::vector<Ref<KivTileData>>* KivMergeMapData::TilesOf(int id) const {
  const auto entry = dictTileIdCache.find(id);
  return entry == dictTileIdCache.end() ? nullptr : &entry->second;
}

// ---- Cells.

KivTileData* KivMergeMapData::Get(int c, int r) const {
  return IsInRange(c, r) ? TilesArray[c][r].get() : nullptr;
}

// The returned tile may lie elsewhere than asked: if the cell is off the board or taken, a free
// cell from GetRound is used. On a full board the tile joins the saved reward queue instead. Null
// therefore means only that it is not on the board, and callers must read the position from the
// result.
KivTileData* KivMergeMapData::Place(TilePtr tile, int c, int r) {
  // A tile takes its rules from its element's row; one without a row could not even be saved.
  if (tile->meta == nullptr) {
    Hux::Error(fmt::format("element {} is not in the element table and stays off the board", tile->id));
    return nullptr;
  }
  if (!IsInRange(c, r) || TilesArray[c][r] != nullptr) {
    Hux::Error(fmt::format("cell ({}, {}) cannot take element {}", c, r, tile->id));
    const KivCell free = GetRound(nullptr);
    if (free.IsNone()) {
      KivTileData* queued = tile.get();
      queueList.push_back(std::move(tile));
      SaveQueueData();
      if (KivBoardScreen* screen = Screen()) screen->AddToQueue(queued);
      return nullptr;
    }
    c = free.col;
    r = free.row;
  }
  tile->col = c;
  tile->row = r;
  TilesArray[c][r] = std::move(tile);
  return TilesArray[c][r].get();
}

KivTileData* KivMergeMapData::AddNewTile(TilePtr tile, int c, int r, KivTileView* view) {
  if (!tile) return BindView(c, r, view);
  KivTileData* placed = Place(std::move(tile), c, r);
  if (placed == nullptr) return nullptr;
  placed->tile = view;
  if (view != nullptr) view->ResetData(placed);
  // The tile is in the index before the event goes out, so a handler that counts tiles already
  // finds it. The event leads to KivMergeHandLook::SetUnlock, so tiles in other states are not
  // marked as discovered here.
  AddInTileCache(placed);
  if (placed->state == State::Normal) KivEventAddNewTile{placed->id, false};
  return placed;
}

KivTileData* KivMergeMapData::AddNewTile(int tileId, int c, int r, KivTileView* view) {
  return AddNewTile(std::make_unique<KivTileData>(tileId), c, r, view);
}

KivTileData* KivMergeMapData::BindView(int c, int r, KivTileView* view) {
  KivTileData* tile = Get(c, r);
  if (tile == nullptr) return nullptr;
  tile->tile = view;
  if (view != nullptr) view->ResetData(tile);
  AddInTileCache(tile);
  if (tile->state == State::Normal) KivEventAddNewTile{tile->id, false};
  return tile;
}

// Empties the cell and returns the tile; a caller that ignores the result destroys it. With clear
// false the index is left alone, for a caller such as MergeTiles that has already taken the tile
// out. CheckRoundAutoProduct comes last so that it finds the cell empty.
KivMergeMapData::TilePtr KivMergeMapData::DelTile(int c, int r, bool doEvent, bool clear) {
  if (Get(c, r) == nullptr) return nullptr;
  KivTileData* tile = TilesArray[c][r].get();
  if (clear) RemoveTileCache(tile, "DelTile");
  if (doEvent) KivEventRemoveTile{tile->id, false};
  TilePtr taken = std::move(TilesArray[c][r]);
  CheckRoundAutoProduct(c, r);
  return taken;
}

// The index needs no change, because the tile keeps its id. An occupied destination is refused, so
// an exchange needs SwapTiles or a free cell in between.
bool KivMergeMapData::MoveTile(int fromCol, int fromRow, int toCol, int toRow) {
  if (Get(fromCol, fromRow) == nullptr || !IsInRange(toCol, toRow) || Get(toCol, toRow) != nullptr)
    return false;
  TilePtr tile = std::move(TilesArray[fromCol][fromRow]);
  tile->col = toCol;
  tile->row = toRow;
  TilesArray[toCol][toRow] = std::move(tile);
  return true;
}

void KivMergeMapData::SwapTiles(int colA, int rowA, int colB, int rowB) {
  if (!IsInRange(colA, rowA) || !IsInRange(colB, rowB)) return;
  std::swap(TilesArray[colA][rowA], TilesArray[colB][rowB]);
  if (KivTileData* a = Get(colA, rowA)) {
    a->col = colA;
    a->row = rowA;
  }
  if (KivTileData* b = Get(colB, rowB)) {
    b->col = colB;
    b->row = rowB;
  }
}

bool KivMergeMapData::MapIsFull() const {
  return TileCount() == kCols * kRows;
}

int KivMergeMapData::TileCount() const {
  int count = 0;
  for (const auto& column : TilesArray) {
    for (const TilePtr& cell : column) count += cell != nullptr ? 1 : 0;
  }
  return count;
}

// ---- Drops.

bool KivMergeMapData::CanMerge(const KivTileData& dragged, const KivTileData& target) {
  if (dragged.id != target.id) return false;
  if (dragged.state == State::Bubble || target.state == State::Bubble || target.state == State::Box)
    return false;
  if (target.meta == nullptr || target.meta->mergeId == 0) return false;
  if (dragged.type == KivTileData::kTypeBox && dragged.remaining_tm != 0) return false;
  if (target.type == KivTileData::kTypeBox && target.remaining_tm != 0) return false;
  return true;
}

bool KivMergeMapData::DropOnEmpty(KivTileData* dragged, int toCol, int toRow) {
  if (dragged == nullptr || Get(dragged->col, dragged->row) != dragged) return false;
  const int fromCol = dragged->col;
  const int fromRow = dragged->row;
  if (!MoveTile(fromCol, fromRow, toCol, toRow)) return false;
  const Ref<KivTileData> moved = dragged;
  CheckRoundAutoProduct(fromCol, fromRow);
  if (moved) CheckNewPosCanAutoPut(moved);
  return true;
}

// Returns where the target went, or no cell when the drop is refused. With room on the board, a
// tile dragged from A onto B sends B's tile to a free cell C and takes B, which leaves A empty. On
// a full board the two swap, the target lands on A, and no check for automatic outputs runs, as no
// cell became free.
KivCell KivMergeMapData::Push(KivTileData* dragged, KivTileData* target) {
  if (dragged == nullptr || target == nullptr || dragged == target) return {};
  if (Get(dragged->col, dragged->row) != dragged || Get(target->col, target->row) != target) return {};
  const int fromCol = dragged->col;
  const int fromRow = dragged->row;
  if (MapIsFull()) {
    SwapTiles(fromCol, fromRow, target->col, target->row);
    return {fromCol, fromRow};
  }
  // Chosen while the dragged tile still holds its old cell, so that the target never lands there.
  const KivCell away = GetRound(target);
  const int toCol = target->col;
  const int toRow = target->row;
  // The target moves first, because MoveTile refuses a cell that is still taken.
  MoveTile(toCol, toRow, away.col, away.row);
  MoveTile(fromCol, fromRow, toCol, toRow);
  const Ref<KivTileData> pushed = target;
  const Ref<KivTileData> moved = dragged;
  CheckRoundAutoProduct(fromCol, fromRow);
  if (moved) CheckNewPosCanAutoPut(moved);
  if (pushed) CheckNewPosCanAutoPut(pushed);
  return away;
}

// The target becomes the result in its own cell and the dragged tile is destroyed. Both leave the
// index before Merge changes the target, and the result is filed again afterwards, so the orders
// are told of the old id and of the new one.
KivTileData* KivMergeMapData::MergeTiles(KivTileData* dragged, KivTileData* target) {
  if (dragged == nullptr || target == nullptr || dragged == target || !CanMerge(*dragged, *target))
    return nullptr;
  if (Get(dragged->col, dragged->row) != dragged || Get(target->col, target->row) != target) return nullptr;
  RemoveTileCache(dragged, "merge 1");
  RemoveTileCache(target, "merge 2");
  target->Merge();
  const int c = dragged->col;
  const int r = dragged->row;
  if (KivBoardScreen* screen = Screen()) screen->MoveToPool(c, r);
  const Ref<KivTileData> result = target;
  DelTile(c, r, true, false);
  if (!result) return nullptr;
  AddInTileCache(result);
  CheckRoundBox(result->col, result->row);
  return result;
}

// A way out is two usable tiles of one id that can merge, or a single usable tile that can be
// clicked. Tiles in the Box or Bubble state do not count, so one free and one boxed tile of an id
// are no pair. While the bag is closed or has room the board is not stuck.
bool KivMergeMapData::IsStuck() const {
  if (!MapIsFull() || !isBagOpen || !BagIsFull()) return false;
  for (const int id : cacheOrder_) {
    const KivJsonMergeTileMeta* meta = KivJsonMergeTile::GetDic().Find(id);
    if (meta == nullptr) continue;
    const std::vector<Ref<KivTileData>>& tiles = dictTileIdCache.at(id);
    const auto usable = std::count_if(tiles.begin(), tiles.end(), [](const Ref<KivTileData>& tile) {
      return tile && tile->state != State::Box && tile->state != State::Bubble;
    });
    if ((meta->mergeId != 0 && usable > 1) || (meta->click != 0 && usable > 0)) return false;
  }
  return true;
}

// ---- Bag and reward queue.

void KivMergeMapData::InitBagOpen() {
  // The count comes from the record, so a default size does not open the bag: a stored 5 does, a
  // stored 4 does not. The player's level opens it from 3 on.
  isBagOpen = !bagList.empty() ||
              KivGameTools::IntParse(Record().Get(KivUserData::BagCount)) > kBagOpenCapacity ||
              KivUserLogic::Instance()->GetLevel() > kBagOpenLevel;
}

bool KivMergeMapData::MoveToBag(int c, int r) {
  KivTileData* tile = Get(c, r);
  if (tile == nullptr || BagIsFull() || tile->state == State::Bubble) return false;
  if (KivBoardScreen* screen = Screen()) screen->MoveToPool(c, r);
  TilePtr taken = DelTile(c, r, true, true);
  taken->tile = nullptr;
  taken->GetPassTime();
  taken->GetAutoPassTime();
  bagList.push_back(std::move(taken));
  SaveBagData();
  SaveBoardData();
  return true;
}

KivTileData* KivMergeMapData::BagToBoard(int index, KivTileView* view) {
  if (index < 0 || index >= static_cast<int>(bagList.size()) || !bagList[index]) return nullptr;
  // The cell is found before the tile leaves the bag, so a full board changes nothing. After a
  // move the later entries shift down by one, and an index held by the caller is out of date.
  const KivCell cell = GetRound(nullptr);
  if (cell.IsNone()) return nullptr;
  TilePtr tile = std::move(bagList[index]);
  bagList.erase(bagList.begin() + index);
  tile->SetBagCD();
  KivTileData* placed = AddNewTile(std::move(tile), cell.col, cell.row, view);
  SaveBoardData();
  SaveBagData();
  return placed;
}

KivTileData* KivMergeMapData::QueueToBoard(KivTileView* view) {
  if (queueList.empty()) return nullptr;
  const KivCell cell = GetRound(nullptr);
  if (cell.IsNone()) return nullptr;
  TilePtr tile = std::move(queueList.front());
  queueList.erase(queueList.begin());
  if (!tile) return nullptr;
  KivTileData* placed = AddNewTile(std::move(tile), cell.col, cell.row, view);
  SaveBoardData();
  SaveQueueData();
  return placed;
}

KivTileData* KivMergeMapData::SaleToBoard(TilePtr tile, KivTileView* view) {
  if (!tile) return nullptr;
  KivCell cell{tile->col, tile->row};
  // The tile returns to the cell it names if that is still free, or else to the one GetRound
  // offers for it. With no free cell it is kept in saleTile.
  if (!IsInRange(cell.col, cell.row) || Get(cell) != nullptr) cell = GetRound(tile.get());
  if (cell.IsNone()) {
    saleTile = std::move(tile);
    return nullptr;
  }
  KivTileData* placed = AddNewTile(std::move(tile), cell.col, cell.row, view);
  SaveBoardData();
  return placed;
}

// ---- Fixed-output counts.

void KivMergeMapData::InitDicFixOutTimes() {
  dicFixOutPutTimes.clear();
  const std::string text = KivWorkData::Instance()->GetD(KivWorkData::WD_DATA_FIXOUTPUT_TIMES);
  if (text.empty()) return;
  for (const std::string& piece : Split(text, "!")) {
    if (piece.empty()) continue;
    const std::vector<std::string> parts = Split(piece, ":");
    if (parts.size() != 2) continue;
    const std::optional<int> id = ParseInt(parts[0]);
    const std::optional<int> count = ParseInt(parts[1]);
    if (!id || !count) {
      Hux::Error(fmt::format("fixed outputs: \"{}\" is dropped", piece));
      continue;
    }
    // Of two pieces for one producer the later count wins but keeps the earlier place:
    // 12:3!15:1!12:4 gives 12 with 4, then 15 with 1.
    const auto known = std::find_if(dicFixOutPutTimes.begin(), dicFixOutPutTimes.end(),
                                    [&](const auto& entry) { return entry.first == *id; });
    if (known != dicFixOutPutTimes.end()) {
      known->second = *count;
    } else {
      dicFixOutPutTimes.emplace_back(*id, *count);
    }
  }
}

int KivMergeMapData::GetFixOutTimes(int id) const {
  for (const auto& [producer, count] : dicFixOutPutTimes) {
    if (producer == id) return count;
  }
  return 0;
}

int KivMergeMapData::AddFixOutTimes(int id) {
  int result = 1;
  const auto known = std::find_if(dicFixOutPutTimes.begin(), dicFixOutPutTimes.end(),
                                  [&](const auto& entry) { return entry.first == id; });
  if (known != dicFixOutPutTimes.end()) {
    // The count stays at the largest int instead of overflowing. The first output of a producer
    // returns 1, the next 2.
    result = known->second < INT32_MAX ? known->second + 1 : known->second;
    known->second = result;
  } else {
    dicFixOutPutTimes.emplace_back(id, result);
  }
  SaveFixOutTimes();
  return result;
}

void KivMergeMapData::SaveFixOutTimes() {
  std::vector<std::string> pieces;
  pieces.reserve(dicFixOutPutTimes.size());
  for (const auto& [producer, count] : dicFixOutPutTimes)
    pieces.push_back(fmt::format("{}:{}", producer, count));
  const std::string text = Join(pieces, "!");
  if (!text.empty()) KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_FIXOUTPUT_TIMES, text);
}

// ---- Bubble levels.

bool KivMergeMapData::IsHaveLvBubble(int level) const {
  const auto found = dicBubbleLv.find(level);
  return found != dicBubbleLv.end() && found->second;
}

void KivMergeMapData::RemoveLvBubble(int level) {
  const auto found = dicBubbleLv.find(level);
  if (found != dicBubbleLv.end()) found->second = false;
}

// ---- Time.

void KivMergeMapData::TimeUpdate() {
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (KivTileData* tile = Get(c, r)) tile->RefreshCD();
    }
  }
  // OnApplicationActive measures its absence from this moment, so time that this pass has counted
  // is not counted twice.
  lastCountedTm_ = KivToolsUtility::GetCurTime();
}

int KivMergeMapData::CatchUpElapsed(bool reActive) const {
  const int now = KivToolsUtility::GetCurTime();
  int reference = 0;
  if (reActive) {
    reference = lastCountedTm_;
  } else if (KivTimeManager* clock = KivTimeManager::Instance()) {
    reference = clock->saveTm;
  } else {
    reference = KivGameTools::IntParse(Record().Get(KivUserData::BoardSaveTime));
  }
  // A reference of 0 means that no time is known, and -1 keeps this apart from an absence of no
  // length. If the clock was set back the absence is 0: with a reference of 1000, a time of 1090
  // gives 90 and 990 gives 0.
  if (reference == 0) return -1;
  return std::max(0, now - reference);
}

void KivMergeMapData::InitTileTime() {
  // The reference time is taken once: a bubble that runs out saves the board, and that must not shorten
  // the absence of the tiles after it.
  const int elapsed = CatchUpElapsed(false);
  holdSaves_ = true;
  KivTileData* counted = nullptr;
  bool chestCounted = false;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      KivTileData* tile = Get(c, r);
      if (tile == nullptr) continue;
      // Only one chest counted down while the game was away: the first one that runs.
      const bool running = tile->boxUnlockCd != 0 && tile->pass_tm > 0 && tile->pass_tm < tile->boxUnlockCd;
      const bool counts = running && !chestCounted;
      if (running) chestCounted = true;
      if (counts) counted = tile;
      // The last argument is false only for a running chest after the first. If two chests of 600
      // seconds stand at 100 and 50, the first in cell order counts the absence and the other is
      // told not to.
      tile->CatchUp(elapsed, tile->pass_tm, tile->pass_tm_auto, counts || !running);
    }
  }
  holdSaves_ = false;
  heldSave_ = false;
  // The chest that counted keeps counting; one that comes back from the bag waits behind it.
  countingChest_ = counted;
  lastCountedTm_ = KivToolsUtility::GetCurTime();
}

void KivMergeMapData::OnApplicationActive() {
  const int elapsed = CatchUpElapsed(true);
  // Asked before the pass, because the catch-up may finish this chest and CountingChest would then
  // pick another.
  KivTileData* counting = CountingChest();
  holdSaves_ = true;
  std::vector<Ref<KivTileData>> visited;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      KivTileData* tile = Get(c, r);
      if (tile == nullptr) continue;
      const int passed = tile->GetPassTime();
      const int passedAuto = tile->GetAutoPassTime();
      tile->CatchUp(elapsed, passed, passedAuto, tile == counting);
      // A later tile's catch-up may change the grid, so the views are refreshed afterwards through
      // references that show whether a tile still exists.
      visited.emplace_back(tile);
    }
  }
  holdSaves_ = false;
  heldSave_ = false;
  lastCountedTm_ = KivToolsUtility::GetCurTime();
  for (const Ref<KivTileData>& tile : visited) {
    if (tile && tile->tile) tile->tile->RefreshCD();
  }
  // One save, after the last tile.
  SaveBoardData();
}

void KivMergeMapData::ClickHourglass(int seconds) {
  // Like the one-second pass: an output placed on the way into a later cell has its turn too.
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (KivTileData* tile = Get(c, r)) tile->SpeedCD(seconds);
    }
  }
}

KivTileData* KivMergeMapData::CountingChest() {
  KivTileData* chest = countingChest_.Get();
  // The remembered chest holds its turn as long as it lies in its cell and still counts. After
  // that the first counting chest in cell order takes over.
  if (chest != nullptr && Get(chest->col, chest->row) == chest && chest->IsBoxCounting()) return chest;
  countingChest_ = nullptr;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      KivTileData* tile = Get(c, r);
      if (tile != nullptr && tile->IsBoxCounting()) {
        countingChest_ = tile;
        return tile;
      }
    }
  }
  return nullptr;
}

// ---- What the board reaches outside itself.

void KivMergeMapData::SetOrders(const Object* owner, std::function<void(int)> checkFinish,
                                std::function<bool(int)> isInTaskNeed) {
  ordersOwner_ = owner;
  checkFinish_ = std::move(checkFinish);
  isInTaskNeed_ = std::move(isInTaskNeed);
}

void KivMergeMapData::CheckFinish(int id) const {
  if (ordersOwner_ && checkFinish_) checkFinish_(id);
}

bool KivMergeMapData::IsInTaskNeed(int id) const {
  return ordersOwner_ && isInTaskNeed_ && isInTaskNeed_(id);
}

void KivMergeMapData::SetShop(const Object* owner, std::function<void(const std::string&)> openShop) {
  shopOwner_ = owner;
  openShop_ = std::move(openShop);
}

void KivMergeMapData::OpenShop(const std::string& reason) const {
  if (shopOwner_ && openShop_) openShop_(reason);
}

void KivMergeMapData::InitEvent() {
  // Subscribed once for the process: a later Init must not add a second handler.
  if (subscribed_) return;
  subscribed_ = true;
  // Rewards wait in the queue, one tile per unit, and the queue is saved once after the last.
  KivEvent::On<KivEventGetTile>(this, [this](const KivEventGetTile& e) {
    for (int i = 0; i < e.num; ++i) {
      queueList.push_back(std::make_unique<KivTileData>(e.tileId));
      queueList.back()->col = -1;
      queueList.back()->row = -1;
      if (KivBoardScreen* screen = Screen()) screen->AddToQueue(queueList.back().get());
    }
    SaveQueueData();
  });
  // Discovery follows the arrival on the board: a reward is not marked while it waits in the
  // queue.
  KivEvent::On<KivEventAddNewTile>(
      this, [](const KivEventAddNewTile& e) { KivMergeHandLook::Instance()->SetUnlock(e.tileId); });
  KivEvent::On<KivEventOnAppReActive>(this, [this] { OnApplicationActive(); });
}

void KivMergeMapData::Test() {
  for (const int id : {1, 2}) queueList.push_back(std::make_unique<KivTileData>(id));
}

// Lists the element ids in cell order. Empty cells leave no trace, so the text tells what is on
// the board but not where.
void KivMergeMapData::LogBoard() {
  boardstr.clear();
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      if (KivTileData* tile = Get(c, r)) boardstr += fmt::format("{},", tile->id);
    }
  }
  KivTDLog::PushEvent(kAnalyticsBoard, boardstr);
}

}  // namespace KivFramework
