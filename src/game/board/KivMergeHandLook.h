// The levels of each merge chain that the player has discovered, kept in work-data slot 0 as one number per
// chain joined by "!", whose bit k is level k: 11!0!4.
#pragma once

#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonMergeList.h"

namespace KivFramework {

class KivMergeHandLook {
 public:
  static KivMergeHandLook* Instance() {
    static ProcessLocal<KivMergeHandLook> instance;
    return &*instance;
  }

  // Called by the chain table for each row as it loads: a list of zeros, one per level.
  void AddList(const KivJsonMergeListMeta& chain);
  // Reads slot 0 into the flags; numbers beyond the chains are ignored.
  void Init();
  // Marks the element's level as discovered and saves at once when it is new.
  void SetUnlock(int tileId);
  void Save();
  // A level counts as discovered when its flag is set, and level 0 of a chain with none discovered.
  bool IsTileUnlock(int mergeListId, int idx) const;
  // Whether no level of the chain is discovered yet.
  bool IsTileProductLock(int mergeListId) const;
  void Clear() { handlookList.clear(); }

  std::vector<std::vector<int>> handlookList;
};

}  // namespace KivFramework
