/*
 * Runs an engine Runtime inside a gtest fixture. The constructor goes through Restart, which
 * starts the Runtime on the test's own assets folder and subscribes to the log. Lines gather in
 * `log` across restarts, since Restart does not clear it, and the destructor fails the test for
 * the exceptions that TakeExceptions has not removed.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

EngineTest::EngineTest() {
  Restart();
}

EngineTest::~EngineTest() {
  // Ended before the log is read, so that an exception logged during the shutdown can still count.
  runtime.reset();
  for (const LogLine& line : log) {
    if (line.type == LogType::Exception) ADD_FAILURE() << "exception in " << line.trace << ": " << line.text;
  }
}

void EngineTest::Restart() {
  runtime.reset();
  runtime.emplace(Runtime::Options{.assetFolders = {folder.Path() / "assets"}});
  Log::SetPrintedFrom(LogType::Warning);
  Log::Subscribe(this, [this](const LogLine& line) { log.push_back(line); });
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime->Frame();
}

void EngineTest::Wait(float seconds) {
  // Rounded, not cut: a quotient of 59.9999 from float division still runs 60 frames.
  Frames(static_cast<int>(std::lround(seconds / Runtime::kFrameSeconds)));
}

Node* EngineTest::Make(std::string_view json, Node* parent) {
  const TemplatePtr source = Template::Parse("test", json);
  Node* node = source ? source->Instantiate(parent) : nullptr;
  if (node == nullptr) throw std::runtime_error("the test's template does not load");
  node->name = source->Name();
  return node;
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) {
  const std::filesystem::path path = folder.Path() / "assets" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

bool EngineTest::Logged(std::string_view piece) const {
  return std::ranges::any_of(log, [piece](const LogLine& line) { return Contains(line.text, piece); });
}

int EngineTest::TakeExceptions() {
  return static_cast<int>(
      std::erase_if(log, [](const LogLine& line) { return line.type == LogType::Exception; }));
}

}  // namespace engine
