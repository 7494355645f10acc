/*
 * Holds one JSON object for the whole process and reads it by key. The getters test the value's
 * kind before they convert it, so a wrongly typed entry acts like a missing one.
 */
#include "game/common/KivGameConfig.h"

namespace KivFramework {
namespace {

ProcessLocal<Json> configData;

}  // namespace

// Merges into what is there: a key that `config` lacks keeps its earlier value, and a repeated one
// is replaced.
void KivGameConfig::Init(const Json& config) {
  for (const auto& [key, value] : config.Members()) Set(key, value);
}

void KivGameConfig::Set(std::string_view key, Json value) {
  configData->Set(key, std::move(value));
}

void KivGameConfig::Remove(std::string_view key) {
  configData->Remove(key);
}

std::string KivGameConfig::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = (*configData)[key];
  return value.IsString() ? value.As<std::string>() : std::string(fallback);
}

int KivGameConfig::GetInt(std::string_view key, int fallback) {
  const Json& value = (*configData)[key];
  return value.IsInteger() ? value.Or(fallback) : fallback;
}

bool KivGameConfig::GetBool(std::string_view key, bool fallback) {
  const Json& value = (*configData)[key];
  return value.IsBool() ? value.As<bool>() : fallback;
}

std::vector<int> KivGameConfig::GetList(std::string_view key, std::vector<int> fallback) {
  const Json& value = (*configData)[key];
  // Only a value that is not an array gives the fallback. [1,"a",3] gives 1 and 3, and an array
  // without integers gives an empty list.
  if (!value.IsArray()) return fallback;
  std::vector<int> list;
  for (const Json& item : value.Items()) {
    if (item.IsInteger()) list.push_back(item.Or(0));
  }
  return list;
}

}  // namespace KivFramework
