/*
 * Binds a clip's tracks to channels on the node and its descendants, then writes values and raises
 * events as time passes. `touched_` keeps the original value of each property across clips, while
 * `bindings_` belongs to the present clip and refers to it by index. Writes and events may call
 * back into Start or Stop; both raise `changes_`, by which the running loops notice that their
 * clip is gone.
 */
#include "engine/anim/Playback.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps a sum of frame lengths from falling just short of a key or an event.
constexpr double kRounding = 1e-5;

}  // namespace

void Playback::Start(const Clip& clip, Node* node) {
  // Must come before Bind, so that the new clip finds the values the old one leaves behind.
  Stop();
  node_ = node;
  clip_ = &clip;
  time_ = 0;
  nextEvent_ = 0;
  ended_ = false;
  for (const Track& track : clip.tracks) Bind(track);
}

void Playback::Advance(float seconds) {
  if (!IsPlaying()) return;
  time_ += std::max(0.0f, seconds);
  while (clip_->loop && time_ + kRounding >= clip_->length) {
    // The rest of a loop's events come before the wrap. With a length of 1, going from 0.9 to 1.2
    // raises those up to 1 and carries on at 0.2.
    if (!RaiseEventsUpTo(clip_->length)) return;
    time_ -= clip_->length;
    nextEvent_ = 0;
  }
  const float time = std::min(static_cast<float>(time_ + kRounding), clip_->length);
  if (Show(time) && RaiseEventsUpTo(time)) ended_ = !clip_->loop && time >= clip_->length;
}

void Playback::Stop() {
  const bool cutShort = IsPlaying();
  // The members are emptied before anything is written, since a write may lead back into this
  // class.
  const Clip* clip = std::exchange(clip_, nullptr);
  const std::vector<Binding> bindings = std::exchange(bindings_, {});
  ++changes_;
  if (!cutShort) return;
  for (const Binding& binding : bindings) {
    touched_[binding.touched].channel.Write(clip->loop ? binding.found : binding.track->At(clip->length));
  }
}

void Playback::Reset() {
  // With no clip, Stop does not count this as cut short and writes no last values.
  clip_ = nullptr;
  Stop();
  // Backwards, because properties can overlap. If `pos` was touched first and `x` later, the
  // original of `x` already contains the change to `pos`, so `pos` has to be restored last.
  for (size_t i = touched_.size(); i-- > 0;) {
    // A clip that hid its own node would show it again here, and so play for ever.
    if (!touched_[i].channel.Is(node_, Property::Active)) touched_[i].channel.Write(touched_[i].original);
  }
}

void Playback::Bind(const Track& track) {
  Node* target = node_->Find(track.path);
  if (target == nullptr) target = node_->FindDescendant(track.path);
  const Channel channel(target, track.property, track.materialFloat);
  const std::optional<KeyValue> value = channel.Read();
  if (!value) {
    if (!track.optional) {
      Log::Error(
          fmt::format("{}: a clip's track finds nothing to change at \"{}\"", node_->Path(), track.path));
    }
    return;
  }
  // A property that an earlier clip touched keeps its first entry, and with it the true original.
  auto known = std::ranges::find_if(touched_, [&](const Touched& touched) {
    return touched.channel.Is(target, track.property, track.materialFloat);
  });
  if (known == touched_.end()) known = touched_.insert(known, {channel, *value});
  bindings_.push_back({&track, static_cast<size_t>(known - touched_.begin()), *known->channel.Read()});
}

bool Playback::Show(float time) {
  const std::uint64_t before = changes_;
  for (size_t i = 0; changes_ == before && i < bindings_.size(); ++i) {
    touched_[bindings_[i].touched].channel.Write(bindings_[i].track->At(time));
  }
  return changes_ == before;
}

bool Playback::RaiseEventsUpTo(float time) {
  const std::uint64_t before = changes_;
  while (changes_ == before && nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
    // Counted before the call, so that an event that advances the playback is not raised again.
    const ClipEvent& event = clip_->events[nextEvent_++];
    Guarded(event.method, [&] {
      if (node_->Call(event.method, event.argument)) return;
      Log::Warning(
          fmt::format("{}: no component takes the animation event \"{}\"", node_->Path(), event.method));
    });
  }
  return changes_ == before;
}

}  // namespace engine
