#include "game/lib/net/KivHttpRequest.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"

namespace KivFramework {

static std::string BaseAddress(std::string_view configKey) {
  const std::string server = Platform::LaunchSetting("server");
  return server.empty() ? KivGameConfig::GetString(configKey) : server;
}

std::string KivHttpRequest::GameServer() {
  return BaseAddress("svip");
}

std::string KivHttpRequest::LoggingServer() {
  return BaseAddress("bisvip");
}

std::string KivHttpRequest::ToStr(const KivNetData& request) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : request.Properties().Members())
    fields.push_back(UrlEncode(name) + "=" + UrlEncode(value.Or("")));
  return Join(fields, "&");
}

std::string KivHttpRequest::MakeUrl(const std::string& path, const KivNetData& request) {
  const std::string base = request.NewUrl().empty() ? GameServer() + "/" + path : request.NewUrl();
  return base + "?" + ToStr(request) + "&jsonp=marlo_";
}

void KivHttpRequest::Do(const std::string& path, const KivNetData& request, KivNetBackFunc callback) {
  const std::string url = MakeUrl(path, request);
  Hux::Log("send_url:" + url.substr(0, url.find('?')) + "?***");  // the query may hold the account id
  const auto done = [callback](const HttpReply& reply) { CheckBack(reply, callback); };
  if (*SendType == SENDTYPE::DoPost) {
    Http::Post(nullptr, url, {{"contentType", "text/html;charset=uft-8"}, {"cache-control", "no-cache"}},
               done);
  } else {
    Http::Get(nullptr, url, done);
  }
}

void KivHttpRequest::CheckBack(const HttpReply& reply, const KivNetBackFunc& callback) {
  if (!callback) return;
  const bool secret = Contains(reply.body, "\"token\"") || Contains(reply.body, "\"openId\"");
  Hux::Log(!reply.Ok() ? reply.error : secret ? "marlo_(***)" : reply.body);
  callback(reply);
}

}  // namespace KivFramework
