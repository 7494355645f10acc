// The home view's button layer: back to the board, settings, room switch, the mini shop, the surprise offer,
// the seven-day share and a test button. Side buttons carry a tip dot, a title and a countdown, set by
// KivEventChangeIcon. Its button to the board is also where icons land that fly to the board while the home
// shows.
#pragma once

#include "game/Game.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivUIMap : public Component {
 public:
  // The home screen while it exists.
  static KivUIMap* Instance() { return instance_->Get(); }

  Ref<Node> btn_toBoard;
  Ref<Node> btn_Set;
  Ref<Node> btn_SwitchRoom;
  Ref<Node> btn_minshop;  // these four have their button on the child "icon"
  Ref<Node> btn_surprised;
  Ref<Node> btn_sevenShare;
  Ref<Node> btn_test;

  // The side button at the path under the layer: shown, tip dot, title and countdown.
  void SetIcon(const std::string& path, const IconData& data);
  void InitLogic();
  void InitEvent();

  void ToBoard(KivButtonEvent event);
  void OpenSet(KivButtonEvent event);
  void OpenSwitchRoom(KivButtonEvent event);
  void TestFunc(KivButtonEvent event);
  void OpenShop3(KivButtonEvent event);
  void OpenSurprice(KivButtonEvent event);
  void OpenSevenShare(KivButtonEvent event);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline ProcessLocal<Ref<KivUIMap>> instance_;
};

}  // namespace KivFramework
