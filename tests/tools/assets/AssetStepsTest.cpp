/*
 * Checks two build steps on sources held in memory: language texts merged into one table, and
 * scores read and synthesised into sound. File wraps JSON members as a named source, and ScoreOf
 * adds an instrument and reads a single sound. The fault tests feed broken sources and look for
 * the file and entry in the SourceError's message; the others examine the finished table or
 * samples.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "assets/Synth.h"
#include "assets/Texts.h"

namespace assets {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const std::string kYes = R"("yes": {"en": "Yes", "cn": "是", "jp": "はい", "ko": "예", "de": "Ja"})";
// Differs from kYes in the English text alone, so the fault must single out "en".
const std::string kAye = R"("yes": {"en": "Aye", "cn": "是", "jp": "はい", "ko": "예", "de": "Ja"})";

// Takes the members without their braces, so that a test can join several with commas, even under
// the same key.
Source File(std::string name, const std::string& members) {
  return {std::move(name), "{" + members + "}"};
}

Score ScoreOf(const std::string& sound) {
  const Source instruments = File("band.json", R"("instruments": {"sine": {"partials": [[1, 1, 9]]}})");
  return ReadScores({instruments, File("song.json", R"("sounds": {"song": )" + sound + "}")}).at("song");
}

TEST(TextsTest, MergesFilesIntoColumnsAndAllowsARepeatThatAgrees) {
  // The key comes three times, once in "a" and twice in "b", with equal texts each time.
  const auto table =
      nlohmann::json::parse(BuildLanguageTable({File("a", kYes), File("b", kYes + "," + kYes)}));
  EXPECT_EQ(table, nlohmann::json::parse(R"({"English": {"yes": "Yes"}, "Chinese": {"yes": "是"},
    "Japanese": {"yes": "はい"}, "Korean": {"yes": "예"}, "German": {"yes": "Ja"}})"));
}

TEST(TextsTest, FaultsNameFileAndKey) {
  // Each is read as b.json after an a.json that holds kYes. The second case disagrees both within
  // b.json and with a.json, and the clash within the file is the one expected. The last is not
  // valid JSON, so only the file's name is looked for.
  const std::pair<std::string, const char*> cases[] = {
      {kAye, R"(b.json: "yes" is also defined in a.json, with another "en" text)"},
      {kAye + "," + kYes, R"(b.json: "yes" is defined twice)"},
      {R"("no": {"en": "No", "cn": "不", "jp": "いいえ", "de": "Nein"})", R"(b.json: "no" has no "ko" text)"},
      {R"("no": "No")", R"(b.json: "no" has no "en" text)"},
      {R"("no": )", "b.json: "},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT(
        [&] {
          BuildLanguageTable({File("a.json", kYes), File("b.json", fault.first)});
        },
        ThrowsMessage<SourceError>(HasSubstr(fault.second)));
  }
}

TEST(SoundsTest, ALoopIsInTuneAndHasNoSeam) {
  // Three steps of 0.5 s, a rest and then A4 held for two, make 1.5 s.
  const Stereo sound = Synthesise(ScoreOf(R"({"step": 0.5, "loop": true, "peak": 0.5, "reverb": 0,
                  "parts": [{"instrument": "sine", "notes": ". | A4 -"}]})"));
  const std::vector<float>& left = sound[0];
  ASSERT_EQ(left.size(), kSampleRate * 3u / 2);
  int cycles = 0;
  // Counts rising zero crossings from 0.5 s on, where the rest ends: one second of A4 at 440 Hz
  // has about 440.
  for (size_t i = kSampleRate / 2; i < left.size(); ++i) cycles += left[i - 1] <= 0 && left[i] > 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(left), 0.5f, 0.01);
  // The loop jumps from the last sample to the first, so they may differ by little more than
  // neighbours in the wave do: at 44100 samples a second, up to 0.5 * 2π * 440 / 44100, about
  // 0.031.
  EXPECT_NEAR(left.front(), left.back(), 0.04);
  EXPECT_GT(*std::max_element(left.begin(), left.begin() + 200), 0.3f);  // the note rings on into the start
}

TEST(SoundsTest, FaultsNameFileAndSound) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": [{"instrument": "sine", "notes": "H4"}]})",
       R"(song.json: sounds "song": "H4" is not a note)"},
      {R"({"parts": [{"instrument": "tuba", "notes": "C4"}]})", R"(no instrument "tuba")"},
      {R"({"step": -1, "parts": [{"instrument": "sine", "notes": "C4"}]})", R"("step" must be between)"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ScoreOf(fault.first); }, ThrowsMessage<SourceError>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace assets
