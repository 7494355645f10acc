#include "engine/scene/Camera.h"

#include <cmath>

#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

// A camera that keeps its width sees on a narrow screen as far to the sides as on a screen of that shape, and
// no differently on a wider one or when it keeps nothing; its projection and its screen points agree.
TEST_F(CameraTest, KeepingTheWidthWidensTheViewOnANarrowScreenOnly) {
  Camera* camera = Make(R"({"Camera": {"fieldOfView": 35, "keepWidth": 1.25}})")->GetComponent<Camera>();
  const auto halfWidth = [&](float vertical, float aspect) {
    return std::tan(glm::radians(vertical) / 2) * aspect;
  };
  EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(16.0f / 9), 35);
  EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(1.25f), 35);
  const float narrow = 720.0f / 1560;
  EXPECT_NEAR(halfWidth(camera->VerticalFieldOfView(narrow), narrow), halfWidth(35, 1.25f), 1e-5);

  Screen::SetSize({720, 1560});
  const Vec3 right = camera->ScreenToWorld({720, 780, 10});
  EXPECT_NEAR(right.x, 10 * halfWidth(35, 1.25f), 1e-3);
  EXPECT_NEAR(camera->WorldToScreen(right).x, 720, 1e-2);

  camera->keepWidth = 0;
  EXPECT_FLOAT_EQ(camera->VerticalFieldOfView(narrow), 35);
}

}  // namespace
}  // namespace engine
