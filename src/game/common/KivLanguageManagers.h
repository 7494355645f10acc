// The language table ("data/LanguageTable", built from assets/text) and the current language. It is read on
// first use, in the language stored under "lang", and serves every scene.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

enum class LanguageType { CHINESE, ENGLISH, JAPANESE, KOREAN, GERMAN };

class KivLanguageManagers : public Singleton<KivLanguageManagers> {
 public:
  static constexpr char kStoreKey[] = "lang";

  KivLanguageManagers();

  // The key's text in the current language.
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
};

}  // namespace KivFramework
