// The finished great room as the game shows it at 1920 by 1080, in each style: the home view with the room,
// its area markers and the top bar, a drawn frame against the drawing floor of the same run. The scripted
// player stores a save in which every task is done in that style and the room is finished, signs in, lets the
// view settle and draws 120 frames.
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "Goals.h"

namespace {

constexpr double kTimesTheFloor = 5;

// The areas of the great room in playing order, with their tasks.
const std::vector<std::pair<int, std::vector<int>>> kAreas = {
    {3, {27, 1, 2, 3, 4, 5}},      {2, {6, 7, 8, 9, 10}},     {0, {11, 12, 13, 14, 15}},
    {1, {16, 17, 18, 19, 20, 21}}, {4, {22, 23, 24, 25, 26}},
};

// Work data: slot 7 the room record (room 1, two rooms unlocked), slot 8 every task done in `style`, slot 9
// the finished open list.
std::string FinishedWorkData(int style) {
  std::vector<std::string> areas;
  for (const auto& [area, tasks] : kAreas) {
    std::string text = std::to_string(area);
    for (const int task : tasks) text += fmt::format(":{}:{}", task, style);
    areas.push_back(std::move(text));
  }
  return fmt::format("A|z7|1:2|{}|1_-1", fmt::join(areas, "_"));
}

void FinishedHome(benchmark::State& state, const std::string& name, int style) {
  const std::string script = fmt::format(
      "store gp_openId P\nstore plot 1\nstore guideP {}\n"
      "store workdataP {}\n"
      "until btn_login\ntap btn_login\nuntil btn_toBoard\nwait 4\ndraw 120\n",
      bench::kEveryGuideDone, FinishedWorkData(style));
  bench::Drawn drawn;
  for (auto _ : state) {
    drawn = bench::DrawnByScript("home", script);
    state.SetIterationTime(drawn.ms / 1000);
  }
  bench::Note(name, drawn.ms, "ms");
  if (const auto floor = bench::Noted(bench::kDrawingFloor)) {
    bench::AtMost("  " + name + " against the floor", drawn.ms / *floor, kTimesTheFloor, "times");
  }
  bench::Note("  " + name + " draw calls", drawn.calls);
}

BENCHMARK_CAPTURE(FinishedHome, Coastal, "Finished home, coastal", 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinishedHome, Cottage, "Finished home, cottage", 2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinishedHome, Captain, "Finished home, captain's", 3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
