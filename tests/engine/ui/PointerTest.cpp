/*
 * Checks which node a finger reaches and which events its handlers get. Recorders attached to
 * nodes write the node's name and the event into one list, which the tests take and compare in
 * order after simulated presses, moves and releases. Positions are in pixels from the middle of
 * the screen. Hits are found first, then events climb to a node that handles them, and colliders
 * in the scene come after the interface.
 */
#include "engine/scene/Colliders.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PressRecorder : public Component, public PressHandler {
 public:
  // Has to be set before an event arrives, since calling an empty function throws.
  std::function<void(const std::string&)> note;

  void OnPointerDown(const PointerEvent&) override { note("down"); }
  void OnPointerUp(const PointerEvent&) override { note("up"); }
  void OnPointerClick(const PointerEvent&) override { note("click"); }
  void OnSubmit(const PointerEvent&) override { note("submit"); }
};

class DragRecorder : public Component, public DragHandler {
 public:
  std::function<void(const std::string&)> note;

  void OnBeginDrag(const PointerEvent&) override { note("begin"); }
  void OnDrag(const PointerEvent&) override { note("drag"); }
  void OnEndDrag(const PointerEvent&) override { note("end"); }
};

class PointerTest : public UiTest {
 protected:
  template <class Recorder>
  Recorder* Record(Node* node) {
    auto* recorder = node->AddComponent<Recorder>();
    // The name is copied, so the recorder does not depend on the node's later name.
    recorder->note = [this, name = node->name](const std::string& what) {
      events.push_back(name + " " + what);
    };
    return recorder;
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  static std::string NameAt(Vec2 point) {
    const Node* node = Pointer::Hit(kMiddle + point);
    return node != nullptr ? node->name : "";
  }

  std::vector<std::string> events;
};

TEST_F(PointerTest, HitsTheTopmostNodeThroughScaleRotationAndClips) {
  // The large nodes near the end are drawn later than the others and would cover them, but a
  // vanished scale, an inactive node, a label and an untouchable group must not catch a touch. The
  // transparent image at the back still does, and so does a node that is flat only in z.
  Add(R"({"name": "back", "size": [1000, 1000], "Image": {"color": "#00000000"}, "children": [
    {"name": "outer", "pos": [100, 0], "size": [100, 100], "scale": 2, "RectClip": {}, "children": [
      {"name": "inner", "pos": [40, 0], "size": [100, 200], "scale": 0.5, "RectClip": {}, "children": [
        {"name": "deep", "size": [900, 900], "Image": {}}]}]},
    {"name": "turned", "pos": [-300, 0], "size": [200, 20], "rot": 45, "Image": {}},
    {"name": "flat", "pos": [0, 300], "size": [50, 50], "scale": [1, 1, 0], "Image": {}},
    {"name": "vanished", "size": [900, 900], "scale": 0, "Image": {}},
    {"name": "hidden", "size": [900, 900], "active": false, "Image": {}},
    {"name": "words", "size": [900, 900], "Label": {"text": "x"}},
    {"name": "ghost", "CanvasGroup": {"touchable": false}, "children": [
      {"name": "inside", "size": [900, 900], "Image": {}}]}]})");

  // "outer" shows x from 0 to 200, "inner" from 130 to 230.
  const std::pair<Vec2, std::string> cases[] = {
      {{150, 90}, "deep"},    {{120, 0}, "back"},    {{210, 0}, "back"}, {{150, 110}, "back"},
      {{-250, 50}, "turned"}, {{-250, -50}, "back"}, {{0, 300}, "flat"}, {{600, 0}, ""}};
  // The point (210, 0) is inside the inner clip but outside the outer one, so both clips have to
  // hold. The strip turned by 45 degrees is hit along its diagonal at (-250, 50) and missed at
  // (-250, -50).
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
  EXPECT_EQ(Pointer::HitAll(kMiddle + Vec2(150, 0)).size(), 2);
}

TEST_F(PointerTest, CanvasOrderBeatsTreeOrderAndEscapesClips) {
  Add(R"({"name": "clip", "size": [10, 10], "RectClip": {}, "children": [
    {"name": "lifted", "size": [100, 100], "Canvas": {"order": 5}, "Image": {}}]})");
  Add(R"({"name": "later", "size": [400, 400], "Image": {}})");
  Make(R"({"name": "top", "Canvas": {"order": 3}, "children": [
    {"name": "between", "size": [200, 200], "Image": {}}]})");
  // The point is far outside the small clip, which ends at 5, but a canvas of its own frees the
  // node from it. At 80 the lifted node has ended at 50, and the canvas with order 3 wins over the
  // later node.
  EXPECT_EQ(NameAt({40, 0}), "lifted");
  EXPECT_EQ(NameAt({80, 0}), "between");
  EXPECT_EQ(NameAt({150, 0}), "later");
}

TEST_F(PointerTest, APressBubblesAndClicksOnlyWhenLiftedOverTheSameNode) {
  Node* dialog = Add(R"({"name": "dialog", "size": [600, 600], "children": [
    {"name": "button", "children": [{"name": "icon", "size": [100, 100], "Image": {}}]}]})");
  Record<PressRecorder>(dialog);
  auto* button = Record<PressRecorder>(dialog->Find("button"));

  // The icon has no handler, so the press climbs to the button and stops there; the dialog above
  // hears nothing.
  Tap({0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("button down", "button up", "button click"));
  Press({0, 0});
  Release({200, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("button down", "button up"));
  Press({0, 0});
  // Cancelled fingers still give an "up", so that a handler can drop its pressed state, but no
  // click.
  Input::CancelFingers();
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("button down", "button up"));

  button->SetEnabled(false);
  Tap({0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("dialog down", "dialog up", "dialog click"));
  // A direct send does not climb: the disabled button ignores it, and the dialog's single submit
  // comes from the next call.
  Pointer::Send(dialog->Find("button"), PointerAction::Submit, {});
  Pointer::Send(dialog, PointerAction::Submit, {});
  EXPECT_THAT(TakeEvents(), ElementsAre("dialog submit"));
}

TEST_F(PointerTest, OnlyAnotherNodesDragCancelsAPress) {
  Node* view = Add(R"({"name": "view", "size": [400, 400], "ScrollView": {}, "children": [
    {"name": "content", "size": [400, 2000], "children": [{"name": "card", "size": [300, 300]}]}]})");
  Node* card = view->Find("content/card");
  Record<DragRecorder>(view);
  Record<PressRecorder>(card);
  const auto swipe = [this](float distance) {
    Press({0, 0});
    MoveTo({0, distance});
    Frames(2);
    Release({0, distance});
    return TakeEvents();
  };
  // A move of 5 pixels is too short to start a drag, so the click survives.
  EXPECT_THAT(swipe(5), ElementsAre("card down", "card up", "card click"));
  // The drag goes to the view, a different node, so the card gets its "up" early, before the drag
  // begins, and no click.
  EXPECT_THAT(swipe(30), ElementsAre("card down", "card up", "view begin", "view drag", "view end"));
  Record<DragRecorder>(card);
  // A node that handles both keeps its press during its own drag and is clicked at the end, since
  // the finger is still over it.
  EXPECT_THAT(swipe(30),
              ElementsAre("card down", "card begin", "card drag", "card up", "card click", "card end"));
}

TEST_F(PointerTest, SurvivesAHandlerThatThrowsAndANodeDestroyedUnderTheFinger) {
  Node* tile = Add(R"({"name": "tile", "size": [100, 100]})");
  tile->AddComponent<PressRecorder>()->note = [](const std::string&) { throw std::runtime_error("broken"); };
  Record<DragRecorder>(tile);
  Press({0, 0});
  MoveTo({20, 0});
  tile->Destroy();
  Frames();
  MoveTo({40, 0});
  Release({40, 0});
  // The exception in the press handler does not keep the drag from starting. After the node is
  // gone neither an "up" nor an "end" arrives, so just the one exception from "down" is counted.
  EXPECT_THAT(events, ElementsAre("tile begin", "tile drag"));
  EXPECT_EQ(TakeExceptions(), 1);
}

TEST_F(PointerTest, ReachesAColliderOnlyWhereThereIsNoInterface) {
  Make(R"({"name": "eye", "tag": "MainCamera", "pos": [0, 0, -5], "Camera": {}})");
  Record<PressRecorder>(Make(R"({"name": "sofa", "BoxCollider": {"size": [4, 4, 1]}})"));
  Add(R"({"name": "panel", "size": [100, 100], "Image": {}})");

  // The panel covers the middle and blocks the sofa behind it even though it has no handler
  // itself.
  Tap({0, 0});
  Input::TurnWheel(1);
  Frames(30);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Press({100, 0});
  // The finger is lifted beside the sofa, so the press ends without a click, as it does for
  // interface nodes.
  Release({900, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("sofa down", "sofa up"));
}

}  // namespace
}  // namespace engine
