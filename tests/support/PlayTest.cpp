/*
 * Drives the game through text commands and turns their failures into test failures. Play and Ask
 * go through Try, which goes through Driver, so the first command starts the app with whatever
 * `options` hold by then. Both throw on a failed answer, while Try hands it back. The log is
 * watched from the start and again after a restart, and its lines stay in `log_` throughout.
 */
#include "support/PlayTest.h"

#include <algorithm>

#include "drive/Targets.h"

using namespace engine;

std::map<std::string, int> Tally(std::string_view answer) {
  std::map<std::string, int> tally;
  const std::vector<std::string> words = Split(answer, " ");
  // Steps by pairs: "a 3 b 2" gives a=3, b=2. A last word without a partner is dropped, and a
  // repeated name keeps its last count.
  for (std::size_t i = 0; i + 1 < words.size(); i += 2) tally[words[i]] = ParseInt(words[i + 1]).value();
  return tally;
}

float TextPixels(const Node& node) {
  const auto* label = node.GetComponent<Label>();
  if (label == nullptr || !(node.Size().y > 0)) return 0;
  // Scales from the node's units to pixels: a size of 30 in a node 100 high that covers 50 pixels
  // gives 15.
  return label->ShownSize() * Canvas::ScreenRect(&node).height / node.Size().y;
}

PlayTest::PlayTest() {
  options.data = folder_.Path() / "data";
  options.assets = folder_.Path() / "assets";
}

drive::Driver& PlayTest::Driver() {
  if (!driver_) {
    driver_.emplace(options);
    WatchLog();
  }
  return *driver_;
}

void PlayTest::WatchLog() {
  Log::SetPrintedFrom(LogType::Warning);
  Log::Subscribe(this, [this](const LogLine& line) {
    log_.push_back(line.text);
    if (line.type == LogType::Exception) ADD_FAILURE() << "exception in " << line.trace << ": " << line.text;
  });
}

void PlayTest::Play(std::string_view script) {
  int number = 0;
  for (const std::string& line : Split(script, "\n")) {
    ++number;
    const drive::Answer answer = Try(line);
    if (!answer.ok) throw std::runtime_error(fmt::format("line {}, {}: {}", number, Trim(line), answer.text));
  }
}

std::string PlayTest::Ask(std::string_view command) {
  const drive::Answer answer = Try(command);
  if (!answer.ok) throw std::runtime_error(fmt::format("{}: {}", command, answer.text));
  return answer.text;
}

drive::Answer PlayTest::Try(std::string_view command) {
  return Driver().Run(command).value_or(drive::Answer());
}

bool PlayTest::IsVisible(std::string_view target) {
  Driver();
  return drive::FindTarget(target).has_value();
}

void PlayTest::Restart(int secondsLater) {
  Driver().Restart(secondsLater);
  WatchLog();
}

void PlayTest::WriteAsset(const std::string& file, std::string_view content) {
  // A failed ASSERT leaves only this function: the calling test is marked failed but runs on.
  ASSERT_TRUE(Files::Write(options.assets / file, content)) << file;
}

bool PlayTest::Logged(std::string_view piece) const {
  return std::ranges::any_of(log_, [piece](const std::string& line) { return Contains(line, piece); });
}
