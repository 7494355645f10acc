#include "game/lib/net/KivVornNet.h"

#include <algorithm>
#include <utility>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/data/Saturate.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivNetData.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

static NetHandler<LogInData> ReadLoginReply(const HttpReply& reply) {
  if (!reply.Ok()) {
    Hux::Log("login TimeOut");
    return {NetCode::kNoConnection, ToString(reply.result)};
  }
  const NetHandler<LogInData> unreadable{NetCode::kBadReply, "unreadable reply"};
  auto login = KivGameTools::AnalysNetMsg(reply.body).value_or(Json()).Or(unreadable);
  if (login.code == NetCode::kOk && login.data.token.empty()) login = unreadable;
  if (login.code != NetCode::kOk)
    Hux::Log(fmt::format("account/login callback Error :{} {}", login.code, login.msg));
  return login;
}

static std::string TextForm(const KivTextMap& fields) {
  Json object = Json::Object();
  for (const auto& [name, value] : fields) object.Set(name, value);
  return object.Dump();
}

void KivVornNet::Login(LoginFunc callback) {
  KivTextMap fields = KivSdkIns::GetLogin();
  KivUserLogic::Instance()->UpUdtToSvr(fields);
  KivTDLog::Event("login", "count:1");
  Hux::Log("account_login:" + KivHttpRequest::MaskSecrets(TextForm(fields)));
  SendLogin(fields, std::move(callback), false);
}

// A server that no longer knows the held session, because it has restarted or a damaged reply gave a wrong
// token or message number, refuses a login enciphered with it, and would refuse every later one. So any
// refusal of an enciphered login sends it once more without the token; the session stays as it was unless
// that one succeeds.
void KivVornNet::SendLogin(const KivTextMap& fields, LoginFunc callback, bool plain) {
  const std::string token = plain ? std::exchange(session_->token, "") : "";
  const bool enciphered = IsLogined();
  KivNetData("account/login")
      .Put(fields)
      .Send([fields, enciphered, callback = std::move(callback)](const HttpReply& reply) {
        const NetHandler<LogInData> login = ReadLoginReply(reply);
        if (enciphered && login.code > NetCode::kOk) {
          Hux::Log(fmt::format("account_login: the server refused the session ({}), logging in afresh",
                               login.code));
          return SendLogin(fields, callback, true);
        }
        if (login.code == NetCode::kOk) {
          LoginDt(login.data);
          KivSdkIns::Logined(login.data);
        }
        if (callback) callback(login);
      });
  if (plain) session_->token = token;
}

void KivVornNet::LoginDt(const LogInData& data) {
  *session_ = data;
  KivUserData::Instance()->Logined(data);
}

int KivVornNet::NextMsgId() {
  return session_->msgid = Saturate(std::int64_t{session_->msgid} + 1);
}

}  // namespace KivFramework
