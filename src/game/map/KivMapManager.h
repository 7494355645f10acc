// Holds the rooms of the home: which room is loaded and shown. The main scene toggles the room when it
// switches between the home and the board.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivMapManager : public SceneSingleton<KivMapManager> {
 public:
  Ref<Node> curRoom;  // the node of the room that is loaded; none while no room is

  // Shows the room when hidden and hides it when shown; nothing without a room.
  void SwitchGame();
};

}  // namespace KivFramework
