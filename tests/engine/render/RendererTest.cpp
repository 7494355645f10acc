/*
 * Builds small scenes from JSON, draws them without a window and checks single pixels. Canvas
 * positions count from the centre, pixels from the bottom left, so the canvas point 0, 0 is pixel
 * 100, 50 at the normal size. Shoot() runs a frame and draws with a fresh renderer; tests that
 * count draw calls or take several pictures in a row hold a renderer of their own.
 */
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Material.h"
#include "support/EngineTest.h"

namespace engine {

// GoogleTest finds this through the namespace of Pixel, which would not work from inside the
// unnamed namespace.
void PrintTo(const Pixel& p, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", p.r, p.g, p.b, p.a);
}

namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Leaves room for rounding in blended colours and ignores alpha.
MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

// A screen of 200 by 100, on which a canvas unit is a pixel.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    Screen::SetSize({200, 100});
    canvas = Make(R"({"Canvas": {"scaled": false}})");
    // Red above blue, so a picture drawn upside down is noticed.
    WriteAsset("flag.svg", R"(<svg width="20" height="20"><rect width="20" height="10" fill="#f00"/>
                              <rect y="10" width="20" height="10" fill="#00f"/></svg>)");
  }

  Image* Add(std::string_view json) { return Make(json, canvas)->GetComponent<Image>(); }
  // A size of zero stands for the screen's own, 200 by 100.
  Bitmap Shoot(int width = 0, int height = 0) {
    Frames();
    return Renderer(width, height).Capture();
  }

  Node* canvas = nullptr;
};

TEST_F(RendererTest, DrawsInOrderOverTheCameraBackground) {
  Make(R"({"Camera": {"background": "#FF0000", "depth": 0}})");
  // The camera of greater depth draws later, so its green covers the red.
  Make(R"({"Camera": {"background": "#00FF00", "depth": 1}})");
  Add(R"({"pos": [-50, 20], "Image": {"sprite": "flag"}})");
  Add(R"({"pos": [-40, 20], "size": [20, 20], "Image": {"color": "#FFFFFF80"}})");
  const Bitmap frame = Shoot();

  // The flag covers columns 40 to 59 and rows 60 to 79, so these are its corner pixels and column
  // 39 is just outside.
  EXPECT_EQ(frame.At(40, 79), kRed);
  EXPECT_EQ(frame.At(40, 60), kBlue);
  EXPECT_THAT(frame.At(39, 79), IsAbout(0, 255, 0));
  // White at alpha 128 over red: 255 stays, and 0 rises to 128.
  EXPECT_THAT(frame.At(55, 75), IsAbout(255, 128, 128));
}

TEST_F(RendererTest, AWindowOfOtherProportionsGetsBarsAndSharpPictures) {
  Add(R"({"anchor": "fill", "Image": {}})");
  Add(R"({"Image": {"sprite": "flag"}})");

  // The scale is the smaller of 600 / 200 and 500 / 100, which is 3. The picture is 300 high and
  // leaves bars of 100, so it fills rows 100 to 399.
  const Bitmap tall = Shoot(600, 500);
  EXPECT_EQ(tall.At(0, 99), kBlack);
  EXPECT_EQ(tall.At(0, 100), kWhite);
  EXPECT_EQ(tall.At(599, 400), kBlack);
  // Neighbouring rows of pure red and blue show that the flag was drawn anew at three times its
  // size, not enlarged with a blur.
  EXPECT_EQ(tall.At(300, 250), kRed);
  EXPECT_EQ(tall.At(300, 249), kBlue);

  // Here the height decides: at half size the picture is 100 wide and fills columns 100 to 199.
  const Bitmap wide = Shoot(300, 50);
  EXPECT_EQ(wide.At(99, 0), kBlack);
  EXPECT_EQ(wide.At(199, 49), kWhite);
  EXPECT_EQ(wide.At(200, 49), kBlack);
}

TEST_F(RendererTest, GreyAndAdditiveMaterials) {
  Add(R"({"anchor": "fill", "Image": {"color": "#004000"}})");
  Add(R"({"pos": [-50, 0], "Image": {"sprite": "flag"}})")->material =
      std::make_shared<Material>(Shader::Grey);
  Add(R"({"pos": [50, 0], "Image": {"sprite": "flag"}})")->material =
      std::make_shared<Material>(Shader::Additive);
  const Bitmap frame = Shoot();

  // Red counts for about 0.3 of the brightness, and 0.299 * 255 is 76. The additive flag keeps the
  // 64 of green beneath it.
  EXPECT_THAT(frame.At(50, 55), IsAbout(76, 76, 76));
  EXPECT_THAT(frame.At(150, 55), IsAbout(255, 64, 0));
}

TEST_F(RendererTest, TheSpotlightCutsARoundOrOvalHoleAndLeavesNoSeam) {
  Add(R"({"anchor": "fill", "Image": {}})");
  const auto spotlight = std::make_shared<Material>(Shader::Spotlight);
  spotlight->SetVector(Material::kCenter, {40, -30, 0, 0});
  spotlight->SetFloat(Material::kRadius, 25);
  Add(R"({"anchor": "fill", "Image": {"color": "#00000080"}})")->material = spotlight;

  for (const float stretch : {1.0f, 2.6f}) {
    spotlight->SetFloat(Material::kStretch, stretch);
    const Bitmap frame = Shoot(400, 200);
    // The picture is twice the canvas size: the centre 40, -30 lands on 200 + 80, 100 - 60, and
    // the radius of 25 becomes 50. The stretch widens the hole sideways only.
    const Vec2 radii(50 * stretch, 50);
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        // Half a pixel of softness outside the edge, in units of the radius on the way there.
        const Vec2 from = Vec2(x, y) - Vec2(280, 40);
        const float reach = glm::length(from / radii);
        const float softness = reach > 0 ? 5 * reach / glm::length(from) : 0;
        if (reach > 1 - softness && reach < 1 + softness) continue;
        // Outside the hole, black at alpha 128 leaves 127 of the white below.
        const int expected = reach < 1 ? 255 : 127;
        ASSERT_NEAR(frame.At(x, y).r, expected, 1) << x << "," << y << " stretched " << stretch;
      }
    }
  }
}

TEST_F(RendererTest, ATurnedPictureHasSmoothSidesAndIsClipped) {
  Add(R"({"size": [200, 40], "RectClip": {}, "children": [{"size": [50, 50], "rot": 30, "Image": {}}]})");
  const Bitmap frame = Shoot();

  // The clip reaches 20 units above the centre, up to row 69. The turned square would go on to
  // about row 78 in this column, so the edge seen here is the clip's.
  EXPECT_EQ(frame.At(100, 69), kWhite);
  EXPECT_EQ(frame.At(100, 70), kBlack);
  EXPECT_GT(std::ranges::count_if(frame.pixels, [](Pixel p) { return p.r > 30 && p.r < 225; }), 50);
}

TEST_F(RendererTest, SlicedBordersStaySharpAtAnyPlace) {
  WriteAsset("frame.svg", R"(<svg width="20" height="20" data-border="8 8 8 8">
    <rect width="20" height="20" fill="#f00"/><rect x="4" y="4" width="12" height="12" fill="#00f"/></svg>)");
  // The odd place and size put the edges between pixels. They must be moved to whole ones, or
  // mixed colours would appear and fail the check below.
  Add(R"({"pos": [0.3, 0.2], "size": [150.5, 61], "Image": {"sprite": "frame"}})");

  const Bitmap frame = Shoot(400, 200);
  EXPECT_THAT(frame.pixels, testing::Each(testing::AnyOf(kBlack, kRed, kBlue)));
  // The red rim is 4 units wide, 8 pixels at this scale, and a row through the middle crosses it
  // twice. Stretching must not widen it.
  EXPECT_EQ(std::ranges::count(frame.Crop(0, 100, 400, 1).pixels, kRed), 16);
}

TEST_F(RendererTest, PicturesTextClipsAndMaterialsShareOneCall) {
  Add(R"({"pos": [-80, 0], "Image": {"sprite": "flag"}})")->material =
      std::make_shared<Material>(Shader::Grey);
  Add(R"({"size": [90, 40], "RectClip": {}, "Image": {"color": "#0000FF"}, "children": [
        {"size": [0, 0], "Label": {"text": "Hi汉", "color": "#FFFFFF", "outline": 2, "outlineColor": "#FF0000"}}]})");
  Add(R"({"pos": [80, 0], "Image": {"sprite": "flag"}})");
  Frames();
  Renderer renderer;
  const Bitmap frame = renderer.Capture();

  // A change of material, clip, picture or text must not split the batch.
  EXPECT_EQ(renderer.DrawCalls(), 1);
  EXPECT_GT(std::ranges::count(frame.Crop(55, 30, 90, 40).pixels, kWhite), 50);
  EXPECT_GT(std::ranges::count(frame.Crop(55, 30, 90, 40).pixels, kRed), 50);
}

TEST_F(RendererTest, WhatAnOpaqueBackdropHidesIsNotDrawn) {
  Add(R"({"Image": {"sprite": "flag"}})");
  const TexturePtr texture = Texture::Create(Bitmap(4, 4, kWhite));
  Add(R"({"anchor": "fill", "Image": {"sprite": "flag"}})")->sprite = Sprite::Create(texture);
  Frames();
  Renderer renderer;
  EXPECT_EQ(renderer.Capture().At(100, 55), kWhite);
  EXPECT_EQ(renderer.DrawCalls(), 1);

  // The same renderer has to notice that the backdrop became transparent and bring back the flag
  // it had left out.
  texture->Fill({});
  texture->Apply();
  EXPECT_EQ(renderer.Capture().At(100, 55), kRed);
}

TEST_F(RendererTest, PicturesStayRightWhenTheAtlasOverflows) {
  Add(R"({"pos": [-80, 0], "Image": {"sprite": "flag"}})");
  Image* changing = Add(R"({"size": [40, 40], "Image": {}})");
  Frames();
  Renderer renderer(3000, 1500);
  // At 15 pixels a unit the image needs its full 600 by 600 pixels, and each round brings a new
  // texture, until the atlas has to make room. The flag, which never changes, must survive that.
  for (std::uint8_t shade = 0; shade < 40; ++shade) {
    changing->sprite = Sprite::Create(Texture::Create(Bitmap(600, 600, {shade, 0, 0, 255})));
    renderer.Draw();
  }
  const Bitmap frame = renderer.Capture();

  EXPECT_EQ(frame.At(1500, 750).r, 39);
  // The flag covers rows 600 to 899, and its upper half begins at 750.
  EXPECT_EQ(frame.At(300, 800), kRed);
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, APictureTallerThanTheAtlasPageIsDrawnAtOnce) {
  // 80 units at 15 pixels each are 1200, so the picture is needed at full height. It covers rows
  // 150 to 1349, and row 200 checks that its lower end is there.
  Add(R"({"size": [8, 80], "Image": {}})")->sprite =
      Sprite::Create(Texture::Create(Bitmap(120, 1200, {0, 0, 255, 255})));
  Frames();
  Renderer renderer(3000, 1500);
  const Bitmap frame = renderer.Capture();

  EXPECT_EQ(frame.At(1500, 750), kBlue);
  EXPECT_EQ(frame.At(1500, 200), kBlue);
}

TEST_F(RendererTest, SavesAScreenshotOrSaysThatItCouldNot) {
  Add(R"({"Image": {"sprite": "flag"}})");
  Frames();
  Renderer renderer;
  const auto file = folder.Path() / "shot.png";

  ASSERT_TRUE(renderer.SaveScreenshot(file));
  EXPECT_EQ(Bitmap::Decode(*Files::Read(file))->At(100, 55), kRed);
  // The screenshot is a file, so nothing can be written below it.
  EXPECT_FALSE(renderer.SaveScreenshot(file / "inside.png"));
}

TEST_F(RendererTest, APhotographHasNeitherBackgroundNorCanvases) {
  Add(R"({"anchor": "fill", "Image": {}})");
  const Camera* camera = Make(R"({"Camera": {"background": "#FF0000"}})")->GetComponent<Camera>();
  Frames();
  const Bitmap photo = Renderer().Photograph(*camera, 30, 20);

  // A new bitmap is blank, so neither the red background nor the white canvas may leave a trace.
  EXPECT_EQ(photo.pixels, Bitmap(30, 20).pixels);
}

}  // namespace
}  // namespace engine
