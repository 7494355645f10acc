// The language table ("data/LanguageTable", built from assets/text) and the current language. It is read on
// first use, in the language stored under "lang", and serves every scene.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

enum class LanguageType { CHINESE, ENGLISH, JAPANESE, KOREAN, GERMAN };

class KivLanguageManagers : public Singleton<KivLanguageManagers> {
 public:
  static constexpr char kStoreKey[] = "lang";
  // What the log says, once for each key, of a key that the table has no text for: missing text "key".
  static constexpr std::string_view kMissingText = "missing text";

  KivLanguageManagers();

  // The key's text in the current language; none for the empty key. A key that the table lacks is logged as
  // an error, once.
  std::optional<std::string> SetText(std::string_view key) const;

  // The code last selected, known or not. Screens go through KivGameTools::SetLanuage.
  const std::string& Code() const { return code_; }
  void SelectCode(std::string_view code);
  void LanguageState(LanguageType type);
  // Reads the table, and makes English current.
  void InitLanguageDate();

 private:
  void GetLanguageByType(std::string_view column);

  Json languageTables_;
  std::map<std::string, std::string, std::less<>> languageDic_;
  std::string code_;
  mutable std::set<std::string, std::less<>> missing_;  // the keys logged as missing
};

}  // namespace KivFramework
