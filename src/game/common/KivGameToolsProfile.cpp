// The profile's flag and avatar.
#include "engine/ui/Image.h"
#include "game/common/KivCountryManager.h"
#include "game/common/KivGameTools.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

namespace {

// The tables name its sprites like "flags/US" and "avatars/1".
constexpr char kProfileAtlas[] = "art";

}  // namespace

void KivGameTools::SetCidIcon(Node* node, std::string_view info) {
  const KivJsonCountryMeta* country = KivCountryManager::Instance()->GetCountry(GetIconInfoCid(info));
  if (country != nullptr) LoadCountryHead(node, country->path);
  Sh(node, "", country != nullptr);
}

void KivGameTools::LoadCountryHead(Node* node, const std::string& spriteName) {
  auto* image = Find<Image>(node, "");
  if (image == nullptr) return;
  KivResource::LoadResurce(kProfileAtlas, spriteName, KivResourceType::Atlas,
                           image->Bind([image](const KivLoadedAsset& asset) {
                             if (asset.sprite) image->sprite = asset.sprite;
                           }));
}

void KivGameTools::SetHead(Node* node, const std::string& spriteName) {
  Sh(node, "", true);
  LoadCountryHead(node, spriteName);
}

}  // namespace KivFramework
