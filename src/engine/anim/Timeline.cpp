#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Thirty frames of 1/60 s must end a tween of half a second, however the sum is rounded.
constexpr double kRounding = 1e-5;

// Takes a copy, since the callback may replace itself.
void Notify(std::function<void()> callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) Guarded("tween callback", callback);
}

}  // namespace

void Timeline::AddPart(double start, std::shared_ptr<Timeline> part) {
  if (part->loops == kForever) part->loops = 1;
  part->parent_ = this;
  duration = std::max(duration, start + part->Length());
  parts_.insert(std::ranges::upper_bound(parts_, start, {}, &Part::start), {start, std::move(part)});
}

void Timeline::Complete() {
  if (loops == kForever || IsPart()) return;
  completeRequested_ = true;
  if (!seeking_) Seek(Length());
}

double Timeline::Length() const {
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::Seek(double time) {
  const bool atEnd = time >= Length() - kRounding;
  if (atEnd) time = Length();
  if (time == position_ || !IsAlive()) return;
  const bool wasMoving = position_ >= delay;
  position_ = time;
  if (time < delay && !wasMoving) return;

  seeking_ = true;
  Play(std::max(time - delay, 0.0), atEnd);
  if (IsAlive()) Notify(onUpdate);
  seeking_ = false;

  if (atEnd && IsAlive()) {
    over_ = !IsPart();  // a part plays again when its sequence loops
    Notify(onComplete);
  } else if (completeRequested_) {
    Seek(Length());
  }
}

void Timeline::Play(double elapsed, bool atEnd) {
  const double played = atEnd || duration <= 0 ? std::max(loops, 1) : elapsed / duration;
  const double loop = atEnd || duration <= 0 ? played - 1 : std::floor(played);
  // The loops that were passed still reach their ends, so that no callback of a part is skipped.
  while (loop_ != loop && !parts_.empty() && IsAlive()) {
    const bool forward = loop > loop_;
    ShowLoopAt(forward ? 1 : 0);
    if (forward && loopType == LoopType::Restart) SeekParts(kNotStarted);
    loop_ += forward ? 1 : -1;
  }
  loop_ = loop;
  ShowLoopAt(played - loop);
}

void Timeline::ShowLoopAt(double fraction) {
  if (!IsAlive()) return;
  const bool backwards = loopType == LoopType::Yoyo && std::fmod(loop_, 2) != 0;
  const float progress = Eased(ease, static_cast<float>(backwards ? 1 - fraction : fraction));
  Guarded("tween", [&] {
    if (begin) show_ = std::exchange(begin, nullptr)();
    if (show_) show_(progress);
  });
  SeekParts(std::clamp(progress, 0.0f, 1.0f) * duration);
}

// By index, since a callback may add parts.
void Timeline::SeekParts(double time) {
  for (size_t i = parts_.size(); i-- > 0;) {
    if (time < parts_[i].start - kRounding) parts_[i].timeline->Rewind();
  }
  for (size_t i = 0; i < parts_.size() && time >= parts_[i].start - kRounding; ++i) {
    parts_[i].timeline->Seek(std::max(time - parts_[i].start, 0.0));
  }
}

void Timeline::Rewind() {
  if (position_ >= delay) {
    loop_ = 0;
    SeekParts(kNotStarted);
    if (show_ && IsAlive()) Guarded("tween", [this] { show_(0); });
  }
  position_ = kNotStarted;
}

}  // namespace engine
