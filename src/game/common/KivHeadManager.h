// The avatars that a player can pick for the profile, with the one to fall back on.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonHead.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivHeadManager : public Singleton<KivHeadManager> {
 public:
  // The lists are the table's own rows, read when asked; nothing needs copying once the tables are loaded.
  void Init() {}
  const KivJsonHead::Index& GetList() const { return KivJsonHead::GetDic(); }
  // Null when unknown.
  const KivJsonHeadMeta* GetHead(int id) const { return GetList().Find(id); }
  // The first row that is not the placeholder, or null.
  const KivJsonHeadMeta* GetDefHeadId() const {
    for (const KivJsonHeadMeta& row : GetList()) {
      if (row.id != 0) return &row;
    }
    return nullptr;
  }
};

}  // namespace KivFramework
