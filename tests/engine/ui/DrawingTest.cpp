/*
 * Checks what the canvas hands on for drawing: the tests change nodes, images and labels, then
 * inspect the list of draw items with their corners, texture coordinates, colours and clips.
 * Corners are in screen pixels with y upwards, and the total area of the quads shows whether a
 * shape is covered without gaps or overlaps. The fixture provides a sprite with unequal borders,
 * so that swapped sides would show.
 */
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

class DrawingTest : public UiTest {
 protected:
  DrawingTest() {
    WriteAsset(
        "frame.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" data-border="10 5 20 15"/>)");
  }

  // Throws when there is no such item or it is not a quad, so a wrong kind of item fails the test.
  static DrawQuad QuadAt(int index) { return std::get<DrawQuad>(Drawn().at(index).shape); }
  static float DrawnArea() {
    float area = 0;
    for (const DrawItem& item : Drawn()) {
      const auto& [a, b, c, d] = std::get<DrawQuad>(item.shape).corners;
      // Half the cross product of the diagonals is the area of a quad, turned or slanted ones
      // included: for a square of side 10 it is 200 / 2.
      area += std::abs(glm::determinant(glm::mat2(c - a, d - b))) / 2;
    }
    return area;
  }
};

TEST_F(DrawingTest, ACanvasAgreesWithItsCameraOnEveryScreen) {
  auto* camera = Make(R"({"name": "eye", "pos": [30, 2, -10], "Camera": {"orthographic": true}})")
                     ->GetComponent<Camera>();
  Node* corner = Add(R"({"name": "corner", "anchor": "top-right", "size": [100, 100], "scale": 2})");
  // The canvas never gets smaller than 1920 by 1080 in either direction here: a wider screen adds
  // width, a narrower one height.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{1200, 540}, {2400, 1080}}, {{960, 720}, {1920, 1440}}};
  for (const auto& [screen, size] : cases) {
    Screen::SetSize(screen);
    Frames();
    EXPECT_THAT(canvas->Size(), IsNear(size.x, size.y));
    EXPECT_FLOAT_EQ(canvas->WorldScale().x, 0.01f);
    EXPECT_THAT(camera->WorldToScreen(corner->WorldPosition()), IsNear(screen.x, screen.y));
    EXPECT_THAT(Canvas::ScreenRect(corner).Center(), IsNear(screen.x, screen.y));
    // The corner lies half a canvas from the middle, and its own scale of 2 halves that again.
    EXPECT_THAT(Canvas::ScreenToLocal(corner, screen / 2.0f), IsNear(-size.x / 4, -size.y / 4));
  }
}

TEST_F(DrawingTest, ItemsInheritAlphaAndClipAndWhatCannotShowIsLeftOut) {
  Add(R"({"name": "outer", "size": [200, 200], "CanvasGroup": {"alpha": 0.5}, "RectClip": {}, "children": [
    {"name": "inner", "size": [900, 10], "CanvasGroup": {"alpha": 0.5}, "Image": {}},
    {"name": "outside", "pos": [300, 0], "size": [50, 50], "Image": {}},
    {"name": "clear", "size": [50, 50], "Image": {"color": "#FFFFFF00"}}]})");
  const std::vector<DrawItem> items = Drawn();
  // Only the inner image is left: the second lies beyond the clip's edge at 100, and the third is
  // fully transparent. Nested groups multiply, 0.5 * 0.5 = 0.25.
  ASSERT_EQ(items.size(), 1);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.25f);
  EXPECT_THAT(items[0].clip->Min(), IsNear(860, 440));
  EXPECT_THAT(items[0].clip->Size(), IsNear(200, 200));
}

TEST_F(DrawingTest, ImagesTakeTheirNativeSizeAndSlice) {
  Node* node =
      Add(R"({"name": "frame", "anchor": "bottom-left", "pivot": [0, 0], "Image": {"sprite": "frame"}})");
  EXPECT_THAT(node->Size(), IsNear(100, 50));

  node->SetSize({400, 300});
  // Quad 4 is the middle of the nine. The borders are left 10, top 5, right 20 and bottom 15, so
  // it spans from (10, 15) to (400 - 20, 300 - 5), and its upper right texture corner is at 80/100
  // and 45/50.
  EXPECT_THAT(QuadAt(4).corners[0], IsNear(10, 15));
  EXPECT_THAT(QuadAt(4).corners[2], IsNear(380, 295));
  EXPECT_THAT(QuadAt(4).uv[2] * 100.0f, IsNear(80, 90));
  node->SetSize({15, 300});
  // A width of 15 is half of what the side borders need, 10 + 20, so the borders shrink by half,
  // the bottom one too, from 15 to 7.5.
  EXPECT_THAT(QuadAt(0).corners[2], IsNear(5, 7.5));
  EXPECT_NEAR(DrawnArea(), 15 * 300, 1);

  node->SetSize({400, 400});
  node->GetComponent<Image>()->keepAspect = true;
  // The sprite is twice as wide as high, so it fills 400 by 200, centred with 100 left free below.
  EXPECT_THAT(QuadAt(0).corners[0], IsNear(0, 100));
  EXPECT_NEAR(DrawnArea(), 400 * 200, 1);
}

TEST_F(DrawingTest, ACoveringImageFillsItsRectangleWithTheMiddleOfItsSprite) {
  WriteAsset("photo.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"/>)");
  Node* node = Add(R"({"name": "backdrop", "Image": {"sprite": "photo", "cover": true}})");
  // rectangle, then the sprite's drawn part from its lower left to its upper right corner
  const std::tuple<Vec2, Vec2, Vec2> cases[] = {{{400, 400}, {0.25f, 0}, {0.75f, 1}},
                                                {{400, 100}, {0, 0.25f}, {1, 0.75f}},
                                                {{200, 100}, {0, 0}, {1, 1}}};
  // A square shows the middle half of the 2:1 sprite's width, and a 4:1 rectangle the middle half
  // of its height.
  for (const auto& [size, low, high] : cases) {
    node->SetSize(size);
    EXPECT_NEAR(DrawnArea(), size.x * size.y, 1);
    EXPECT_THAT(QuadAt(0).uv[0], IsNear(low.x, low.y)) << size.x << " by " << size.y;
    EXPECT_THAT(QuadAt(0).uv[2], IsNear(high.x, high.y)) << size.x << " by " << size.y;
  }
  // A focus near the edge keeps its side in view without showing past the sprite.
  auto* image = node->GetComponent<Image>();
  node->SetSize({400, 400});
  image->coverFocus = {0.7f, 0.5f};
  // The visible part is 0.5 wide, so a focus at 0.7 starts it at 0.45. At 0.9 it would end at 1.15
  // and is moved back to end at 1.
  EXPECT_THAT(QuadAt(0).uv[0], IsNear(0.45f, 0));
  image->coverFocus = {0.9f, 0.5f};
  EXPECT_THAT(QuadAt(0).uv[2], IsNear(1, 1));
}

TEST_F(DrawingTest, FillsCoverTheirShareOnTheRightSide) {
  auto* image = Add(R"({"name": "ring", "size": [100, 100], "Image": {}})")->GetComponent<Image>();
  // The corner is the last quad's upper right one in drawing order, measured from the middle.
  // Round fills start at the top: 0.625 is 225 degrees, which counterclockwise leads past the left
  // and the bottom to the lower right corner.
  const std::tuple<ImageFill, float, Vec2> cases[] = {{ImageFill::Left, 0.25f, {-25, 50}},
                                                      {ImageFill::Bottom, 0.25f, {50, -25}},
                                                      {ImageFill::Clockwise, 0.25f, {50, 0}},
                                                      {ImageFill::Counterclockwise, 0.625f, {50, -50}}};
  for (const auto& [fill, amount, lastCorner] : cases) {
    image->fill = fill;
    image->fillAmount = amount;
    EXPECT_NEAR(DrawnArea(), amount * 10000, 1);
    EXPECT_THAT(std::get<DrawQuad>(Drawn().back().shape).corners[2] - kMiddle,
                IsNear(lastCorner.x, lastCorner.y));
    image->fillAmount = 0;
    EXPECT_TRUE(Drawn().empty());
  }
}

TEST_F(DrawingTest, ALabelDrawsOutlineThenTextAndFollowsChanges) {
  auto* label = Add(R"({"name": "title", "size": [300, 50], "Label": {"text": "a <color=#FF0000>b</color>",
    "color": [1, 1, 1, 0.5], "outline": 3}})")
                    ->GetComponent<Label>();
  const std::vector<DrawItem> items = Drawn();
  // The space draws nothing, so the two letters give two outline items followed by two text items;
  // 1 and 3 are both the "b". Its tag replaces the colour but keeps the label's alpha.
  ASSERT_EQ(items.size(), 4);
  const auto glyph = [&items](int i) { return std::get<DrawGlyph>(items[i].shape); };
  EXPECT_THAT(glyph(1).pen - glyph(3).pen, IsNear(0, 0));
  EXPECT_EQ(glyph(1).outline, 3);
  EXPECT_EQ(glyph(3).outline, 0);
  EXPECT_EQ(items[1].color, Label::kInk.WithAlpha(0.5f));
  EXPECT_EQ(items[3].color, (Color{1, 0, 0, 0.5f}));

  EXPECT_FALSE(label->Overflows());
  label->SetText("Far too many words to be squeezed into so small a box as this one");
  EXPECT_TRUE(label->Overflows());
  label->GetNode()->SetSize({900, 200});
  EXPECT_FALSE(label->Overflows());
}

TEST_F(DrawingTest, TheDebugOverlayLastsOneFrameAndReportsPresses) {
  Press({-950, 530});
  EXPECT_TRUE(DebugOverlay::Button("A"));
  EXPECT_FALSE(DebugOverlay::Button("B"));
  EXPECT_THAT(DebugOverlay::ScrollText({0, 500}, "c\nd"), IsNear(0, 0));
  EXPECT_EQ(Drawn().size(), 7);
  // The overlay has to be asked for anew in each frame, so one frame without calls clears it.
  Frames();
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace engine
