/*
 * Collects the figures that benchmarks report, checks them against their goals, and runs the
 * scripted player for benchmarks that need the game itself. AtMost, AtLeast and Note all go
 * through Record into one list for the process. Noted searches that list, so a benchmark can be
 * measured against a figure recorded before it, and PrintGoals prints it in the order of
 * recording. AnswersOfScript runs the player as a child process and returns its answer lines, from
 * which DrawnByScript takes the figures of the last one.
 */
#include "Goals.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/Json.h"

namespace bench {
namespace {

struct Figure {
  std::string name;
  double value = 0;
  // Empty for a figure that is only noted; PrintGoals then prints it without a verdict.
  std::optional<double> goal;
  std::string unit;
  bool atLeast = false;  // the goal is a floor, not a ceiling
};

// The library calls benchmarks with no context of ours, and the figures outlive every Runtime.
std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

void Record(Figure figure) {
  // The library may call a benchmark more than once. The newest figure replaces the one of the
  // same name and moves to the end of the list.
  std::erase_if(Figures(), [&](const Figure& old) { return old.name == figure.name; });
  Figures().push_back(std::move(figure));
}

}  // namespace

void AtMost(const std::string& name, double figure, double goal, const std::string& unit) {
  Record({name, figure, goal, unit});
}

void AtLeast(const std::string& name, double figure, double goal, const std::string& unit) {
  Record({name, figure, goal, unit, true});
}

void Note(const std::string& name, double figure, const std::string& unit) {
  Record({name, figure, std::nullopt, unit});
}

std::optional<double> Noted(const std::string& name) {
  const auto found = std::ranges::find(Figures(), name, &Figure::name);
  return found != Figures().end() ? std::optional(found->value) : std::nullopt;
}

bool PrintGoals() {
  bool allMet = true;
  fmt::print("\n");
  for (const Figure& figure : Figures()) {
    fmt::print("{:<48} {:>9.2f} {:<6}", figure.name, figure.value, figure.unit);
    if (figure.goal) {
      // A figure equal to its goal meets it, in both directions.
      const bool met = figure.atLeast ? figure.value >= *figure.goal : figure.value <= *figure.goal;
      fmt::print(" goal: at {} {:<6g} {}", figure.atLeast ? "least" : "most", *figure.goal,
                 met ? "met" : "MISSED");
      allMet = allMet && met;
    }
    fmt::print("\n");
  }
  // Figures without a goal do not count, so a list without goals also gives true.
  return allMet;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3. A few slow
  // frames hardly move it, as they would an average.
  return values[values.size() / 2];
}

std::filesystem::path Beside(const char* program) {
  // The link leads to the running executable, so the result does not depend on the working
  // directory. It exists on Linux only.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

std::vector<std::string> AnswersOfScript(const std::string& name, const std::string& script,
                                         const std::string& environment) {
  // The process id keeps two runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("driftwood-bench-{}-{}", name, getpid());
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".drive");
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the player starts.
  std::ofstream(file) << script;
  const std::filesystem::path player = Beside("driftwood-drive");
  // `environment` stands directly before the program, so it must be empty or hold shell
  // assignments that end with a space.
  const std::string command = fmt::format("{}'{}' --size 1920x1080 --data '{}' '{}' 2>/dev/null", environment,
                                          player.string(), (folder / "data").string(), file.string());
  FILE* answers = popen(command.c_str(), "r");
  if (answers == nullptr) throw std::runtime_error("cannot start the scripted player");
  std::vector<std::string> lines;
  char line[4096];
  while (std::fgets(line, sizeof line, answers) != nullptr) {
    lines.emplace_back(line);
    if (lines.back().ends_with('\n')) lines.back().pop_back();
  }
  pclose(answers);
  // Comes before the answers are checked, so that a script that failed does not leave its folder
  // behind.
  std::filesystem::remove_all(folder);
  for (const std::string& answer : lines) {
    if (!answer.starts_with("ok")) throw std::runtime_error(fmt::format("{} did not run: {}", name, answer));
  }
  return lines;
}

engine::Json AnswerJson(const std::string& line) {
  if (!line.starts_with("ok {")) throw std::runtime_error("not an answer with figures: " + line);
  // Skips "ok " and keeps the brace that opens the object.
  return engine::Json::Parse(line.substr(3));
}

Drawn DrawnByScript(const std::string& name, const std::string& script) {
  const std::vector<std::string> answers = AnswersOfScript(name, script);
  if (answers.empty()) throw std::runtime_error(name + " was not drawn");
  // Only the last answer counts, so a script has to end with its draw command.
  const engine::Json figures = AnswerJson(answers.back());
  return {figures["ms"].Or(0.0), figures["calls"].Or(0.0)};
}

}  // namespace bench
