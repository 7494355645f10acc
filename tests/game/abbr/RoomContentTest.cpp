// The shipped rooms, with the layouts and pictures that the build makes from them.
#include "game/abbr/KivAnimHome.h"
#include "game/abbr/KivCameraData.h"
#include "game/abbr/KivMapAbJson.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

// Runs each test once per room number. Members are initialized in declaration order before the
// constructor body, so room must stay ahead of file, layout and tasks, which derive from it.
class RoomContentTest : public EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  RoomContentTest() {
    layout.Init(room);
    EXPECT_TRUE(Scenes::Load(fmt::format("map_{}", room)));
    camera = Node::Create("camera")->AddComponent<Camera>();
  }

  const KivMapAbJsonGroup& GroupOf(const Json& task) const {
    const auto found = std::ranges::find(layout.datas, "g" + task["id"].Dump(), &KivMapAbJsonGroup::id);
    // Without a match the offset equals the size, so at() throws instead of reading past the end.
    // A numeric task id of 4 needs a group named "g4".
    return layout.datas.at(found - layout.datas.begin());
  }

  // Whether a point shows, clear of the edges, from a camera pose.
  bool Shows(const KivMapAbJsonArea& from, Vec3 point) {
    // The one camera is moved for each question and stays at the last pose, so it must be placed
    // before the point is projected.
    KivCameraData::FromLayout(from.point).SetCamera(*camera);
    const Vec3 seen = camera->WorldToScreen(point);
    // A point behind the camera can still project into the rectangle, hence the test on z.
    return seen.z > 0 && Rect{150, 150, 1620, 780}.Contains(Vec2(seen));
  }

  const int room = GetParam();
  const std::string file = fmt::format("map/room_{}", room);
  KivMapAbJson layout = KivMapAbJson::Parse(file, Assets::ReadText(file).value()).value();
  // The design list counts from 0: room 1 reads entry 0 and room 2 entry 1.
  const Json tasks = Json::Parse(Assets::ReadText("data/home_design").value())["datas"][room - 1]["data"];
  Camera* camera = nullptr;
};

TEST_P(RoomContentTest, EveryTaskHasFourLooksAndItsPictures) {
  EXPECT_EQ(tasks.Items().size(), layout.datas.size());
  for (const Json& task : tasks.Items()) {
    const KivMapAbJsonGroup& group = GroupOf(task);
    SCOPED_TRACE(group.id);
    ASSERT_EQ(group.MaxLevel(), 4);
    // A group with ph names its three pictures after it. For a group without ph the loop below
    // replaces all three with the file names of levels 1 to 3; level 0 has no picture.
    std::vector<std::string> photos{group.ph, group.ph + "_2", group.ph + "_3"};
    for (int level = 0; level < 4 && group.ph.empty(); ++level) {
      const auto* resource = layout.GetResTemplateString(group.level[level].ns.at(0).rid);
      const Node* object = Template::Load(resource->fullName)->Instantiate();
      EXPECT_NE(object->GetComponent<BoxCollider>(), nullptr);
      EXPECT_FALSE(object->GetComponent<MeshRenderer>()->model->GetMesh().indices.empty());
      if (level > 0) photos[level - 1] = resource->fileName;
    }
    for (const std::string& photo : photos) {
      EXPECT_TRUE(Assets::Find(fmt::format("gameres/texture/photo{}/{}.png", room, photo))) << photo;
    }
    for (const char* prefix : {"", "l_"}) {
      EXPECT_TRUE(
          Assets::Find(fmt::format("gameres/texture/roomicon/{}{}.png", prefix, task["image"].Or(""))));
    }
  }
}

TEST_P(RoomContentTest, PlacedObjectsChangeTheirLookAndReportTheEndOnce) {
  for (const KivMapAbJsonGroup& group : layout.datas) {
    if (group.ph.empty()) continue;
    Node* object = Scenes::Find(fmt::format("room{}/{}", room, group.ph));
    auto* looks = object->GetComponent<KivAnimHome>();
    int ends = 0;
    looks->PlayIdle(0);
    Frames();
    looks->PlayIn(2, [&] { ++ends; });
    // After 0.2 s the change must still be running, and after 1.2 s it must be over. Counting the
    // calls, instead of setting a flag, also catches a second report.
    Wait(0.2f);
    EXPECT_EQ(ends, 0);
    Wait(1);
    EXPECT_EQ(ends, 1);
    const Material& material = object->GetComponent<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material.GetTexture(Material::kMainTex)->name, group.ph + "_cottage");
    EXPECT_EQ(material.GetFloat(Material::kBlend, 1), 1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
  }
}

TEST_P(RoomContentTest, MarkersAreOnScreenAndFlightsAreClear) {
  for (const Json& task : tasks.Items()) {
    EXPECT_TRUE(Shows(layout.apos.at(task["area"].As<int>()), TripleAt(GroupOf(task).tips))) << task.Dump();
  }
  // Gives every rendered mesh a collider, so that the rays below can meet geometry that has none
  // of its own.
  for (Node* top : Scenes::TopNodes()) {
    for (auto* mesh : top->GetComponentsInChildren<MeshRenderer>()) {
      mesh->GetNode()->GetOrAddComponent<BoxCollider>()->exact = true;
    }
  }
  // The last area is the overview from which the flights start, so the loop stops one short of it.
  const KivMapAbJsonArea& overview = layout.apos.back();
  for (int area = 0; area + 1 < std::ssize(layout.apos); ++area) {
    EXPECT_TRUE(Shows(overview, TripleAt(layout.apos[area].pos))) << area;
    const std::vector<float>& between = *layout.path[0].Path(area);
    Vec3 from = TripleAt(overview.point.cp);
    // The bound is inclusive on purpose: the read just past the stored points falls back to the
    // area's own camera position. Six floats give first = 0, 3 and 6, that is two waypoints and
    // then the destination; an empty list gives one direct leg.
    for (std::size_t first = 0; first <= between.size(); first += 3) {
      const Vec3 to = TripleAt(between, first, TripleAt(layout.apos[area].point.cp));
      // The ray goes one unit beyond the end of the leg, so a surface close behind a waypoint
      // fails too. Consecutive points must differ, or normalize has no direction to give.
      EXPECT_FALSE(Physics::Raycast({from, glm::normalize(to - from)}, glm::distance(from, to) + 1)) << area;
      from = to;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomContentTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace KivFramework
