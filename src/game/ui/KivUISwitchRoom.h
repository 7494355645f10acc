// The room switch dialog, "dialog_room": the rooms of the home side by side in a list that snaps the nearest
// to the centre and enlarges it, the centred room's title and description above, and below either the
// confirm button (an unlocked room) or a locked look (a locked room, or the last one, which is coming soon).
// KivUIScrCenter is the snapping list, on a scroll view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

enum class ScrollDir { Horizontal = 0, Vertical = 1 };
void FromJson(const Json& json, ScrollDir& value);

class KivUIScrCenter : public Component, public DragHandler {
 public:
  ScrollDir Dir = ScrollDir::Horizontal;
  float ToCenterTime = 0.5f;  // seconds
  float CenterScale = 1;
  float UnCenterScale = 0.9f;
  static constexpr float kUnCenterSeconds = 1;
  std::vector<float> childrenPos;  // the content positions that centre each entry, along Dir
  float targetPos = 0;
  std::function<void(int)> func;  // told the centred index
  int curCenterChildIndex = -1;

  void SetFunc(std::function<void(int)> callback) { func = std::move(callback); }
  // The centred entry's node, or null.
  Node* CurCenerChildItem() const;
  void SetCellScale(float seconds);
  float GetChildItemWidth(int index) const;
  float GetChildItemHeight(int index) const;
  // The nearest of the positions, walking while they get strictly closer; 0 and -1 without positions.
  float FindClosestChildPos(float position, int& index) const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  // A notch of the wheel centres the next entry; away from the player, the one before.
  void OnWheel(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  float ContentPosition() const;
  Node* Entry(int index) const;
  void MoveToCentre();

  Ref<Node> content_;
  Tween move_;
  float notches_ = 0;  // of a wheel that turns in parts of a notch, those not yet taken
};

class KivUISwitchRoom : public KivDialog {
 public:
  // The listed rooms: their number, then each room's picture (resource id).
  static constexpr const char* kRoomList = "2|3000|3001";
  static constexpr const char* kIconAtlas = "gameres/texture/roomicon";
  static constexpr int kSoonSize = 536;

  Ref<Node> bk_show;  // the bottom panel: "lock" and "unlock" (with "unlock/btn_ok")
  Ref<Node> layout;   // where the entries go
  Ref<Node> item;     // the entry: "img", "soon" (with "soon/lock"), "unlock"
  Ref<Node> title;
  Ref<Node> desc;
  Ref<KivUIScrCenter> scrcenter;
  int roomid = 1;  // the current room
  int room = 1;    // the rooms unlocked
  int count = 0;   // the rooms listed
  int idx = 0;     // the centred entry

  void InitRoomData();
  void ShowBk(bool locked);
  void Change(KivButtonEvent event);
  void SwitchRoom();

  void InitUI() override;
  void InitEvent() override;
  void OnShowed() override;
  void OnClosed() override;
  void Describe(Fields& fields) override;

 private:
  void Centred(int index);
};

}  // namespace KivFramework
