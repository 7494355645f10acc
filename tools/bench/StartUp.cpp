// From starting the scripted player's process to the first drawn frame that shows the login button. The
// first run warms the caches (the disk, the fonts, the rasterised pictures) and is not counted.
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Goals.h"

namespace {

constexpr double kGoal = 500;  // milliseconds

// Runs the script and answers the milliseconds until its second answer: that of the drawn frame.
double TimeToDrawn(const std::filesystem::path& script, const std::filesystem::path& data) {
  const std::string command =
      fmt::format("'{}' --data '{}' '{}' 2>/dev/null", bench::Beside("driftwood-drive").string(),
                  data.string(), script.string());
  const auto start = std::chrono::steady_clock::now();
  FILE* answers = popen(command.c_str(), "r");
  if (answers == nullptr) throw std::runtime_error("cannot start the scripted player");
  std::string last;
  char line[4096];
  for (int count = 0; count < 2 && std::fgets(line, sizeof line, answers) != nullptr; ++count) last = line;
  const auto drawn = std::chrono::steady_clock::now();
  pclose(answers);
  if (!last.starts_with("ok {")) throw std::runtime_error("the login button was not drawn: " + last);
  return std::chrono::duration<double, std::milli>(drawn - start).count();
}

void StartUpToLogin(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("driftwood-bench-{}", getpid());
  std::filesystem::create_directories(folder);
  const std::filesystem::path script = folder / "login.drive";
  std::ofstream(script) << "until btn_login\ndraw 1\n";
  std::vector<double> times;
  bool warm = false;
  for (auto _ : state) {
    const double ms = TimeToDrawn(script, folder / "data");
    if (warm) times.push_back(ms);
    warm = true;
    state.SetIterationTime(ms / 1000);
  }
  std::filesystem::remove_all(folder);
  bench::AtMost("Start to the login button drawn", bench::Median(times), kGoal, "ms");
}

BENCHMARK(StartUpToLogin)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
