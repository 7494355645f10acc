// The view of one board tile and its touches. It shows the element's icon, the overlay of its state (seal,
// box, bubble), a countdown ring and a glow for producers and chests that can give output now, a marker
// when an order needs the element and one on a chest not yet started; it plays the arrival, merge and hint
// animations; and it turns a finger into a drag, a drop or a tap. The board screen owns and pools the views;
// a view shows one KivTileData at a time (tdata), which points back to it (KivTileData::tile).
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/Game.h"
#include "game/board/KivTileData.h"
#include "game/board/KivTileView.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivUIMergeMap;
class KivRingProcess;

class KivUIMergeTile : public KivTileView, public PressHandler, public DragHandler {
 public:
  using Arrival = std::function<void(int id)>;

  static constexpr float kTapPixels = 5;  // a finger that moved this far or less taps
  static constexpr float kArrivalSeconds = 0.5f;
  static constexpr int kTopSibling = 59;  // drawn over the other views
  static constexpr int kPiggyBank = 11001;

  // ---- The template's parts.
  Ref<Node> cdobj;     // the countdown ring, shown while a countdown runs
  Ref<Image> cd_mask;  // its radial fill
  Ref<Image> icon;
  Ref<Node> taskTips;        // an order needs this element
  Ref<Node> boxCanOpenTips;  // a chest whose countdown has not started
  Ref<Animator> anim;

  // ---- State.
  Ref<KivTileData> tdata;
  Vec3 screenPos{0};
  Vec3 offset{0};
  int col = 0;
  int row = 0;
  Ref<Node> seal, box, bubble;
  Ref<Node> effectCanOutput;
  bool isCanTouch = true;
  bool isDraging = false;
  Tween mySequence;
  Tween quenceCreateTile;
  float imgSize = 1;
  Color colorN{1, 1, 1, 1};
  Color colorS{0.78f, 0.78f, 0.78f, 1};
  Color colorB{1, 1, 1, 0};

  KivTileData* Data() const { return tdata.Get(); }
  bool IsCanClick() const;
  bool IsCanDrag() const;

  // ---- Input.
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // Stops a drag without a drop: the tile goes back to its cell (or has left the board).
  void CancelDrag();

  // ---- Showing a tile.
  void Init(KivTileData* tileData, Vec3 start, Arrival onArrival);
  void Init(int id, int col, int row, Vec3 start, Arrival onArrival);
  void InitBubble(int id, int col, int row, Vec3 start, Arrival onArrival);
  void Init_queue(int id, int col, int row, Vec3 start, Arrival onArrival);
  void Init(KivTileData* tileData, int col, int row);
  void ResetData(KivTileData* tileData) override;
  void CreateTile(int id, int col, int row, Vec3 start, Arrival onArrival, float speed);
  void CreateTile(int id, int col, int row);
  void ResetState();
  void SetImage(int id);
  void CheckState(State state);
  void SetColor();
  void ShowTaskTips(bool show) override;
  void ClearSelf();
  void UnBubbleImag();
  Node* InitObject(KivNodePool& pool, Node* parent, const std::string& name);
  void RemoveObject(KivNodePool& pool, Ref<Node>& node);

  // ---- Producers and chests.
  void RefreshCD() override;
  void RefreshCDNormal();
  void SetCD();
  void ShowCD(float fraction) override;
  void ShowCanProduct(bool showAnim, bool showFlash) override;
  void ShEffectCanOutput() override;
  void RemoveEffectCanOutput();
  void StartBoxCD() override;

  // Gives the view a new cell at once; with isTween it moves there in 0.3 s and then calls back with its id.
  void SetNewPos(int col, int row, bool isTween, std::function<void(int id)> callback);

  // ---- State changes made by the tile rules and the selected-tile bar.
  void Merge() override;
  void ChangeTile() override;
  void BreakBox() override;
  void RemoveSeal() override;
  void UnSeal();
  void UnBubble() override;
  void UnlockBubble();
  void SpeedUp(std::function<void()> onDone, bool free);
  void ShowSpeedCDEffect();
  void OnClickNumZero() override;
  void OnDestoryTile();
  void OpenMysteryBox();
  void CheckPigGuide();

  // ---- Not in use: a nudge away from another tile, a change of element, showing or hiding the view, a
  // material for the icon.
  void ShowImpactEffect(Node* otherNode);
  void OnChangeTile(int id);
  void SetActive(bool active);
  void RefreshCDBubble() {}
  // The icon's material in a picture shader: the one given when it already has that shader, else a new one
  // put on the icon; none for a shader that pictures are not drawn with.
  MaterialPtr CheckShaderAndCreateMaterial(Shader shader, MaterialPtr material);

  // ---- The merge hint.
  void ShowMergeTips(Node* otherNode);
  void UndoMergeTips();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  KivUIMergeMap* Board() const;
  KivRingProcess* Ring() const;
  void SetTipsAlpha(float alpha);
  void Tap();
  bool pressed_ = false;  // a touch began on this view
};

}  // namespace KivFramework
