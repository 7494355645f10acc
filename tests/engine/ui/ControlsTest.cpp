/*
 * Drives the scroll view, input field, toggle and slider with simulated fingers, wheel and typing,
 * and reads back their values, notices and child nodes. Positions are in pixels from the middle of
 * the screen. The scroll tests share one view that is drawn at twice its size, so a finger's path
 * counts half in content units.
 */
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ScrollViewTest : public UiTest {
 protected:
  // The content moves left as the view scrolls on, hence the sign.
  float Scrolled() const { return -view->content->LocalPosition().x; }
  // Leaves the finger down.
  void Pull(float step, int frames) {
    // The loop makes one move more than the given frames, and the first only starts the drag
    // without scrolling. Steps of -20 over 10 frames end at -220 and scroll by (220 - 20) / 2 =
    // 100 units.
    Press({0, 0});
    for (int i = 0; i <= frames; ++i) MoveTo({step * (i + 1), i});
  }

  // The view is drawn at twice its size: 800 pixels wide, with 2000 units to scroll.
  ScrollView* view =
      Add(R"({"name": "view", "pos": [-400, 0], "size": [400, 100], "pivot": "left", "scale": 2,
    "ScrollView": {"axis": "horizontal"}, "children": [
      {"name": "content", "anchor": "left", "pivot": "left", "size": [2400, 100]}]})")
          ->GetComponent<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheFingerCoastsAndStopsAtATouch) {
  Pull(-20, 10);
  EXPECT_THAT(view->content->LocalPosition(), IsNear(-100, 0));
  Release({-220, 10});
  Wait(0.3f);
  EXPECT_GT(Scrolled(), 150);

  Tap({0, 0});
  const float stopped = Scrolled();
  Wait(1);
  EXPECT_EQ(Scrolled(), stopped);
}

TEST_F(ScrollViewTest, StretchesPastAnEndAndComesToRestThere) {
  Pull(20, 10);
  // Without resistance the content would have followed by 100 units.
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -100);
  Release({220, 10});
  Wait(2);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
  // A view at rest must leave the canvas unchanged, or it would be rebuilt for nothing.
  const auto revision = canvas->Revision();
  Frames(5);
  EXPECT_EQ(canvas->Revision(), revision);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndAndShrunkContentComesBack) {
  MoveTo({0, 0});
  Input::TurnWheel(-100);
  Wait(1);
  // The end lies at 2400 - 400 = 2000, however far the wheel turns.
  EXPECT_NEAR(Scrolled(), 2000, 0.1);
  view->content->SetSize({100, 100});
  Wait(2);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, StillWorksAfterBeingHiddenInMidDrag) {
  Pull(-20, 2);
  view->GetNode()->SetActive(false);
  Release({-60, 2});
  view->GetNode()->SetActive(true);
  Pull(-40, 2);
  // The first drag left 20 units before the view was hidden, and the new one adds (120 - 40) / 2 =
  // 40 instead of jumping.
  EXPECT_NEAR(Scrolled(), 20 + 40, 0.1);
}

class ControlsTest : public UiTest {
 protected:
  InputField* AddField(std::string_view settings) {
    // The text is a format string: doubled braces come out single, and the one plain pair takes
    // the settings.
    return Add(fmt::format(R"({{"name": "field", "size": [200, 50], "InputField": {}, "children": [
      {{"name": "label", "anchor": "fill", "Label": {{}}}}, {{"name": "placeholder"}}]}})",
                           settings))
        ->GetComponent<InputField>();
  }
  void Type(std::string_view text) {
    Input::Type(text);
    Frames();
  }
};

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileFocusedAndWithinItsLimit) {
  InputField* field = AddField(R"({"limit": 3})");
  std::vector<std::string> notices;
  field->changed.Listen(this, [&](const std::string& text) { notices.push_back(text); });
  field->submitted.Listen(this, [&](const std::string& text) { notices.push_back("sent " + text); });

  Type("unheard");
  EXPECT_TRUE(field->GetNode()->Find("placeholder")->IsActive());
  Tap({0, 0});
  // The limit counts characters, not bytes, so three of the four fit; the backspace then removes a
  // whole character.
  Type("a海边的");
  Type("\b");
  EXPECT_FALSE(field->GetNode()->Find("placeholder")->IsActive());
  // A tap beside the field takes the focus away without submitting. The line break later submits,
  // and drops the focus as well.
  Tap({500, 0});
  Type("unheard");
  Tap({0, 0});
  Type("\n");
  EXPECT_THAT(notices, ElementsAre("a海边", "a海", "sent a海"));
  EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(ControlsTest, AFieldShowsTheEndOfItsTextAndAListenerMayCutIt) {
  InputField* field = AddField(R"({"multiline": true})");
  field->changed.Listen(this, [field](const std::string& text) { field->SetText(text.substr(0, 9)); });
  field->Focus();
  Type("one\ntwo\nthree");
  // Nine bytes are the two first lines with their breaks, 4 + 4, and one letter. The label has
  // room for one line and shows the last.
  EXPECT_EQ(field->Text(), "one\ntwo\nt");
  EXPECT_EQ(field->GetNode()->Find<Label>("label")->Text(), "t");
}

TEST_F(ControlsTest, ATapTurnsAToggleOverAndItsCheckmarkFollows) {
  Node* node =
      Add(R"({"name": "a", "size": [50, 50], "Toggle": {"on": true}, "children": [{"name": "checkmark"}]})");
  auto* toggle = node->GetComponent<Toggle>();
  std::vector<bool> notices;
  toggle->changed.Listen(this, [&](bool on) { notices.push_back(on); });
  Tap({0, 0});
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(node->Find("checkmark")->IsActive());
  Tap({0, 0});
  Tap({100, 0});        // beside it
  toggle->SetOn(true);  // as it is: no notice
  EXPECT_TRUE(node->Find("checkmark")->IsActive());
  EXPECT_THAT(notices, ElementsAre(false, true));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
  Node* node =
      Add(R"({"name": "slider", "size": [200, 40], "Slider": {"min": 10, "max": 20, "wholeNumbers": true},
    "children": [{"name": "fill", "anchor": "fill"}, {"name": "handle"}]})");
  Press({43, 0});
  // The finger is at 143 of 200, which gives 17.15 and rounds to 17. The fill follows the rounded
  // value, 0.7 * 200 = 140, and not the finger.
  EXPECT_EQ(node->GetComponent<Slider>()->Value(), 17);
  EXPECT_THAT(node->Find("fill")->Size(), IsNear(140, 40));
  MoveTo({900, 300});
  EXPECT_THAT(node->Find("handle")->LocalPosition(), IsNear(100, 0));
}

}  // namespace
}  // namespace engine
