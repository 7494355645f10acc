// The last time that `scripts/bench --clean-build` took to build everything from nothing without the compiler
// cache. It is kept beside the benchmarks as "SECONDS JOBS LOAD-BEFORE LOAD-AFTER WHEN", since building takes
// minutes.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Goals.h"

namespace {

constexpr double kGoal = 5 * 60;  // seconds

void CleanBuild(benchmark::State& state) {
  const std::filesystem::path file = bench::Beside("clean-build");
  double seconds = -1;
  int jobs = 0;
  double loadBefore = 0;
  double loadAfter = 0;
  std::string when;
  for (auto _ : state) {
    std::ifstream(file) >> seconds >> jobs >> loadBefore >> loadAfter >> when;
    state.SetIterationTime(1e-3);
  }
  if (seconds < 0) {
    bench::Note("Clean build: not measured (scripts/bench --clean-build)", 0);
    return;
  }
  bench::AtMost(fmt::format("Clean build, {} jobs, load {:g} to {:g}, {}", jobs, loadBefore, loadAfter, when),
                seconds, kGoal, "s");
}

BENCHMARK(CleanBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
