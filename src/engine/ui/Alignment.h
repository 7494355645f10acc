// Where content sits in a box, and which way something runs.
#pragma once

#include "engine/core/Json.h"

namespace engine {

// In JSON: "top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom",
// "bottom-right".
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void FromJson(const Json& json, Align& value);

// The share of the spare room that goes to the left of the content (x) and above it (y): 0, 0.5 or 1.
Vec2 LeadingShare(Align align);

// In JSON: "horizontal", "vertical", "both".
enum class Axis { Horizontal, Vertical, Both };
void FromJson(const Json& json, Axis& value);

// Whether it takes in that component of a vector: 0 for x, 1 for y.
inline bool Covers(Axis axis, int component) {
  return axis == Axis::Both || static_cast<int>(axis) == component;
}

}  // namespace engine
