// A full, busy board with seven orders at 1920 by 1080: a drawn frame against the drawing floor of the same
// run, and its draw calls. The scripted player stores the board, opens it at level 12 (seven orders), lets it
// settle and draws 120 frames.
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Goals.h"
#include "engine/core/Json.h"

namespace {

constexpr double kTimesTheFloor = 2;
constexpr int kMostCalls = 15;
constexpr double kLeastTimesRealTime = 200;
constexpr int kUndrawnSeconds = 600;  // of the game's clock

// Every cell taken: producers, chains at several levels, seals, crates, bubbles, a chest counting down.
constexpr const char* kBoard =
    "1001A1102A1104:1A2001A1301:2A4205A1201A1103A1302A2101:3A1105:2A3001A1101A1103A2102A1303:1A10301A1001:2A"
    "1202A1106A2103A3101:2A10501A1101:3A11001:0:0:100:4A4301A4302:1A1302A3102A10101A1104A2001:1A1304A1A"
    "3103:2A1102A1301:3A4201A1103A2104:2A10201A1105A13001A1302:1A4303A1101A1002A3002A2102:2A1303A1106:1A"
    "4302A10302A1301A1104:2A2101A3101A4301:1A1203A1103:3";

// Opens the full board in the scripted player, runs `then` there and answers with the last answer line.
std::string PlayOnTheBoard(const std::string& name, const std::string& then) {
  const std::string script =
      std::string("store gp_openId P\nstore plot 1\nstore levP 12\nstore heartP 80\n") + "store guideP " +
      bench::kEveryGuideDone + "\n" + "store board_save_timeP 1767268800\nstore boardP " + kBoard + "\n" +
      "until btn_login\ntap btn_login\nuntil btn_toBoard\nwait 2\ntap btn_toBoard\nwait 4\n" +
      "tap cell:2,2\nwait 1\n" + then;
  const std::vector<std::string> answers = bench::AnswersOfScript(name, script);
  if (answers.empty()) throw std::runtime_error("the board did not play");
  return answers.back();
}

void FullBoard(benchmark::State& state) {
  double ms = 0;
  double calls = 0;
  for (auto _ : state) {
    const std::string last = PlayOnTheBoard("board", "draw 120\n");
    const engine::Json figures = engine::Json::Parse(last.substr(3));
    ms = figures["ms"].Or(0.0);
    calls = figures["calls"].Or(0.0);
    state.SetIterationTime(ms / 1000);
  }
  bench::Note("Full board", ms, "ms");
  if (const auto floor = bench::Noted(bench::kDrawingFloor)) {
    bench::AtMost("  full board against the floor", ms / *floor, kTimesTheFloor, "times");
  }
  bench::AtMost("  full board draw calls", calls, kMostCalls);
}

BENCHMARK(FullBoard)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same board played without drawing: ten minutes of the game's clock against the wall clock. The set-up
// before the wait is timed on its own and taken off.
void FullBoardUndrawn(benchmark::State& state) {
  double times = 0;
  for (auto _ : state) {
    const double setUp = bench::Milliseconds([] { PlayOnTheBoard("setup", "stats\n"); });
    const double whole = bench::Milliseconds(
        [] { PlayOnTheBoard("undrawn", fmt::format("wait {}\nstats\n", kUndrawnSeconds)); });
    const double waited = std::max(whole - setUp, 1.0);
    times = kUndrawnSeconds * 1000.0 / waited;
    state.SetIterationTime(waited / 1000);
  }
  bench::AtLeast("Full board without drawing, times real time", times, kLeastTimesRealTime, "times");
}

BENCHMARK(FullBoardUndrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
