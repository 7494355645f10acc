// The marker of a decoration area over the room: its icon, a cost bubble with the player's fish against the
// cost of the room's first open task when that task lies here, and a tip when a task here can be paid now.
// Tapping it flies the room camera into the area. It follows the camera by projecting its point whenever the
// camera reports its state, shows its icon only on the overview, and only for areas reached so far.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivMapAbJson.h"

namespace KivFramework {

class KivUIAbArea : public Component {
 public:
  static constexpr float kRaise = 0.5f;  // world units above the layout's point

  Ref<Node> text;                   // fish against cost
  Ref<Node> bubble;                 // the cost bubble
  Ref<Node> img;                    // the area's icon
  Ref<Node> icon;                   // the visible, tappable part
  Ref<Node> tips;                   // shown when a task here can be paid now
  std::vector<SpritePtr> img_list;  // by area index

  Vec3 pos{0};
  int ID = -1;
  int state = -2;  // the camera state last seen
  int areastate = 0;

  void Init(int area, const KivMapAbJsonArea& record);
  void Open();
  void ToCanvas();
  void SetTip();
  void SetRed(int fish);

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine MoveTo(float second);
};

}  // namespace KivFramework
