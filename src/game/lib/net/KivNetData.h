// One request to the game server:   KivNetData("user/set").Put("lev", "3").Send(Bind([this](...) {...}));
#pragma once

#include <functional>

#include "game/Game.h"
#include "game/lib/net/NetHandler.h"

namespace KivFramework {

// Runs once, in a later frame, whatever the outcome. KivGameTools::AnalysNetMsg reads the envelope.
using KivNetBackFunc = std::function<void(const HttpReply&)>;

class KivNetData {
 public:
  explicit KivNetData(std::string path);

  // Content fields. A key that is there already keeps its place.
  KivNetData& Put(std::string_view key, std::string value);
  KivNetData& Put(const KivTextMap& fields);
  // A number or another value with a text form.
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string>) KivNetData& Put(std::string_view key,
                                                                          const T& value) {
    return Put(key, fmt::format("{}", value));
  }
  // Query fields, likewise.
  KivNetData& PutP(std::string_view name, std::string value);
  KivNetData& PutP(const KivTextMap& fields);
  // A whole address, in place of the game server's and the path.
  KivNetData& SetNewUrl(std::string address);

  // Puts the content into the query, enciphered when there is a session; that takes a message number.
  void Createp();
  void Send(KivNetBackFunc callback = {});

  const std::string& Url() const { return url_; }
  const std::string& NewUrl() const { return newUrl_; }
  // Objects of texts, in the order put; not URL-encoded.
  const Json& Properties() const { return properties_; }
  const Json& DicContent() const { return content_; }

  // The start of the request mark: the configuration's "keyCode".
  static std::string KEY_CODE();
  static constexpr std::string_view FORGE_CODE = "q7mz0xk3vb_e9rjw5thc1uyn8fad4slg2ipo6";

 private:
  std::string url_;
  std::string newUrl_;
  Json properties_ = Json::Object();
  Json content_ = Json::Object();
};

}  // namespace KivFramework
