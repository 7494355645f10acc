/*
 * Builds a request's address from its query fields and sends it by GET or POST, as the
 * process-wide SendType says. The address is made twice by the same code: the real one is sent,
 * the masked one is logged. The reply comes back through CheckBack, which logs it and then runs
 * the callback.
 */
#include "game/lib/net/KivHttpRequest.h"

#include <algorithm>
#include <regex>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"

namespace KivFramework {

static std::string BaseAddress(std::string_view configKey) {
  // The launch setting replaces both the game server and the logging server, whichever key was
  // asked for.
  const std::string server = Platform::LaunchSetting("server");
  return server.empty() ? KivGameConfig::GetString(configKey) : server;
}

std::string KivHttpRequest::GameServer() {
  return BaseAddress("svip");
}

std::string KivHttpRequest::LoggingServer() {
  return BaseAddress("bisvip");
}

std::string KivHttpRequest::StaticServer() {
  const std::string address = KivGameConfig::GetString("cdn");
  return address.empty() ? GameServer() : address;
}

// The query fields that hold the account id.
static bool IsSecretField(std::string_view name) {
  return name == "openid" || name == "uname";
}

static std::string Query(const KivNetData& request, bool shown) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : request.Properties().Members()) {
    std::string text = value.Or("");
    // Masking comes before encoding: UrlEncode would turn the quotes that MaskSecrets looks for
    // into %22.
    if (shown) text = IsSecretField(name) ? "***" : KivHttpRequest::MaskSecrets(text);
    fields.push_back(UrlEncode(name) + "=" + UrlEncode(text));
  }
  return Join(fields, "&");
}

static std::string Address(const std::string& path, const KivNetData& request, bool shown) {
  const std::string base =
      request.NewUrl().empty() ? KivHttpRequest::GameServer() + "/" + path : request.NewUrl();
  return base + "?" + Query(request, shown) + "&jsonp=marlo_";
}

std::string KivHttpRequest::ToStr(const KivNetData& request) {
  return Query(request, false);
}

std::string KivHttpRequest::MakeUrl(const std::string& path, const KivNetData& request) {
  return Address(path, request, false);
}

std::string KivHttpRequest::ShownUrl(const std::string& path, const KivNetData& request) {
  return Address(path, request, true);
}

std::string KivHttpRequest::MaskSecrets(std::string_view text) {
  // The first group keeps the name and the opening quote, and the second alternative steps over an
  // escaped quote, so "token":"a\"b" becomes "token":"***".
  static const std::regex kSecret(
      R"re(("(?:token|openid|openId|uname|accountId)"\s*:\s*")(?:[^"\\]|\\.)*")re");
  return std::regex_replace(std::string(text), kSecret, "$1***\"");
}

void KivHttpRequest::Do(const std::string& path, const KivNetData& request, KivNetBackFunc callback) {
  const std::string url = MakeUrl(path, request);
  Hux::Log("send_url:" + ShownUrl(path, request));
  const auto done = [callback = std::move(callback)](const HttpReply& reply) { CheckBack(reply, callback); };
  // Both ways carry the fields in the address; POST adds only headers.
  if (*SendType == SENDTYPE::DoPost) {
    Http::Post(nullptr, url, {{"contentType", "text/html;charset=uft-8"}, {"cache-control", "no-cache"}},
               done);
  } else {
    Http::Get(nullptr, url, done);
  }
}

void KivHttpRequest::CheckBack(const HttpReply& reply, const KivNetBackFunc& callback) {
  // Without a callback the reply is not even logged.
  if (!callback) return;
  Hux::Log(!reply.Ok() ? reply.error : MaskSecrets(reply.body));
  callback(reply);
}

}  // namespace KivFramework
