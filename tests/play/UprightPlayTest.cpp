// A phone held upright sees the landscape layout at its width, so some screens show their parts larger there:
// the title's buttons, the opening comic, the home view's buttons, the floating tips and the decoration's
// stage bar stay large enough to read and to touch.
#include "support/PlayTest.h"

namespace {

constexpr float kWide = 720.0f / 1920;  // the landscape layout's scale at this width

class UprightPlayTest : public PlayTest {
 protected:
  UprightPlayTest() { options.size = {720, 1560}; }

  // The width in screen pixels of the visible node at the end of that path; 0 when none is visible.
  float Width(std::string_view target) {
    for (const engine::Json& node : AskJson("nodes").Items()) {
      const std::string path = node["path"].Or(std::string());
      if (path.ends_with(target)) return node["rect"].Items().at(2).Or(0.0f);
    }
    return 0;
  }
};

TEST_F(UprightPlayTest, TheTitleTheHomeButtonsAndTheStageBarShowLarger) {
  Play(kSavedPlayerPastTheGuides);
  Play("store fishP 20");
  Play("until btn_login");
  EXPECT_GT(Width("content/btn/btn_login"), 420 * kWide * 1.5f);

  Play(kSignInAtHome);
  EXPECT_GT(Width("game/btn_toBoard"), 210 * kWide * 1.4f);
  EXPECT_GT(Width("left/btn_Set/icon"), 86 * kWide * 1.4f);
  EXPECT_GT(Width("right/btn_minshop/icon"), 150 * kWide * 1.4f);
  // A press plays the button's bounce, which leaves it at its upright size, and still opens the settings.
  Play(
      "tap btn_Set \n until btn_music 3 \n wait 0.5 \n tap dialog_setting(Clone)/content/btn_close \n wait "
      "1");
  EXPECT_GT(Width("left/btn_Set"), 140 * kWide * 1.4f);

  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4");
  Play(kBuyFireplaceInItsArea);
  Play("until layer_pro 3 \n wait 0.2");
  EXPECT_GT(Width("decorate/layer_pro"), 1100 * kWide * 1.5f);
}

TEST_F(UprightPlayTest, TheHomeOverviewShowsTheWholeRoomAndTheSeaUpToTheButtons) {
  Play(kSavedPlayerPastTheGuides);
  Play(kSignInAtHome);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  constexpr float kSideMargin = 24;
  // The great room's floor and walls, from the door's wall to the stove's, clear of the screen's sides.
  for (const char* part : {"room1/floor", "room1/walls"}) {
    const engine::Node* node = engine::Scenes::Find(part);
    ASSERT_NE(node, nullptr) << part;
    for (const engine::MeshRenderer* mesh : node->GetComponentsInChildren<engine::MeshRenderer>()) {
      for (const engine::MeshVertex& corner : mesh->model->GetMesh().vertices) {
        const float x = camera
                            ->WorldToScreen(engine::Vec3(mesh->GetNode()->WorldMatrix() *
                                                         engine::Vec4(corner.position, 1)))
                            .x;
        ASSERT_GE(x, kSideMargin) << part;
        ASSERT_LE(x, 720 - kSideMargin) << part;
      }
    }
  }
  // The horizon lies behind the top bar and the first row of buttons, so no band of sky shows above the room.
  const engine::Vec3 ahead = camera->GetNode()->WorldRotation() * engine::Vec3(0, 0, 1);
  const engine::Vec3 far =
      camera->GetNode()->WorldPosition() + glm::normalize(engine::Vec3(ahead.x, 0, ahead.z)) * 1000.0f;
  const engine::Rect settings = engine::Canvas::ScreenRect(engine::Scenes::Find("left/btn_Set"));
  EXPECT_GE(camera->WorldToScreen(far).y, settings.y);
}

TEST_F(UprightPlayTest, AFloatingTipShowsLarger) {
  Play(kSavedPlayerPastTheGuides);
  Play("store heartP 50");
  Play(kSignInAtHome);
  Play("tap topbar/heart/add \n until tip(Clone) 2 \n wait 0.5");  // the shop opens from the third level
  EXPECT_GT(Width("tip(Clone)"), 800 * kWide * 1.5f);
}

TEST_F(UprightPlayTest, TheOpeningComicShowsLarger) {
  Play("until btn_login \n tap btn_login \n until p1 10 \n wait 1.5");
  EXPECT_GT(Width("comic/p1"), 1000 * kWide * 1.5f);
  EXPECT_GT(Width("comic/cap1"), 1500 * kWide * 1.15f);
}

}  // namespace
