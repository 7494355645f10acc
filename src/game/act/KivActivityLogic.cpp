#include "game/act/KivActivityLogic.h"

#include <algorithm>
#include <utility>

#include "game/act/KivActMysteryBoxLogic.h"
#include "game/act/KivActSevenShareLogic.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/net/KivNetData.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

namespace {

// The "data" of the reply: one text that holds the configuration's JSON.
struct GetActivityData {
  std::string cfg;
};
void FromJson(const Json& json, GetActivityData& data) {
  json.Read("cfg", data.cfg);
}

// An activity that does not read stays absent; the others still count.
void ReadActivity(const Json& json, std::string_view name, ActDataPtr& entry) {
  const Json& member = json[name];
  if (member.IsNull()) return;
  try {
    entry = std::make_shared<const ActData>(member.As<ActData>());
  } catch (const JsonError& error) {
    Hux::Error("activity " + std::string(name) + " unreadable: " + error.what());
  }
}

}  // namespace

void FromJson(const Json& json, ActDatas& data) {
  if (!json.IsObject()) throw JsonError("the activities are no object");
  json.Read("week", data.week).Read("week_of_year", data.week_of_year);
  ReadActivity(json, "chp", data.chp);
  ReadActivity(json, "permit1", data.permit1);
  ReadActivity(json, "permit2", data.permit2);
  ReadActivity(json, "blindbox", data.blindbox);
  ReadActivity(json, "offer", data.offer);
  ReadActivity(json, "notice", data.notice);
  ReadActivity(json, "dailym", data.dailym);
  ReadActivity(json, "goback", data.goback);
  ReadActivity(json, "share", data.share);
}

KivActivityLogic::KivActivityLogic() {
  actList = {KivActMysteryBoxLogic::Instance(), KivActSevenShareLogic::Instance()};
}

void KivActivityLogic::Activity(std::function<void(const KivActivityMap&)> callback) {
  if (activity_tm >= KivDateTools::GetCurtm()) {
    if (callback) callback(dic_activity);
    return;
  }
  Hux::Log("jvornnet.send=>activity/get2");
  // The server answers with the seasons that the player's own date belongs to. The date goes beside the
  // content, which stays empty, so that the request draws on chance as it always has.
  KivNetData("activity/get2")
      .PutP(kDayField, KivDateTools::TodayText())
      .Send(Bind([this, callback = std::move(callback)](const HttpReply& reply) {
        if (reply.result == HttpResult::InProgress) return;
        if (!reply.error.empty()) return Hux::Error("get activity error:  " + reply.error);
        NetHandler<GetActivityData> answer{NetCode::kBadReply, "unreadable reply"};
        if (const std::optional<Json> envelope = KivGameTools::AnalysNetMsg(reply.body)) {
          try {
            answer = envelope->As<NetHandler<GetActivityData>>();
          } catch (const JsonError&) {
          }
        }
        if (answer.code != NetCode::kOk)
          return Hux::Error(fmt::format("get activity error:  {}", answer.code));
        DecodeCfg(answer.data.cfg);
        activity_tm = KivDateTools::GetCurtm() + kCachePeriod;
        // The held season of the share ends at a local midnight: the next day asks for the next one.
        if (const ActDataPtr& share = actdatas.share) {
          if (const int end = KivDateTools::GetUnixTimeByDate(share->end); end > 0)
            activity_tm = std::min(activity_tm, end - 1);
        }
        if (dic_activity.empty()) return;  // the configuration did not read
        if (callback) callback(dic_activity);
      }));
}

void KivActivityLogic::DecodeCfg(const std::string& cfg) {
  dic_activity.clear();
  ActDatas read;
  try {
    read = Json::Parse(cfg).As<ActDatas>();
  } catch (const JsonError& error) {
    return Hux::Error(std::string("activity cfg unreadable: ") + error.what());
  }
  actdatas = read;
  dic_activity = {{"chp", read.chp},           {"permit1", read.permit1}, {"permit2", read.permit2},
                  {"blindbox", read.blindbox}, {"share", read.share},     {"offer", read.offer},
                  {"notice", read.notice}};
}

ActDataPtr KivActivityLogic::GetActivity(const std::string& code) const {
  if (code.empty()) return nullptr;
  if (KivSdkIns::Runf("isLimited")) return nullptr;
  const auto entry = dic_activity.find(code);
  return entry != dic_activity.end() ? entry->second : nullptr;
}

void KivActivityLogic::OnMainShowed() {
  if (!std::exchange(followsLevelUps_, true)) {
    KivEvent::On<KivEventOnLevelUp>(this, [this] { ShowSevenShareIcon(); });
    // A new day after the end of the held season fetches the next one.
    KivEvent::On<KivEventOnTime>(this, [this] {
      if (activity_tm < KivDateTools::GetCurtm())
        Activity(Bind([this](const KivActivityMap&) { ActivityInit(); }));
    });
  }
  Hux::Log("ActivityLogic.mainui_showed");
  Activity(Bind([this](const KivActivityMap&) { ActivityInit(); }));
}

void KivActivityLogic::ActivityInit() {
  for (KivActLogicBase* logic : actList) logic->Init();
  ShowSevenShareIcon();
}

void KivActivityLogic::ShowSevenShareIcon() {
  const KivActSevenShareLogic* share = KivActSevenShareLogic::Instance();
  IconData icon;
  icon.num = -1;
  icon.cd = share->GetEndTime();
  icon.isShow = share->IsOpen();
  icon.isTips = true;
  KivEventChangeIcon{kSevenShareButton, icon};
}

}  // namespace KivFramework
