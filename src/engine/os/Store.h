// The persistent key-value store. Reads come from memory; all writes of a frame reach the disk as one synced
// transaction, so a kill at any moment leaves all of them or none. Until it is opened it lives in memory
// only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Store {
 public:
  // Numbers are kept as decimal text. A missing key, or one that holds no such number, gives the fallback.
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Why progress is not reaching the disk ("database or disk is full"), or empty while it is. The unsaved
  // writes are kept and tried again, and the game should tell the player.
  static const std::string& SaveError();

  // Loads the store of a data folder. An unreadable file is set aside under another name and the store
  // starts empty. Throws std::runtime_error when another running copy has the folder, or it is unusable.
  static void Open(const std::filesystem::path& folder);
  // Writes what changed, if anything did, and answers whether all is saved. The frame's last step does this.
  static bool Commit();
};

}  // namespace engine
