// Holds the rooms of the home: the loaded room's own objects, and the main scene's part of the 3D home (the
// room camera and the decoration groups). The main scene shows them for the home and hides them for the
// board.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivMapManager : public SceneSingleton<KivMapManager> {
 public:
  Ref<Node> curRoom;  // the top node of the room scene that is loaded; none while no room is
  Ref<Node> world;    // the main scene's part of the home, shown and hidden with the room
  Ref<Node> mcamera;  // a camera of its own for a scene without the game's interface

  // Shows the home when hidden and hides it when shown.
  void SwitchGame();
  // Takes the room scene's top node, shown when the home is.
  void SetRoom(Node* room);
  // The node at "room<id>/<path>" below the loaded room; null when there is none.
  Node* Element(std::string_view path) const;

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
