/*
 * Holds the device facts and the quit flag, and answers lookups in them. The facts are filled in
 * through the reference that Facts returns; until then the defaults of PlatformFacts hold.
 */
#include "engine/os/Platform.h"

#include <utility>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

// The first entry that the locale starts with holds.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_", "ChineseSimplified"},
    {"en_", "English"},
    {"ja_", "Japanese"},
    {"ko_", "Korean"},
    {"de_", "German"},
    {"fr_", "French"},
    {"es_", "Spanish"},
    {"it_", "Italian"},
    {"pt_", "Portuguese"},
    {"ru_", "Russian"},
};

ProcessLocal<PlatformFacts> facts;
ProcessLocal<bool> quitRequested;

}  // namespace

std::string Platform::LaunchSetting(std::string_view name) {
  const auto& settings = Facts().launchSettings;
  const auto found = settings.find(name);
  // A name that was never set and one set to an empty text look the same to the caller.
  return found == settings.end() ? "" : found->second;
}

void Platform::Quit() {
  *quitRequested = true;
}

bool Platform::QuitRequested() {
  return *quitRequested;
}

PlatformFacts& Platform::Facts() {
  return *facts;
}

std::string Platform::LanguageOfLocale(std::string_view locale) {
  // zh_TW has to be tried before zh_, or it would come out as ChineseSimplified, as zh_SG does. A
  // bare "en" or "C" matches nothing.
  for (const auto& [prefix, language] : kLanguages) {
    if (locale.starts_with(prefix)) return std::string(language);
  }
  return "Unknown";
}

}  // namespace engine
