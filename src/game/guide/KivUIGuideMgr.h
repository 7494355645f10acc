// The tutorial manager: starts guides of the guide table and follows their steps. Other screens start a
// guide by its id and rely on a refused start having no effect.
#pragma once

#include <functional>
#include <string>

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivUIGuideMgr : public SceneSingleton<KivUIGuideMgr> {
 public:
  // Starts the guide of that id unless another runs or its conditions refuse it; a refusal is logged.
  static void Run(const std::string& id, std::function<void()> callback = {}, bool force = false);
  // Kept for the board's opening; there are no pop-up guides to check.
  static void CheckPopGuideList() {}

  int guideId = 0;  // the one element id that may be dragged while a guide runs; 0 for any
};

}  // namespace KivFramework
