/*
 * Follows the flat map from its data to the scene: layout records, nodes that hand their sprites
 * to the dynamic atlas, depth sorting and the upgrade animation. The layout test works on plain
 * values without an engine, while the others build small scenes from JSON and let frames pass.
 * Records are parsed first and get their derived values from a separate Init, which has to run
 * before those values are read.
 */
#include <gtest/gtest.h>

#include "game/gameevent/KivEvents.h"
#include "game/map/dynAtlas/KivDynAtlas.h"
#include "game/map/flat/KivMapIsometricSort.h"
#include "game/map/flat/KivMapJson.h"
#include "game/map/flat/KivMapNode.h"
#include "game/map/flat/KivTaskAnimation.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

TEST(KivMapJsonTest, RecordsDeriveTheirValuesFromWhatTheFileGives) {
  const KivMapJson layout = KivMapJson::Parse(R"({"fp": [3, 4],
    "texture": ["tree:12", "bush", "rock:x", "well:7"], "prefab": ["gate:2"],
    "datas": [
      {"id": "g1", "rc": [0, 0, 10, 20], "s": 99, "level": [{"tip": [5, 6]}, {"ns": [{"pos": [1, 2, 3]}]}, {"tip": [7, 8]}]},
      {"id": "g2", "rc": [10, 10, 4, 6], "pos": [1, 2, 3, 2, 2], "flip": [0, 1], "s": 0,
       "level": [{"ns": [{"pos": [1, 2], "flip": [1]}]}]}]})");
  // Init changes the record and the parsed one is const, so the test works on a copy.
  KivMapJson copy = layout;
  copy.Init();
  // Two numbers are enough here; z becomes 0.
  EXPECT_EQ(copy.FristPos(), Vec3(3, 4, 0));
  ASSERT_NE(copy.GetResString(12), nullptr);
  EXPECT_EQ(copy.GetResString(12)->fullName, "map/build/tree");
  EXPECT_EQ(copy.GetResString(12)->fileName, "tree");
  EXPECT_EQ(copy.listRes.size(), 2u);  // "bush" and "rock:x" are skipped
  EXPECT_EQ(copy.GetResTemplateString(2)->fullName, "map/prefab/gate");
  // Textures and prefabs have separate id lists: 12 belongs to the tree texture and means nothing
  // among the prefabs.
  EXPECT_EQ(copy.GetResTemplateString(12), nullptr);

  auto& first = copy.datas[0];
  first.Init();
  EXPECT_EQ(first.name(), "g1");
  EXPECT_EQ(first.MaxLevel(), 3);
  EXPECT_EQ(first.TaskPosDefault(), Vec3(7, 8, -5));  // the last level with a tip
  EXPECT_EQ(first.Sort(), KivMapSort::Ground);        // an undefined layer
  EXPECT_EQ(first.level[1].ns[0].Position(), Vec3(1, 2, 3));
  EXPECT_EQ(first.level[1].ns[0].Scale(), Vec3(1, 1, 1));

  auto& second = copy.datas[1];
  second.Init();
  // No level has a tip, so the rectangle decides: 10 + 4 / 2 = 12 and 10 + 6 / 2 = 13.
  EXPECT_EQ(second.TaskPosDefault(), Vec3(12, 13, -5));  // the rectangle's centre
  // The fourth and fifth numbers of pos are the scale in x and y; z stays 1.
  EXPECT_EQ(second.Scale(), Vec3(2, 2, 1));
  EXPECT_TRUE(second.FlipY());
  EXPECT_FALSE(second.FlipX());
  const auto& short_ = second.level[0].ns[0];
  // A pos of two numbers is too short and is dropped whole, giving 0, 0, 0 and not 1, 2, 0. The
  // flip with one entry is ignored in the same way.
  EXPECT_EQ(short_.Position(), Vec3(0));
  EXPECT_FALSE(short_.FlipX());
  EXPECT_FALSE(short_.FlipY());
  // Only once.
  second.pos = {9, 9, 9};
  second.Init();
  // The new pos is not taken over, because the second Init leaves the values of the first in
  // place.
  EXPECT_EQ(second.Position(), Vec3(1, 2, 3));
}

// A kind of node for the test: it counts its set-up.
class TestMapNode : public KivMapNodeBase {
 public:
  // These overrides drop the callback they are given, so nothing that waits for one is answered by
  // this node.
  void Remove(std::function<void()>, float) override {}
  void LevelUp(int, std::function<void()>, float) override {}
  void SetLevel(int) override {}
  void ReleaseResource() override {}
  void OnAwake() override { ++awakened; }
  int awakened = 0;
};

class KivMapFlatTest : public EngineTest {};

TEST_F(KivMapFlatTest, AShownNodeFeedsItsSpritesToTheAtlasOnAMapMove) {
  Make(R"({"name": "atlas", "KivDynAtlas": {}})");
  Frames();
  Node* node = Make(
      R"({"name": "house", "children": [{"name": "roof", "SpriteRenderer": {}}, {"name": "wall", "SpriteRenderer": {}}]})");
  auto* map = node->AddComponent<TestMapNode>();
  Frames();
  EXPECT_EQ(map->awakened, 1);
  KivMapJsonNode data;
  data.pos = {5, 6, 7};
  // A record filled in by hand needs Init too, before the node reads its position.
  data.Init();
  map->Init(data);
  EXPECT_EQ(node->WorldPosition(), Vec3(5, 6, 7));
  for (const char* part : {"roof", "wall"}) {
    auto* renderer = node->Find<SpriteRenderer>(part);
    renderer->sprite = Sprite::Create(Texture::Create(8, 8));
    map->AddSprite(renderer);
    KivMapNodeBase::AddTag(renderer, part);
  }
  // The scene gave the part no KivNodeTag, so AddTag has to add the component as well as set its
  // text.
  EXPECT_EQ(node->Find("roof")->GetComponent<KivNodeTag>()->tag, "roof");

  // Hidden: nothing is asked.
  KivEventMapMoveEnd();
  EXPECT_TRUE(KivDynAtlas::Instance->Requested().empty());
  map->Show();
  KivEventMapMoveEnd();
  // The atlas drops its pending requests on this same event, yet the two made by the node must
  // still be there afterwards.
  EXPECT_EQ(KivDynAtlas::Instance->Requested().size(), 2u);
  map->Hide();
  EXPECT_TRUE(map->isRemoveSelf);
  EXPECT_FALSE(node->IsActiveSelf());
  map->Init(data);
  // Init takes back the removal mark set by Hide, so a hidden node can be used again.
  EXPECT_FALSE(map->isRemoveSelf);
}

TEST_F(KivMapFlatTest, TheSortPutsHigherSpritesFartherBackOnTheirLayers) {
  Node* map = Make(R"({"name": "map", "KivMapIsometricSort": {}, "children": [
    {"name": "zone", "children": [
      {"name": "map_ground", "children": [{"name": "a", "pos": [1, 0, 0], "SpriteRenderer": {}},
                                          {"name": "b", "pos": [2, 200, 0], "SpriteRenderer": {}},
                                          {"name": "plain", "pos": [0, 50, 9]}]}]}]})");
  Frames();
  Node* a = map->Find("zone/map_ground/a");
  // Only z changes. On this layer height 0 gives 1.5 and height 200 gives 2.5, so 200 units of
  // height move a sprite back by 1.
  EXPECT_EQ(a->WorldPosition(), Vec3(1, 0, 1.5f));
  EXPECT_FLOAT_EQ(map->Find("zone/map_ground/b")->WorldPosition().z, 2.5f);
  // The scene names no sorting layer; it is taken from the parent node map_ground.
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->sortingLayer, "map_ground");
  EXPECT_EQ(a->GetComponent<SpriteRenderer>()->LayerRank(), 0);
  // This renderer belongs to no node, so its rank can come from the layer name alone.
  SpriteRenderer sky;
  sky.sortingLayer = "map_sky";
  EXPECT_EQ(sky.LayerRank(), 4) << "the sky draws over every other layer";
  // A node without a renderer is left out of the sort and keeps its z of 9 despite its height of
  // 50.
  EXPECT_FLOAT_EQ(map->Find("zone/map_ground/plain")->WorldPosition().z, 9);
}

TEST_F(KivMapFlatTest, AnUpgradeAnswersAtOnceAndAgainWhenItsAnimationEnds) {
  // The file must exist before the node is made, since the Animator names it. Entering up needs
  // the value 21, and its event at 0.3 seconds passes 20 to OnAnimatorEnd.
  WriteAsset("anim/test_upgrade.json", R"({"idle": {},
    "up": {"when": "upgrade=21", "tracks": {"scale": [[0, 1], [0.3, 1.2]]}, "events": [[0.3, "OnAnimatorEnd", "20"]]}})");
  Node* node = Make(
      R"({"name": "task", "Animator": {"states": "anim/test_upgrade"}, "KivTaskAnimation": {"curAnim": 2}})");
  Frames();
  auto* task = node->GetComponent<KivTaskAnimation>();
  EXPECT_EQ(KivTaskAnimation::Instance, task);
  // The 2 in curAnim becomes 20 at rest; Upgrade(2) sets 21 until the animation ends.
  EXPECT_EQ(node->GetComponent<Animator>()->GetInteger("upgrade"), 20);
  std::vector<bool> answers;
  task->Upgrade(2, [&](bool complete) { answers.push_back(complete); });
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(node->GetComponent<Animator>()->GetInteger("upgrade"), 21);
  // Long enough to pass the event at 0.3 seconds, which brings the second answer and returns the
  // value to 20.
  Wait(0.5f);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(node->GetComponent<Animator>()->GetInteger("upgrade"), 20);
}

}  // namespace
}  // namespace KivFramework
