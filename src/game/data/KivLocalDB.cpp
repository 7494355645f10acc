/*
 * Keeps the current player id and joins it to the end of a key, so "lev" for player "42" is stored
 * as "lev42".
 */
#include "game/data/KivLocalDB.h"

#include <algorithm>

namespace KivFramework {

static ProcessLocal<std::string> currentPid;

const std::string& KivLocalDB::GetPID() {
  // Made at first need, which may be a default pid argument; SetPID must therefore run before a
  // known player's values are read.
  if (currentPid->empty()) *currentPid = Random::Uuid();
  return *currentPid;
}

void KivLocalDB::SetPID(const std::string& id) {
  if (!id.empty()) *currentPid = id;
}

std::string KivLocalDB::JRead(const std::string& key, const std::string& pid) {
  return Read(key + pid);
}

KivTextMap KivLocalDB::JRead(const std::vector<std::string>& keys, const std::string& pid) {
  KivTextMap values;
  for (const std::string& key : keys) values[key] = JRead(key, pid);
  return values;
}

void KivLocalDB::JSave(const std::string& key, std::string_view text, const std::string& pid) {
  Save(key + pid, text);
}

void KivLocalDB::JSave(const KivTextMap& values, const std::string& pid) {
  for (const auto& [key, text] : values) JSave(key, text, pid);
}

void KivLocalDB::JRemove(const std::string& key) {
  Store::DeleteKey(key + GetPID());
}

}  // namespace KivFramework
