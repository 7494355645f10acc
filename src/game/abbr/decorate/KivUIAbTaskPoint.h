// The marker of an open decoration task, standing on the task's object inside its area: the task's icon, the
// player's fish against its cost, and a red dot when the fish cover it. Tapping it turns the camera to the
// object and opens the buy bubble. It shows only while the camera rests in its own area, and follows the
// camera by projecting the object's point whenever the camera reports its state.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonHomeDesign.h"

namespace KivFramework {

class KivUIAbTaskPoint : public Component {
 public:
  static constexpr float kIconSize = 144;
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr char kIconAtlas[] = "gameres/texture/roomicon";

  Ref<Node> btn_icon;  // the visible, tappable part
  Ref<Node> icon;      // the task's icon
  Ref<Node> red;       // the fish cover the cost
  Ref<Node> text;      // fish against cost
  Ref<Node> bubble;    // the cost bubble

  int rwid = 0;
  Vec3 target{0};
  const HomeInfo* homeinfo = nullptr;
  int movingarea = -1;
  int expense = 0;
  bool isAnim = false;

  void Init(int taskId, bool into, int area);
  void Active(bool shown);
  void GetTaskPos();
  void AddFunc();
  void Open();
  void ShowExpense(int fish);
  // Shows or hides the cost bubble.
  void ShowCost(bool shown) const;
  void Anim();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnCamera(int state);
};

}  // namespace KivFramework
