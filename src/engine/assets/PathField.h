// Reads a JSON value that names a packaged picture, or a folder of them, by its path.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace engine {

template <class Asset>
std::shared_ptr<Asset> LoadNamedAsset(const Json& json, const std::string& kind) {
  const std::string path = json.IsNull() ? "" : json.As<std::string>();
  if (path.empty()) return nullptr;
  auto asset = Asset::Load(path);
  if (!asset) throw JsonError("there is no " + kind + " \"" + path + "\"");
  return asset;
}

}  // namespace engine
