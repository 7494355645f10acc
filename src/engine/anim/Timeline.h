// What a Tween handle points at: a span of time with a change to show, parts laid out along it, or both.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class Timeline {
 public:
  Owner owner;
  std::string id;
  double delay = 0;
  double duration = 0;  // of one loop
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<Tween::Show()> begin;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  double lastAppendedAt = 0;

  void AddPart(double start, std::shared_ptr<Timeline> part);
  bool IsPart() const { return parent_ != nullptr; }

  bool IsAlive() const { return !over_ && owner && (parent_ == nullptr || parent_->IsAlive()); }
  void Kill() { over_ = true; }
  void Advance(double seconds) { Seek(std::max(position_, 0.0) + seconds); }
  void Complete();

 private:
  static constexpr double kNotStarted = -1;

  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  double Length() const;
  void Seek(double time);
  void Play(double elapsed, bool atEnd);
  void ShowLoopAt(double fraction);
  void SeekParts(double time);
  void Rewind();

  Tween::Show show_;
  std::vector<Part> parts_;  // by start
  const Timeline* parent_ = nullptr;
  double position_ = kNotStarted;  // the delay included
  double loop_ = 0;
  bool over_ = false;
  bool seeking_ = false;
  bool completeRequested_ = false;
};

}  // namespace engine
