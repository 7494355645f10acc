// The game-server session: it logs in, and keeps what the login gave for the rest of the process.
#pragma once

#include <functional>

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

class KivVornNet {
 public:
  using LoginFunc = std::function<void(const NetHandler<LogInData>&)>;

  // Answers once, with a NetCode or the server's refusal. Only code 0 with a token changes the session.
  static void Login(LoginFunc callback);
  static void LoginDt(const LogInData& data);
  static bool IsLogined() { return !Token().empty(); }
  // Whether a reply proves the record to be the server's own; no reply does.
  static bool ChkCode(const NetHandler<GetALLData>& /*reply*/) { return false; }

  static const std::string& Svtm() { return session_->svtm; }
  static const std::string& Token() { return session_->token; }
  static const std::string& Pid() { return session_->pid; }
  static int MsgId() { return session_->msgid; }
  static void SetSvtm(std::string svtm) { session_->svtm = std::move(svtm); }
  static void SetToken(std::string token) { session_->token = std::move(token); }
  static void SetPid(std::string pid) { session_->pid = std::move(pid); }
  static void SetMsgId(int msgid) { session_->msgid = msgid; }
  // Raises the message number and gives it.
  static int NextMsgId();

 private:
  static void SendLogin(const KivTextMap& fields, LoginFunc callback, bool plain);

  static inline ProcessLocal<LogInData> session_;
};

}  // namespace KivFramework
