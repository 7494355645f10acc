// A bundle: named assets packed into one byte string, loaded from memory. The layout, all integers
// little-endian 32-bit unsigned:
//   "DWAB", count, then per asset: name length, name bytes, content length, content bytes.
// Every length and count is checked against the bytes that are left, so a cut or forged bundle does not load.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AssetBundle {
 public:
  static constexpr std::string_view kMarker = "DWAB";

  // Null when the bytes are not a whole bundle.
  static std::shared_ptr<AssetBundle> Load(std::string_view bytes);
  // The inverse of Load, for the build and for tests.
  static std::string Pack(const std::vector<std::pair<std::string, std::string>>& assets);

  bool Contains(std::string_view name) const { return assets_.contains(std::string(name)); }
  // The asset's bytes, or nothing.
  std::optional<std::string> Read(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Forgets every asset; what was read from it stays with its readers.
  void Unload() { assets_.clear(); }

 private:
  std::map<std::string, std::string> assets_;
};

}  // namespace engine
