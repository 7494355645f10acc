/*
 * Checks how sprites with textures of their own are moved onto shared atlas pages. LoadAtlas
 * collects renderers one by one and builds after a quiet period, while DealAtlas takes a whole
 * list and builds within the call. A build gives each renderer it can serve a new sprite cut from
 * a page, so the tests compare sprites and textures before and after it.
 */
#include "game/map/dynAtlas/KivDynAtlas.h"

#include <gtest/gtest.h>

#include "game/gameevent/KivEvents.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// A scene with the atlas and sprite renderers whose textures are plain colours made in the test.
class KivDynAtlasTest : public EngineTest {
 protected:
  KivDynAtlasTest() {
    Make(R"({"name": "atlas", "KivDynAtlas": {}})");
    // The component gets a frame to start before its Instance is read.
    Frames();
    atlas = KivDynAtlas::Instance;
  }

  // Tag and texture name are separate arguments so that a test can make them differ.
  SpriteRenderer* Renderer(const std::string& tag, const std::string& textureName, int width, int height,
                           Pixel colour = {200, 10, 10, 255}) {
    auto* node = Make(R"({"name": "sprite", "SpriteRenderer": {}, "KivNodeTag": {}})");
    node->GetComponent<KivNodeTag>()->tag = tag;
    auto texture = Texture::Create(Bitmap(width, height, colour));
    texture->name = textureName;
    auto* renderer = node->GetComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create(texture);
    return renderer;
  }

  KivDynAtlas* atlas = nullptr;
};

TEST_F(KivDynAtlasTest, RequestsWithinTheQuietPeriodMakeOneBuild) {
  ASSERT_NE(atlas, nullptr);
  std::vector<SpriteRenderer*> renderers;
  for (int i = 0; i < 10; ++i) {
    // The widths run from 30 to 39, so each rectangle is different, and together they cover far
    // less than one page.
    renderers.push_back(
        Renderer("t" + std::to_string(i), "t" + std::to_string(i), 30 + i, 20, {10, 20, 30, 255}));
    atlas->LoadAtlas(renderers.back());
  }
  auto* skipped = Renderer("spriteRender", "x", 8, 8);
  auto* zone = Renderer("zone_1", "zone_1", 8, 8);
  const auto zoneSprite = zone->sprite;
  atlas->LoadAtlas(skipped);
  atlas->LoadAtlas(zone);
  EXPECT_TRUE(atlas->IsAwait());
  // Twelve renderers were offered; those tagged spriteRender and zone_1 are passed over, which
  // leaves ten.
  EXPECT_EQ(atlas->Requested().size(), 10u);
  // The wait must be longer than the quiet period that starts again with requests.
  Wait(0.3f);
  EXPECT_FALSE(atlas->IsAwait());
  ASSERT_EQ(atlas->Pages().size(), 1u);
  const auto& page = atlas->Pages()[0];
  for (auto* renderer : renderers) {
    ASSERT_EQ(renderer->sprite->GetTexture(), page);
    const Rect rect = renderer->sprite->GetRect();
    // The page sprite shows the texture's own pixels.
    EXPECT_EQ(page->GetPixels().At(static_cast<int>(rect.x), static_cast<int>(rect.y)),
              (Pixel{10, 20, 30, 255}));
    EXPECT_FLOAT_EQ(rect.height, 20);
  }
  EXPECT_EQ(zone->sprite, zoneSprite);

  // The same tags in the same order change nothing.
  atlas->DealAtlas(std::vector<Ref<SpriteRenderer>>(renderers.begin(), renderers.end()));
  ASSERT_EQ(atlas->Pages().size(), 1u);
  EXPECT_EQ(atlas->Pages()[0], page);

  // The map move ends: the pending build is dropped.
  atlas->LoadAtlas(renderers[0]);
  // Making the event is what sends it; the object itself is not needed afterwards.
  KivEventMapMoveEnd();
  EXPECT_FALSE(atlas->IsAwait());
  EXPECT_TRUE(atlas->Requested().empty());
}

TEST_F(KivDynAtlasTest, ABuildEndsWhenATagIsNotItsTexturesName) {
  auto* a = Renderer("house", "house_texture", 40, 40);
  auto* b = Renderer("house", "house_texture", 40, 40);  // shares the place of the first
  auto* c = Renderer("tree", "other", 10, 10);
  atlas->DealAtlas({a, b, c});
  ASSERT_EQ(atlas->Pages().size(), 1u);
  EXPECT_EQ(a->sprite->GetTexture(), atlas->Pages()[0]);
  // Both carry the tag house, so they get the very same sprite object and take up one place on the
  // page.
  EXPECT_EQ(a->sprite, b->sprite);
  EXPECT_EQ(c->sprite->GetTexture(), atlas->Pages()[0]);
  EXPECT_FALSE(Logged("Dynamic.GetSprite.is failed"));
}

TEST_F(KivDynAtlasTest, TexturesBeyondOnePageGoOnASecondAndOldPagesGo) {
  // This one fills a page of 2048 by 2048 completely, which forces the next onto a second page.
  // The third is a single pixel too wide for any page.
  auto* big = Renderer("big", "big", 2048, 2048);
  auto* second = Renderer("second", "second", 1500, 1500);
  auto* tooBig = Renderer("huge", "huge", 2049, 10);
  const auto ownHuge = tooBig->sprite;
  atlas->DealAtlas({big, second, tooBig});
  EXPECT_TRUE(Logged("A texture size is bigger than the sprite sheet size!: huge"));
  EXPECT_TRUE(Logged("Dynamic.GetSprite.is failed: huge"));
  // A renderer that cannot be placed keeps the sprite it had, and the rest of the list is still
  // built.
  EXPECT_EQ(tooBig->sprite, ownHuge);
  ASSERT_EQ(atlas->Pages().size(), 2u);
  EXPECT_EQ(atlas->LastCount(), 2);
  EXPECT_NE(big->sprite->GetTexture(), second->sprite->GetTexture());
  // A weak pointer does not keep the old page alive. The comparison below holds whether the page
  // is gone, when lock gives null, or a sprite still holds it.
  const std::weak_ptr<Texture> oldPage = atlas->Pages()[0];

  auto* other = Renderer("other", "other", 16, 16);
  atlas->DealAtlas({other});
  ASSERT_EQ(atlas->Pages().size(), 1u);
  EXPECT_EQ(other->sprite->GetTexture(), atlas->Pages()[0]);
  EXPECT_NE(atlas->Pages()[0], oldPage.lock());
  EXPECT_EQ(atlas->LastCount(), 1);
}

}  // namespace
}  // namespace KivFramework
