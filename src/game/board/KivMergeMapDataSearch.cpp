// The searches over the grid: the free-cell spiral, neighbours, boxes next to a merge, automatic output into
// a freed cell, and the merge hint.
#include <cmath>

#include "game/board/KivMergeMapData.h"

namespace KivFramework {

namespace {

// The board's area in layout units, centred on the board.
constexpr float kHalfWidth = 620;
constexpr float kHalfHeight = 365;

Way Clockwise(Way way) {
  switch (way) {
    case Way::Up:
      return Way::Right;
    case Way::Right:
      return Way::Down;
    case Way::Down:
      return Way::Left;
    case Way::Left:
      return Way::Up;
  }
  return Way::Up;
}

// Rows grow upward: Up raises r and Down lowers it. CellAtPoint uses the same direction, with row
// 0 at the lowest y.
void Step(Way way, int& c, int& r) {
  switch (way) {
    case Way::Up:
      ++r;
      break;
    case Way::Down:
      --r;
      break;
    case Way::Left:
      --c;
      break;
    case Way::Right:
      ++c;
      break;
  }
}

// The eight neighbours in the spiral's order.
constexpr int kAround[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

}  // namespace

KivTileView* KivMergeMapData::GetItem(int c, int r) const {
  KivTileData* tile = Get(c, r);
  return tile != nullptr ? tile->tile.Get() : nullptr;
}

// The walk in _getRound tests a cell only after stepping, so it never offers its own starting
// cell. Cell (0, 0) is therefore tried here first, which also covers a null tile, whose walk
// starts there. The limit of 0 lets the walk go on until maxStep.
KivCell KivMergeMapData::GetRound(const KivTileData* tile) const {
  if (Get(0, 0) == nullptr) return {0, 0};
  return tile != nullptr ? _getRound(tile->col, tile->row, 0) : _getRound(0, 0, 0);
}

// Walks a clockwise spiral from the given cell and returns the first free cell on the board. Cells
// off the board are stepped over, not returned, so a start at an edge or corner still reaches the
// rest. Sides grow as 1, 1, 2, 2, 3, 3, because side s is (s + 1) / 2 cells long.
KivCell KivMergeMapData::_getRound(int d_c, int d_r, int maxIndex) const {
  if (maxIndex < 0) return {};
  Way way = Way::Up;
  int c = d_c;
  int r = d_r;
  for (int s = 1; maxIndex == 0 || s <= maxIndex; ++s) {
    const int length = (s + 1) / 2;
    // Ends the walk when no side count was given; without it a full board would loop forever.
    if (length > maxStep) return {};
    // The last permitted side stops one cell short, so that the walk closes a ring instead of
    // entering the next. With maxIndex 5 the sides are 1, 1, 2, 2 and 2, exactly the eight
    // neighbours.
    const int steps = s == maxIndex ? length - 1 : length;
    for (int i = 0; i < steps; ++i) {
      Step(way, c, r);
      if (IsInRange(c, r) && Get(c, r) == nullptr) return {c, r};
    }
    way = Clockwise(way);
  }
  return {};
}

KivCell KivMergeMapData::GetRound8(const KivTileData* tile) const {
  return tile != nullptr ? GetRound8ByCR(tile->col, tile->row) : GetRound8ByCR(0, 0);
}

// The result is one shared list that the next call clears and refills, so a caller that triggers
// other board work while looping must copy what it needs first.
const std::vector<KivTileData*>& KivMergeMapData::GetRoundTile(int d_c, int d_r) {
  roundTiles.clear();
  for (const auto& offset : kAround) {
    if (KivTileData* tile = Get(d_c + offset[0], d_r + offset[1])) roundTiles.push_back(tile);
  }
  return roundTiles;
}

// Only the four cells that share an edge count; a box on a diagonal stays closed.
void KivMergeMapData::CheckRoundBox(int d_c, int d_r) {
  roundBoxTiles.clear();
  for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    if (KivTileData* tile = Get(d_c + dc, d_r + dr)) roundBoxTiles.push_back(tile);
  }
  for (KivTileData* tile : roundBoxTiles) {
    if (tile->state == State::Box) tile->BreakBox();
  }
}

void KivMergeMapData::CheckRoundAutoProduct(int d_c, int d_r) {
  std::vector<Ref<KivTileData>> around(GetRoundTile(d_c, d_r).begin(), GetRoundTile(d_c, d_r).end());
  // An output can use up a producer and remove it, so the tiles are held as Refs and tested again.
  // The loop stops at the first success because the freed cell is then taken.
  for (const Ref<KivTileData>& tile : around) {
    if (!tile || !tile->IsAutoCanProduct()) continue;
    if (tile->TriggerAutoProduct(d_c, d_r)) return;
  }
}

void KivMergeMapData::CheckNewPosCanAutoPut(KivTileData* tile) {
  if (tile == nullptr || !tile->IsAutoCanProduct()) return;
  const Ref<KivTileData> self = tile;
  std::vector<KivCell> cells;
  for (KivTileData* other : GetRoundTile(tile->col, tile->row)) cells.push_back({other->col, other->row});
  for (const KivCell& cell : cells) {
    if (!self || !self->IsAutoCanProduct()) return;
    self->TriggerAutoProduct(cell.col, cell.row);
  }
}

// Looks for tiles that can merge with each other, in cacheOrder_. The first group whose element
// has a countdown is returned at once; otherwise the first group found wins, and nullopt means
// there is no pair.
std::optional<std::vector<KivTileData*>> KivMergeMapData::GetSameTile() {
  allSameNgtsList.clear();
  for (const int id : cacheOrder_) {
    const std::vector<Ref<KivTileData>>& list = dictTileIdCache[id];
    if (list.size() < 2) continue;
    const KivJsonMergeTileMeta* meta = KivJsonMergeTile::GetDic().Find(id);
    if (meta == nullptr || meta->mergeId == 0) continue;
    std::vector<KivTileData*> group;
    bool sealJoined = false;
    for (const Ref<KivTileData>& ref : list) {
      if (!ref) continue;
      KivTileData* tile = Get(ref->col, ref->row);
      if (tile == nullptr || tile->state == State::Box || tile->state == State::Bubble) continue;
      // At most one sealed tile joins a group, so any pair has an unsealed one. Two sealed tiles
      // and a normal one give a group of two; two sealed tiles alone give one and are skipped.
      if (tile->state == State::Seal) {
        if (sealJoined) continue;
        sealJoined = true;
      }
      group.push_back(tile);
    }
    if (group.size() < 2) continue;
    if (meta->cd > 0 || meta->cdAuto > 0) return group;
    allSameNgtsList.push_back(std::move(group));
  }
  if (allSameNgtsList.empty()) return std::nullopt;
  return allSameNgtsList.front();
}

KivCell KivMergeMapData::CellAtPoint(float x, float y) {
  if (y > kHalfHeight || x < -kHalfWidth || x > kHalfWidth || y < -kHalfHeight) return {};
  const int c = static_cast<int>(std::floor((x + kHalfWidth) / (2 * kHalfWidth) * kCols));
  const int r = static_cast<int>(std::floor((y + kHalfHeight) / (2 * kHalfHeight) * kRows));
  // The right and top edges belong to the last column and row.
  return {std::min(c, kCols - 1), std::min(r, kRows - 1)};
}

}  // namespace KivFramework
