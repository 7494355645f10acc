// Runs the benchmarks, then prints each figure beside its goal. The exit code is 1 when one is missed.
#include <fmt/format.h>

#include <exception>

#include "Goals.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  benchmark::Shutdown();
  return bench::PrintGoals() ? 0 : 1;
}
