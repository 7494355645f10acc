/*
 * Builds box colliders from JSON and checks which of them a ray meets, where and in what order,
 * for solid boxes, exact ones and flat ones.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using CollidersTest = EngineTest;

TEST_F(CollidersTest, RaysHitTurnedAndScaledBoxesNearestFirst) {
  // The quarter turn lays the side scaled to 4 along z, so this box reaches from 8 to 12 and is
  // met at 8, behind the near one at 5 - 1 = 4.
  Make(R"({"name": "far", "pos": [0, 0, 10], "rot": [0, 90, 0], "scale": [4, 1, 1], "BoxCollider": {}})");
  Node* near = Make(R"({"name": "near", "pos": [0, 0, 5], "BoxCollider": {"size": [1, 1, 2]}})");
  // The ray starts inside this box, which does not count as a hit here.
  Make(R"({"name": "around", "BoxCollider": {}})");
  Make(R"({"name": "flat", "pos": [0, 0, 2], "scale": 0, "BoxCollider": {}})");
  const Ray ray;

  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].point, Vec3(0, 0, 4));
  EXPECT_NEAR(hits[1].distance, 8, 1e-4);
  EXPECT_FALSE(Physics::Raycast(ray, 3.9f));
  near->SetActive(false);
  EXPECT_EQ(Physics::Raycast(ray)->node->name, "far");
}

TEST_F(CollidersTest, AnExactColliderLetsRaysThroughTheGapsOfItsModel) {
  Node* posts = Make(R"({"pos": [0, -0.5, 5], "BoxCollider": {},
                         "MeshRenderer": {"model": {"box": 1, "at": [2, 0, 0], "mirror": "x"}}})");
  EXPECT_TRUE(Physics::Raycast({}));
  posts->GetComponent<BoxCollider>()->exact = true;
  EXPECT_FALSE(Physics::Raycast({}));
  EXPECT_NEAR(Physics::Raycast({{-2.1f, 0.2f, 0}, {0, 0, 1}}).value().distance, 4.5f, 1e-4);
}

TEST_F(CollidersTest, AFlatRayIgnoresDepthAndHitsWhatItStartsIn) {
  Make(R"({"pos": [0, 3, 7], "BoxCollider2D": {"size": [2, 2]}})");
  // The box spans x from -1 to 1, and a ray along its very edge still hits.
  EXPECT_EQ(Physics::Raycast2D({1, 0}, {0, 1}).value().point, Vec3(1, 2, 0));
  EXPECT_EQ(Physics::Raycast2D({0, 3}, {0, 1}).value().distance, 0);
  EXPECT_FALSE(Physics::Raycast2D({1.1f, 0}, {0, 1}));
}

}  // namespace
}  // namespace engine
