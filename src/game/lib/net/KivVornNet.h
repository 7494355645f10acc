// The game-server session: it logs in, and keeps what the login gave for the rest of the process.
#pragma once

#include <functional>

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivVornNet {
 public:
  using LoginFunc = std::function<void(const NetHandler<LogInData>&)>;

  // Answers once, with a NetCode or the server's refusal. Only code 0 changes the session.
  static void Login(LoginFunc callback);
  static void LoginDt(const LogInData& data);
  static bool IsLogined() { return !Token().empty(); }

  static const std::string& Svtm() { return session_->svtm; }
  static const std::string& Token() { return session_->token; }
  static const std::string& Pid() { return session_->pid; }
  static int MsgId() { return session_->msgid; }
  // Raises the message number and gives it.
  static int NextMsgId();

 private:
  static inline ProcessLocal<LogInData> session_;
};

}  // namespace KivFramework
