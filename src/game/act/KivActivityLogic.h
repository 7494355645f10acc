// The server's activities: the list of running events and their rules, fetched when the main screen shows.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivActivityLogic : public Singleton<KivActivityLogic> {
 public:
  // The main screen is up: follow level-ups from now on.
  void OnMainShowed();

 private:
  bool listening_ = false;
};

}  // namespace KivFramework
