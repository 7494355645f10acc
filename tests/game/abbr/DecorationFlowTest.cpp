// The decoration's flow over the shipped room layouts: the room controller, the room camera's flights and
// turns, and the room switch.
#include "game/abbr/KivCameraMove.h"
#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/abbr/KivTaskPoint.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/KivEvent.h"
#include "game/data/KivUserData.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/map/KivMapManager.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

TEST(RoomCameraTurnTest, TurnsGoTheShorterWayAndHalfTurnsAgainstTheirSign) {
  struct Case {
    float from, to, degrees;
  };
  for (const Case& turn : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, -180}, Case{180, 0, 180},
                           Case{30, 100, 70}, Case{-60, 60, 120}}) {
    SCOPED_TRACE(fmt::format("{} to {}", turn.from, turn.to));
    EXPECT_NEAR(KivRoomCamera::GetRotationStep(turn.from, turn.to, 1000) * 1000, turn.degrees, 1e-3);
  }
}

class DecorationFlowTest : public GameTest {
 protected:
  DecorationFlowTest() {
    Clock::Simulate(1800000000);
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
  }

  // The tables, the decoration state, a room camera and the room controller, with room 1 loaded.
  void Start(const std::map<int, std::string>& slots = {}) {
    LoadTables();
    KivUserData::Instance()->InitAllPlugin();
    for (const auto& [slot, text] : slots) KivWorkData::Instance()->SetD(slot, text);
    state->Init();
    Make(R"({"name": "camera", "tag": "MainCamera", "Camera": {"fieldOfView": 35}, "KivRoomCamera": {}})");
    Make(R"({"name": "rooms", "KivMapAbbr": {}, "children": [{"name": "node"}]})");
    Make(R"({"name": "decorate", "KivUIDecorate": {}})");
    KivEvent::On<KivGameCameraArea>(this, [this](const KivGameCameraArea& event) {
      if (event.state != last) states.push_back(event.state);
      last = event.state;
    });
    KivEvent::On<KivEventCheckListenEvent>(this, [this](const KivEventCheckListenEvent& event) {
      listened.push_back(event.className + "|" + event.methodsName + "|" + event.param);
    });
    Frames(3);
    rooms = KivMapAbbr::Instance();
    camera = KivRoomCamera::Instance();
    for (std::size_t area = 0; area + 1 < rooms->area_pos.size(); ++area) {
      state->InitTaskPoint(static_cast<int>(area), rooms->area_pos[area]);
    }
  }

  Node* CameraNode() const { return camera->GetNode(); }

  KivDecorateData* state = KivDecorateData::Instance();
  KivMapAbbr* rooms = nullptr;
  KivRoomCamera* camera = nullptr;
  std::vector<int> states;  // each change of the camera's state
  int last = 99;
  std::vector<std::string> listened;
};

TEST_F(DecorationFlowTest, AFlightIntoAnAreaAndBack) {
  Start();
  ASSERT_EQ(rooms->elements.size(), 27u);
  const KivMapAbJsonArea& overview = rooms->area_pos.back();
  const KivMapAbJsonArea& fireside = rooms->area_pos[3];
  EXPECT_EQ(CameraNode()->WorldPosition(), TripleAt(overview.point.cp));
  EXPECT_EQ(camera->minimumY, overview.point.minry);
  states.clear();
  last = 99;

  state->MoveToTaskPoint(3);
  EXPECT_TRUE(state->Into());
  EXPECT_TRUE(state->IsMoving());
  EXPECT_EQ(states, std::vector<int>{0});
  Wait(1.5f);
  EXPECT_EQ(states, std::vector<int>{0});
  EXPECT_TRUE(listened.empty());
  Wait(0.2f);
  EXPECT_EQ(states, (std::vector<int>{0, 1}));
  EXPECT_FALSE(state->IsMoving());
  EXPECT_EQ(listened, std::vector<std::string>{"KivDecorateData|OpenNext|0"});
  const Vec3 stop = TripleAt(fireside.point.cp);
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), stop), 1e-3f);
  EXPECT_LT(glm::distance(CameraNode()->LocalEuler(), TripleAt(fireside.point.cr)), 0.5f);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, fireside.point.mins);
  EXPECT_EQ(camera->minimumY, fireside.point.minry);

  // Resting in the area, a second flight to it starts no second end.
  state->MoveToTaskPoint(3);
  Wait(2);
  EXPECT_EQ(listened.size(), 1u);

  state->DoGoBack();
  EXPECT_FALSE(state->Into());
  Wait(1.7f);
  EXPECT_EQ(states, (std::vector<int>{0, 1, 0, -1}));
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), TripleAt(overview.point.cp)), 1e-3f);
  EXPECT_EQ(camera->minimumY, overview.point.minry);
}

// Resting, the camera tells the home each frame where it is, except on the frame in which a touch begins and
// while it flies.
TEST_F(DecorationFlowTest, TheCameraReportsWhereItRestsEachFrame) {
  Start();
  int reports = 0;
  KivEvent::On<KivGameCameraArea>(rooms,
                                  [&](const KivGameCameraArea& event) { reports += event.state != 0; });
  Frames(3);
  EXPECT_EQ(reports, 3);
  Input::PressFinger(Input::kMouseFinger, Vec2(900, 500));
  Frames();
  EXPECT_EQ(reports, 3);
  Input::ReleaseFinger(Input::kMouseFinger, Vec2(900, 500));
  Frames(2);
  state->MoveToTaskPoint(3);
  reports = 0;
  Wait(1.5f);
  EXPECT_EQ(reports, 0);
}

// After an area's last purchase the camera flies back and the next area is asked for a second later, while
// the flight back is still under way: the camera goes on into that area once it is back.
TEST_F(DecorationFlowTest, TheCameraGoesOnIntoTheNextArea) {
  Start();
  state->MoveToTaskPoint(3);
  Wait(1.7f);
  states.clear();
  camera->DoGoBack();
  KivGameIntoArea{2, 1};
  Wait(1.5f);
  EXPECT_EQ(states, std::vector<int>{0});
  Wait(0.2f);
  EXPECT_EQ(states, (std::vector<int>{0, -1, 0}));
  EXPECT_TRUE(state->Into());
  Wait(1.7f);
  EXPECT_EQ(states, (std::vector<int>{0, -1, 0, 1}));
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), TripleAt(rooms->area_pos[2].point.cp)), 1e-3f);
}

TEST_F(DecorationFlowTest, TurnsFreezeTouchesAndCallBack) {
  Start();
  int calls = 0;
  state->MoveToTaskPoint(3);
  Wait(1.7f);
  const Vec3 target = TripleAt(rooms->FindGroup(27)->group.tips);
  state->LookAt(
      true, target, [&] { ++calls; }, 2);  // not the area entered: ignored
  EXPECT_FALSE(camera->freezeLock);
  KivGameIntoArea{3, 0};
  state->LookAt(
      true, target, [&] { ++calls; }, 3);
  EXPECT_TRUE(camera->freezeLock);
  EXPECT_TRUE(state->IsAnim());
  Wait(0.9f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(camera->freezeLock);
  state->ResetCamera(true, 3, [&] { ++calls; });
  Wait(0.7f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(state->IsAnim());
  EXPECT_LT(glm::distance(CameraNode()->LocalEuler(), TripleAt(rooms->area_pos[3].point.cr)), 0.5f);

  listened.clear();
  state->DoGoBack();
  Wait(1.7f);
  state->LookAround();
  EXPECT_TRUE(camera->freezeLock);
  Wait(4.8f);
  EXPECT_TRUE(camera->freezeLock);
  Wait(0.2f);
  EXPECT_FALSE(camera->freezeLock);
  EXPECT_EQ(listened, (std::vector<std::string>{"KivDecorateData|OpenNext|0", "KivDecorateData|OpenNext|0"}));
}

// Back waits for a turn and for a flight, and from the overview there is nothing to go back along; a turn
// waits for a flight. Each order ends with the camera where the last sound touch sent it.
TEST_F(DecorationFlowTest, BackAndTurnsWaitForTheCamera) {
  Start();
  const Vec3 target = TripleAt(rooms->FindGroup(27)->group.tips);
  const Vec3 overview = TripleAt(rooms->area_pos.back().point.cp);
  const Vec3 stop = TripleAt(rooms->area_pos[3].point.cp);
  int turned = 0;
  KivGameIntoArea{3, 0};
  state->MoveToTaskPoint(3);
  state->LookAt(
      true, target, [&] { ++turned; }, 3);  // during the flight in
  state->DoGoBack();
  Wait(1.7f);
  EXPECT_EQ(turned, 0);
  EXPECT_TRUE(state->Into());
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), stop), 1e-3f);

  state->LookAt(
      true, target, [&] { ++turned; }, 3);
  Wait(0.3f);
  state->DoGoBack();  // in the turn: the camera stays and the turn ends as it would have
  Wait(0.6f);
  EXPECT_EQ(turned, 1);
  EXPECT_TRUE(state->Into());
  EXPECT_FALSE(state->IsMoving());
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), stop), 1e-3f);

  states.clear();
  state->DoGoBack();
  Wait(0.5f);
  state->DoGoBack();  // during the flight back
  Wait(1.2f);
  EXPECT_FALSE(state->Into());
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), overview), 1e-3f);
  state->DoGoBack();  // at the overview
  EXPECT_FALSE(state->IsMoving());
  Wait(1.7f);
  EXPECT_EQ(states, (std::vector<int>{0, -1}));
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), overview), 1e-3f);
}

// A main scene that starts again, as after a long absence, starts the flow afresh: an area that was to be
// entered once the flight under way ended is not entered at the next flight's end.
TEST_F(DecorationFlowTest, ANewMainSceneForgetsTheAreaThatWasToBeEntered) {
  Start();
  state->MoveToTaskPoint(3);
  Wait(1.7f);
  camera->DoGoBack();
  state->MoveToTaskPoint(2);  // waits for the flight back
  state->Init();
  Wait(1.7f);
  EXPECT_FALSE(state->Into());
  EXPECT_FALSE(state->IsMoving());
}

// Leaving the home, for the board or another room, ends a stay in an area at whatever moment: the camera is
// at the overview at once, and nothing of the stay reports later.
TEST_F(DecorationFlowTest, LeavingTheHomeEndsAStayInAnAreaAtOnce) {
  struct Case {
    const char* moment;
    float flown;  // seconds after the flight in began
    bool turn;    // a look-at turn begun then
  };
  Start();
  for (const Case& leave : {Case{"flying in", 0.5f, false}, Case{"resting", 2, false},
                            Case{"turning to a task", 2, true}, Case{"flying back", 2.5f, false}}) {
    SCOPED_TRACE(leave.moment);
    int turned = 0;
    KivGameIntoArea{3, 0};
    state->MoveToTaskPoint(3);
    Wait(std::min(leave.flown, 2.0f));
    if (leave.turn) {
      state->LookAt(
          true, TripleAt(rooms->FindGroup(27)->group.tips), [&] { ++turned; }, 3);
      Wait(0.3f);
    }
    if (leave.flown > 2) {
      state->DoGoBack();
      Wait(leave.flown - 2);
    }
    state->LeaveArea();
    EXPECT_FALSE(state->Into());
    EXPECT_FALSE(state->IsMoving());
    EXPECT_FALSE(camera->freezeLock);
    EXPECT_EQ(CameraNode()->WorldPosition(), TripleAt(rooms->area_pos.back().point.cp));
    states.clear();
    Wait(2);
    EXPECT_EQ(turned, 0);
    EXPECT_TRUE(states.empty());  // nothing but the overview, reported by the leaving itself
    EXPECT_EQ(last, -1);
    EXPECT_EQ(camera->minimumY, rooms->area_pos.back().point.minry);
    // The way in is open again.
    state->MoveToTaskPoint(3);
    Wait(1.7f);
    EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), TripleAt(rooms->area_pos[3].point.cp)), 1e-3f);
    state->LeaveArea();
  }
}

// A new player's first guide sweeps round the room before its layout has set the overview: the sweep
// still ends at the overview, not level with the horizon above the room.
TEST_F(DecorationFlowTest, ASweepBegunBeforeTheOverviewEndsAtIt) {
  Start();
  const KivMapAbJsonArea overview = rooms->area_pos.back();
  camera->data = {};
  CameraNode()->SetLocalEuler(Vec3(0));
  state->LookAround();
  Wait(0.3f);
  camera->Init(overview);
  Wait(5);
  EXPECT_FALSE(camera->freezeLock);
  EXPECT_LT(glm::distance(CameraNode()->LocalEuler(), TripleAt(overview.point.cr)), 0.5f);
}

TEST_F(DecorationFlowTest, ARoomSwitchForgetsTheOldRoomsStopsAndObjects) {
  Start();
  const Ref<Node> fireplace = rooms->FindGroup(27)->ob;
  ASSERT_TRUE(fireplace);
  ASSERT_NE(rooms->GetPath(3, Vec3(0)), nullptr);
  state->MoveToTaskPoint(3);  // switched from inside an area, the new room starts at its overview
  Wait(1.7f);
  state->Clear(2);
  EXPECT_FALSE(state->Into());
  EXPECT_FALSE(state->HasTaskPoint(3));
  EXPECT_TRUE(rooms->elements.empty());
  EXPECT_TRUE(rooms->path_v3.empty());
  Frames(3);
  EXPECT_FALSE(fireplace);
  EXPECT_EQ(rooms->elements.size(), 3u);
  EXPECT_EQ(CameraNode()->WorldPosition(), TripleAt(rooms->area_pos.back().point.cp));
  EXPECT_EQ(camera->minimumY, rooms->area_pos.back().point.minry);
  EXPECT_EQ(state->CurTask(), "1");
  state->MoveToTaskPoint(3);
  EXPECT_TRUE(Logged("no have id in toPointlist: 3"));
  EXPECT_FALSE(state->Into());
  // The new room's stops are registered anew, and its paths built from its own layout.
  state->InitTaskPoint(3, rooms->area_pos[3]);
  state->MoveToTaskPoint(3);
  EXPECT_TRUE(state->Into());
  EXPECT_EQ(rooms->path_v3.at(3).back(), TripleAt(rooms->area_pos[3].point.cp));
}

// The room scene comes and goes with the room: after a switch only the new room's placed objects exist.
TEST_F(DecorationFlowTest, TheRoomSceneIsReplacedOnASwitch) {
  Start();
  Make(R"({"name": "viewer", "KivMapManager": {"world": "home"}, "KivViwerRoom": {},
           "children": [{"name": "home"}]})");
  Frames(3);
  KivMapManager* manager = KivMapManager::Instance();
  ASSERT_NE(manager->Element("shell"), nullptr);
  const Ref<Node> oldShell = manager->Element("shell");
  manager->SwitchGame();  // to the board: the room hides with the home
  EXPECT_FALSE(manager->curRoom->IsActiveSelf());
  manager->SwitchGame();
  state->Clear(2);
  Frames(4);
  EXPECT_FALSE(oldShell);
  EXPECT_TRUE(Scenes::IsLoaded("map_2"));
  EXPECT_FALSE(Scenes::IsLoaded("map_1"));
  ASSERT_NE(manager->Element("shell"), nullptr);
  EXPECT_NE(manager->Element("shell")->Path().find("room2"), std::string::npos);
}

TEST_F(DecorationFlowTest, ALayoutThatCannotBeUsedIsNamedAndLeavesTheRoomEmpty) {
  WriteAsset("map/room_1.json", R"({"datas": [{"id": "g27", "tips": [1, 2]}], "apos": [], "path": [{}]})");
  Start();
  EXPECT_TRUE(
      Logged("The room layout map/room_1 cannot be used: datas: item 0: \"tips\" must hold three numbers"));
  EXPECT_TRUE(rooms->elements.empty());
  state->MoveToTaskPoint(3);
  EXPECT_FALSE(state->Into());
}

TEST_F(DecorationFlowTest, PathsAndPhotoNamesComeFromTheLayout) {
  Start();
  const std::vector<float>& points = *rooms->path[0].Path(3);
  const std::vector<Vec3> first = *rooms->GetPath(3, Vec3(1, 2, 3));
  ASSERT_EQ(first.size(), points.size() / 3 + 2);
  EXPECT_EQ(first.front(), TripleAt(rooms->area_pos.back().point.cp));
  EXPECT_EQ(first.back(), Vec3(1, 2, 3));
  EXPECT_EQ(*rooms->GetPath(3, Vec3(7)), first);  // built once
  EXPECT_EQ(rooms->GetPath(5, Vec3(0)), nullptr);
  for (const auto& [key, group] : rooms->elements) {
    const int task = ParseInt(key.substr(1)).value();
    EXPECT_EQ(state->GetRwName(task).size(), 3u) << key;
  }
  EXPECT_TRUE(state->GetRwName(99).empty());
  std::optional<Vec3> point;
  state->TaskPointLocation(27, [&](Vec3 at) { point = at; });
  EXPECT_EQ(point, TripleAt(rooms->FindGroup(27)->group.tips));
  state->TaskPointLocation(98, [&](Vec3) { ADD_FAILURE(); });
  EXPECT_TRUE(Logged("clicktask id is error:g98 :count:27"));
}

// The authoring scene's stops fly the camera as the game will; a scripted move follows its markers.
TEST_F(DecorationFlowTest, AuthoringStopsAndScriptedMovesFlyTheCamera) {
  Start();
  camera->isEditor = true;
  Node* stop = Make(R"({"name": "area3", "KivTaskPoint": {"iseditor": true, "path": "p3",
      "data": {"cameraPosition": [1, 2, 3], "cameraRotation": [20, 110, 0]}},
      "children": [{"name": "p3", "children": [{"pos": [5, 5, 5]}, {"pos": [4, 4, 4]}]}]})");
  stop->GetComponent<KivTaskPoint>()->OnPointerDown({});
  EXPECT_EQ(camera->taskPointPath,
            (std::vector<Vec3>{camera->data.cameraPosition, Vec3(5), Vec3(4), Vec3(1, 2, 3)}));
  EXPECT_FALSE(state->Into());  // no reports to the decoration in authoring mode
  Wait(1.7f);
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), Vec3(1, 2, 3)), 1e-3f);

  auto* move = Make(R"({"name": "move", "KivCameraMove": {"paths": ["chain"], "patnId": 1, "times": 1},
      "children": [{"name": "chain", "children": [{"pos": [0, 9, 0]}, {"pos": [0, 9, 9]}]}]})")
                   ->GetComponent<KivCameraMove>();
  move->Move();  // no chain 1
  Wait(1.1f);
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), Vec3(1, 2, 3)), 1e-3f);
  bool arrived = false;
  move->Moveing({Vec3(0, 9, 0), Vec3(0, 9, 9)}, [&] { arrived = true; });
  Wait(1.1f);
  EXPECT_TRUE(arrived);
  EXPECT_LT(glm::distance(CameraNode()->WorldPosition(), Vec3(0, 9, 9)), 1e-3f);
  EXPECT_GT(CameraNode()->Forward().z, 0.9f);  // facing the way it went
}

// A template group shows the saved style of its task once built, keeps a copy per template while styles are
// previewed, and lets the copies not shown go a second after a confirmation.
TEST_F(DecorationFlowTest, AGroupShowsItsStyleAndReusesItsCopies) {
  Start({{KivWorkData::WD_DATA_DEC, "3:27:2"}, {KivWorkData::WD_DATA_DEC_TASK, "1_1"}});
  KivMapAbElement* fireplace = rooms->FindGroup(27);
  const std::vector<std::string> photos = state->GetRwName(27);
  ASSERT_EQ(photos.size(), 3u);
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const Node* child : fireplace->ob->Children()) {
      if (child->IsActiveSelf()) names.push_back(child->name);
    }
    return names;
  };
  Wait(0.4f);
  EXPECT_TRUE(fireplace->list.empty());
  Wait(0.3f);
  EXPECT_EQ(shown(), std::vector<std::string>{photos[1]});
  EXPECT_EQ(fireplace->Area(), 3);

  rooms->ChangeState(27, 3, false, false);
  Frames(2);
  EXPECT_EQ(shown(), std::vector<std::string>{photos[2]});
  rooms->ChangeState(27, 2, false, false);
  EXPECT_EQ(shown(), std::vector<std::string>{photos[1]});  // at once: no second load
  EXPECT_EQ(fireplace->list.size(), 2u);

  int confirmed = 0;
  rooms->ChangeState(27, 2, true, true, [&] { ++confirmed; });
  rooms->Recycle(27);
  Wait(0.9f);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(fireplace->list.size(), 2u);
  Wait(0.2f);
  EXPECT_EQ(fireplace->list.size(), 1u);
  EXPECT_EQ(shown(), std::vector<std::string>{photos[1]});

  // The worn look of a task not yet done, and nothing at all for a group whose worn look is empty.
  const KivMapAbElement* sofa = rooms->FindGroup(1);
  EXPECT_EQ(sofa->level, 0);
  EXPECT_EQ(sofa->list.size(), sofa->GetFirstCount() ? 0u : 1u);
}

// A material loaded for a group's object takes its place in the list, and the object is drawn anew with the
// whole list and its own model; a place outside the list is named and loads nothing.
TEST_F(DecorationFlowTest, AGroupsObjectIsRedrawnWithALoadedMaterial) {
  Start();
  KivMapAbElement* fireplace = rooms->FindGroup(27);
  Node* object =
      Make(R"({"name": "object", "MeshRenderer": {"model": {"box": [1, 1, 1]}, "castShadows": false}})");
  const ModelPtr model = object->GetComponent<MeshRenderer>()->model;
  const auto kept = std::make_shared<Material>();
  auto materials = std::make_shared<std::vector<MaterialPtr>>(std::vector<MaterialPtr>{kept, nullptr});
  fireplace->LoadTexture(object, materials, "materials/grey", "grey", 5);
  EXPECT_TRUE(Logged("grey has no place 5 among 2 materials"));
  fireplace->LoadTexture(object, materials, "materials/grey", "grey", 1);
  Frames(3);
  const auto* renderer = object->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->model, model);
  EXPECT_FALSE(renderer->castShadows);
  ASSERT_EQ(renderer->materials.size(), 2u);
  EXPECT_EQ(renderer->materials[0], kept);
  ASSERT_NE(renderer->materials[1], nullptr);
  EXPECT_EQ(renderer->materials[1], (*materials)[1]);
}

}  // namespace
}  // namespace KivFramework
