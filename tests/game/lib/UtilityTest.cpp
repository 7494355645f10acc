/*
 * Exercises the small stateless helpers for geometry, random draws, nodes and packed texts, the
 * JSON conversions, the sprite atlas and the step from world to screen coordinates. The tests
 * share no data of their own: each takes its engine state from the fixture and builds the nodes it
 * needs from JSON text. Much of what is pinned here is edge behaviour, such as borders that count
 * as inside, surplus pieces that are dropped and missing children that give null.
 */
#include "game/common/KivGameTools.h"
#include "game/lib/KivSpriteAtlas.h"
#include "game/lib/utility/KivJsonUtility.h"
#include "game/lib/utility/KivMathUtility.h"
#include "game/lib/utility/KivToolsUtility.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

using UtilityTest = EngineTest;
using Math = KivMathUtility;
using Tools = KivToolsUtility;

struct Offer {
  std::string sku;
  int price = 0;
  std::vector<int> tiles;
};
// No test calls this by name; the record test hands an Offer to ForeachClassProperties and expects
// exactly these three keys back.
Json ToJson(const Offer& offer) {
  return Json::Object(
      {{"sku", offer.sku}, {"price", offer.price}, {"tiles", KivJsonUtility::ToValue(offer.tiles)}});
}

TEST_F(UtilityTest, AnglesAreasAndRectanglesCountTheirBorders) {
  // Angles run counter-clockwise from the positive x axis and stay non-negative, so straight down
  // is 270 and not -90.
  EXPECT_FLOAT_EQ(Math::GetAngle(Vec2(0, 0), Vec2(0, -1)), 270);
  EXPECT_FLOAT_EQ(Math::GetAngle(Vec2(1, 1), Vec2(2, 1)), 0);
  EXPECT_TRUE(Math::Vector2InRect(5, 5, 0, 0, 5, 5));
  EXPECT_FALSE(Math::Vector2InRect(6, 5, 0, 0, 5, 5));
  EXPECT_TRUE(Math::RectIntersect({0, 0, 1, 1}, {1, 0, 1, 1}));
  EXPECT_FALSE(Math::RectIntersect({0, 0, 1, 1}, {1.01f, 0, 1, 1}));
  EXPECT_TRUE(Math::Vector2InTriAngle({1, 1}, {0, 0}, {4, 0}, {0, 4}));
  EXPECT_FALSE(Math::Vector2InTriAngle({3, 3}, {0, 0}, {4, 0}, {0, 4}));
  // The measured point is the last argument: (0, 2) lies sqrt(2) from the line through (0, 0) and
  // (2, 2). The line has no ends. In the next check (4, 9) is 3 from x = 1, while the segment's
  // nearest end (1, 5) would be 5 away.
  EXPECT_FLOAT_EQ(Math::Vector2ToLineDistance({0, 0}, {2, 2}, {0, 2}), std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(Math::Vector2ToLineDistance({1, 0}, {1, 5}, {4, 9}), 3);
  const Vec2 turned = Math::GetAimVector2({10, 10}, glm::half_pi<float>(), {1, 0});
  EXPECT_NEAR(turned.x, 10, 1e-5);
  EXPECT_NEAR(turned.y, 11, 1e-5);
  // The offset is subtracted from the centre: at angle 0, (10 - 1, 10 - 2) gives (9, 8). With the
  // quarter turn above, the offset (1, 0) ends up one unit above the centre.
  EXPECT_EQ(Math::GetAimVector2({10, 10}, 0, {1, 2}), Vec2(9, 8));
  EXPECT_EQ(Math::calc(3), 8);
  EXPECT_EQ(Math::calc(4), 8);
  // The digits are joined across whatever stands between them, and the minus sign does not count.
  EXPECT_EQ(Math::FindInt("lv-12a3"), 123);
  EXPECT_EQ(Math::FindInt("none"), 0);
  EXPECT_TRUE(Math::ByteCompare(Math::ByteAdd(4, 1), 5));
  EXPECT_EQ(Math::ByteSub(7, 2), 5);
  EXPECT_FALSE(Math::GetCirclePath({0, 0}, 0, 1));
  EXPECT_EQ(Math::GetCirclePath({0, 0}, 6, 1)->size(), 0u);
}

TEST_F(UtilityTest, ADrawTakesDifferentElementsAndCanTakeAny) {
  std::set<int> seen;
  for (int round = 0; round < 200; ++round) {
    // The list is filled again in each round, so that a draw which changes it cannot affect the
    // next one.
    std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> drawn = Math::RandPopArray(items, 3);
    ASSERT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
    seen.insert(drawn.begin(), drawn.end());
    EXPECT_EQ(Math::Rand(5) < 5, true);
  }
  // With 3 of 10 drawn, an element is missed in all 200 rounds with a chance of 0.7^200, about
  // 1e-31, so this does not fail by bad luck.
  EXPECT_EQ(seen.size(), 10u);
  std::vector<int> few{1, 2};
  EXPECT_EQ(Math::RandPopArray(few, 5), few);
  std::vector<int> shuffled{1, 2, 3, 4, 5};
  Math::disorderArray(shuffled);
  // Sorting checks that the shuffle lost and doubled nothing; it does not check that the order
  // changed.
  std::ranges::sort(shuffled);
  EXPECT_EQ(shuffled, (std::vector{1, 2, 3, 4, 5}));
}

TEST_F(UtilityTest, NodesStatesAndPackedTexts) {
  Node* parent = Make(R"({"name": "p", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
  EXPECT_EQ(Tools::Find(parent, ""), parent);
  EXPECT_EQ(Tools::Find(nullptr, "a"), nullptr);
  // Three children have the indexes 0 to 2. Index 3 is logged and leaves the first child active.
  Tools::StateChange(parent, 3);
  EXPECT_TRUE(Logged("out of range"));
  EXPECT_TRUE(parent->Child(0)->IsActiveSelf());
  Tools::StateChange(parent, 2);
  EXPECT_FALSE(parent->Child(0)->IsActiveSelf());
  EXPECT_TRUE(parent->Child(2)->IsActiveSelf());
  EXPECT_NE(Tools::AddComponent<KivSpriteAtlas>(parent, "b"), nullptr);
  EXPECT_EQ(Tools::AddComponent<KivSpriteAtlas>(parent, "x"), nullptr);

  // The piece after a second "=" is dropped, and an entry without "=" adds no key.
  EXPECT_EQ(Tools::ConvertDict("a=1;b=2=3;c"), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
  const std::string text = "Driftwood Inn, 流木の宿 ";
  EXPECT_EQ(Tools::DecompressString(Tools::CompressString(text)), text);
  EXPECT_THROW(Tools::DecompressString("bm90IGd6aXA="), std::runtime_error);
}

TEST_F(UtilityTest, RecordsAndListsGoToJsonAndBack) {
  const Offer offer{"gold_1", 99, {1001, 1002}};
  // The values all come back as text: the number 99 as "99" and the list as its JSON form.
  EXPECT_EQ(KivGameTools::ForeachClassProperties(offer),
            (KivGameTools::Dictionary{{"sku", "gold_1"}, {"price", "99"}, {"tiles", "[1001,1002]"}}));
  EXPECT_EQ(KivJsonUtility::ToJson(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(KivJsonUtility::FromJson<std::vector<int>>("[3,4]"), (std::vector{3, 4}));
  // A JSON null gives no value at all, which callers can tell from an empty list.
  EXPECT_FALSE(KivJsonUtility::FromJson<std::vector<int>>("null"));
  EXPECT_EQ(KivJsonUtility::ToJson(std::optional<int>()), "null");
}

TEST_F(UtilityTest, AnAtlasFindsItsSpritesByName) {
  auto* atlas =
      Make(R"({"KivSpriteAtlas": {"list": ["art/ui/button_sea"]}})")->GetComponent<KivSpriteAtlas>();
  ASSERT_EQ(atlas->list.size(), 1u);
  const std::string name = atlas->list[0]->name;
  EXPECT_EQ(atlas->GetSprite(name), atlas->list[0]);
  EXPECT_EQ(atlas->GetSprite("none"), nullptr);
  // Adding a sprite that the atlas already holds leaves the list at one entry.
  atlas->AddSprite(atlas->list[0]);
  EXPECT_EQ(atlas->list.size(), 1u);
}

TEST_F(UtilityTest, PointsGoFromTheWorldToTheScreenAndTheCanvas) {
  const auto* camera =
      Make(R"({"tag": "MainCamera", "Camera": {"orthographic": true, "size": 5.4}})")->GetComponent<Camera>();
  const Node* canvas = Make(R"({"size": [1920, 1080]})");
  const Node* box = Make(R"({"pos": [0, 0, 10], "size": [2, 1]})");
  Frames();
  // An orthographic size of 5.4 is half the view height, so 10.8 units span 1080 canvas units, 100
  // to each. The canvas origin is its centre, hence (1, -0.5) becomes (100, -50).
  const Vec3 moved = KivGameTools::WorldToCanvas({1, -0.5f, 10}, canvas);
  EXPECT_NEAR(moved.x, 100, 0.01f);
  EXPECT_NEAR(moved.y, -50, 0.01f);
  const Rect screen = KivGameTools::RectTransToScreenPos(box, *camera);
  EXPECT_NEAR(screen.width, 200, 0.01f);
  EXPECT_NEAR(screen.height, 100, 0.01f);
  EXPECT_NEAR(screen.Center().x, 960, 0.01f);
  EXPECT_EQ(Tools::WorldPositionToScreen(box), Vec3(960, 540, camera->WorldToScreen(box->WorldPosition()).z));
}

}  // namespace
}  // namespace KivFramework
