// A board screen with no views, for the tests of the model and of the panels over it: it places what the
// model asks of a screen by the same rules as the board screen, and skips every look.
#pragma once

#include "game/board/KivMergeMapData.h"
#include "game/board/KivTileData.h"
#include "game/board/KivTileView.h"

namespace KivFramework {

class StandInScreen : public KivBoardScreen {
 public:
  bool built = true;
  int outputs = 0;
  bool IsBuilt() const override { return built; }
  void AutoOutPut(KivTileData* producer, int col, int row) override {
    const outputTile out = producer->GetOutputID(false);
    KivMergeMapData* board = KivMergeMapData::Instance();
    board->AddNewTile(std::make_unique<KivTileData>(out.id, col, row, out.state), col, row, nullptr);
    board->SaveBoardData();
    ++outputs;
  }
  KivTileView* SelectedTile() const override { return nullptr; }
  void CloseSelectImgPos() override {}
  void FlyTileToOrder(KivTileView*, Node*) override {}
  void MoveToPool(int, int) override {}
  KivTileData* TileBackFormSale(KivMergeMapData::TilePtr tile) override {
    return KivMergeMapData::Instance()->SaleToBoard(std::move(tile), nullptr);
  }
  void AddToQueue(KivTileData*) override {}
  float UnheartWaitTime() const override { return 1; }
  void RestWaitTIme() override {}
};

}  // namespace KivFramework
