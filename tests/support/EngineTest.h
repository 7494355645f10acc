// A fixture with a Runtime of its own. It records the log, and fails the test on a logged exception that the
// test did not take.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace engine {

class EngineTest : public ::testing::Test, public Object {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Ends the Runtime and makes a new one.
  void Restart();
  void Frames(int count = 1);
  void Wait(float seconds);

  // A node made from template text, keeping the name it has there; throws when that fails.
  Node* Make(std::string_view json, Node* parent = nullptr);
  // Adds a file, named with its extension, that is found before the packaged assets.
  void WriteAsset(const std::string& file, std::string_view content);

  bool Logged(std::string_view piece) const;
  // The number of exceptions logged, which then no longer fail the test.
  int TakeExceptions();

  TempFolder folder;
  std::optional<Runtime> runtime;
  std::vector<LogLine> log;
};

}  // namespace engine
