// The asset build steps. The build runs them; their output goes to <build>/assets/.
#include <CLI/CLI.hpp>
#include <iostream>

#include "assets/Synth.h"
#include "assets/Texts.h"

namespace {

// All scores are read before the first file is written, so a fault found there leaves the folder
// untouched. The sounds are then made one by one, and a failure keeps those already written.
void BuildSounds(const std::vector<assets::Source>& sources, const std::filesystem::path& folder) {
  for (const auto& [name, score] : assets::ReadScores(sources)) {
    assets::WriteFile(folder / (name + ".wav"), assets::EncodeWav(assets::Synthesise(score)));
  }
}

int Run(int argc, char** argv) {
  CLI::App app("Builds the assets that are derived from small sources.");
  // Both subcommands store into these two variables, which works because exactly one subcommand is
  // accepted in a run.
  std::string output;
  std::vector<std::string> paths;
  CLI::App* texts = app.add_subcommand("texts", "Merge text files into the language table");
  texts->add_option("table", output, "The file to write")->required();
  texts->add_option("sources", paths, "The text files");
  CLI::App* sounds = app.add_subcommand("sounds", "Synthesise a WAV file for each score");
  sounds->add_option("folder", output, "The folder to write to")->required();
  sounds->add_option("sources", paths, "The instrument and score files");
  app.require_subcommand(1);
  // On a wrong command line, and also for --help, this macro prints the message and returns from
  // Run with the library's exit code.
  CLI11_PARSE(app, argc, argv);

  std::vector<assets::Source> sources;
  sources.reserve(paths.size());
  // Every source is read before a step starts, so an unreadable one stops the run before any
  // output is written.
  for (const std::string& path : paths) sources.push_back(assets::Source::Read(path));
  if (*texts) assets::WriteFile(output, assets::BuildLanguageTable(sources));
  if (*sounds) BuildSounds(sources, output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // The status tells the calling build that the step failed.
    return 1;
  }
}
