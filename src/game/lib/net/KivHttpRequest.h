// Turns a KivNetData into an address and sends it. A request outlives the scene that started it.
#pragma once

#include "game/Game.h"
#include "game/lib/net/KivNetData.h"

namespace KivFramework {

enum class SENDTYPE { DoGet = 0, DoPost = 1 };

class KivHttpRequest {
 public:
  // Sends the request as it stands, without the content step.
  static void Do(const std::string& path, const KivNetData& request, KivNetBackFunc callback = {});
  static std::string MakeUrl(const std::string& path, const KivNetData& request);
  // Every value URL-encoded.
  static std::string ToStr(const KivNetData& request);
  // The address as the log shows it: the token and the account id are masked, here and in plain content.
  static std::string ShownUrl(const std::string& path, const KivNetData& request);
  // A text with the values of the JSON members that hold the token or the account id masked.
  static std::string MaskSecrets(std::string_view text);
  static void CheckBack(const HttpReply& reply, const KivNetBackFunc& callback);

  // Base addresses without a closing "/": the launch setting "server", else "svip" and "bisvip".
  static std::string GameServer();
  static std::string LoggingServer();
  // Where pictures such as the share postcards are fetched: the configuration's "cdn", or the game server.
  static std::string StaticServer();

  static inline ProcessLocal<SENDTYPE> SendType;
};

}  // namespace KivFramework
