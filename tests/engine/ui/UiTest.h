// A fixture with a canvas, one finger and a view of what would be drawn.
#pragma once

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "it is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

class UiTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{960, 540};

  Node* Add(std::string_view json) { return Make(json, canvas); }

  // Points are measured from the middle of the screen.
  void Press(Vec2 point, int finger = 0) {
    Input::PressFinger(finger, kMiddle + point);
    Frames();
  }
  void MoveTo(Vec2 point, int finger = 0) {
    Input::MoveFinger(finger, kMiddle + point);
    Frames();
  }
  void Release(Vec2 point, int finger = 0) {
    Input::ReleaseFinger(finger, kMiddle + point);
    Frames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  static std::vector<DrawItem> Drawn() {
    DrawList list;
    CollectUi(list);
    return list.items;
  }

  Node* canvas = Make(R"({"name": "canvas", "Canvas": {}})");
};

}  // namespace engine
