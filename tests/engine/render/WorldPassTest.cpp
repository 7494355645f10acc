/*
 * Draws small 3D scenes through a camera looking straight down and reads single pixels of the
 * result. At() takes a new picture on each call, so a change to the scene shows in the next
 * reading without a call to Frames().
 */
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Looks straight down on 16 by 9 units, at ten pixels a unit.
class WorldPassTest : public EngineTest {
 protected:
  WorldPassTest() {
    Make(R"({"pos": [0, 10, 0], "rot": [90, 0, 0],
             "Camera": {"orthographic": true, "size": 4.5, "background": "#000000"}})");
  }

  Pixel At(float x, float z) {
    // The world's origin is pixel 80, 45; x = -3 gives column 50.
    return renderer.Capture().At(80 + static_cast<int>(x * 10), 45 + static_cast<int>(z * 10));
  }

  Renderer renderer{160, 90};
};

TEST_F(WorldPassTest, ShadowsFollowTheirCasterAndAStillPictureIsKept) {
  // The light falls at 45 degrees towards +x, so a block 3 units up casts its shadow 3 units to
  // the right: from -3 to 0, and later from 1 to 4.
  Make(R"({"rot": [45, 90, 0], "Light": {"color": "#808080", "sky": "#808080"}})");
  Make(R"({"MeshRenderer": {"model": {"box": [14, 0.01, 8]}}})");
  Node* block =
      Make(R"({"pos": [-3, 3, 0], "MeshRenderer": {"model": {"box": [2, 0.1, 2], "color": "#FF0000"}}})");
  EXPECT_EQ(At(-3, 0).g, 0);
  EXPECT_NEAR(At(0, 0).g, 128, 4);
  // Shadow gets the sky's 128 alone. In the light, 128 * cos 45° adds about 90.
  EXPECT_NEAR(At(4, 0).g, 218, 4);
  renderer.Draw();
  EXPECT_EQ(renderer.DrawCalls(), 1);

  block->SetLocalPosition({1, 3, 0});
  EXPECT_NEAR(At(-0.5f, 0).g, 218, 4);
  EXPECT_NEAR(At(4, 0).g, 128, 4);
}

TEST_F(WorldPassTest, AMaterialBlendsFromItsOldLookAndEdgesAreSmooth) {
  Node* slab = Make(R"({"MeshRenderer": {"model": {"box": [4.1, 1, 4], "bevel": 0},
                                         "materials": [{"shader": "unlit"}]}})");
  // The slab ends at 2.05, in the middle of the pixel from 2.0 to 2.1, so about half of its white
  // remains.
  EXPECT_NEAR(At(2, 0).r, 128, 40);

  Material& material = slab->GetComponent<MeshRenderer>()->GetMaterial();
  material.SetTexture(Material::kMainTex, Texture::Create(Bitmap(2, 2, {0, 0, 255, 255})));
  material.SetColor(Material::kOldColor, {1, 0, 0});
  material.SetFloat(Material::kBlend, 0.25f);
  // A quarter of the way from red to blue: 0.75 * 255 is 191 and 0.25 * 255 is 64.
  EXPECT_NEAR(At(0, 0).r, 191, 3);
  EXPECT_NEAR(At(0, 0).b, 64, 3);
}

TEST_F(WorldPassTest, SpritesLieInTheOrderOfTheirLayersAndFlip) {
  SpriteRenderer::SetSortingLayers({"ground", "sky"});
  const auto add = [this](const char* layer, Pixel color) {
    auto* sprite = Make(R"({"rot": [90, 0, 0], "SpriteRenderer": {}})")->GetComponent<SpriteRenderer>();
    // The pivot is on the left edge, so the sprite lies to the right of its node until flipX
    // mirrors it to the left.
    sprite->sprite = Sprite::Create(Texture::Create(Bitmap(200, 200, color)), {0, 0, 200, 200}, {0, 0.5f});
    sprite->sortingLayer = layer;
    return sprite;
  };
  // Added first, so that the layer and not the order of creation must put it on top.
  SpriteRenderer* top = add("sky", {0, 0, 255, 255});
  add("ground", {0, 255, 0, 255});
  EXPECT_EQ(At(1, 0).b, 255);
  top->flipX = true;
  EXPECT_EQ(At(1, 0).g, 255);
  EXPECT_EQ(At(-1, 0).b, 255);
}

}  // namespace
}  // namespace engine
