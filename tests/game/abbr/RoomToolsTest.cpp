/*
 * Builds small scenes from JSON and steps frames or time to check four room helpers: path arrows
 * that move the camera, grass scattered in a box, walls that hide between two nodes, and a panel
 * that tunes touch sensitivity. Components are given frames after Make before their state is read,
 * because the checks rely on their start-up work. Expected numbers follow from the positions and
 * sizes in each scene, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include "game/abbr/tools/KivPathArrow.h"
#include "game/abbr/tools/KivRoomTools.h"
#include "game/lib/camera/KivTouchControl.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// Three arrows on a walk a -> b -> c in a small room, with the camera above the floor.
constexpr char kWalk[] = R"({"name": "walk", "children": [
  {"name": "camera", "tag": "MainCamera", "pos": [0, 5, -10], "Camera": {}},
  {"name": "a", "pos": [0, 0, 0], "BoxCollider": {"size": [1, 1, 1]}, "KivPathArrow": {"isRootPath": true, "nexts": ["../b"]}},
  {"name": "b", "pos": [4, 0, 0], "BoxCollider": {"size": [1, 1, 1]}, "KivPathArrow": {"nexts": ["../c"]}},
  {"name": "c", "pos": [8, 0, 3], "BoxCollider": {"size": [1, 1, 1]}, "KivPathArrow": {}}]})";

class RoomToolsTest : public EngineTest {
 protected:
  // Taps where the node appears through the main camera, so the scene needs one and the node must
  // be in view. Press and release each get their own frames; otherwise both could fall into the
  // same input step.
  void Tap(Node* node) {
    const Vec3 point = Camera::Main()->WorldToScreen(node->WorldPosition());
    Input::PressFinger(Input::kMouseFinger, Vec2(point));
    Frames();
    Input::ReleaseFinger(Input::kMouseFinger, Vec2(point));
    Frames();
  }
};

TEST_F(RoomToolsTest, ArrowsShowTheNeighboursOfWhereTheCameraStands) {
  Node* walk = Make(kWalk);
  Node* a = walk->Find("a");
  Node* b = walk->Find("b");
  Node* c = walk->Find("c");
  Node* camera = walk->Find("camera");
  Frames(2);
  // The camera is at the root, keeping its height; the root hides and its neighbour shows.
  EXPECT_EQ(camera->WorldPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(KivPathArrow::curPath.Get(), a->GetComponent<KivPathArrow>());
  EXPECT_FALSE(a->IsActive());
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(c->IsActive());
  // The nexts of b name only c, so this one entry is the way back: a, which lists b. That is why a
  // shows again once the camera stands at b.
  EXPECT_EQ(b->GetComponent<KivPathArrow>()->previews.size(), 1u);

  // A tap on b hides a's neighbourhood at once, and shows b's after the move and the pause.
  b->GetComponent<KivPathArrow>()->InPos(false);
  EXPECT_FALSE(b->IsActive());
  // No arrow is current while the camera travels.
  EXPECT_EQ(KivPathArrow::curPath, nullptr);
  // At 1.2 s the camera has arrived at x = 4 but the pause is still running, so c stays hidden; by
  // 1.7 s the neighbours must show.
  Wait(1.2f);
  EXPECT_NEAR(camera->WorldPosition().x, 4, 1e-3);
  EXPECT_FALSE(c->IsActive());
  Wait(0.5f);
  EXPECT_TRUE(Logged("Done"));
  EXPECT_TRUE(a->IsActive());
  EXPECT_TRUE(c->IsActive());
  EXPECT_FALSE(b->IsActive());

  // c leads nowhere: reaching it shows only b, which lists it.
  Tap(c);
  Wait(2);
  EXPECT_NEAR(camera->WorldPosition().z, 3, 1e-3);
  // The arrow c lies at height 0, yet the camera keeps its 5: only x and z follow the arrow.
  EXPECT_NEAR(camera->WorldPosition().y, 5, 1e-3);
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(a->IsActive());
  EXPECT_FALSE(c->IsActive());
}

TEST_F(RoomToolsTest, GrassIsScatteredInsideTheBoxUnderTheNode) {
  Node* field = Make(R"({"name": "field", "pos": [10, 0, 0], "BoxCollider": {"size": [4, 2, 6]},
    "KivGrtassRandom": {"count": 25, "grassTemplate": ["tuft", "reed"], "grassScale": [0.5, 0.5, 0.5],
                        "grassRotation": [0, 180, 0]},
    "children": [{"name": "tuft", "active": false, "scale": [2, 2, 2]}, {"name": "reed", "active": false}]})");
  Frames();
  auto* grass = field->GetComponent<KivGrtassRandom>();
  EXPECT_TRUE(grass->Call("CreateGrassInBox"));
  // The two templates stay as the first children and 25 copies follow, so the loop starts at index
  // 2.
  ASSERT_EQ(field->Children().size(), 27u);
  for (std::size_t i = 2; i < field->Children().size(); ++i) {
    const Node* tuft = field->Children()[i];
    const Vec3 p = tuft->WorldPosition();
    EXPECT_TRUE(tuft->IsActive());
    // The box is centred on the node at x = 10 with a width of 4, giving 8 to 12. Likewise its
    // height of 2 puts the floor at -1 and its depth of 6 gives z from -3 to 3.
    EXPECT_GE(p.x, 8 - 1e-4);
    EXPECT_LE(p.x, 12 + 1e-4);
    EXPECT_NEAR(p.y, -1, 1e-4);  // the box's floor
    EXPECT_GE(p.z, -3 - 1e-4);
    EXPECT_LE(p.z, 3 + 1e-4);
    // A copy's name begins with its template's, which tells the starting scale: 2 for tuft, 1 for
    // reed. The offset of up to 0.5 is added to that, so a tuft's x scale lies between 1.5 and
    // 2.5.
    const float base = tuft->name.starts_with("tuft") ? 2.f : 1.f;
    EXPECT_LE(std::abs(tuft->LocalScale().x - base), 0.5f + 1e-4);
  }

  // The draws of a copy come in the order x, z, scale offsets, rotation offsets, template.
  Random::Seed(7);
  const float x = Random::Range(8.f, 12.f);
  const float z = Random::Range(-3.f, 3.f);
  // Braces evaluate their elements from left to right, so the three draws come in the order x, y,
  // z. Constructor parentheses would not guarantee that.
  const Vec3 scale{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
  // The same seed again makes the component repeat the numbers just drawn; any other draw in
  // between would shift them.
  Random::Seed(7);
  grass->count = 1;
  // With reed removed, the copy must come from tuft, so the base scale of 2 below is certain.
  grass->grassTemplate.pop_back();
  grass->CreateGrassInBox();
  const Node* drawn = field->Children().back();
  EXPECT_NEAR(drawn->WorldPosition().x, x, 1e-4);
  EXPECT_NEAR(drawn->WorldPosition().z, z, 1e-4);
  EXPECT_NEAR(drawn->LocalScale().x, 2 + scale.x, 1e-4);
  EXPECT_NEAR(drawn->LocalScale().z, 2 + scale.z, 1e-4);
  grass->grassTemplate.push_back(field->Find("reed"));
  grass->count = 25;

  // Nothing to copy, or nothing asked for: nothing made, and the empty line is still written.
  grass->grassTemplate.clear();
  grass->CreateGrassInBox();
  grass->count = 0;
  grass->grassTemplate.push_back(field->Find("reed"));
  grass->CreateGrassInBox();
  // These are the 27 children from before plus the single seeded copy; neither empty run added
  // one.
  EXPECT_EQ(field->Children().size(), 28u);
  // The count is still 0 here, yet a direct call makes a copy: the count limits only
  // CreateGrassInBox.
  EXPECT_EQ(grass->CreateGrass({}, {}, {}) != nullptr, true);
}

TEST_F(RoomToolsTest, WhatStandsBetweenThePlayerAndTheNodeHides) {
  // The line from player to target runs along z at x = 0. Both wall and Cube cross it, but only
  // wall is expected to hide; aside covers x from 7.5 to 8.5 and is clear of it.
  Node* scene = Make(R"({"name": "room", "children": [
    {"name": "player", "pos": [0, 0, -10]},
    {"name": "target", "pos": [0, 0, 10], "KivCollisionHandling": {"player_Node": "../player"}},
    {"name": "wall", "pos": [0, 0, 0], "BoxCollider": {"size": [4, 4, 1]}},
    {"name": "Cube", "pos": [0, 0, 4], "BoxCollider": {"size": [4, 4, 1]}},
    {"name": "aside", "pos": [8, 0, 0], "BoxCollider": {"size": [1, 1, 1]}}]})");
  Frames();
  Node* wall = scene->Find("wall");
  EXPECT_FALSE(wall->IsActiveSelf());
  EXPECT_TRUE(scene->Find("Cube")->IsActiveSelf());
  EXPECT_TRUE(scene->Find("aside")->IsActiveSelf());
  // A hidden wall is not hit: the next frame shows it again, and the one after hides it.
  Frames();
  EXPECT_TRUE(wall->IsActiveSelf());
  Frames();
  EXPECT_FALSE(wall->IsActiveSelf());
}

TEST_F(RoomToolsTest, TheLightPanelTunesTheCameraSensitivity) {
  // The camera is made before the panel, whose JSON names no control: KivLightRoom has to find the
  // KivTouchControl in the scene by itself.
  Make(R"({"name": "camera", "tag": "MainCamera", "pos": [0, 5, -10], "Camera": {}, "KivTouchControl": {}})");
  Node* panel =
      Make(R"({"name": "canvas", "Canvas": {}, "KivLightRoom": {"txtInfo": "info", "txtsensitivity": "sens",
      "slider": "slider", "txtsensitivityScale": "scale", "sliderScale": "sliderScale"},
    "KivLightMap": {"m_Lightmaps": ["room_light_0"]},
    "children": [{"name": "info", "Label": {}}, {"name": "sens", "Label": {}}, {"name": "scale", "Label": {}},
                 {"name": "slider", "size": [300, 40], "Slider": {"max": 5}},
                 {"name": "sliderScale", "size": [300, 40], "Slider": {"max": 5}}]})");
  Frames(2);
  auto* room = panel->GetComponent<KivLightRoom>();
  // Stops the test here on a missing control, since the lines below dereference it.
  ASSERT_NE(room->control, nullptr);
  EXPECT_EQ(panel->Find<Label>("sens")->Text(), "0.5");
  EXPECT_FALSE(panel->Find<Label>("info")->Text().empty());
  // Setting the value from code must have the same effect as dragging: it reaches both axes and
  // the label.
  panel->Find<Slider>("slider")->SetValue(2);
  EXPECT_FLOAT_EQ(room->control->sensitivityX, 2);
  EXPECT_FLOAT_EQ(room->control->sensitivityY, 2);
  EXPECT_EQ(panel->Find<Label>("sens")->Text(), "2");
  panel->Find<Slider>("sliderScale")->SetValue(3);
  EXPECT_EQ(panel->Find<Label>("scale")->Text(), "3");
  // The second slider changes its own label and must leave the sensitivity at the 2 set by the
  // first.
  EXPECT_FLOAT_EQ(room->control->sensitivityX, 2);
  EXPECT_EQ(panel->GetComponent<KivLightMap>()->m_Lightmaps.size(), 1u);
}

}  // namespace
}  // namespace KivFramework
