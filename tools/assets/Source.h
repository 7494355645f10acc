// The files that the asset build steps read and write.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace assets {

// A fault in a source file. The message says what and where.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Source {
  std::string name;
  std::string text;

  static Source Read(const std::filesystem::path& path);

  // The file's JSON object. A member given twice with different values is an error, since one of the two
  // would be lost without a word.
  nlohmann::json Parse() const;
};

// Creates the folders on the way, and never leaves half a file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace assets
