/*
 * Gathers frame time and, once more than delay seconds have built up, updates the player record,
 * then the board, then compares the local date with the last one announced. Nothing ticks until
 * Init has set startTime. The last date is shared by successive instances, so Init fills it only
 * while it is still 0.
 */
#include "game/board/KivTimeManager.h"

#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTimeManager);

void KivTimeManager::OnCreate() {
  *instance_ = this;
}

void KivTimeManager::OnDestroy() {
  if (Instance() == this) *instance_ = nullptr;
}

void KivTimeManager::Init() {
  GetSaveTime();
  // Shifts only the value in memory: with GMTS at 3600, saveTm lies an hour earlier until it is
  // next read from the record or saved.
  if (Hux::IsGM() && Hux::Flags().GMTS > 0) saveTm -= Hux::Flags().GMTS;
  secondToNextDay = KivDateTools::GetOneDayTime();
  if (*lastDay_ == 0) *lastDay_ = KivDateTools::Today();
  startTime = true;
}

int KivTimeManager::GetSaveTime() {
  saveTm = KivGameTools::IntParse(KivUserData::Instance()->Get(KivUserData::BoardSaveTime));
  return saveTm;
}

void KivTimeManager::SaveTimeData() {
  saveTm = KivToolsUtility::GetCurTime();
  KivUserData::Instance()->Save(KivUserData::BoardSaveTime, std::to_string(saveTm));
}

void KivTimeManager::OnFrame() {
  if (!startTime) return;
  timeSinceLastCalled += Time::Delta();
  if (timeSinceLastCalled <= delay) return;
  TimeUpdate();
  // The remainder is dropped, so a frame that adds 5 seconds gives one tick, not five.
  timeSinceLastCalled = 0;
}

void KivTimeManager::TimeUpdate() {
  KivUserData::Instance()->TimeUpdate();
  KivMergeMapData::Instance()->TimeUpdate();
  secondToNextDay = KivDateTools::GetOneDayTime();
  const int today = KivDateTools::Today();
  if (today <= *lastDay_) return;
  *lastDay_ = today;
  KivEventOnTime{0};
}

}  // namespace KivFramework
