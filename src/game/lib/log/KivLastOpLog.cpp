#include "game/lib/log/KivLastOpLog.h"

#include "game/common/KivGameCommon.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivVornNet.h"

namespace KivFramework {

namespace {

constexpr int kTicksPerPost = 4;
constexpr std::size_t kMaxOperations = 20;

}  // namespace

void KivLastOpLog::Login(const KivLogData& log) {
  pid_ = KivVornNet::Pid();
  Attribute("region", Platform::SystemLanguage());
  Attribute("pf", "jovmere");
  Attribute("uname", log.accountId);
  LevelUp(log.level);
  for (const char* currency : {KivGameCommon::Diamond, KivGameCommon::Gold}) {
    Attribute(currency, KivUserLogic::Instance()->GetD(currency));
  }
}

void KivLastOpLog::LevelUp(int lv) {
  Attribute(KivGameCommon::Level, std::to_string(lv));
}

void KivLastOpLog::PushEvent(const std::string& key, const std::string& param) {
  if (key == "tmp1" || key == "tmp2") Attribute(key, param);
  if (key == "plot") LastOpEvent(param);
  if (key == "guide") LastOpEvent("guide:" + param);
  if (key == "openDialog") LastOpEvent(key + param);
}

void KivLastOpLog::Attribute(const std::string& name, const std::string& value) {
  if (!attributes_.Has(name)) attributes_.Set(name, value);
}

void KivLastOpLog::LastOpEvent(std::string operation) {
  if (operations_.size() == kMaxOperations) operations_.erase(operations_.begin());
  operations_.push_back(std::move(operation));
}

Json KivLastOpLog::LastOpList() {
  Json fields = Json::Object();
  if (!operations_.empty()) fields.Set("oper", Join(operations_, "|"));
  operations_.clear();
  return fields;
}

Json KivLastOpLog::GetLastOp() {
  Json fields = LastOpList();
  for (const auto& [name, value] : attributes_.Members()) fields.Set(name, value);
  attributes_ = {};
  return fields;
}

void KivLastOpLog::Update() {
  if (++ticks_ < kTicksPerPost) return;
  ticks_ = 0;
  const Json fields = GetLastOp();
  if (fields.Members().empty()) return;

  KivNetData request("");
  request.SetNewUrl(KivHttpRequest::LoggingServer() + "/user/lop");
  for (const auto& [name, value] : fields.Members()) request.PutP(name, value.Or(""));
  KivHttpRequest::Do("", request.PutP("pid", pid_));
}

}  // namespace KivFramework
