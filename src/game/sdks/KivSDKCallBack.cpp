/*
 * Turns a native text line into a call of a static answer method. Message splits the line at
 * commas, logs it, and looks up its first two fields in a fixed table; the third field and the
 * joined remainder become the two arguments. One shared receiver does this, and Instance is null
 * until Create has run.
 */
#include "game/sdks/KivSDKCallBack.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/sdks/KivAds.h"
#include "game/sdks/KivSdkIns.h"
#include "game/sdks/KivSdk_gp.h"

namespace KivFramework {

REGISTER_COMPONENT(KivSDKCallBack);

static ProcessLocal<Ref<KivSDKCallBack>> receiver;

KivSDKCallBack* KivSDKCallBack::Instance() {
  return receiver->Get();
}

void KivSDKCallBack::Create() {
  if (Instance() != nullptr) return;
  Node* node = Node::Create("KivSDKCallBack");
  Scenes::KeepAcrossLoads(node);
  *receiver = node->AddComponent<KivSDKCallBack>();
}

void KivSDKCallBack::Describe(Fields& fields) {
  fields.Method("Message", [this](const std::string& info) { Message(info); });
  fields.Method("FromAndroid", [this](const std::string& content) { FromAndroid(content); });
}

void KivSDKCallBack::Message(const std::string& info) {
  const std::vector<std::string> parts = Split(info, ",");
  // The answer to a login holds the account id.
  const bool secret = parts.size() >= 3 && parts[2] == "logined";
  Hux::Log("sdk call back: " + (secret ? parts[0] + "," + parts[1] + ",logined,***" : info));
  // The log comes first, so a line too short to act on still leaves a trace.
  if (parts.size() < 3) return;
  const std::string target = parts[0] + "," + parts[1];
  // Commas inside the remainder survive: "KivFramework.sdks.KivSdk_gp,Appret,payed,0,abc" calls
  // Appret with "payed" and "0,abc". With three fields the remainder is empty; the check above
  // keeps the range valid.
  const std::string rest = Join({parts.begin() + 3, parts.end()}, ",");
  using Answer = void (*)(const std::string&, const std::string&);
  // A new native answer needs an entry here, spelled exactly as the line spells it.
  static const std::map<std::string, Answer> kAnswers = {
      {"KivFramework.sdks.KivSdk_gp,Appret", &KivSdk_gp::Appret},
      {"KivFramework.sdks.KivSdkIns,OnShareBack", &KivSdkIns::OnShareBack},
      {"KivFramework.sdks.KivAds,OnStart", &KivAds::OnStart},
      {"KivFramework.sdks.KivAds,OnFinish", &KivAds::OnFinish},
      {"KivFramework.sdks.KivAds,OnError", &KivAds::OnError},
      {"KivFramework.sdks.KivAds,OnClick", &KivAds::OnClick}};
  if (const auto answer = kAnswers.find(target); answer != kAnswers.end()) answer->second(parts[2], rest);
}

void KivSDKCallBack::FromAndroid(const std::string& content) {
  Log::Info("Android is success " + content);
}

}  // namespace KivFramework
