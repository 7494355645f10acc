#include "game/act/KivActSevenShareLogic.h"

#include "game/act/KivActivityLogic.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

namespace {

ProcessLocal<KivActSevenShareLogic> instance;

// The time of the game clock's first local midnight in a run.
constexpr int kMidnight = 0;

}  // namespace

KivActSevenShareLogic* KivActSevenShareLogic::Instance() {
  return &*instance;
}

int KivActSevenShareLogic::Now() {
  return KivDateTools::Cutm();
}

void KivActSevenShareLogic::Init() {
  if (!listening_) {
    KivEvent::On<KivEventOnTime>(this, [this](const KivEventOnTime& e) {
      if (e.time != kMidnight) return;
      isTodayShare = false;
      KivActivityLogic::Instance()->ShowSevenShareIcon();
    });
    listening_ = true;
  }
  actName = "share";
  GetActData();
  LogInit();
  if (!actdata) return;
  KivWorkData* work = KivWorkData::Instance();
  const int last = KivGameTools::IntParse(work->GetD(KivWorkData::WD_7SHARE_ST));
  shareDays = KivGameTools::IntParse(work->GetD(KivWorkData::WD_7SHARE_DAY));
  // The event's dates are the player's own: it runs from the local midnight of its start to that of its end.
  startST = KivDateTools::GetUnixTimeByDate(actdata->start);
  endST = KivDateTools::GetUnixTimeByDate(actdata->end);
  if (last > 0 && last < startST) {
    shareDays = 0;  // the count belongs to an earlier event
    isTodayShare = false;
    return;
  }
  if (shareDays >= kDays) return;
  isTodayShare = SharedToday();
}

bool KivActSevenShareLogic::SharedToday() const {
  const int last = KivGameTools::IntParse(KivWorkData::Instance()->GetD(KivWorkData::WD_7SHARE_ST));
  // The same clock and the same local day as the share was stored with and as the midnight event keeps.
  return last > 0 && KivDateTools::IsLocalEqualDay(last);
}

bool KivActSevenShareLogic::IsOpen() const {
  return actdata && KivUserLogic::Instance()->GetLevel() >= actdata->level && shareDays < kDays &&
         !isTodayShare && Now() >= startST && Now() < endST;
}

int KivActSevenShareLogic::GetEndTime() const {
  return actdata ? endST - Now() : 0;
}

bool KivActSevenShareLogic::OnShared() {
  // The share may be reported by the adapter's answer and by the share event; either way, or a second share
  // on the same day, it is one day.
  if (isTodayShare || shareDays >= kDays || (SharedToday() && shareDays > 0)) return false;
  isTodayShare = true;
  ++shareDays;
  KivWorkData* work = KivWorkData::Instance();
  work->SetD(KivWorkData::WD_7SHARE_DAY, std::to_string(shareDays));
  work->SetD(KivWorkData::WD_7SHARE_ST, std::to_string(Now()));
  KivActivityLogic::Instance()->ShowSevenShareIcon();
  return true;
}

}  // namespace KivFramework
