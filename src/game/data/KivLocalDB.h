// Per-player values in the key-value store: the player id is appended to every key.
#pragma once

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivLocalDB {
 public:
  static constexpr const char* DEC_TASK = "dectask_";
  static constexpr const char* OPEN_BOARD = "openboard_";
  static constexpr const char* BUY_HEART = "buyheart_";
  static constexpr const char* SHOP_TIPS = "shoptips_";  // kept free: nothing uses it
  static constexpr const char* SURPRISE = "surprise_";
  static constexpr const char* FISHRICH = "fishrich_";
  static constexpr const char* PLOT_PENDING =
      "plotpending_";  // the stories still to tell, see KivPlotPending
  static constexpr const char* PAYDAY = "payday_";
  static constexpr const char* UNSENT = "unsent_";

  // Makes a fresh id when there is none.
  static const std::string& GetPID();
  // An empty id keeps the current one.
  static void SetPID(const std::string& id);

  // A key never written reads as "".
  static std::string JRead(const std::string& key, const std::string& pid = GetPID());
  static KivTextMap JRead(const std::vector<std::string>& keys, const std::string& pid = GetPID());
  static void JSave(const std::string& key, std::string_view text, const std::string& pid = GetPID());
  static void JSave(const KivTextMap& values, const std::string& pid = GetPID());
  static void JRemove(const std::string& key);

  // Without the player id.
  static std::string Read(std::string_view key) { return Store::GetString(key); }
  static void Save(std::string_view key, std::string_view text) { Store::SetString(key, text); }
};

}  // namespace KivFramework
