#include "engine/ui/SizeFitter.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Arrange() {
  const auto* content = GetComponent<Measurable>();
  if (content == nullptr) return;
  const Vec2 before = GetNode()->Size();
  Vec2 size = before;
  if (Covers(axis_, 0)) size.x = Limited(content->PreferredSize(0).x, 0);
  if (Covers(axis_, 1)) size.y = Limited(content->PreferredSize(size.x).y, 1);
  // With stretched anchors a size reads back rounded, and must not count as a change for ever.
  constexpr float kNoChange = 0.01f;
  if (glm::distance(size, before) > kNoChange) GetNode()->SetSize(size);
}

float SizeFitter::Limited(float length, int component) const {
  if (max_[component] > 0) length = std::min(length, max_[component]);
  return std::max(length, min_[component]);
}

void SizeFitter::Describe(Fields& fields) {
  fields.Value("axis", axis_);
  fields.Value("min", min_);
  fields.Value("max", max_);
}

}  // namespace engine
