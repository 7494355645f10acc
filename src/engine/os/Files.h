// Whole files and folders. Contents are byte strings. Nothing here throws: a failure is the result.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  using Path = std::filesystem::path;

  static bool Exists(const Path& path);
  static std::optional<std::string> Read(const Path& path);
  // Replaces the file in one step, so that nobody ever sees half of it. Missing folders are made.
  static bool Write(const Path& path, std::string_view bytes);
  static bool Append(const Path& path, std::string_view bytes);
  static bool Move(const Path& from, const Path& to);  // replaces `to`
  static bool Delete(const Path& path);                // true when it is gone, or never was there
  static bool CreateFolder(const Path& path);          // with its parents
  static bool DeleteFolder(const Path& path);          // with all that it holds
};

// A fresh folder under the system's temporary one, deleted with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
