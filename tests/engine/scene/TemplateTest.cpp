/*
 * Checks how JSON templates become nodes and components: merging of includes, binding of
 * references, rectangles, scene loading and the camera's conversions. A small component with
 * plain, required and optional fields serves as the subject, and its description drives loading,
 * cloning and calls by name. Faulty input is judged by the message in the log and by what is left
 * in the scene, so tests that provoke errors read the log afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/EngineTest.h"

namespace engine {
namespace {

class Gate : public Component {
 public:
  // One description serves both the JSON keys and calls by name. A required reference that the
  // JSON omits is looked up among the descendants by the field's own name, and failing that the
  // node is not made; an optional one may stay empty.
  void Describe(Fields& fields) override {
    fields.Value("speed", speed);
    fields.Value("sign", sign);
    fields.Required("latch", latch);
    fields.Optional("eye", eye);
    fields.Method("Paint", [this](const std::string& text) { sign = text; });
  }

  float speed = 1;
  std::string sign;
  Ref<Node> latch;
  Ref<Camera> eye;
};
REGISTER_COMPONENT(Gate);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, IncludesMergeAndCopiesPointIntoThemselves) {
  WriteAsset("gate.json", R"({"Gate": {"speed": 2, "sign": "inn"}, "children": [
      {"name": "post", "children": [{"name": "latch"}]}]})");
  // The including node is laid over the included file: speed 3 replaces 2, while the sign stays
  // "inn". The paths under "set" start at the included root, and a position of two numbers gets z
  // = 0.
  Node* yard = Make(R"({"children": [{"name": "tower", "Camera": {}},
      {"name": "east", "include": "gate", "Gate": {"speed": 3, "eye": "tower"},
       "set": {"post/latch": {"pos": [4, 5]}}}]})");
  auto* gate = yard->Find<Gate>("east");
  EXPECT_EQ(gate->speed, 3);
  EXPECT_EQ(gate->sign, "inn");
  EXPECT_EQ(gate->latch->LocalPosition(), Vec3(4, 5, 0));

  EXPECT_TRUE(gate->GetNode()->Call("Paint", "closed"));
  // Only names registered as methods can be called, not the C++ functions of the class.
  EXPECT_FALSE(gate->GetNode()->Call("Describe"));
  Node* copy = gate->GetNode()->Clone(yard);
  EXPECT_EQ(copy->name, "east(Clone)");
  EXPECT_EQ(copy->GetComponent<Gate>()->sign, "closed");
  // A reference into the cloned subtree is moved to the copy's own node, while one that leads
  // outside it, like the eye, keeps its target.
  EXPECT_EQ(copy->GetComponent<Gate>()->latch.Get(), copy->Find("post/latch"));
  EXPECT_EQ(copy->GetComponent<Gate>()->eye.Get(), yard->Find<Camera>("tower"));
}

TEST_F(TemplateTest, FaultsNameTheFileAndThePlace) {
  // The root takes its name from the file, hence "bad" in the places. In the case with two dots,
  // "." means the node itself: it satisfies the latch, which takes a node, but not the eye, which
  // needs a camera.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"name\": }", "bad.json: parse error at line 2"},
      {R"({"children": [{"name": "a", "Gait": {}}]})", "bad.json: node bad/a: Gait: unknown component"},
      {R"({"children": [{"name": "a", "Gate": {}}]})", "bad.json: node bad/a: Gate: latch: no descendant"},
      {R"({"Gate": {"latch": "gone"}})", "bad.json: node bad: Gate: latch: there is no node \"gone\""},
      {R"({"Gate": {"latch": ".", "eye": "."}})", "eye: bad lacks the component"},
      {R"({"Gate": {"speed": "fast"}})", "Gate: speed: expected a number"},
      {R"({"Gate": {"sped": 1}})", "Gate: sped: there is no such field"},
      {R"({"anchor": "middle"})", "node bad: anchor: expected a place"},
      {R"({"children": [3]})", "expected a node, found 3"},
      {R"({"set": {"x": {}}})", "set: there is no node \"x\""},
      {R"({"children": [{"include": "bad"}]})", "bad.json includes itself"}};
  for (const auto& [text, message] : cases) {
    Restart();
    WriteAsset("bad.json", text);
    const TemplatePtr source = Template::Load("bad");
    // Some faults already show on loading and others only on instantiation; either way no
    // half-built node may remain.
    EXPECT_TRUE(!source || source->Instantiate() == nullptr) << text;
    EXPECT_TRUE(Logged(message)) << message;
    EXPECT_EQ(Scenes::NodeCount(), 0);
  }
}

TEST_F(TemplateTest, ARequiredPartThatIsMissingIsLoggedWithItsPlace) {
  Node* yard = Make(R"({"name": "yard", "children": [{"name": "east", "Gate": {"latch": "post/latch"},
      "children": [{"name": "post", "children": [{"name": "latch"}]}]}]})");
  Node* east = yard->Find("east");
  EXPECT_EQ(yard->Require("east/post/latch"), east->Find("post/latch"));
  EXPECT_EQ(yard->RequireDescendant("latch"), east->Find("post/latch"));
  EXPECT_EQ(yard->Require<Gate>("east"), east->GetComponent<Gate>());
  EXPECT_EQ(yard->Find("west"), nullptr);  // a plain lookup may miss quietly
  const auto errors = [this] { return std::ranges::count(log, LogType::Error, &LogLine::type); };
  ASSERT_EQ(errors(), 0);

  // The calls run while the table is built, so all four errors are logged before the loop. A
  // missing node is reported by the path asked for and the node asked; a missing component by its
  // type and the node that was reached.
  const std::pair<const void*, std::string> misses[] = {
      {yard->Require("east/latch"), R"(missing part "east/latch" in yard)"},
      {east->RequireDescendant("gate"), R"(missing part "gate" in yard/east)"},
      {yard->Require<Gate>("east/post"), R"(missing part "Gate" in yard/east/post)"},
      {yard->Require<Gate>("west"), R"(missing part "west" in yard)"}};
  for (const auto& [found, message] : misses) {
    EXPECT_EQ(found, nullptr) << message;
    EXPECT_TRUE(Logged(message)) << message;
  }
  EXPECT_EQ(errors(), 4);
}

TEST_F(TemplateTest, RectanglesFollowTheirParent) {
  Node* panel = Make(R"({"size": [200, 100], "scale": 2, "children": [
      {"name": "body", "margin": [10, 20, 30, 40], "children": [
        {"name": "close", "anchor": "top-right", "pos": [-5, -5], "size": [10, 10]}]}]})");
  // Margins run left, top, right, bottom: the panel's -100 to 100 by -50 to 50 leaves -90 to 70 by
  // -10 to 30, and the scale of 2 doubles that. The close button sits 5 in from the corner (70,
  // 30), so at (65, 25) * 2.
  EXPECT_EQ(panel->Find("body")->WorldRect(), (Rect{-180, -20, 320, 80}));
  EXPECT_EQ(panel->Find("body/close")->WorldPosition(), Vec3(130, 50, 0));
  // The panel grows by 100 on each side, which moves the corner by 100 * 2 = 200 in the world.
  panel->SetSize({400, 100});
  Node* close = panel->Find("body/close");
  EXPECT_EQ(close->WorldPosition(), Vec3(330, 50, 0));
  close->SetParentKeepingWorld(nullptr);
  EXPECT_EQ(close->WorldRect(), (Rect{320, 40, 20, 20}));
}

TEST_F(TemplateTest, ScenesLoadWhenReleasedAndAFailedLoadReplacesNothing) {
  WriteAsset("scenes/one.json", R"({"children": [{"name": "a"}, {"name": "kept"}]})");
  WriteAsset("scenes/two.json", R"({"children": [{"name": "b", "children": [{"name": "c"}]}]})");
  WriteAsset("scenes/broken.json", R"({"children": [{"name": "x", "Gait": {}}]})");
  ASSERT_TRUE(Scenes::Load("one"));
  Scenes::KeepAcrossLoads(Scenes::Find("kept"));

  // The failed load finishes without removing the current scene, and the held one waits at its
  // ready mark until it is released.
  const auto broken = Scenes::LoadAsync("broken");
  const auto load = Scenes::LoadAsync("two");
  load->allowActivation = false;
  Frames(5);
  EXPECT_TRUE(broken->isDone && broken->failed);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(Scenes::Find("/a"));

  load->allowActivation = true;
  Frames();
  EXPECT_TRUE(load->isDone);
  EXPECT_FALSE(Scenes::Find("/a"));
  // A leading slash starts the path at the top level; a bare name is found at any depth.
  EXPECT_TRUE(Scenes::Find("/b/c") && Scenes::Find("c") && !Scenes::Find("/c") && Scenes::Find("/kept"));

  Scenes::Load("one", SceneMode::Additive);
  EXPECT_TRUE(Scenes::Find("/a") && Scenes::Find("/b"));
  EXPECT_EQ(Scenes::CurrentName(), "two");
  Scenes::Unload("one");
  Frames();
  EXPECT_FALSE(Scenes::IsLoaded("one"));
}

TEST_F(TemplateTest, ACameraIsLeftHandedAndItsConversionsAgree) {
  auto* camera =
      Make(R"({"pos": [1, 2, 3], "rot": [0, 90, 0], "Camera": {"fieldOfView": 90}})")->GetComponent<Camera>();
  // Turned right by a quarter, it looks along +x with -z on its right.
  const Vec3 point(11, 7, -7);
  // The offset (10, 5, -10) is 10 ahead, 5 up and 10 to the right. With a field of view of 90
  // degrees, half the height at depth 10 is also 10, so a unit there is 54 pixels.
  const Vec3 screen = camera->WorldToScreen(point);
  EXPECT_LT(glm::distance(screen, Vec3(960 + 540, 540 + 270, 10)), 0.01f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.001f);
  const Vec4 clip = camera->Projection(Screen::Width() / Screen::Height()) * camera->View() * Vec4(point, 1);
  EXPECT_NEAR(clip.y / clip.w, 0.5f, 0.001f);
}

}  // namespace
}  // namespace engine
