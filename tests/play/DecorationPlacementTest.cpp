// Where the buy bubble and the style panel stand over the real rooms: on every task of every room, on a wide
// screen, a wider one and a phone held upright, the object that the player is about to buy or restyle stays
// in view beside them, after the camera has turned to it as a tap turns it.
#include "game/abbr/KivClickDecorate.h"
#include "game/abbr/KivMapAbElement.h"
#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/gameevent/KivEvents.h"
#include "game/map/KivMapManager.h"
#include "support/PlayTest.h"

namespace KivFramework {
namespace {

// The share of an object's box that a panel and the screen's edges may hide. A box is the object's collider
// as seen through the camera, so it is larger than the object itself, most of all for a rug or a table seen
// from above at a slant: a corner of the box that a panel touches is mostly floor. A tenth leaves the object
// whole to the eye; a panel laid over an object covers far more than that.
constexpr float kCoveredShare = 0.1f;

// The room's own surfaces (the floor, the walls) fill the screen whatever the camera does, and a panel, a
// fifth of a wide screen, always lies over some of them: the part of what shows of them that it may cover.
constexpr float kSurfaceCoveredShare = 1 / 3.f;

float Area(const Rect& rect) {
  return rect.width * rect.height;
}

struct ScreenSize {
  Vec2 size;
  const char* name;
};

class DecorationPlacementTest : public PlayTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  DecorationPlacementTest() {
    options.size = GetParam().size;
    Play(kSavedPlayerPastTheGuides);
    Play(kSignInAtHome);
  }

  // The shown object of a task's group: a copy of a template, or a surface of the room scene itself.
  static Node* ObjectOf(int task) {
    const KivMapAbElement* group = KivMapAbbr::Instance()->FindGroup(task);
    if (group == nullptr) return nullptr;
    if (!group->group.ph.empty()) return KivMapManager::Instance()->Element(group->group.ph);
    const auto shown = group->list.find(group->lasetResId);
    return shown != group->list.end() ? shown->second.Get() : nullptr;
  }
  static bool IsSurface(int task) { return !KivMapAbbr::Instance()->FindGroup(task)->group.ph.empty(); }

  // The rectangle on the screen that holds these points as the camera sees them, on the screen or off it.
  template <typename Points>
  static Rect Seen(const Points& points) {
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3 point : points) {
      const Vec2 seen = Vec2(Camera::Main()->WorldToScreen(point));
      low = glm::min(low, seen);
      high = glm::max(high, seen);
    }
    return low.x <= high.x ? Rect::FromCorners(low, high) : Rect{};
  }

  // The whole of the object as the camera sees it: the corners of its meshes, wherever they stand.
  static Rect ObjectSeen(const Node* object) {
    std::vector<Vec3> corners;
    for (const MeshRenderer* mesh : object->GetComponentsInChildren<MeshRenderer>()) {
      if (mesh->model == nullptr) continue;
      const Mat4& place = mesh->GetNode()->WorldMatrix();
      for (const MeshVertex& corner : mesh->model->GetMesh().vertices)
        corners.push_back(Vec3(place * Vec4(corner.position, 1)));
    }
    return Seen(corners);
  }

  // Fails when the panel and the screen's edges hide more of the task's object than may be. A surface is
  // measured by what shows of its box, since it reaches past the screen (and behind the camera) whatever the
  // camera does; anything else by the whole of it, so that a part above or beside the screen counts as
  // hidden.
  void ExpectInView(int task, Node* panel, std::string_view what) const {
    const Node* object = ObjectOf(task);
    ASSERT_NE(object, nullptr) << "task " << task << " shows nothing";
    const Rect screen{0, 0, GetParam().size.x, GetParam().size.y};
    const Rect panelSeen = Canvas::ScreenRect(panel);
    if (IsSurface(task)) {
      const BoxCollider* box = object->GetComponent<BoxCollider>();
      ASSERT_NE(box, nullptr) << "task " << task;
      const Rect shown = Seen(box->WorldBounds().Corners()).Intersection(screen);
      ASSERT_GT(Area(shown), 0) << "task " << task << " shows nothing";
      const float share = Area(shown.Intersection(panelSeen)) / Area(shown);
      EXPECT_LE(share, kSurfaceCoveredShare)
          << what << " of task " << task << " covers " << share << " of it";
      return;
    }
    const Rect whole = ObjectSeen(object);
    const Rect shown = whole.Intersection(screen);
    ASSERT_GT(Area(shown), 0) << "task " << task << " shows nothing";
    const float under = Area(shown.Intersection(panelSeen)) / Area(whole);
    const float hidden = (Area(whole) - Area(shown)) / Area(whole) + under;
    EXPECT_LE(hidden, kCoveredShare) << what << " and the screen's edges hide " << hidden << " of task "
                                     << task << " (" << under << " under it, seen at " << whole.x << ","
                                     << whole.y << " " << whole.width << "x" << whole.height << ")";
  }

  // Turns to the task as a tap on its marker does, opens its bubble, then its style panel; closes that.
  void CheckPurchase(int task, int area) {
    KivDecorateData* state = KivDecorateData::Instance();
    KivUIDecorate* screen = KivUIDecorate::Instance();
    Vec3 point{0};
    state->TaskPointLocation(task, [&point](Vec3 at) { point = at; });
    state->LookAt(
        true, point, [task] { KivUIDecorate::Instance()->ShowBuy(task); }, area);
    Play("wait 1.2");
    ASSERT_TRUE(screen->ActiveBuy()) << task;
    ExpectInView(task, screen->decorate_buy.Get(), "the buy bubble");
    screen->ShowDecorate(task, false);
    Play("wait 1");
    ASSERT_TRUE(screen->ActiveShow()) << task;
    ExpectInView(task, screen->decorate_show.Get(), "the style panel");
    screen->CloseBuy();
    Play("wait 1");
  }

  // Turns to a done object as a tap on it does, and opens its style panel; closes that.
  void CheckRestyle(int task) {
    Node* object = ObjectOf(task);
    ASSERT_NE(object, nullptr) << task;
    KivClickDecorate* click = object->GetComponent<KivClickDecorate>();
    ASSERT_NE(click, nullptr) << task;
    click->LookAt();
    Play("wait 1.5");
    KivUIDecorate* screen = KivUIDecorate::Instance();
    ASSERT_TRUE(screen->ActiveShow()) << task;
    // Each style that the panel offers, as a tap on its photo previews it, ending on the one shown.
    for (const int style : {1, 3, 2}) {
      KivMapAbbr::Instance()->ChangeState(task, style, false, false);
      Play("wait 0.5");
      ExpectInView(task, screen->decorate_show.Get(), fmt::format("the restyle panel with style {}", style));
    }
    screen->CloseBuy();
    Play("wait 1");
  }

  // The tasks of the room shown, by area.
  static std::map<int, std::vector<int>> Areas() {
    const Json tasks = Json::Parse(Assets::ReadText("data/home_design")
                                       .value())["datas"][KivDecorateData::Instance()->RoomID() - 1]["data"];
    std::map<int, std::vector<int>> areas;
    for (const Json& task : tasks.Items()) areas[task["area"].As<int>()].push_back(task["id"].As<int>());
    return areas;
  }

  // Every task of the room shown, area by area: bought or, with `done`, restyled.
  void CheckRoom(bool done) {
    KivDecorateData* state = KivDecorateData::Instance();
    const auto areas = Areas();
    for (const auto& [area, ids] : areas) {
      SCOPED_TRACE(fmt::format("area {}", area));
      // As a tap on the area's marker asks; the marker of an area still ahead shows nothing to tap.
      KivGameIntoArea{area, 0};
      Play("wait 0.1");
      if (!state->Into()) state->MoveToTaskPoint(area);
      Play("wait 2");
      ASSERT_TRUE(state->Into());
      for (const int task : ids) done ? CheckRestyle(task) : CheckPurchase(task, area);
      state->DoGoBack();
      Play("wait 2");
    }
  }
};

TEST_P(DecorationPlacementTest, TheObjectStaysInViewBesideTheBubbleAndThePanel) {
  for (const int room : {1, 2}) {
    SCOPED_TRACE(fmt::format("room {}", room));
    KivDecorateData* state = KivDecorateData::Instance();
    if (state->RoomID() != room) {
      state->Clear(room);
      Play("wait 3");
    }
    CheckRoom(false);
    // Every task done in its second style, which the room shows, so that each object can be tapped.
    for (const auto& [area, tasks] : Areas()) {
      for (const int task : tasks) {
        state->CompleteTask(task, KivDecorateData::kFreeTask, 2);
        KivMapAbbr::Instance()->ChangeState(task, 2, false, false);
      }
    }
    Play("wait 2");
    CheckRoom(true);
  }
}

INSTANTIATE_TEST_SUITE_P(, DecorationPlacementTest,
                         ::testing::Values(ScreenSize{{1920, 1080}, "Wide"},
                                           ScreenSize{{2400, 1080}, "Wider"},
                                           ScreenSize{{720, 1560}, "Upright"}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace KivFramework
