// The scripted player run twice, as two processes, with the same seed and script must leave the same
// record, field for field.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/data/KivUserData.h"
#include "torture/Torture.h"

namespace {

using namespace engine;

// Rounds up to whole hundreds: 250 actions give three rounds, each with 80 online, 20 offline and
// an absence. The record and stats are printed last, so the output holds everything to compare.
std::string Script(int actions) {
  std::string script = "store plot 1\nuntil btn_login\ntap btn_login\nuntil btn_toBoard\n";
  for (int done = 0; done < actions; done += 100)
    script += "monkey 80\nnet down\nmonkey 20\nnet up\naway 5000\n";
  for (const char* field : KivFramework::KivUserData::names) script += fmt::format("record {}\n", field);
  return script + "stats\n";
}

// Runs the program as a process of its own and gives what it printed. Error output is dropped and
// so takes no part in the comparison. Each run number has its own output file.
std::string RunDrive(const TempFolder& folder, int seed, int run) {
  const std::string out = (folder.Path() / fmt::format("out-{}", run)).string();
  const std::string command = fmt::format("'{}/driftwood-drive' --seed {} <'{}' >'{}' 2>/dev/null",
                                          DRIFTWOOD_PROGRAMS, seed, (folder.Path() / "script").string(), out);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Files::Read(out).value_or("");
}

TEST(SameRun, TheSameSeedAndScriptGiveTheSameRecord) {
  TempFolder folder;
  Files::Write(folder.Path() / "script", Script(torture::Count(300, 20'000)));
  for (int seed = 1; seed <= torture::Count(1, 5); ++seed) {
    const std::string first = RunDrive(folder, seed, 1);
    // Checked apart, since two runs failing in the same way would still be equal.
    EXPECT_NE(first.find("\"exceptions\":0"), std::string::npos) << first;
    EXPECT_EQ(RunDrive(folder, seed, 2), first) << "seed " << seed;
  }
}

}  // namespace
