/*
 * Checks how pictures are read from SVG and PNG, drawn at a wanted size, cut into sprites and
 * refused when they are no pictures. Tests write small assets or decode text directly, then
 * compare single pixels. Pixel rows count from the bottom up.
 */
#include "engine/assets/Texture.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using TextureTest = EngineTest;

constexpr Pixel kRed{255, 0, 0, 255};
// The view box is 4 by 2 for 40 by 20 pixels, so the rectangle one unit high fills the upper 10
// rows. The second border number is the top and the fourth the bottom.
constexpr const char* kTopHalfRed = R"(<svg width="40" height="20" viewBox="0 0 4 2" data-border="1 2 3 4">
  <rect width="4" height="1" fill="#f00"/></svg>)";

TEST_F(TextureTest, APackagedSvgHasItsSizeBordersAndName) {
  WriteAsset("pictures/half.svg", kTopHalfRed);
  const SpritePtr sprite = Json("pictures/half").As<SpritePtr>();

  EXPECT_EQ(sprite->name, "half");
  EXPECT_EQ(sprite->Size(), Vec2(40, 20));
  EXPECT_EQ(sprite->Border().top, 2);
  EXPECT_EQ(sprite->Border().bottom, 4);
  EXPECT_EQ(sprite->GetTexture()->GetPixels().At(5, 15), kRed);
  EXPECT_EQ(sprite->GetTexture()->GetPixels().At(5, 5).a, 0);
  // A folder serves as an atlas and hands out the very same sprite object as loading by path.
  EXPECT_EQ(SpriteAtlas::Load("pictures")->GetSprite("half"), sprite);
  EXPECT_EQ(SpriteAtlas::Load("pictures")->GetSprite("other"), nullptr);
  EXPECT_EQ(SpriteAtlas::Load("nowhere"), nullptr);
}

TEST_F(TextureTest, AnSvgFillsAnySizeToItsLastPixel) {
  const TexturePtr texture =
      Texture::Decode(R"(<svg width="160" height="90"><rect width="160" height="90" fill="#f00"/></svg>)");
  // 100 by 57 is not quite the picture's own shape, which would give 56.25 rows. It is stretched
  // to fit, so no edge pixel is left blended or empty.
  const Bitmap bitmap = texture->Rasterise(100, 57);
  EXPECT_EQ(bitmap.height, 57);
  EXPECT_THAT(bitmap.pixels, testing::Each(kRed));
}

TEST_F(TextureTest, PixelsSurviveAPngFile) {
  Bitmap bitmap(3, 2, {10, 20, 30, 40});
  bitmap.At(2, 0) = kRed;
  WriteAsset("dots.png", bitmap.EncodePng());

  for (const TexturePtr& texture : {Texture::Load("dots"), Texture::Decode(bitmap.EncodePng())}) {
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->GetPixels().pixels, bitmap.pixels);
  }
}

TEST_F(TextureTest, ABlockIsWrittenWhereItFitsAndCutOutAgain) {
  const TexturePtr page = Texture::Create(8, 8);
  // Two of the four columns lie past the right edge and two of the rows below the bottom, so 2 by
  // 2 pixels land, at (6, 0).
  page->SetPixels(Bitmap(4, 4, kRed), 6, -2);

  EXPECT_EQ(std::ranges::count(page->GetPixels().pixels, kRed), 4);
  EXPECT_THAT(Sprite::Create(page, {6, 0, 2, 2}, {0, 1})->Rasterise(2, 2).pixels, testing::Each(kRed));
}

TEST_F(TextureTest, WhatIsNoPictureIsRefused) {
  const std::string png = Bitmap(16, 16, kRed).EncodePng();
  // The last case is a real PNG broken off after 40 bytes: its size can be read, its pixels
  // cannot.
  for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), std::string("<svg/>"),
                                   std::string(R"(<svg width="1e9" height="5"/>)"), png.substr(0, 40)}) {
    EXPECT_EQ(Texture::Decode(bytes), nullptr) << bytes;
  }

  WriteAsset("broken.svg", "<svg");
  EXPECT_EQ(Sprite::Load("broken"), nullptr);
  EXPECT_TRUE(Logged("broken.svg"));
  // Asking for a sprite through Json throws, where Sprite::Load returns null.
  EXPECT_THROW(Json("missing").As<SpritePtr>(), JsonError);

  WriteAsset("cut.png", png.substr(0, 40));
  // Unlike Decode, loading the cut file by name gives a texture of the right size with clear
  // pixels, and logs the damage.
  EXPECT_EQ(Texture::Load("cut")->GetPixels().At(15, 15).a, 0);
  EXPECT_TRUE(Logged("\"cut\" is damaged"));
}

}  // namespace
}  // namespace engine
