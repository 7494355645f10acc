// A frame-driven timer service: callbacks after a delay, then at an interval, a given number of times. Its
// steps run in the frames of the scene object "KivTimer", made on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

using KivTimerFunc = std::function<void()>;

struct KivTimerData {
  std::uint64_t timerId = 0;
  const void* target = nullptr;  // what CloseTimer(target) closes
  float time = 0;                // the reference moment, in the timer's seconds
  float interval = 0;            // seconds
  float delay = 0;               // seconds before the first call; 0 once it has passed
  int loop = 1;                  // calls wanted
  int count = 0;                 // calls done
  KivTimerFunc func;
  bool vaild = true;
};

// Published by nothing.
struct KivGameTimerEvent {};

class KivTimer : public Component {
 public:
  static constexpr int RepeatForever = std::numeric_limits<int>::max();
  static constexpr int MaxLoopCount = 10;

  static KivTimer* Instance();

  std::uint64_t SetTimer(KivTimerFunc func, const void* target, float interval, int loop, float delay);
  void CloseTimer(const void* target);
  void CloseTimer(std::uint64_t id);
  // At the next step.
  void CloseAll();
  void StartTimer();
  void StopTimer(bool isClear);

  float time = 0;
  int count = 0;
  bool isRun = false;
  bool isClearAll = false;
  std::size_t Count() const { return list.size() + listAdd.size(); }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Step();

  std::map<std::uint64_t, KivTimerData> list;
  std::vector<KivTimerData> listAdd;
  std::vector<std::uint64_t> _list;
  static inline KivTimer* instance_ = nullptr;
  static inline std::uint64_t nextId_ = 1;
};

// A component for trying out a button: its click opens a dialog that does nothing.
class test : public Component {
 public:
  void OpenTestDialog() {}

 protected:
  void OnStart() override;
};

}  // namespace KivFramework
