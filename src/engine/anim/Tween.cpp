/*
 * Keeps the list of running timelines and hands out light handles to them. The list holds strong
 * references and a handle a weak one, so calls on a handle find nothing once its timeline is gone.
 * Setters change the timeline in place and return the same handle, which lets calls chain. Adding
 * a part to a sequence moves it out of the list, and AdvanceTweens passes each frame's time to
 * what remains, then drops what is over.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/Timeline.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

// The timelines that no sequence has taken over, oldest first.
ProcessLocal<Timelines> running;

// Walks a copy of the list: what the visitor starts waits for the next walk.
template <class F>
void ForEachRunning(F visitor) {
  for (const auto& timeline : Timelines(*running)) {
    // Tested at the visit and not while copying, since an earlier visitor may have killed this one
    // or put it into a sequence.
    if (timeline->IsAlive() && !timeline->IsPart()) visitor(*timeline);
  }
}

}  // namespace

Tween Tween::Create(Owner owner, float seconds, std::function<Show()> begin) {
  const auto timeline = running->emplace_back(std::make_shared<Timeline>());
  timeline->owner = owner;
  timeline->duration = std::max(0.0f, seconds);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

template <class F>
Tween Tween::Edit(F change) const {
  if (const auto timeline = timeline_.lock()) change(*timeline);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit([&](Timeline& timeline) {
    timeline.loops = count < 0 ? kForever : std::max(count, 1);
    timeline.loopType = type;
  });
}

Tween Tween::SetId(std::string id) const {
  return Edit([&](Timeline& timeline) { timeline.id = std::move(id); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Edit([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& part) const {
  // The present end becomes the start that Join uses: at a duration of 0.6 this part starts at
  // 0.6, and so does one joined after it.
  return Edit([](Timeline& timeline) { timeline.lastAppendedAt = timeline.duration; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
  return Edit([&](Timeline& timeline) { Insert(static_cast<float>(timeline.lastAppendedAt), part); });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
  return Edit([&](Timeline& timeline) {
    const auto taken = part.timeline_.lock();
    // Refuses a part that is gone or already in a sequence, and the sequence itself, which would
    // otherwise own itself.
    if (!taken || taken->IsPart() || taken.get() == &timeline) return;
    // From here `taken` alone keeps the part alive until the sequence holds it.
    std::erase(*running, taken);
    timeline.AddPart(std::max(0.0f, atSeconds), taken);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit([&](Timeline& timeline) { Append(Create(timeline.owner, seconds, nullptr)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return Edit([&](Timeline& timeline) {
    Append(Create(timeline.owner, 0, nullptr).OnComplete(std::move(callback)));
  });
}

bool Tween::IsActive() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->IsAlive();
}

void Tween::Kill() const {
  if (const auto timeline = timeline_.lock()) timeline->Kill();
}

// A callback may reassign this handle, so nothing of it is touched afterwards.
void Tween::Complete() const {
  if (const auto timeline = timeline_.lock()) timeline->Complete();
}

Tween Sequence(Owner owner) {
  return Tween::Create(owner, 0, nullptr).SetEase(Ease::Linear);
}

void KillTweens(const Object* owner) {
  for (const auto& timeline : *running) {
    // Kill only sets a flag, so the list does not change under this loop; AdvanceTweens removes
    // the entry later.
    if (timeline->owner.Get() == owner) timeline->Kill();
  }
}

void KillTweens(std::string_view id) {
  for (const auto& timeline : *running) {
    // Timelines without an id hold an empty one, so an empty argument would otherwise kill all of
    // those.
    if (!id.empty() && timeline->id == id) timeline->Kill();
  }
}

void AdvanceTweens(float seconds) {
  ForEachRunning([seconds](Timeline& timeline) { timeline.Advance(seconds); });
  std::erase_if(*running, [](const auto& timeline) { return !timeline->IsAlive(); });
}

}  // namespace engine
