// The game played by the scripted player's sensible player, from a new account: how long the game's own work
// takes a frame, how much memory it holds while it plays and draws, and whether nodes and memory stay level
// over a day of visits.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Goals.h"

namespace {

constexpr double kLongestFrame = 8;    // milliseconds of game-side work
constexpr double kMostResident = 250;  // megabytes
constexpr double kMostGrowth = 10;     // percent, from the second visit of the day to the last
constexpr int kPlaySeconds = 300;
constexpr int kVisits = 12;
constexpr int kVisitSeconds = 300;
constexpr int kDaySeconds = 24 * 60 * 60;
constexpr int kSettleSeconds = 5;

// Frames of play, dialog openings and the board among them, without drawing. The frames that change the
// scene (after signing in) are shown apart. The processor time of the game's thread is the figure held to
// the goal: on a busy machine the wall clock also counts the time that other programs take.
void FramesOfPlay(benchmark::State& state) {
  engine::Json timing;
  for (auto _ : state) {
    const std::vector<std::string> answers = bench::AnswersOfScript(
        "frames", fmt::format("until btn_login\ntiming\nplay {}\ntiming\n", kPlaySeconds));
    timing = bench::AnswerJson(answers.back());
    state.SetIterationTime(timing["worstWork"].Or(0.0) / 1000);
  }
  bench::AtMost("Longest frame of play, game-side work", timing["worstWork"].Or(0.0), kLongestFrame, "ms");
  bench::Note("  99th percentile, game-side work", timing["p99Work"].Or(0.0), "ms");
  bench::Note("  longest on the wall clock", timing["worst"].Or(0.0), "ms");
  bench::Note("  99th percentile on the wall clock", timing["p99"].Or(0.0), "ms");
  bench::Note("  frames of play", timing["frames"].Or(0.0));
  bench::Note("  longest scene change, wall clock", timing["worstSceneChange"].Or(0.0), "ms");
}

BENCHMARK(FramesOfPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The most memory the scripted player ever holds while it plays and draws each minute, with software
// rendering.
void ResidentWhileDrawn(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    std::string script = "until btn_login\n";
    for (int minute = 0; minute < 5; ++minute) script += "play 60\ndraw 30\n";
    script += "memory\n";
    const std::vector<std::string> answers =
        bench::AnswersOfScript("resident", script, "LIBGL_ALWAYS_SOFTWARE=1 ");
    peak = bench::AnswerJson(answers.back())["peak"].Or(0.0);
    state.SetIterationTime(1e-3);
  }
  bench::AtMost("Most resident, playing and drawn in software", peak, kMostResident, "MB");
}

BENCHMARK(ResidentWhileDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A day in visits: each plays, then waits with the clock running, then the game goes to the background for
// the rest of its share of the day. After each visit the nodes that exist and the resident memory are read.
void DayOfVisits(benchmark::State& state) {
  std::vector<double> nodes;
  std::vector<double> resident;
  for (auto _ : state) {
    std::string script = "until btn_login\n";
    for (int visit = 0; visit < kVisits; ++visit) {
      // Back from hours away, the game may start again from the title: that is let happen before play.
      script +=
          fmt::format("play {}\nwait {}\nstats\nmemory\naway {}\nwait {}\n", kVisitSeconds, kVisitSeconds,
                      kDaySeconds / kVisits - 2 * kVisitSeconds - kSettleSeconds, kSettleSeconds);
    }
    const std::vector<std::string> answers = bench::AnswersOfScript("day", script);
    nodes.clear();
    resident.clear();
    for (const std::string& answer : answers) {
      if (!answer.starts_with("ok {")) continue;
      const engine::Json figures = bench::AnswerJson(answer);
      if (figures["nodes"].IsNumber()) nodes.push_back(figures["nodes"].Or(0.0));
      if (figures["resident"].IsNumber()) resident.push_back(figures["resident"].Or(0.0));
    }
    state.SetIterationTime(1e-3);
  }
  if (nodes.size() < 2 || resident.size() < 2) throw std::runtime_error("the day of visits gave no figures");
  const auto growth = [](const std::vector<double>& values) {
    return (values.back() - values[1]) / values[1] * 100;
  };
  bench::Note("Nodes after the last visit of 24 hours", nodes.back());
  bench::AtMost("  nodes grown since the second visit", growth(nodes), kMostGrowth, "%");
  bench::Note("  most nodes after a visit", *std::ranges::max_element(nodes));
  bench::Note("Resident after the last visit of 24 hours", resident.back(), "MB");
  bench::AtMost("  resident grown since the second visit", growth(resident), kMostGrowth, "%");
}

BENCHMARK(DayOfVisits)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
