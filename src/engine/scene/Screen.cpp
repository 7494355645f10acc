/*
 * Holds the screen's size and safe area as two process-local values. Setting the size overwrites
 * the area, so a custom area must be set after it.
 */
#include "engine/scene/Screen.h"

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

ProcessLocal<Vec2> screenSize;
ProcessLocal<Rect> safeArea;

}  // namespace

Vec2 Screen::Size() {
  return *screenSize;
}
Rect Screen::SafeArea() {
  return *safeArea;
}

void Screen::SetSize(Vec2 size) {
  *screenSize = size;
  *safeArea = {0, 0, size.x, size.y};
}

void Screen::SetSafeArea(Rect area) {
  *safeArea = area;
}

}  // namespace engine
