// The decoration screen's rules that need no room: where a panel goes beside its task, what a tap on a room
// object is, and how a placed object changes its look.
#include "game/abbr/KivClickDecorate.h"
#include "game/abbr/KivRoomAnim.h"
#include "game/abbr/KivRoomColoAndTexture.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

TEST(DecorationPanelPlacementTest, BelowTheTaskPushedUpOrAboveNearTheBottomPushedInAtTheSides) {
  struct Case {
    Vec2 point;
    Vec2 position;
    bool flipped, clamped;
  };
  const Vec2 panel{400, 200};
  const Vec2 half{960, 540};
  // 72 + half the height is 172 below the point; half the width and the gap are 272 from a side. A panel
  // whose centre stays on the screen is pushed up onto it; one whose centre would leave it goes above the
  // point.
  for (const Case& test :
       {Case{{0, 100}, {0, -72}, false, false}, Case{{0, -300}, {0, -440}, false, false},
        Case{{0, -368}, {0, -440}, false, false}, Case{{0, -369}, {0, -197}, true, false},
        Case{{-800, 0}, {-760, -172}, false, true}, Case{{750, 0}, {760, -172}, false, true},
        Case{{-688, 0}, {-688, -172}, false, false}, Case{{900, -400}, {760, -228}, true, true}}) {
    SCOPED_TRACE(fmt::format("({}, {})", test.point.x, test.point.y));
    const KivUIDecorate::Placement placed = KivUIDecorate::Place(test.point, panel, half);
    EXPECT_EQ(placed.position, test.position);
    EXPECT_EQ(placed.flipped, test.flipped);
    EXPECT_EQ(placed.clamped, test.clamped);
  }
  // Above the point, a panel taller than the room left there stays under the top edge.
  EXPECT_EQ(KivUIDecorate::Place({0, -100}, {400, 900}, half).position, Vec2(0, 90));
}

TEST(ClickDecorateTest, APressThatMovesMoreThanTheSlopIsADrag) {
  EXPECT_TRUE(KivClickDecorate::IsTap({100, 100}, {100, 100}));
  EXPECT_TRUE(KivClickDecorate::IsTap({100, 100}, {107, 101}));  // 50 squared pixels
  EXPECT_FALSE(KivClickDecorate::IsTap({100, 100}, {108, 100}));
  EXPECT_FALSE(KivClickDecorate::IsTap({100, 100}, {94, 95}));
}

class RoomLookTest : public EngineTest {};

// A blended object takes the new look at once, the old one kept to fade from, and calls back once, when its
// state "in" ends.
TEST_F(RoomLookTest, ABlendShowsTheNewLookAndCallsBackOnceWhenItEnds) {
  Node* floor = Make(R"({"name": "floor", "MeshRenderer": {"model": {"box": [1, 1, 1]}},
      "Animator": {"states": "anim/room_blend"},
      "KivRoomColoAndTexture": {"target": ".", "color": ["#FF0000", "#00FF00", "#0000FF"],
        "texture": ["art/room/floor_worn", "art/room/floor_coastal", "art/room/floor_cottage"]}})");
  auto* looks = floor->GetComponent<KivRoomColoAndTexture>();
  const Material& material = floor->GetComponent<MeshRenderer>()->GetMaterial();
  looks->PlayIdle(1);
  Frames();
  int done = 0;
  looks->PlayIn(2, [&] { ++done; });
  EXPECT_EQ(looks->currentLevel, 2);
  EXPECT_EQ(material.GetColor(Material::kBaseColor), looks->color[2]);
  EXPECT_EQ(material.GetTexture(Material::kMainTex), looks->texture[2]);
  EXPECT_EQ(material.GetColor(Material::kOldColor), looks->color[1]);
  EXPECT_EQ(material.GetTexture(Material::kOldTex), looks->texture[1]);
  Wait(0.3f);
  EXPECT_EQ(done, 0);
  Wait(0.5f);
  EXPECT_EQ(done, 1);
  looks->PlayIdle(0);
  Wait(1);
  EXPECT_EQ(done, 1);
}

// Clips alone leave the material as it is; a single object also takes the level's colour and texture, white
// and none beyond its lists.
TEST_F(RoomLookTest, ClipsRecolourOnlyASingleObject) {
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single);
    Node* wainscot =
        Make(fmt::format(R"({{"name": "wainscot", "MeshRenderer": {{"model": {{"box": [1, 1, 1]}},
        "materials": [{{"colors": {{"_BaseColor": "#808080"}}}}]}}, "ClipPlayer": {{"clips": "anim/room_rise"}},
        "KivRoomAnim": {{"isSingleObject": {}, "animName": ["in", "idle", "idle"], "target": ".",
          "color": ["#FF0000", "#00FF00"], "texture": ["art/room/wainscot_worn"]}}}})",
                         single));
    auto* looks = wainscot->GetComponent<KivRoomAnim>();
    const Material& material = wainscot->GetComponent<MeshRenderer>()->GetMaterial();
    const Color before = material.GetColor(Material::kBaseColor);
    looks->PlayIdle(1);
    EXPECT_EQ(looks->currentLevel, 1);
    EXPECT_EQ(material.GetColor(Material::kBaseColor), single ? looks->color[1] : before);
    bool done = false;
    looks->PlayIn(3, [&] { done = true; });
    EXPECT_EQ(material.GetColor(Material::kBaseColor), single ? Color::White() : before);
    if (single) {
      EXPECT_EQ(material.GetTexture(Material::kMainTex), nullptr);
    }
    Wait(looks->GetAnim()->Length("in") + 0.1f);
    EXPECT_TRUE(done);
    wainscot->Destroy();
    Frames();
  }
}

}  // namespace
}  // namespace KivFramework
