// Figures that a benchmark holds against a goal. To add a benchmark, add a file to this folder:
//   void Saving(benchmark::State& state) {
//     ...
//     bench::AtMost("Saving a frame", bench::Median(times), 1.0, "ms");
//   }
//   BENCHMARK(Saving)->Iterations(100);
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace bench {

inline constexpr char kDrawingFloor[] = "Drawing floor: one raw call";

// The saved guide flags of a player who has finished every guide, for "store guideP".
inline const std::string kEveryGuideDone(32, '1');

// Each notes a figure for the table that ends the run; a later one of the same name replaces it.
void AtMost(const std::string& name, double figure, double goal, const std::string& unit = "");
void AtLeast(const std::string& name, double figure, double goal, const std::string& unit = "");
void Note(const std::string& name, double figure, const std::string& unit = "");
// A figure noted earlier in this run.
std::optional<double> Noted(const std::string& name);
// Prints that table. Returns whether every goal was met.
bool PrintGoals();

double Median(std::vector<double> values);

// A program that the build puts beside the benchmarks, such as "driftwood-drive".
std::filesystem::path Beside(const char* program);

// Runs `script` in the scripted player, at 1920x1080 in a fresh data folder, with `environment` (such as
// "NAME=value ") before the command, and gives its answer lines. Throws when one of them is an error.
std::vector<std::string> AnswersOfScript(const std::string& name, const std::string& script,
                                         const std::string& environment = "");
// The JSON of an answer line "ok {...}".
engine::Json AnswerJson(const std::string& line);

// What the scripted player draws: runs `script` at 1920x1080 in a fresh data folder and gives the figures of
// its last line, the answer of a `draw` command ("ms" a frame, "calls" a frame). Throws when it is missing.
struct Drawn {
  double ms = 0;
  double calls = 0;
};
Drawn DrawnByScript(const std::string& name, const std::string& script);

template <class F>
double Milliseconds(F&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
