// The real program in a window of a virtual display at 1920 by 1080, drawn in software: the most memory it
// holds once the login screen shows, and the processor it takes while its window is hidden, as when it is
// minimised. The window loop runs no frames in the background, so that must be next to nothing.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Goals.h"

namespace {

constexpr double kMostResident = 250;    // megabytes
constexpr double kMostShareOfACore = 1;  // percent
constexpr int kShownSeconds = 8;
constexpr int kHiddenSeconds = 20;

// Prints "peak KB", then "ticks N" (of the processor in the background) and "hertz N" (ticks a second).
constexpr const char* kInWindow = R"sh(
"$1" --data "$2" --size 1920x1080 2>/dev/null &
pid=$!
sleep {shown}
grep VmHWM /proc/$pid/status | awk '{{print "peak", $2}}'
window=$(xdotool search --pid $pid | tail -1)
xdotool windowunmap "$window"
sleep 2
before=$(awk '{{print $14 + $15}}' /proc/$pid/stat)
sleep {hidden}
after=$(awk '{{print $14 + $15}}' /proc/$pid/stat)
echo ticks $((after - before))
echo hertz "$(getconf CLK_TCK)"
kill $pid
wait $pid
)sh";

void InTheWindow(benchmark::State& state) {
  double peak = 0;
  double share = 0;
  for (auto _ : state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("driftwood-bench-window-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::filesystem::path game = bench::Beside("driftwood");
    const std::filesystem::path script = folder / "window.sh";
    std::ofstream(script) << fmt::format(kInWindow, fmt::arg("shown", kShownSeconds),
                                         fmt::arg("hidden", kHiddenSeconds));
    const std::string command = fmt::format(
        "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1920x1080x24' sh '{}' '{}' '{}' 2>/dev/null",
        script.string(), game.string(), (folder / "data").string());
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) throw std::runtime_error("cannot start the game in a virtual display");
    double ticks = -1;
    double hertz = 0;
    char line[256];
    while (std::fgets(line, sizeof line, output) != nullptr) {
      std::istringstream words(line);
      std::string name;
      double value = 0;
      words >> name >> value;
      if (name == "peak") peak = value / 1024;
      if (name == "ticks") ticks = value;
      if (name == "hertz") hertz = value;
    }
    pclose(output);
    std::filesystem::remove_all(folder);
    if (peak <= 0 || ticks < 0 || hertz <= 0)
      throw std::runtime_error("the game did not run in a virtual display");
    share = ticks / hertz / kHiddenSeconds * 100;
    state.SetIterationTime(kHiddenSeconds);
  }
  bench::AtMost("Most resident in a window, drawn in software", peak, kMostResident, "MB");
  bench::AtMost("Processor in the background", share, kMostShareOfACore, "% core");
}

BENCHMARK(InTheWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
