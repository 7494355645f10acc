// Runs every script in this folder as a test of its own.
#include <set>

#include "support/PlayTest.h"

namespace {

const std::filesystem::path kFolder = DRIFTWOOD_PLAY_SCRIPTS;

// The directory is listed in no particular order; the set sorts the names, so the tests keep a
// stable order.
std::set<std::string> ScriptNames() {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
    if (file.path().extension() == ".drive") names.insert(file.path().stem());
  }
  return names;
}

class Script : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(Script, Plays) {
  Play(engine::Files::Read(kFolder / (GetParam() + ".drive")).value());
}

// Test names may not contain dashes, so a-b.drive runs as a_b; a script a_b.drive beside it would
// clash.
INSTANTIATE_TEST_SUITE_P(, Script, testing::ValuesIn(ScriptNames()),
                         [](const auto& script) { return engine::ReplaceAll(script.param, "-", "_"); });

}  // namespace
