// The board screen: 60 tile views over the board model's 10 by 6 grid. It builds one view per occupied cell
// when the board is first shown (one a frame) and pools the views of empty cells, converts cells to
// positions and back, keeps the selected tile and its frame, runs the board's buttons, brings tiles back
// from the reward queue, the bag and an undone sale, shows an idle merge hint, and offers commands to the
// tutorial. What a drop does is in KivUIMergeMapDrop.cpp, what a tap does in KivUIMergeMapTaps.cpp.
//
// Cell positions are local positions in `layout`, in design pixels from the board's middle:
// column 0 is at x = -558, column 9 at 558, row 0 at y = -303, row 5 at 317.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivTileView.h"
#include "game/lib/KivNodePool.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivUIMergeTile;

// What lies under a point of the board: the tile's view (or none) and its cell, (-1, -1) off the board.
struct KivTileStruct {
  KivUIMergeTile* tile = nullptr;
  int col = -1;
  int row = -1;
  State state = State::Normal;
};

class KivUIMergeMap : public KivBoardScreen {
 public:
  static constexpr float mapWidth = 1240;
  static constexpr float mapHeight = 730;  // the height the hit test uses; the cells span 6 x 124
  static constexpr float tileSize = 124;
  static constexpr float halfWidth = 620;
  static constexpr float halfHeight = 365;
  static constexpr float halfSize = 62;
  static constexpr float kTileScale = 0.9f;    // a tile at rest
  static constexpr float kMoveSeconds = 0.3f;  // a drop's move, and the way back
  static constexpr float kUnheartGap = 1.0f;   // the unlimited-heart tap timer counts up to this
  static constexpr int kHintAfter = 2;         // seconds of calm before the merge hint

  static KivUIMergeMap* Instance() { return instance_->Get(); }

  // ---- The screen's parts, from its template.
  Ref<Node> layout;        // parent of the tile views
  Ref<Node> layer_effect;  // cell lights and particles
  TemplatePtr tileTemp;
  TemplatePtr sealTemp, boxTemp, bubbleTemp;
  TemplatePtr effectCanOutputTemp, effectBoxCanOutputTemp;
  TemplatePtr effectBoxBreak, effectUnSeal, effectNewTile, effectTileFlyToOrder, effectSpeedCD;
  TemplatePtr effect_canMerge;
  Ref<Node> btn_bag, btn_toMap, btn_to_shop;
  Ref<Node> node_queue_fly;
  Ref<Node> layer_top;
  Ref<Node> upLayout;
  Ref<Node> bottomLayout;
  Ref<Node> selectImg;
  Ref<Node> queueTile;
  std::vector<SpritePtr> sprite_nowSelect;  // the frame for a tile at the top of its chain, then any other

  // ---- Run-time state.
  std::vector<Ref<Node>> tilePool;  // spare views, first in first out
  KivMergeMapData* md = nullptr;
  Ref<KivUIMergeTile> nowSelectTile;
  KivNodePool sealTempPool, boxTempPool, bubbleTempPool, effectCanOutputTempPool, effectBoxCanOutputTempPool,
      effectBoxBreakPool, effectUnSealPool, effectNewTilePool, effectTileFlyToOrderPool, effectSpeedCDPool;
  std::vector<KivTileData*> sameTileList;
  bool isTileMoving = false;
  float waitTime = 0;
  std::function<void()> actLoaded;
  bool firstIn = false;
  bool UnlockTileClick = true;
  bool UnlockTileDrag = true;
  bool IsLastSelectMax = false;
  Ref<KivUIMergeTile> mt1, mt2;
  KivTileStruct tempGrid;
  Ref<Node> effect_btn_bag;
  std::vector<Ref<KivUIMergeTile>> toplayerTileList;
  float unheartWaitTime = 0;

  // ---- Showing the board.
  void Init(std::function<void()> hideLoading);
  void OnOpened();
  bool IsBuilt() const override { return built_; }
  Vec3 GetPosByCR(int c, int r);
  KivTileStruct GetTileByPos(const Node* node) const;
  KivTileStruct GetTileByLocal(Vec2 local) const;
  // The screen point of a cell's middle; none before the board shows.
  std::optional<Vec2> CellScreenPoint(int c, int r);
  KivUIMergeTile* GetTileFormPool();
  bool MapIsFull() const { return tilePool.empty(); }
  void MoveToPool(int col, int row) override;
  void MoveToPool(Node* node);
  void CreatToMap(KivUIMergeTile* view, bool def);
  // Frames the view as the selected tile and, unless told otherwise, shows it in the selected-tile bar.
  void SetSelectImgPos(KivUIMergeTile* view, bool showInBar = true);
  void CloseSelectImgPos() override;
  // The selection frame shows: the selected tile acts on its next tap.
  bool SelectionShown() const { return selectImg && selectImg->IsActiveSelf(); }
  void ShowTopInfo();
  KivTileView* SelectedTile() const override;
  void SaveBoard() { md->SaveBoardData(); }
  void SaveBag() { md->SaveBagData(); }
  void SaveQueue() { md->SaveQueueData(); }
  Vec3 GetWorldPosByCR(int c, int r) { return layout->LocalToWorld(GetPosByCR(c, r)); }
  Vec3 GetPosByTile(const KivUIMergeTile* view) const;
  // Debug helpers: three tiles of the first element ids into the reward queue, and nothing.
  void Test();
  void test() {}

  // ---- Buttons and the reward queue.
  void InitBtnBag();
  void EndBtnBagEffect();
  void OpenBag(KivButtonEvent event);
  void ToMap(KivButtonEvent event);
  void ToShop(KivButtonEvent event);
  void CheckCanDeco(int fish);
  void ClickQueueTileToMap(KivButtonEvent event);
  void RefreshQueueTile();
  void AddToQueue(KivTileData* tileData) override;
  void SetQueueTileImage(int tileId);
  void TileBackFormQueue();
  void FlyToMap(KivUIMergeTile* view, int col, int row, Vec3 startPos);
  void QueueTileToMap(int id);
  void OnQueueFlyEnd(int id);
  void OnQueueFlyEnd2(int id);

  // ---- Tiles put back by others.
  void TileBackFormBag(std::unique_ptr<KivTileData> tileData);
  KivTileData* TileBackFormSale(std::unique_ptr<KivTileData> tileData) override;
  // A tile the model put back without a view (out of the bag) gets one, on its cell at once.
  void ShowTileBack(KivTileData* tile) override;
  void TestAddTile(const std::string& tileIdText);

  // ---- The idle merge hint.
  void StopMergeTips();
  void ShowMergeTips2();
  void Wait1s();

  // ---- Effects.
  void PlayEffect(KivNodePool& pool, Vec3 position);
  void PlayEffectBoxBreak(Vec3 position) { PlayEffect(effectBoxBreakPool, position); }
  void PlayEffectUnSeal(Vec3 position) { PlayEffect(effectUnSealPool, position); }
  void ShowCreatEffect(Node* node);
  void FlyTileToOrder(KivTileView* view, Node* orderNode) override;
  void ShowShop(bool show);

  // ---- The unlimited-heart tap timer.
  float UnheartWaitTime() const override { return unheartWaitTime; }
  void RestWaitTIme() override { unheartWaitTime = 0; }
  // The tutorial's hints: the tile locks, the selection and the bag button.
  void LockTiles(std::optional<bool> unlockClick, std::optional<bool> unlockDrag) override {
    UnlockTileClick = unlockClick.value_or(UnlockTileClick);
    UnlockTileDrag = unlockDrag.value_or(UnlockTileDrag);
  }
  void SelectTile(KivTileView* view) override;
  Node* BagButton() const override { return btn_bag.Get(); }

  // ---- Drops (KivUIMergeMapDrop.cpp).
  void MoveCheck(KivUIMergeTile* view);
  void CheckMerge(KivUIMergeTile* view, Node* endTrans);
  bool IsCanMerge(const KivUIMergeTile* view, const KivUIMergeTile* targetView) const;
  void OnMerged(KivTileData* tileData);
  void MoveToBag(KivUIMergeTile* view);
  void BackToOldPos(KivUIMergeTile* view);
  void OutPutBubble(KivUIMergeTile* view);
  void OutPutExpToBoard(KivUIMergeTile* view);
  void OnMoved(int id);
  // A drag that must stop at once: its tile was taken or changed under the finger.
  void EndDrag(KivUIMergeTile* view);

  // ---- Taps and production (KivUIMergeMapTaps.cpp).
  void ActionTap(KivUIMergeTile* view);
  void ClickTile(KivUIMergeTile* view);
  void OutPutToBoard(KivTileData* tileData, KivCell cell, Vec3 startPos, bool isClick,
                     std::function<void()> onEnd);
  void AutoOutPut(KivTileData* producer, int col, int row) override;
  void OnClickTileEnd();
  void OnTileOutput(int tileId);
  void ClickGet(KivUIMergeTile* view, const std::string& currencyName, int flyType);
  void ClickGold(KivUIMergeTile* view);
  void ClickDiamond(KivUIMergeTile* view);
  void ClickHeart(KivUIMergeTile* view);
  void ClickExp(KivUIMergeTile* view);
  void OnClicked(int id);
  void ClickHourglass(KivUIMergeTile* view);
  Routine ShowSpeedCDEffect(int c0, int r0);
  void CreateSpeedCDEffect(KivUIMergeTile* view);

  // ---- Tutorial commands.
  static void MoveSelectTileToTop();
  static void MoveTileToTop(const std::string& ids);
  static void MoveSelectTileToDef();
  static void AddTileToBoard(const std::string& tileId);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  Routine Start2();
  // The views, one a frame, from the next cell not yet built; it goes on where it stopped when the board
  // was hidden meanwhile.
  Routine BuildViews();
  void OpeningStep();

  std::map<std::string, Vec3> dicPosByCR;
  bool built_ = false;
  bool opened_ = false;  // the opening step has run
  int nextCell_ = 0;     // the next cell of the first build, column by column

  static inline ProcessLocal<Ref<KivUIMergeMap>> instance_;
};

}  // namespace KivFramework
