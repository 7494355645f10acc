// Finds and reads the packaged files. Paths use "/" and are relative to the asset folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
 public:
  // Searched in order; the first that has a file wins.
  static void SetFolders(std::vector<std::filesystem::path> folders);
  // The source assets and the ones that the build generates.
  static std::vector<std::filesystem::path> PackagedFolders();

  // `file` has its extension. A path that would leave the folders finds nothing.
  static std::optional<std::filesystem::path> Find(std::string_view file);
  static std::optional<std::string> Read(std::string_view file);
  // The text resource "data/x" is the file "data/x.json".
  static std::optional<std::string> ReadText(std::string_view path);
  // The files under `folder` ("" for all) and its subfolders, as Find takes them, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
