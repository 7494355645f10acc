// Moves a node out of the screen's unsafe margins (a notch, rounded corners) once, when it starts: only past
// the edges it is told to keep clear of, and only when it lies in that margin.
//   "KivUIAnchor": {"left": true, "top": true}
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivUIAnchor : public Component {
 public:
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
