// The game server's reply envelope and the payloads that it carries.
#pragma once

#include <map>
#include <string>

#include "game/Game.h"

namespace KivFramework {

using KivTextMap = std::map<std::string, std::string>;

// The codes that the client fills in itself; all others come from the server, such as its refusal of a
// request enciphered with a token it does not know.
struct NetCode {
  static constexpr int kOk = 0;
  static constexpr int kBadReply = -1;
  static constexpr int kNoConnection = -2;
};

// T is any type with a FromJson; Json itself will do when only the code matters.
template <class T>
struct NetHandler {
  int code = NetCode::kOk;
  std::string msg;
  std::string error;
  T data{};
};

template <class T>
void FromJson(const Json& json, NetHandler<T>& reply) {
  if (!json["code"].IsInteger()) throw JsonError("the reply has no code");
  json.Read("code", reply.code).Read("msg", reply.msg).Read("error", reply.error).Read("data", reply.data);
}

// The reply to "account/login".
struct LogInData {
  std::string svtm;   // the server's time, Unix seconds
  std::string token;  // the key of the content cipher
  int msgid = 0;      // the session's last message number
  std::string pid;
  bool unpay = false;  // purchases are off for this run
  std::string gver;    // the newest version of the game
  std::string zh;
  int order = 0;  // above 0 when the server holds a record
};
void FromJson(const Json& json, LogInData& data);

// The reply to "user/getall".
struct GetALLData {
  // The members that the server sent, under the player record's field names.
  KivTextMap fields;
};
void FromJson(const Json& json, GetALLData& data);

}  // namespace KivFramework
