/*
 * Checks the engine's basic tools: JSON, number and text parsing, rotations, seeded random draws
 * and asset lookup. The cases share the EngineTest fixture, whose Restart() and asset folder the
 * last two rely on.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using CoreTest = EngineTest;

TEST_F(CoreTest, JsonKeepsOrderAndNamesWhatItCannotRead) {
  const std::string text = R"({"z":[1,2.5,"é"],"a":{"ids":[1,3000000000]}})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  // Looking up what is absent yields a value that falls back in Or(), however long the chain. 2.5
  // falls back too instead of being cut to 2.
  EXPECT_EQ(json["missing"]["deeper"][3].Or(7), 7);
  EXPECT_EQ(json["z"][1].Or(7), 7);
  std::vector<int> ids;
  EXPECT_THAT([&] { json["a"].Read("ids", ids); },
              ThrowsMessage<JsonError>(HasSubstr("ids: item 1: expected a 32-bit number")));
  // The brackets balance, so the refusal comes from the depth alone.
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST_F(CoreTest, TextSurvivesBadInput) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("nan"));
  // 0xFF can begin no character, and E2 82 is a three-byte character missing its end: one
  // replacement each.
  EXPECT_EQ(ToUtf16("a\xFF😀\xE2\x82"), u"a\uFFFD😀\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\uFFFD");
}

TEST_F(CoreTest, EulerAnglesApplyZThenXThenY) {
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
  // At an X of 90 the Y and Z turns share an axis, so the last case expects the whole turn in Y.
  for (const Vec3 angles : {Vec3(30, 125, 0), Vec3(350, 10, 200), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
  }
  EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 0.01f);
}

TEST_F(CoreTest, TheSameSeedGivesTheSameDraws) {
  const auto draw = [] { return Random::Uuid() + std::to_string(Random::Range(INT_MIN, INT_MAX)); };
  const std::string first = draw();
  EXPECT_NE(draw(), first);
  Restart();
  EXPECT_EQ(draw(), first);
}

TEST_F(CoreTest, AssetPathsCannotLeaveTheAssetFolders) {
  WriteAsset("inside.json", "1");
  WriteAsset("../outside.json", "2");
  EXPECT_EQ(Assets::ReadText("inside"), "1");
  EXPECT_FALSE(Assets::ReadText("../outside"));
  EXPECT_FALSE(Assets::ReadText((folder.Path() / "outside").string()));
}

}  // namespace
}  // namespace engine
