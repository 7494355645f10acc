// The home view's screen: the buttons round the room. Its button to the board is also where icons land that
// fly to the board while the home shows.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivUIMap : public Component {
 public:
  // The home screen while it exists.
  static KivUIMap* Instance() { return instance_->Get(); }

  Ref<Node> btn_toBoard;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline ProcessLocal<Ref<KivUIMap>> instance_;
};

}  // namespace KivFramework
