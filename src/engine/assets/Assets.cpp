/*
 * Looks up files by relative path across an ordered list of root folders. Find and List first
 * refuse paths that could leave those roots, and the read functions go through Find.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

ProcessLocal<std::vector<fs::path>> searched;

bool StaysInside(const fs::path& path) {
  // An absolute path would replace the folder it is joined to. Any ".." step is refused, even in
  // "a/../b", while a name such as "a..b" passes.
  return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

void Assets::SetFolders(std::vector<fs::path> folders) {
  *searched = std::move(folders);
}

std::optional<fs::path> Assets::Find(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& folder : *searched) {
    // With an error code, a missing folder counts as not having the file instead of throwing.
    std::error_code error;
    if (fs::is_regular_file(folder / file, error)) return folder / file;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view file) {
  const std::optional<fs::path> path = Find(file);
  if (!path) return std::nullopt;
  const std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
  return Read(std::string(path) + ".json");
}

std::vector<std::string> Assets::List(std::string_view folder) {
  if (!StaysInside(folder)) return {};
  // A file present in several folders is listed once.
  std::set<std::string> files;
  for (const fs::path& root : *searched) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, error)) {
      if (entry.is_regular_file(error)) files.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {files.begin(), files.end()};
}

}  // namespace engine
