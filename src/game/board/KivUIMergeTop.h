// The bar above the board that describes the selected tile, its name, level and what it is for, with the
// buttons that act on it: the merge chain, opening a chest, selling with an undo, speeding up a producer,
// unsealing, and freeing a bubble or opening a running chest at once. The board screen asks it to show a
// tile or to clear itself; its buttons change the board model and refresh the tile's view when it has one.
#pragma once

#include <string>

#include "game/Game.h"
#include "game/board/KivTileData.h"
#include "game/lib/Singleton.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivUIMergeTop : public SceneSingleton<KivUIMergeTop> {
 public:
  static constexpr float kListenDelay = 0.1f;  // seconds before a shown button tells the tutorial
  static constexpr int kTipSeconds = 2;

  // The seven button groups; each but btn_info has a child "btn" that takes the tap.
  Ref<Node> btn_info, btn_sell, btn_speedUp, btn_open, btn_undoSale, btn_unlock, btn_unlock_bubble;
  Ref<Node> lab_info, lab_name;
  // Price and time labels inside the groups.
  Ref<Node> sellPrice, speedUpPrice, openCD, unlockPrice, unBubbleCD, unBubblePrice;
  Ref<Node> layout;  // parent of the button groups

  int nowId = -1;
  Ref<KivTileData> tiledata;
  bool IsSpeedUpFree = false;  // the next speed-up of a chain-0 producer is free (tutorial)
  bool IsBubbleFree = false;   // the next bubble is freed for nothing (tutorial)
  const KivJsonMergeTileMeta* meta = nullptr;

  void InitEvent();
  void HideAll();
  // Nothing while the bar is hidden; an empty bar for null.
  void Show(KivTileData* tile);
  void Clean();

  void ShBtnInfo(bool hide = false);
  void ShBtnOpen(bool hide = false);
  Routine ShBtnSell(bool hide = false);
  void ShBtnSpeedUp(bool hide = false);
  void ShBtnUnlock(bool hide = false);
  Routine ShBtnUnlockBubble(bool hide = false);
  void ShowBtnSell();
  void ShowBtnBubble();
  void ShowUndoSeal();

  void OpenInfo(KivButtonEvent event);
  void OpenBox(KivButtonEvent event);
  void _Sell(KivButtonEvent event);
  void Sell();
  void SpeedUp(KivButtonEvent event);
  void UndoSale(KivButtonEvent event);
  void Unlock(KivButtonEvent event);
  void UnlockBubble(KivButtonEvent event);
  void SaveBoard();

  // Tutorial commands.
  static void BubbleFree();
  static void SpeedUpFree();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void Listen(const std::string& method) const;
  // The price text of a speed-up or of opening the running chest at once.
  std::string SpeedUpPriceText() const;
  void SpeedUpDone(bool free);
};

}  // namespace KivFramework
