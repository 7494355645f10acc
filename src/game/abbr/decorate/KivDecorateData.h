// The decoration progress of the current room: which room and task the player is on, and whether a room is
// being decorated. The main scene starts it and hands back to it when the player returns home.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivDecorateData : public Singleton<KivDecorateData> {
 public:
  // Clears the decorating and animating flags; the room and its task are set up from the record.
  void Init();
  // Whether a room is being decorated.
  bool Into() const { return into_; }
  // Called after the switch back to the home view; flies to the current area when `isInto`.
  void BackHomeInto(bool isInto);

 private:
  bool into_ = false;
  bool isAnim_ = false;
  int curArea_ = -1;  // the area of the task the player can afford; -1 for none
};

}  // namespace KivFramework
