/*
 * Keeps the whole language table as JSON and copies one language's column at a time into a flat
 * map, which answers the lookups. A selection goes from code to type, from type to column name,
 * and then rebuilds that map. The table must be loaded before a selection, which is why the
 * constructor loads first and then applies the stored code.
 */
#include "game/common/KivLanguageManagers.h"

#include <algorithm>
#include <array>

#include "game/common/Hux.h"

namespace KivFramework {

namespace {

constexpr char kTablePath[] = "data/LanguageTable";
constexpr char kDefaultCode[] = "en";

struct Language {
  LanguageType type;
  std::string_view code;
  std::string_view column;
};
// Links each type to its code and to its column in the table; a new language needs an entry here
// as well as an enum value.
constexpr std::array<Language, 5> kLanguages{{
    {LanguageType::CHINESE, "cn", "Chinese"},
    {LanguageType::ENGLISH, "en", "English"},
    {LanguageType::JAPANESE, "jp", "Japanese"},
    {LanguageType::KOREAN, "ko", "Korean"},
    {LanguageType::GERMAN, "de", "German"},
}};

}  // namespace

KivLanguageManagers::KivLanguageManagers() {
  InitLanguageDate();
  SelectCode(Store::GetString(kStoreKey));
}

void KivLanguageManagers::InitLanguageDate() {
  try {
    languageTables_ = Json::Parse(Assets::ReadText(kTablePath).value_or(""));
  } catch (const JsonError& error) {
    Hux::Error(fmt::format("{} is missing or unreadable: {}", kTablePath, error.what()));
  }
  LanguageState(LanguageType::ENGLISH);
}

std::optional<std::string> KivLanguageManagers::SetText(std::string_view key) const {
  if (key.empty()) return std::nullopt;  // no key, no text
  const auto found = languageDic_.find(key);
  if (found != languageDic_.end()) return found->second;
  // Every language has the same keys (the table's build refuses one that lacks a language), so a key missing
  // in one is missing in all, and is told once.
  if (!missing_.contains(key)) {
    missing_.emplace(key);
    Log::Error(fmt::format("{} \"{}\"", kMissingText, key));
  }
  return std::nullopt;
}

void KivLanguageManagers::SelectCode(std::string_view code) {
  // An unknown code is kept as given while the texts are English: after "fr", Code() still returns
  // "fr".
  code_ = code.empty() ? kDefaultCode : code;
  const auto language = std::ranges::find(kLanguages, code_, &Language::code);
  LanguageState(language != kLanguages.end() ? language->type : LanguageType::ENGLISH);
}

void KivLanguageManagers::LanguageState(LanguageType type) {
  const auto language = std::ranges::find(kLanguages, type, &Language::type);
  if (language != kLanguages.end()) GetLanguageByType(language->column);
}

void KivLanguageManagers::GetLanguageByType(std::string_view column) {
  // Cleared first, so that no text of the previous language remains.
  languageDic_.clear();
  for (const auto& [key, text] : languageTables_[column].Members()) languageDic_[key] = text.Or("");
}

}  // namespace KivFramework
