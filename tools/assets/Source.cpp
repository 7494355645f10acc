/*
 * Reads source files whole, parses their JSON and writes build results. Read keeps the path as the
 * name, which then begins the message of a fault found in that text. Parse hands the text to the
 * JSON library together with a RepeatCheck, which has to watch the values as they are read because
 * the finished object holds just one value for a repeated key.
 */
#include "assets/Source.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace assets {
namespace {

using nlohmann::json;

// Follows the parser through nested objects and throws at a member that contradicts an earlier one.
class RepeatCheck {
 public:
  explicit RepeatCheck(std::string file) : file_(std::move(file)) {}

  bool operator()(int depth, json::parse_event_t event, json& parsed) {
    using Event = json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      // The root starts at depth 0 and becomes levels_[0]; its keys and values then arrive at
      // depth 1, hence the depth - 1 below. The resize drops what an earlier sibling left at this
      // level.
      levels_.resize(depth);
      levels_.push_back({.isObject = event == Event::object_start});
    } else if (event == Event::key) {
      levels_[depth - 1].key = parsed.get<std::string>();
    } else if (depth > 0 && levels_[depth - 1].isObject) {
      Level& level = levels_[depth - 1];
      // emplace keeps the first value, so {"a": 1, "a": 1} passes and {"a": 1, "a": 2} throws. A
      // nested object or array is compared whole, when its end is reported at the depth of its
      // parent.
      if (level.members.emplace(level.key, parsed).first->second != parsed) {
        throw SourceError(fmt::format("{}: \"{}\" is defined twice with different values", file_, level.key));
      }
    }
    return true;
  }

 private:
  struct Level {
    bool isObject = false;
    std::string key = {};
    std::map<std::string, json> members = {};
  };

  std::string file_;
  std::vector<Level> levels_;
};

}  // namespace

Source Source::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SourceError(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return {path.string(), text.str()};
}

json Source::Parse() const {
  try {
    json root = json::parse(text, RepeatCheck(name));
    if (!root.is_object()) throw SourceError(fmt::format("{}: must hold a JSON object", name));
    return root;
  } catch (const json::exception& error) {
    // A SourceError from the callback or the root check is no json::exception, so it passes by
    // this handler and does not get the name twice.
    throw SourceError(fmt::format("{}: {}", name, error.what()));
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has an empty parent path; absolute() puts it in the current folder first.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  const std::filesystem::path partial = path.string() + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing writes out the last buffered bytes, so the check has to come after it to notice a full
  // disk. Until the rename, an existing file at the path stays as it was.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  std::filesystem::rename(partial, path);
}

}  // namespace assets
