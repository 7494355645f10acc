/*
 * Reads, writes, moves and deletes whole files and folders, turning errors from the file system
 * into a false or empty result through error codes. Write goes by way of a draft file and a
 * rename, while Append adds to the file in place; both make missing parent folders first.
 * TempFolder, by contrast, throws when it cannot make its folder.
 */
#include "engine/os/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool Put(const fs::path& path, std::string_view bytes, std::ios::openmode mode) {
  Files::CreateFolder(path.parent_path());
  std::ofstream file(path, std::ios::binary | mode);
  file << bytes;
  // Closing writes out what is still buffered, so only afterwards does good() tell whether all of
  // it arrived.
  file.close();
  return file.good();
}

}  // namespace

bool Files::Exists(const Path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const Path& path) {
  std::error_code error;
  // On Linux a folder can be opened as a stream too, so it is refused here.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Files::Write(const Path& path, std::string_view bytes) {
  // The draft lies beside its target, so the rename stays within one file system. If any step
  // fails, the old file is untouched.
  const Path draft = path.string() + ".draft";
  if (Put(draft, bytes, std::ios::trunc) && Move(draft, path)) return true;
  Delete(draft);
  return false;
}

bool Files::Append(const Path& path, std::string_view bytes) {
  return Put(path, bytes, std::ios::app);
}

bool Files::Move(const Path& from, const Path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

bool Files::Delete(const Path& path) {
  std::error_code error;
  fs::remove(path, error);
  return !error;
}

bool Files::CreateFolder(const Path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

bool Files::DeleteFolder(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "game-XXXXXX";
  // mkdtemp replaces the six X in place, so name then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  Files::DeleteFolder(path_);
}

}  // namespace engine
