// What the board model asks of the views. The board screen and its tile views implement these, so that the
// model runs, is saved and is tested with no screen at all: a tile without a view simply skips its looks.
#pragma once

#include <optional>

#include "game/Game.h"

namespace KivFramework {

class KivTileData;

// The view of one board tile. The model reaches it through KivTileData::tile, which reads as null once the
// view is gone.
class KivTileView : public Component {
 public:
  // Shows the tile it is now bound to.
  virtual void ResetData(KivTileData* tile) = 0;
  // The marker that a current order needs this element.
  virtual void ShowTaskTips(bool show) = 0;
  // The view's own countdown refresh, which also runs the tile's clocks one step.
  virtual void RefreshCD() = 0;
  // The countdown ring, as the fraction of the countdown left.
  virtual void ShowCD(float fraction) = 0;
  // The ready look of a producer or chest that can give output now.
  virtual void ShowCanProduct(bool show, bool flash) = 0;
  // The producer has used its last charge.
  virtual void OnClickNumZero() = 0;
  // State changes made by the model, for the look to follow.
  virtual void UnBubble() = 0;
  virtual void BreakBox() = 0;
  virtual void ChangeTile() = 0;
  virtual void Merge() = 0;
  // A sealed tile was merged onto: the seal overlay goes.
  virtual void RemoveSeal() = 0;
  // The burst of a chest opened at once.
  virtual void ShEffectCanOutput() = 0;
  // Starts the chest's countdown (KivTileData::StartBoxCD), refreshes the look (one more clock step) and
  // shows the tile in the selected-tile bar.
  virtual void StartBoxCD() = 0;
};

// What the model asks of the board screen. The screen registers itself with KivMergeMapData::SetScreen.
class KivBoardScreen : public Component {
 public:
  // False while the views are still being made: automatic producers then keep their charges.
  virtual bool IsBuilt() const = 0;
  // Makes one automatic output of the producer into the free cell, with its view and flight.
  virtual void AutoOutPut(KivTileData* producer, int col, int row) = 0;
  // The selected tile's view, or null.
  virtual KivTileView* SelectedTile() const = 0;
  virtual void CloseSelectImgPos() = 0;
  // Flies the view's icon to an order card.
  virtual void FlyTileToOrder(KivTileView* view, Node* target) = 0;
  // Returns the cell's view to the pool; the model is not changed.
  virtual void MoveToPool(int col, int row) = 0;
  // A tile joined the reward queue.
  virtual void AddToQueue(KivTileData* tile) = 0;
  // Seconds since the last producer tap while hearts are unlimited, and its restart.
  virtual float UnheartWaitTime() const = 0;
  virtual void RestWaitTIme() = 0;
  // The undo of a sale: the sold tile back on the board (KivMergeMapData::SaleToBoard) with its looks, as the
  // selected tile; the selected-tile bar that asked shows it. Answers the tile placed; null when there is no
  // room, and it stays the sold one.
  virtual KivTileData* TileBackFormSale(std::unique_ptr<KivTileData> tileData) = 0;
  // The model put a tile back on the board without a view (out of the bag): the screen gives it a view from
  // its pool, placed on its cell at once. Without one the tile simply has no view.
  virtual void ShowTileBack(KivTileData* /*tile*/) {}

  // What the tutorial's hints change. The locks: false = board tiles ignore taps, respectively drags; a lock
  // that is not given stays as it is.
  virtual void LockTiles(std::optional<bool> /*unlockClick*/, std::optional<bool> /*unlockDrag*/) {}
  // Makes the view the selected tile, with the selection frame on it.
  virtual void SelectTile(KivTileView* /*view*/) {}
  // The bag button, where the bag hint's finger goes; null without one.
  virtual Node* BagButton() const { return nullptr; }
};

}  // namespace KivFramework
