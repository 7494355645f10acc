/*
 * Reads the alignment and axis names from JSON and turns an alignment into shares of spare room.
 */
#include "engine/ui/Alignment.h"

namespace engine {

void FromJson(const Json& json, Align& value) {
  EnumFromJson(
      json, value,
      {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

// Relies on Align running row by row: BottomLeft is 6, so column 0 and row 2 give (0, 1).
Vec2 LeadingShare(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) / 2.0f;
}

void FromJson(const Json& json, Axis& value) {
  EnumFromJson(json, value, {"horizontal", "vertical", "both"});
}

}  // namespace engine
