// Looking at the game: its nodes, its counters and its picture.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/Engine.h"
#include "game/guide/KivUIGuideMgr.h"

namespace drive {
namespace {

using namespace engine;

// Sorts its own copy. An even number of values gives the upper of the middle two, so four values
// give the third. The list must not be empty, which Draw ensures because Count refuses anything
// below 1.
template <class T>
T Median(std::vector<T> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

std::string Nodes(Driver&, Arguments& arguments) {
  arguments.End();
  Json list = Json::Array();
  for (const VisibleNode& visible : VisibleNodes()) {
    Json rect = Json::Array();
    for (const float number : {visible.rect.x, visible.rect.y, visible.rect.width, visible.rect.height}) {
      rect.Push(static_cast<int>(std::lround(number)));
    }
    Json entry = Json::Object({{"path", visible.node->Path()}, {"rect", rect}});
    // The text entry is left out when empty, so readers of the list must not expect it on every
    // node.
    if (const std::string text = TextOf(*visible.node); !text.empty()) entry.Set("text", text);
    list.Push(entry.Set("button", IsButton(*visible.node)));
  }
  return list.Dump();
}

std::string Stats(Driver&, Arguments& arguments) {
  arguments.End();
  return Json::Object({{"scene", Scenes::CurrentName()},
                       {"frames", Time::FrameCount()},
                       {"nodes", Scenes::NodeCount()},
                       {"exceptions", Log::ExceptionCount()},
                       {"guide", KivFramework::KivUIGuideMgr::RunningId()}})
      .Dump();
}

std::string Shot(Driver& driver, Arguments& arguments) {
  // Takes the whole rest of the line, so a path may contain blanks. No frame is run, so the
  // picture is of the state that the previous command left.
  const std::string file = arguments.Rest();
  if (file.empty()) throw UsageError("the file is missing");
  if (!driver.Renderer().SaveScreenshot(file)) throw std::runtime_error("cannot write " + file);
  return "";
}

std::string Draw(Driver& driver, Arguments& arguments) {
  const int count = arguments.Count();
  arguments.End();
  Renderer& renderer = driver.Renderer();
  std::vector<float> milliseconds;
  std::vector<int> calls;
  for (int i = 0; i < count; ++i) {
    // The span covers the game's frame, the wait for its requests, the drawing and Finish, so it
    // is wider than what `timing` reports. The frames run here are also added to the figures of
    // the next `timing`.
    const auto start = std::chrono::steady_clock::now();
    driver.Frames();
    renderer.Draw();
    renderer.Finish();
    milliseconds.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    calls.push_back(renderer.DrawCalls());
  }
  return Json::Object({{"ms", Median(milliseconds)}, {"calls", Median(calls)}}).Dump();
}

// The frames since the last `timing`, in milliseconds of game-side work: how many, the longest and the 99th
// percentile on the wall clock and on the processor; and apart, the frames that changed scene.
std::string Timing(Driver& driver, Arguments& arguments) {
  arguments.End();
  // Taking the times also clears them, so a first `timing` marks the start of a stretch and a
  // second one measures it. Frames that changed scene are missing from "frames" and from both
  // percentiles, which are accurate to a step of FrameTimes.
  const FrameTimings times = driver.TakeFrameTimes();
  return Json::Object({{"frames", times.wall.Count()},
                       {"worst", times.wall.Worst()},
                       {"p99", times.wall.Within(0.99)},
                       {"worstWork", times.work.Worst()},
                       {"p99Work", times.work.Within(0.99)},
                       {"sceneChanges", times.sceneChanges.Count()},
                       {"worstSceneChange", times.sceneChanges.Worst()}})
      .Dump();
}

// Megabytes of this process in memory: now, and the most it has held.
std::string Memory(Driver&, Arguments& arguments) {
  arguments.End();
  // The kernel writes these figures in kilobytes, so 204800 becomes 200. The number parser skips
  // the blanks before the figure and stops at the unit after it. If the file cannot be opened, the
  // loop does not run and the answer is an empty object.
  std::ifstream status("/proc/self/status");
  Json answer = Json::Object();
  for (std::string line; std::getline(status, line);) {
    for (const auto& [key, name] : {std::pair{"VmRSS:", "resident"}, std::pair{"VmHWM:", "peak"}}) {
      if (line.starts_with(key)) answer.Set(name, std::stod(line.substr(std::strlen(key))) / 1024);
    }
  }
  return answer.Dump();
}

}  // namespace

// An empty usage means no arguments; Driver::Run trims the blank that this would leave after the
// name.
CommandTable InspectionCommands() {
  return {{"nodes", {"", Nodes}}, {"stats", {"", Stats}},   {"shot", {"FILE.png", Shot}},
          {"draw", {"N", Draw}},  {"timing", {"", Timing}}, {"memory", {"", Memory}}};
}

}  // namespace drive
