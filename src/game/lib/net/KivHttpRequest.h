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
  static std::string ToStr(const KivNetData& request);
  static void CheckBack(const HttpReply& reply, const KivNetBackFunc& callback);

  // Base addresses without a closing "/": the launch setting "server", else "svip" and "bisvip".
  static std::string GameServer();
  static std::string LoggingServer();

  static inline ProcessLocal<SENDTYPE> SendType;
};

}  // namespace KivFramework
