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

// Keeping more of the added height below moves the view's axis up the screen by as much as the projection
// does, and a point on the screen still leads back to the same place.
TEST_F(CameraTest, KeepingMoreBelowLooksLowerOnANarrowScreenOnly) {
  Camera* camera =
      Make(R"({"Camera": {"fieldOfView": 35, "keepWidth": 1.5, "keepBelow": 0.75}})")->GetComponent<Camera>();
  const Vec3 ahead(0, 0, 10);
  Screen::SetSize({1920, 1080});
  EXPECT_NEAR(camera->WorldToScreen(ahead).y, 540, 1e-3);

  Screen::SetSize({720, 1560});
  const float aspect = 720.0f / 1560;
  const float kept = std::tan(glm::radians(35.0f) / 2), seen = kept * 1.5f / aspect;
  // Half the added height on each side would leave the axis in the middle; three quarters below lift it.
  const float axis = 780 * (1 + (seen - kept) / seen / 2);
  EXPECT_NEAR(camera->WorldToScreen(ahead).y, axis, 1e-2);
  const Vec4 clip = camera->Projection(aspect) * Vec4(ahead, 1);
  EXPECT_NEAR((clip.y / clip.w + 1) / 2 * 1560, axis, 1e-2);
  for (const Vec2 point : {Vec2(0, 0), Vec2(360, 1200), Vec2(720, 1560)}) {
    const Vec3 back = camera->WorldToScreen(camera->ScreenToWorld({point, 7}));
    EXPECT_NEAR(back.x, point.x, 1e-2);
    EXPECT_NEAR(back.y, point.y, 1e-2);
  }
}

}  // namespace
}  // namespace engine
