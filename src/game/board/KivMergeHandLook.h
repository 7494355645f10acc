// The levels of each merge chain that the player has discovered.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonMergeList.h"

namespace KivFramework {

class KivMergeHandLook {
 public:
  static KivMergeHandLook* Instance() {
    static ProcessLocal<KivMergeHandLook> instance;
    return &*instance;
  }

  // Called by the chain table for each row as it loads.
  void AddList(const KivJsonMergeListMeta& /*chain*/) {}
  // Called by the player record after login, once the work data is read.
  void Init() {}
};

}  // namespace KivFramework
