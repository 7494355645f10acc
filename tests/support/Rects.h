// Whether a rectangle on the screen lies inside another or apart from it, give or take `tolerance` pixels
// lost to rounding. A failure tells both rectangles.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"

// "(x, y, width x height)".
inline std::string RectText(const engine::Rect& rect) {
  return fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

// Whether no edge of `inner` reaches more than `tolerance` beyond `outer`.
inline testing::AssertionResult Inside(const engine::Rect& inner, const engine::Rect& outer,
                                       float tolerance) {
  const bool inside = inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
                      inner.Max().x <= outer.Max().x + tolerance &&
                      inner.Max().y <= outer.Max().y + tolerance;
  return (inside ? testing::AssertionSuccess() : testing::AssertionFailure())
         << RectText(inner) << (inside ? " is inside " : " is not inside ") << RectText(outer);
}

// Whether what they share is no more than `tolerance` wide or no more than `tolerance` high.
inline testing::AssertionResult Apart(const engine::Rect& one, const engine::Rect& other, float tolerance) {
  const engine::Rect common = one.Intersection(other);
  const bool apart = common.width <= tolerance || common.height <= tolerance;
  return (apart ? testing::AssertionSuccess() : testing::AssertionFailure())
         << RectText(one) << (apart ? " is apart from " : " overlaps ") << RectText(other);
}
