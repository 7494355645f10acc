#include "game/act/KivActSevenShareLogic.h"

#include <utility>

#include "game/act/KivActivityLogic.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

namespace {

ProcessLocal<KivActSevenShareLogic> instance;

}  // namespace

KivActSevenShareLogic* KivActSevenShareLogic::Instance() {
  return &*instance;
}

int KivActSevenShareLogic::Now() {
  return KivDateTools::GetCurtm();
}

void KivActSevenShareLogic::Init() {
  if (!std::exchange(listening_, true)) {
    // A new day: the share is open again unless the record says today has its share already (the clock
    // may have been set back past the day of the last one).
    KivEvent::On<KivEventOnTime>(this, [this] {
      isTodayShare = shareDays < kDays && SharedToday();
      KivActivityLogic::Instance()->ShowSevenShareIcon();
    });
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
  // The same clock and the same local day as the share was stored with and as the day-change event keeps.
  return last > 0 && KivDateTools::IsToday(last);
}

std::string KivActSevenShareLogic::Refusal() const {
  if (!actdata || Now() < startST || Now() >= endST) return "share.closed";
  if (KivUserLogic::Instance()->GetLevel() < actdata->level) return "share.locked";
  if (shareDays >= kDays) return "share.all_done";
  if (isTodayShare || (shareDays > 0 && SharedToday())) return "share.tips_hasShared";
  return "";
}

bool KivActSevenShareLogic::IsOpen() const {
  return Refusal().empty();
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
