/*
 * Turns a finger's place along the node into a value and shows it through the anchors of two
 * optional nodes. Touches and SetValue share one path: limit the value, show it, then send the
 * notice.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float allowed = Allowed(value);
  // Listeners hear only of real changes, not of every small movement that gives the same value.
  if (allowed == value_) return;
  value_ = allowed;
  Show();
  changed.Send(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode()->LocalRect();
  if (track.width <= 0) return;
  // A finger past either edge gives a value out of range, which SetValue limits.
  SetValue(Lerp(min_, max_, (Canvas::ScreenToLocal(GetNode(), event.position).x - track.x) / track.width));
}

void Slider::OnCreate() {
  // The loaded value is limited and shown without a notice.
  value_ = Allowed(value_);
  Show();
}

float Slider::Allowed(float value) const {
  return std::max(min_, std::min(wholeNumbers_ ? std::round(value) : value, max_));
}

void Slider::Show() {
  // Equal limits would divide by zero. From 0 to 10, a value of 5 gives 0.5.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_) fill_->SetAnchors({0, fill_->AnchorMin().y}, {share, fill_->AnchorMax().y});
  if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

void Slider::Describe(Fields& fields) {
  fields.Optional("fill", fill_);
  fields.Optional("handle", handle_);
  fields.Value("min", min_);
  fields.Value("max", max_);
  fields.Value("value", value_);
  fields.Value("wholeNumbers", wholeNumbers_);
}

}  // namespace engine
