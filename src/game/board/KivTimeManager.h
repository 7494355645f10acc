// The game's one-second clock, a component of the main scene. Each tick lets the player record count down
// to its next save, advances the board's tiles, and announces the new day once the local date has moved past
// the last one announced (or seen at the first start) in this process: at each local midnight of a game left
// open, and at the first tick after an absence that crossed one. A clock set back, or a zone moved west,
// announces nothing until its date has moved past the last one again.
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivTimeManager : public Component {
 public:
  static KivTimeManager* Instance() { return instance_->Get(); }

  int saveTm = 0;  // Unix seconds of the last board or bag save
  float timeSinceLastCalled = 0;
  float delay = 1;  // seconds of a tick
  bool startTime = false;
  int secondToNextDay = -1;  // seconds to the next local midnight; -1 until Init

  // Starts the clock; the main scene calls it before the board starts.
  void Init();
  // Reads the record's board save time into saveTm.
  int GetSaveTime();
  // Now is the board's save time.
  void SaveTimeData();
  void TimeUpdate();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  static inline ProcessLocal<Ref<KivTimeManager>> instance_;
  // The last local date announced, or seen at the first start of this process, as days since 1970. It
  // outlives the main scene, which starts again after a long absence, so that its new day is still announced.
  static inline ProcessLocal<int> lastDay_;
};

}  // namespace KivFramework
