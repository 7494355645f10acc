/*
 * Builds an editor scene from JSON, exports it as a map file and reads that file back. Export does
 * the saving and parsing, and the tests either look at the result or change the scene through the
 * editor and export again. The scene mixes good groups with faulty ones, so a single export shows
 * both what is written and what is only logged.
 */
#include "game/map/editor/KivMapAbEditor.h"

#include "engine/os/Files.h"
#include "game/map/editor/KivMapAbGroupEditor.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

class KivMapAbEditorTest : public EngineTest {
 protected:
  Json Export() {
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value; if no file
    // was written, value() below throws.
    EXPECT_TRUE(editor->Save(folder.Path()));
    return Json::Parse(Files::Read(folder.Path() / "Resources/map/room_1.json").value());
  }

  // Made anew for each test. The second g7 repeats an id, lvx has no level number and garden has
  // no group component, so none of them may reach the file.
  KivMapAbEditor* editor = Make(R"({"name": "Game", "KivMapAbEditor": {}, "children": [
    {"name": "camera", "KivRoomCamera": {"data": {"cameraPosition": [0, 9, 0]}}},
    {"name": "taskpoint", "children": [{"pos": [1, 2, 3], "KivTaskPoint": {"data": {"rotationAxis": "MouseXAndY"}}}]},
    {"name": "path", "children": [{"name": "p0", "children": [{"pos": [1, 0, 0]}, {"pos": [2, 0, 0]}]}]},
    {"name": "groups_list", "children": [
      {"name": "fristpos"},
      {"name": "g7", "pos": [1, 0, 0], "KivMapAbGroupEditor": {}, "children": [
        {"name": "task", "pos": [0, 0.0625, 0]},
        {"name": "lv0", "children": [{"name": "sofa"}, {"name": "sofa", "rot": [0, 90, 0], "scale": [1, 1, 2]}]},
        {"name": "lvx"},
        {"name": "lv2", "children": [{"name": "tree", "SpriteRenderer": {"flipY": true, "sortingLayer": "map_top"}}]}]},
      {"name": "g7", "KivMapAbGroupEditor": {}},
      {"name": "garden"}]}]})")
                               ->GetComponent<KivMapAbEditor>();
};

TEST_F(KivMapAbEditorTest, ExportsGroupsAreasAndPathsLeavingOutFaultyNames) {
  const Json layout = Export();
  // Positions include the group's own offset, so a sofa without one is written at 1, 0, 0.
  // Rotation and scale stay empty when they are the default, 0.0625 is cut to 0.062, both sofas
  // share id 1, and the absent lv1 leaves no entry.
  EXPECT_EQ(layout["datas"].Dump(),
            R"([{"id":"g7","tips":[1.0,0.062,0.0],"ph":"","level":[)"
            R"({"ns":[{"pos":[1.0,0.0,0.0],"ro":[],"sc":[],"rid":1},)"
            R"({"pos":[1.0,0.0,0.0],"ro":[0.0,90.0,0.0],"sc":[1.0,1.0,2.0],"rid":1}]},)"
            R"({"ns":[{"pos":[1.0,0.0,0.0],"flip":[0,1],"ro":[],"sc":[],"rid":2,"s":3}]}]}])");
  // The renderer has no sprite, so a message stands where the file name would, still followed by
  // id 2.
  EXPECT_EQ(layout["texture"].Dump(), R"(["tree sprite is null:2"])");
  EXPECT_EQ(layout["path"].Dump(), R"([{"p0":[1.0,0.0,0.0,2.0,0.0,0.0]}])");
  EXPECT_EQ(layout["apos"][0]["point"]["ra"].Dump(), "3");
  EXPECT_EQ(layout["apos"][1]["pos"].Dump(), "[]");
  EXPECT_TRUE(Logged("Save id is has error :g7"));
  EXPECT_TRUE(Logged("parse level group:g7 error:x"));
}

TEST_F(KivMapAbEditorTest, ANewGroupTakesTheNextNumberAndASecondExportKeepsTheIds) {
  Export();
  editor->Clear();
  Frames();
  editor->CreateGroup(false)->GetNode()->name = "g7";
  // The highest group number in the scene is 7 after the renaming, so this one becomes g8.
  const KivMapAbGroupEditor* group = editor->CreateGroup(true);
  EXPECT_EQ(group->GetNode()->name, "g8");
  Node::Create("lamp", group->GetNode()->Find("lv3"));
  editor->Show(2);
  // Show(2) means the second entry, which is index 1.
  EXPECT_TRUE(group->levels[1]->IsActive() && !group->levels[3]->IsActive());
  // The lamp gets 3, not 2: the tree took 2 in the first export and keeps it although it was
  // cleared, as the sofa keeps 1.
  EXPECT_EQ(Export()["prefab"].Dump(), R"(["sofa:1","lamp:3"])");
}

TEST_F(KivMapAbEditorTest, AnIncompleteSceneLeavesTheOldFileAlone) {
  // The first export is needed so that there is an old file to compare with after the refused
  // save.
  const Json before = Export();
  Node::Create("bare", editor->taskpoint);
  EXPECT_FALSE(editor->Save(folder.Path()));
  EXPECT_TRUE(Logged("bare has no KivTaskPoint"));
  EXPECT_EQ(Json::Parse(Files::Read(editor->ExportFile(folder.Path())).value()), before);
}

}  // namespace
}  // namespace KivFramework
