/*
 * Parses one small room layout written in place and checks how its values are looked up, then
 * damages that text one spot at a time and expects a logged failure. Both tests share kLayout, so
 * an edit to it must keep the search strings of the second test intact, or the damage is never
 * done.
 */
#include "game/abbr/KivMapAbJson.h"

#include "support/EngineTest.h"

namespace KivFramework {
namespace {

using KivMapAbJsonTest = EngineTest;

// The prefab "plain" has no id and "odd:x" no numeric one, yet the layout must still parse. Id 8
// belongs to a texture, which the template lookup does not return.
constexpr std::string_view kLayout = R"({"tm": "", "fp": [1, 2, 3],
  "datas": [{"id": "g4", "tips": [0, 1, 0], "level": [{"ns": []}, {"ns": [{"pos": [4, 5, 6], "ro": [], "rid": 7}]}]}],
  "apos": [{"pos": [], "point": {"cp": [0, 9, 0], "cr": [30, 125, 0], "mins": 35}}],
  "prefab": ["plain", "odd:x", "sofa:7:extra"], "texture": ["tree:8"], "path": [{"p1": [1, 1, 1]}]})";

TEST_F(KivMapAbJsonTest, ReadsALayoutAndIndexesItsTemplates) {
  auto layout = KivMapAbJson::Parse("map/room_2", kLayout).value();
  layout.Init(2);
  const KivMapAbJsonNode& node = layout.datas[0].level[1].ns[0];
  EXPECT_EQ(layout.GetResTemplateString(node.rid)->fullName, "abbr/room2/Prefab/sofa");
  EXPECT_EQ(layout.GetResTemplateString(8), nullptr);
  EXPECT_EQ(TripleAt(node.sc, 0, Vec3(1)), Vec3(1));
  EXPECT_EQ(layout.FristPos(), Vec3(1, 2, 0));
  EXPECT_EQ(layout.path[0].Path(1)->size(), 3u);
  EXPECT_EQ(layout.path[0].Path(0), nullptr);
  EXPECT_EQ(layout.path[0].Path(5), nullptr);
}

TEST_F(KivMapAbJsonTest, ABrokenLayoutIsReportedWithFileAndKey) {
  // Each row holds the text to find, its replacement and a word the log must contain. "odd:7"
  // repeats the id of sofa; the last row breaks the JSON itself, so a line is reported instead of
  // a key.
  const std::array<const char*, 3> cases[] = {
      {"[0, 1, 0]", "[0, 1]", "tips"},
      {R"("ro": [])", R"("ro": [1])", "ro"},
      {R"([{"pos": [4, 5, 6], "ro": [], "rid": 7}])", "[]", "ns"},
      {R"("cp")", R"("other")", "cp"},
      {R"("apos")", R"("other")", "apos"},
      {"[1, 1, 1]", "[1, 1]", "p1"},
      {"odd:x", "odd:7", "prefab"},
      {R"("tm":)", "tm", "line 1"},
  };
  for (const auto& [from, to, key] : cases) {
    log.clear();
    EXPECT_FALSE(KivMapAbJson::Parse("map/room_2", ReplaceAll(kLayout, from, to))) << key;
    EXPECT_TRUE(Logged("map/room_2") && Logged(key)) << key;
  }
}

}  // namespace
}  // namespace KivFramework
