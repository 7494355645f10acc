/*
 * Checks meshes built from JSON descriptions, and the materials that renderers put on them. Shapes
 * are judged by their enclosed volume, which comes out wrong if a face is missing or turned
 * inwards. Other tests look at bounds and vertex colours to follow placing, copying and paint
 * through nested models, and at the log for faulty descriptions.
 */
#include "engine/assets/Model.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using ModelTest = EngineTest;

Model Describe(std::string_view json) {
  return {"sample", Json::Parse(json)};
}

// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  float sum = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    // Each triangle spans a tetrahedron with the origin, and this product is six times its signed
    // volume. Parts outside the solid cancel out.
    sum += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return sum / 6;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
  // Worked by hand: the cone with top radius 0 has pi * 3 / 3 = 3.14, the lathe is a cylinder of
  // pi with a cone of pi / 3 on it, and the rod is 5 long. The torus matches a ring of hexagonal
  // section, less than the 9.87 of a round one. The last box is repeated 3 times and mirrored
  // twice, which makes 12.
  const std::pair<const char*, float> cases[] = {
      {R"({"box": [1, 2, 3], "bevel": 0})", 6},
      {R"({"box": [1, 2, 3], "bevel": 0.06})", 5.98f},
      {R"({"cylinder": [1, 2], "sides": 64})", 6.28f},
      {R"({"cylinder": [1, 3, 0], "sides": 64})", 3.14f},
      {R"({"sphere": [1, 2, 1], "sides": 64})", 8.38f},
      {R"({"torus": [2, 0.5], "sides": 64})", 8.16f},
      {R"({"lathe": [0, 0, 1, 0, 1, 1, 0, 2], "sides": 64})", 4.19f},
      {R"({"extrude": [0, 0, 0, 2, 1, 2, 1, 1, 2, 1, 2, 0], "depth": 2})", 6},
      {R"({"rod": [0, 0, 0, 0, 3, 4], "radius": 1, "sides": 64})", 15.7f},
      {R"({"box": 1, "bevel": 0, "at": [2, 0, 2], "repeat": [3, 0, 2, 0], "mirror": "xz"})", 12},
  };
  for (const auto& [json, volume] : cases) {
    EXPECT_NEAR(Volume(Describe(json).GetMesh()), volume, volume * 0.01f) << json;
  }
}

TEST_F(ModelTest, UsedModelsTakeThePlaceAndThePaintOfTheirUser) {
  WriteAsset("models/peg.json", R"({"box": 1, "bevel": 0})");
  const Model model =
      Describe(R"({"use": "models/peg", "scale": [1, 1, 4], "turn": [0, 90, 0], "at": [0, 1, 0],
                                   "repeat": [2, 0, 0, 3], "color": ["#FF0000", "#0000FF"]})");
  // The unit box stands on y = 0. It is stretched to 4 along z first and then turned, so its
  // length lies along x, from -2 to 2. The second copy is 3 further along z and ends at 3.5.
  EXPECT_LT(glm::distance(model.GetBounds().min, Vec3(-2, 1, -0.5f)), 1e-4f);
  EXPECT_LT(glm::distance(model.GetBounds().max, Vec3(2, 2, 3.5f)), 1e-4f);
  // The colours are dealt out to the copies in order, red to the first and blue to the last.
  EXPECT_EQ(model.GetMesh().vertices.front().color[0], 255);
  EXPECT_EQ(model.GetMesh().vertices.back().color[2], 255);

  const Model worn = Describe(R"({"worn": true, "parts": [{"box": 1, "color": "#FF0000", "glow": true}]})");
  const MeshVertex& vertex = worn.GetMesh().vertices.front();
  // Wear fades the pure red, whose red and green would differ by 255, and puts out the glow the
  // part asks for.
  EXPECT_LT(vertex.color[0] - vertex.color[1], 80);
  EXPECT_EQ(vertex.glow, 0);
}

TEST_F(ModelTest, AFaultyModelIsReportedAndEmpty) {
  // A model that uses itself would never end; a limit on the depth turns it into an ordinary
  // error.
  WriteAsset("models/loop.json", R"({"use": "models/loop"})");
  // Items count from 0, so "item 1" is the second part. The lathe's five numbers leave its last
  // pair without a partner.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": [{"box": 1}, {"at": [0, 0, 0]}]})", "item 1"},
      {R"({"box": 1, "color": "puce"})", "no colour puce"},
      {R"({"lathe": [0, 0, 1, 0, 1]})", "middle of a point"},
      {R"({"box": 1, "ring": 1e9})", "ring is out of range"},
      {R"({"use": "models/none"})", "no model models/none"},
      {R"({"use": "models/loop"})", "nested too deeply"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_TRUE(Describe(json).GetMesh().indices.empty()) << json;
    EXPECT_TRUE(Logged(message)) << json;
  }
}

TEST_F(ModelTest, AChangeToOneObjectsMaterialLeavesItsCopiesAlone) {
  WriteAsset("red.json", R"({"colors": {"_BaseColor": "#FF0000"}})");
  Node* first = Make(R"({"MeshRenderer": {"model": {"box": 1}, "materials": ["red"]}})");
  Node* second = first->Clone();
  // The clone is made before the change, so both start from the same red material, and writing to
  // one must not reach the other.
  first->GetComponent<MeshRenderer>()->GetMaterial().SetColor(Material::kBaseColor, Color::Black());
  EXPECT_EQ(second->GetComponent<MeshRenderer>()->GetMaterial().GetColor(Material::kBaseColor),
            Color(1, 0, 0));

  WriteAsset("odd.json", R"({"shader": "velvet"})");
  EXPECT_EQ(Material::Load("odd"), nullptr);
  EXPECT_TRUE(Logged("material odd"));
}

}  // namespace
}  // namespace engine
