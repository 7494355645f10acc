/*
 * Keeps timers in a map by id and advances them once per frame while isRun is set. New timers wait
 * in listAdd and closed ones are only marked, so the map stays unchanged while Step runs the
 * callbacks; Step itself merges the new ones before its loop and erases the finished ones after
 * it. CloseAll and StopTimer likewise set a flag that Step acts on.
 */
#include "game/lib/utility/KivTimer.h"

#include "game/lib/ui/KivButton.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTimer);
// Templates name components with a capital letter.
[[maybe_unused]] static const bool kRegisteredTest = ComponentRegistry::Add(
    "Test", typeid(test), []() -> std::unique_ptr<Component> { return std::make_unique<test>(); });

KivTimer* KivTimer::Instance() {
  if (instance_ == nullptr) {
    Node* node = Node::Create("KivTimer");
    node->AddComponent<KivTimer>();
  }
  // This relies on OnCreate having run within AddComponent, since only OnCreate sets instance_.
  return instance_;
}

void KivTimer::OnCreate() {
  instance_ = this;
  isRun = true;
}

void KivTimer::OnDestroy() {
  // The check keeps an older timer from unregistering a newer one that has taken its place.
  if (instance_ == this) instance_ = nullptr;
}

std::uint64_t KivTimer::SetTimer(KivTimerFunc func, const void* target, float interval, int loop,
                                 float delay) {
  KivTimerData timer;
  timer.timerId = nextId_++;
  timer.target = target;
  timer.time = time;
  timer.interval = interval;
  timer.delay = delay;
  timer.loop = loop;
  timer.func = std::move(func);
  listAdd.push_back(std::move(timer));
  return listAdd.back().timerId;
}

void KivTimer::CloseTimer(const void* target) {
  for (auto& [id, timer] : list)
    if (timer.target == target) timer.vaild = false;
  for (auto& timer : listAdd)
    if (timer.target == target) timer.vaild = false;
}

void KivTimer::CloseTimer(std::uint64_t id) {
  if (const auto found = list.find(id); found != list.end()) found->second.vaild = false;
  for (auto& timer : listAdd)
    if (timer.timerId == id) timer.vaild = false;
}

void KivTimer::CloseAll() {
  isClearAll = true;
}

void KivTimer::StartTimer() {
  isRun = true;
}

void KivTimer::StopTimer(bool /*isClear*/) {
  if (!isRun) return;
  isRun = false;
  isClearAll = true;
}

void KivTimer::OnFrame() {
  time += Time::Delta();
  if (isRun) Step();
}

void KivTimer::Step() {
  for (auto& timer : listAdd) list.emplace(timer.timerId, std::move(timer));
  listAdd.clear();
  // A callback may add timers (to listAdd) or close them; the map itself does not change in the loop.
  for (auto& [id, timer] : list) {
    if (isClearAll) break;
    if (timer.vaild) {
      const float elapsed = time - timer.time;
      bool fire = false;
      // A delay stands in for the interval before the first call: with a delay of 2 and an
      // interval of 5 that call is due after 2 seconds, not 7.
      if (timer.delay > 0) {
        if (elapsed >= timer.delay) {
          timer.delay = 0;
          fire = true;
        }
      } else if (elapsed >= timer.interval) {
        fire = true;
      }
      if (fire) {
        ++timer.count;
        timer.time = time + (elapsed - timer.interval);
        if (timer.func) timer.func();
      }
    }
    // A loop of 0 ends in its first step, as 0 >= 0 holds even without a call.
    if (!timer.vaild || (timer.loop != RepeatForever && timer.count >= timer.loop)) _list.push_back(id);
  }
  if (isClearAll) {
    list.clear();
    isClearAll = false;
  } else {
    for (const auto id : _list) list.erase(id);
  }
  _list.clear();
  ++count;
}

void test::OnStart() {
  if (auto* button = GetComponent<KivButton>())
    button->callFunc = Bind([this](KivButtonEvent) { OpenTestDialog(); });
}

}  // namespace KivFramework
