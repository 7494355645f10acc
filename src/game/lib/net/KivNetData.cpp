/*
 * Collects content fields and query fields in two JSON objects and sends them as one query. Send
 * runs Createp, which folds the content into the query field "content", and then hands the object
 * to KivHttpRequest::Do. Createp reads the session in KivVornNet and, when there is one, raises
 * its message number.
 */
#include "game/lib/net/KivNetData.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivStringUtil.h"
#include "game/lib/net/KivVornNet.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

static std::string JunkText() {
  // Gives 11 to 16 characters, well above the three code units that Encrypt needs.
  std::string junk(Random::Range(11, 17), ' ');
  for (char& letter : junk)
    letter = KivNetData::FORGE_CODE[Random::Range(0, static_cast<int>(KivNetData::FORGE_CODE.size()))];
  return junk;
}

KivNetData::KivNetData(std::string path) : url_(std::move(path)) {
  PutP("version", KivGameConfig::GetString("ver")).PutP("proj", "jov").PutP("pf", KivSdkIns::GetPf());
  PutP("device", "h5").PutP("pid", KivVornNet::Pid());
}

std::string KivNetData::KEY_CODE() {
  return KivGameConfig::GetString("keyCode", "dw7inn4key");
}

KivNetData& KivNetData::Put(std::string_view key, std::string value) {
  content_.Set(key, std::move(value));
  return *this;
}

KivNetData& KivNetData::Put(const KivTextMap& fields) {
  for (const auto& [key, value] : fields) Put(key, value);
  return *this;
}

KivNetData& KivNetData::PutP(std::string_view name, std::string value) {
  properties_.Set(name, std::move(value));
  return *this;
}

KivNetData& KivNetData::PutP(const KivTextMap& fields) {
  for (const auto& [name, value] : fields) PutP(name, value);
  return *this;
}

KivNetData& KivNetData::SetNewUrl(std::string address) {
  newUrl_ = std::move(address);
  return *this;
}

void KivNetData::Createp() {
  std::string content = content_.Dump();
  if (KivVornNet::IsLogined()) {
    // Taken once for each Createp, so that both Encrypt calls below work under the same number.
    const std::string mark = KEY_CODE() + std::to_string(KivVornNet::NextMsgId());
    if (Hux::Flags().isDebug) {
      Hux::Log(fmt::format("msgid:{} info:{}", KivVornNet::MsgId(),
                           KivHttpRequest::MaskSecrets(properties_.Dump())));
    }
    // Encrypt refuses a content of "{}", for example, which has only two code units: it then goes
    // out as it is, with enciphered junk in "e".
    if (const auto cipher = KivStringUtil::Encrypt(content, KivVornNet::Token(), mark)) {
      // An earlier Createp on this object may have left one.
      properties_.Remove("e");
      content = *cipher;
    } else {
      PutP("e", KivStringUtil::Encrypt(JunkText(), KivVornNet::Token(), mark).value_or(""));
    }
  } else {
    Hux::Log("not:token:" + KivHttpRequest::MaskSecrets(content));
  }
  PutP("content", content);
}

void KivNetData::Send(KivNetBackFunc callback) {
  Createp();
  // Do builds the address before it returns, so this object may be a temporary.
  KivHttpRequest::Do(url_, *this, std::move(callback));
}

}  // namespace KivFramework
