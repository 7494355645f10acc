// The countries that a player can pick for the profile, with the one to fall back on.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonCountry.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivCountryManager : public Singleton<KivCountryManager> {
 public:
  // The lists are the table's own rows, read when asked; nothing needs copying once the tables are loaded.
  void Init() {}
  const KivJsonCountry::Index& GetList() const { return KivJsonCountry::GetDic(); }
  // Null when unknown.
  const KivJsonCountryMeta* GetCountry(const std::string& code) const { return GetList().Find(code); }
  // The first row that is not the placeholder, or null.
  const KivJsonCountryMeta* GetDefCountryId() const {
    for (const KivJsonCountryMeta& row : GetList()) {
      if (row.locate != "0") return &row;
    }
    return nullptr;
  }
};

}  // namespace KivFramework
