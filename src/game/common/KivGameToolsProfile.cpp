// The profile's flag and avatar.
#include "engine/ui/Image.h"
#include "game/common/KivCountryManager.h"
#include "game/common/KivGameTools.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

namespace {

// The tables give the pictures by their asset path, such as "art/flags/US"; they come from the atlas of the
// folder "art", by their names within it.
constexpr std::string_view kProfileAtlas = "art";

std::string NameInAtlas(std::string_view path) {
  if (path.starts_with(kProfileAtlas) && path.size() > kProfileAtlas.size() &&
      path[kProfileAtlas.size()] == '/')
    path.remove_prefix(kProfileAtlas.size() + 1);
  return std::string(path);
}

}  // namespace

void KivGameTools::SetCidIcon(Node* node, std::string_view info) {
  const KivJsonCountryMeta* country = KivCountryManager::Instance()->GetCountry(GetIconInfoCid(info));
  if (country != nullptr) LoadCountryHead(node, country->path);
  Sh(node, "", country != nullptr);
}

void KivGameTools::LoadCountryHead(Node* node, const std::string& spriteName) {
  auto* image = Find<Image>(node, "");
  if (image == nullptr) return;
  KivResource::LoadResurce(std::string(kProfileAtlas), NameInAtlas(spriteName), KivResourceType::Atlas,
                           image->Bind([image](const KivLoadedAsset& asset) {
                             if (asset.sprite) image->sprite = asset.sprite;
                           }));
}

void KivGameTools::SetHead(Node* node, const std::string& spriteName) {
  Sh(node, "", true);
  LoadCountryHead(node, spriteName);
}

}  // namespace KivFramework
