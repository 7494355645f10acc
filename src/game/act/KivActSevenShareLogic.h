// The seven-day share event, the server activity "share": the days shared (work-data slot 1), the time of the
// last share (slot 2), whether today's share is done, and whether the event is open and until when. One
// share counts one day, and a day counts at most one share.
#pragma once

#include "engine/assets/Sprite.h"
#include "game/act/KivActLogicBase.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivActSevenShareLogic : public KivActLogicBase {
 public:
  static constexpr int kDays = 7;
  static KivActSevenShareLogic* Instance();

  // The clock of the event: the server's, the clock of every day rule, in Unix seconds. Its days are local
  // dates.
  static int Now();

  void Init() override;
  // With an entry, from its level on, before the seventh share, between the start and the end, and not shared
  // today. The server names the dates; a share before the start would belong to no event.
  bool IsOpen() const override;
  // Seconds to the end (negative after it); 0 without an entry.
  int GetEndTime() const override;
  // Why a share now would be refused, as a text key; empty when it would be counted.
  std::string Refusal() const;
  // Records today's share; false, changing nothing, when today has one already.
  bool OnShared();

  bool isTodayShare = false;
  int shareDays = 0;
  int startST = 0;     // Unix seconds of the local midnight that starts the event
  int endST = 0;       // and of the one that ends it
  SpritePtr shareImg;  // the share picture, once loaded

 private:
  bool SharedToday() const;
  bool listening_ = false;
};

}  // namespace KivFramework
