// The process-wide switchboard: platform and debug flags, the game's log lines, and calls to native classes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace KivFramework {

struct HuxFlags {
  bool isGM = true;  // until the configuration is read
  bool isCheckTaskAim = true;
  bool hasLoadOk = false;  // the data tables are loaded
  bool showLog = false;
  bool isDebug = false;
  bool BS = false;
  bool isIOS = false;
  bool isAndroid = false;
  bool isApp = false;
  bool isIPhoneX = false;
  int GMTS = 0;  // seconds that a game master adds to the game clock
};

class Hux {
 public:
  // To read and to write: Hux::Flags().isDebug.
  static HuxFlags& Flags();
  static bool IsGM() { return Flags().isGM; }
  static bool IsCheckTaskAim() { return Flags().isCheckTaskAim; }
  // The address of the hot update's description file: the launch setting "hotUpdate".
  static std::string resURL() { return Platform::LaunchSetting("hotUpdate"); }

  // Sets the platform flags.
  static void Init();

  static void Log(std::string_view text);
  static void Error(std::string_view text);

  // Calls a native method with `p`; unless `nocb`, calls it once more, bare, for its result. A failure gives
  // nothing.
  static std::optional<std::string> CallToApp(std::string_view className, std::string_view funcName,
                                              std::string_view p, bool nocb = true);
  // The same, asking for the result when `cb`; a failure reaches the caller.
  static std::optional<std::string> CallToApp2(std::string_view packName, std::string_view funcName,
                                               std::string_view p, bool cb = false);
};

}  // namespace KivFramework
