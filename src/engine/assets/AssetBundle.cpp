/*
 * Packs named byte strings into one block and reads them back into a map. Load steps through the
 * block with a Reader, whose view shrinks with each value taken, and gives up at the first value
 * that does not fit. The bundle holds copies, so the source bytes may go once Load returns.
 */
#include "engine/assets/AssetBundle.h"

#include <cstdint>

namespace engine {
namespace {

void PutCount(std::string& out, std::size_t value) {
  // Lowest byte first, whatever the machine's own order: 300 becomes 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct Reader {
  std::string_view rest;

  std::optional<std::uint32_t> Count() {
    if (rest.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
    rest.remove_prefix(4);
    return value;
  }
  std::optional<std::string> Bytes() {
    const std::optional<std::uint32_t> size = Count();
    if (!size || *size > rest.size()) return std::nullopt;
    std::string bytes(rest.substr(0, *size));
    rest.remove_prefix(*size);
    return bytes;
  }
};

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string_view bytes) {
  if (!bytes.starts_with(kMarker)) return nullptr;
  Reader reader{bytes.substr(kMarker.size())};
  const std::optional<std::uint32_t> count = reader.Count();
  // Each asset takes at least its two lengths.
  if (!count || *count > reader.rest.size() / 8) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::optional<std::string> name = reader.Bytes();
    std::optional<std::string> content = name ? reader.Bytes() : std::nullopt;
    if (!content) return nullptr;
    // When a name occurs twice, the later content replaces the earlier.
    bundle->assets_[std::move(*name)] = std::move(*content);
  }
  // Bytes left over after the last asset make the whole bundle invalid.
  if (!reader.rest.empty()) return nullptr;
  return bundle;
}

std::string AssetBundle::Pack(const std::vector<std::pair<std::string, std::string>>& assets) {
  std::string out(kMarker);
  PutCount(out, assets.size());
  for (const auto& [name, content] : assets) {
    PutCount(out, name.size());
    out += name;
    PutCount(out, content.size());
    out += content;
  }
  return out;
}

std::optional<std::string> AssetBundle::Read(std::string_view name) const {
  const auto found = assets_.find(std::string(name));
  if (found == assets_.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> AssetBundle::Names() const {
  std::vector<std::string> names;
  names.reserve(assets_.size());
  // The map yields the names in sorted order.
  for (const auto& [name, content] : assets_) names.push_back(name);
  return names;
}

}  // namespace engine
