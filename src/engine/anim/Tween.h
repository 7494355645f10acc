// A handle to a change that runs over time. Tweens.h makes the usual ones:
//
//   MoveTo(icon, target, 0.5f).SetEase(Ease::InQuad).OnComplete(Bind([this] { Arrive(); }));
//   hint_ = Sequence(this).Append(LocalMoveTo(icon, to, 0.6f)).Join(ScaleTo(icon, 1.2f, 0.6f))
//               .SetLoops(kForever, LoopType::Yoyo);
//
// A tween runs by itself, also while its owner is hidden, and is dropped without a call when the owner goes.
// The owner of a node's tween is that node, so Bind a callback that needs anything else. Start values are
// read when the tween begins to move. Handles are copied freely, and do nothing once the tween is over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

class Tween {
 public:
  // Shows the change at an eased progress, 0 at the start and 1 at the end.
  using Show = std::function<void(float progress)>;

  Tween() = default;
  // `begin` runs once, when the tween begins to move.
  static Tween Create(Owner owner, float seconds, std::function<Show()> begin);

  // OutQuad unless set. A sequence is Linear unless set, and its ease paces the whole of it.
  Tween SetEase(Ease ease) const;
  // Before the first loop only.
  Tween SetDelay(float seconds) const;
  // How often it plays in all, or kForever. With Yoyo every second time is backwards.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // For a sequence. It takes the part over, so set the part up first; a part that loops for ever plays once.
  Tween Append(const Tween& part) const;
  Tween Join(const Tween& part) const;  // starts with what was appended last
  Tween Insert(float atSeconds, const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  // False once it is complete (already inside OnComplete), killed, or without its owner.
  bool IsActive() const;
  // Stops where it is, without callbacks.
  void Kill() const;
  // Jumps to the end now, with callbacks. Does nothing to one that loops for ever.
  void Complete() const;

 private:
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  template <class F>
  Tween Edit(F change) const;

  std::weak_ptr<Timeline> timeline_;
};

// An empty sequence.
Tween Sequence(Owner owner);

// These reach the tweens and sequences that run by themselves, not the parts of a sequence.
void KillTweens(const Object* owner);
void KillTweens(std::string_view id);

// The Runtime's per-frame call.
void AdvanceTweens(float seconds);

}  // namespace engine
