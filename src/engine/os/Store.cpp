/*
 * Serves reads from a map in memory and brings changes to an SQLite file in batches. Open takes
 * the folder's lock, opens the database and loads its rows into the map. The setters and deletions
 * change the map and note the key as unsaved; Commit writes the noted keys in one transaction and
 * forgets them only when that succeeds. All of it works on one shared State.
 */
#include "engine/os/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/os/Files.h"
#include "engine/os/Sqlite.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

// Keeps other copies of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, which would
  // hold the lock after the game has ended.
  explicit FolderLock(const std::filesystem::path& folder)
      : file_(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // copy to end.
    if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    // Copied before close, which may overwrite errno. The file is closed by hand because the
    // destructor does not run when a constructor throws.
    const int error = errno;
    if (file_ >= 0) close(file_);
    throw std::runtime_error(
        error == EWOULDBLOCK ? "another copy of the game is running on " + folder.string()
                             : "cannot use the data folder " + folder.string() + ": " + std::strerror(error));
  }
  ~FolderLock() { close(file_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

// Members are destroyed from last to first, so the database is closed before the lock is let go.
struct State {
  std::optional<FolderLock> lock;
  std::optional<Sqlite> database;
  std::map<std::string, std::string, std::less<>> values;
  // Only keys are kept here; WriteUnsaved looks up the values. Ten changes of one key before a
  // Commit thus cost one statement.
  std::set<std::string> unsavedKeys;
  std::string saveError;
};

ProcessLocal<State> store;

// The whole text must be a number in range: "12" gives 12, while "12px" stops the parser before
// the end and gives the fallback, as does an int of 99999999999.
template <typename Number>
Number GetNumber(std::string_view key, Number fallback) {
  const std::string text = Store::GetString(key);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

// The map decides what happens to a noted key: present means write, absent means delete. Deleting
// a key that never reached the file matches no row and does no harm.
void WriteUnsaved(State& state) {
  for (const std::string& key : state.unsavedKeys) {
    if (const auto found = state.values.find(key); found != state.values.end()) {
      state.database->Run("REPLACE INTO entries VALUES (?, ?)", {key, found->second});
    } else {
      state.database->Run("DELETE FROM entries WHERE key = ?", {key});
    }
  }
}

}  // namespace

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const auto& values = store->values;
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

int Store::GetInt(std::string_view key, int fallback) {
  return GetNumber(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
  return GetNumber(key, fallback);
}

void Store::SetString(std::string_view key, std::string_view value) {
  State& state = *store;
  // Without `added`, an empty value for a new key would look unchanged and never be saved.
  const auto [entry, added] = state.values.try_emplace(std::string(key));
  if (!added && entry->second == value) return;
  entry->second = value;
  state.unsavedKeys.insert(entry->first);
}

void Store::SetInt(std::string_view key, int value) {
  SetString(key, std::to_string(value));
}

void Store::SetFloat(std::string_view key, float value) {
  char text[64];
  // Writes the shortest digits that read back as the same float. In fixed notation even the
  // smallest floats, with all their zeros, take fewer than 50 characters.
  SetString(key, {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr});
}

void Store::DeleteKey(std::string_view key) {
  State& state = *store;
  if (state.values.erase(std::string(key)) > 0) state.unsavedKeys.emplace(key);
}

void Store::DeleteAll() {
  State& state = *store;
  // The keys must be noted before the map is cleared, or their rows would stay in the file.
  for (const auto& [key, value] : state.values) state.unsavedKeys.insert(key);
  state.values.clear();
}

const std::string& Store::SaveError() {
  return store->saveError;
}

void Store::Open(const std::filesystem::path& folder) {
  State& state = *store;
  Files::CreateFolder(folder);  // the lock reports a failure, with its reason
  // Must come before the database is opened, so that a second copy fails here without touching the
  // file.
  state.lock.emplace(folder);
  state.database.emplace(folder / "store.db", kSchema, SqliteSharing::OneProcess);  // the lock is ours
  // What was set before opening is dropped, not merged with the file's entries.
  state.values.clear();
  state.unsavedKeys.clear();
  for (Sqlite::Row& row : state.database->Run("SELECT key, value FROM entries")) {
    state.values.emplace(std::move(row[0]), std::move(row[1]));
  }
}

// Without a database the noted keys are simply forgotten and the answer is true. After a failure
// they stay noted, so the next call tries them again along with newer changes. Only the first
// failure in a row is logged, as saveError stays filled until a Commit succeeds.
bool Store::Commit() {
  State& state = *store;
  if (state.unsavedKeys.empty()) return true;
  try {
    if (state.database) state.database->Transaction([&] { WriteUnsaved(state); });
  } catch (const SqliteError& error) {
    const bool isNews = state.saveError.empty();
    state.saveError = error.what();
    if (isNews) Log::Error("Progress cannot be saved: " + state.saveError);
    return false;
  }
  state.unsavedKeys.clear();
  state.saveError.clear();
  return true;
}

}  // namespace engine
