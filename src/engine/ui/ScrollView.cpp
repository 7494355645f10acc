#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kStoppingSpeed = 2;        // units a second
constexpr float kSpeedSmoothing = 20;      // per second; the last few frames of a drag decide the throw
constexpr float kSpringSeconds = 0.1f;     // roughly, back to an end
constexpr float kRestingDistance = 0.05f;  // closer to an end than this is at it
constexpr float kStretch = 0.55f;          // of the finger's way, just past an end
constexpr float kWheelStep = 120;          // units a notch

// Grows ever more slowly, and never to the view's length.
float Stretched(float pull, float viewLength) {
  const float give = pull * kStretch;
  return give / (1 + std::abs(give) / std::max(viewLength, 1.0f));
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void FromJson(const Json& json, ScrollEnds& value) {
  EnumFromJson(json, value, {"elastic", "clamped", "free"});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (content && !grip_) grip_ = Grip{event.fingerId, Position() - FingerPosition(event), Position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || !grip_ || grip_->fingerId != event.fingerId) return;
  const Vec2 wanted = FingerPosition(event) + grip_->offset;
  Vec2 position = NearestResting(wanted);
  if (ends == ScrollEnds::Elastic) {
    for (int i : {0, 1}) position[i] += Stretched(wanted[i] - position[i], GetNode()->Size()[i]);
  }
  MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (grip_ && grip_->fingerId == event.fingerId) grip_.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  // Content without ends is placed by whoever watches its drags, and the wheel would lose it.
  if (!content || grip_ || ends == ScrollEnds::Free) return;
  const float step = event.delta.y * kWheelStep;
  StopMovement();
  MoveTo(NearestResting(Position() + (axis == Axis::Horizontal ? Vec2(step, 0) : Vec2(0, -step))));
}

void ScrollView::OnFrame() {
  if (!content || Time::Delta() <= 0) return;
  if (grip_) {
    MeasureSpeed(Time::Delta());
  } else {
    Coast(Time::Delta());
  }
}

void ScrollView::OnDisable() {
  grip_.reset();
  StopMovement();
}

void ScrollView::MoveTo(Vec2 position) {
  Vec3 local = content->LocalPosition();
  for (int i : {0, 1}) {
    if (Covers(axis, i)) local[i] = position[i];
  }
  if (local != content->LocalPosition()) content->SetLocalPosition(local);
}

Vec2 ScrollView::FingerPosition(const PointerEvent& event) const {
  return Canvas::ScreenToLocal(content->Parent(), event.position);
}

// The nearest position at which the content leaves no gap at either end.
Vec2 ScrollView::NearestResting(Vec2 position) const {
  if (ends == ScrollEnds::Free) return position;
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
  const Vec2 highest = view.Min() + size * content->Pivot();
  return glm::clamp(position, highest - (size - view.Size()), highest);
}

void ScrollView::MeasureSpeed(float seconds) {
  const Vec2 speed = (Position() - std::exchange(grip_->lastPosition, Position())) / seconds;
  if (inertia) velocity_ = Lerp(velocity_, speed, std::min(1.0f, seconds * kSpeedSmoothing));
}

void ScrollView::Coast(float seconds) {
  Vec2 position = Position();
  const Vec2 resting = NearestResting(position);
  for (int i : {0, 1}) {
    if (!Covers(axis, i)) continue;
    if (std::abs(position[i] - resting[i]) > kRestingDistance) {
      position[i] = SmoothDamp(position[i], resting[i], velocity_[i], kSpringSeconds, seconds);
    } else if (inertia && std::abs(velocity_[i]) > kStoppingSpeed) {
      velocity_[i] *= std::pow(kSpeedLeftAfterASecond, seconds);
      position[i] += velocity_[i] * seconds;
    } else {
      velocity_[i] = 0;
    }
  }
  MoveTo(ends == ScrollEnds::Clamped ? NearestResting(position) : position);
}

void ScrollView::Describe(Fields& fields) {
  fields.Required("content", content);
  fields.Value("axis", axis);
  fields.Value("ends", ends);
  fields.Value("inertia", inertia);
}

}  // namespace engine
