// Facts about the device that the game runs on, the settings it was launched with, and quitting.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformId { Android, Desktop };

struct PlatformFacts {
  PlatformId id = PlatformId::Android;
  std::string systemLanguage = "English";
  bool onCarrierData = false;
  std::filesystem::path dataFolder;
  std::map<std::string, std::string, std::less<>> launchSettings;
};

class Platform {
 public:
  static PlatformId Id() { return Facts().id; }
  static bool IsAndroid() { return Id() == PlatformId::Android; }
  static std::string Name() { return IsAndroid() ? "Android" : "Desktop"; }
  // "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German"... or "Unknown".
  static const std::string& SystemLanguage() { return Facts().systemLanguage; }
  // Whether the internet is reached over mobile data only.
  static bool IsOnCarrierData() { return Facts().onCarrierData; }
  // The app's own persistent folder.
  static const std::filesystem::path& DataFolder() { return Facts().dataFolder; }

  // A text that whoever started the game set under this name, or "". The app sets:
  //   "server"     the base address of the game, logging and picture server, without a closing "/"; when
  //                it is not empty it holds over the configuration's addresses.
  //   "hotUpdate"  the address of the hot-update description; not empty switches the hot update on.
  //   "bundlePassPhrase", "bundleSalt", "bundleIv"  what the bundle files are encrypted with (Base64 for
  //                the salt and the vector).
  static std::string LaunchSetting(std::string_view name);

  // Asks the app to end after this frame.
  static void Quit();
  static bool QuitRequested();

  // For the app and for tests to fill in.
  static PlatformFacts& Facts();
  // The language name of a locale such as "de_DE.UTF-8".
  static std::string LanguageOfLocale(std::string_view locale);
};

}  // namespace engine
