/*
 * Loads a room object by its layout id through KivResource: a known template id is requested as a
 * Node with preload set, and the answer is marked with the requested type before it reaches the
 * caller.
 */
#include "game/abbr/KivMapAbResource.h"

namespace KivFramework {

void KivMapAbResource::LoadResource(int resId, KivLoadAsyncDelegate func) {
  const auto nothing = [&func] {
    if (func) func(KivLoadedAsset{});
  };
  if (!data) return nothing();
  const bool preload = data->GetResTemplateString(resId) != nullptr;
  const KivMapAbJsonResource* resource =
      preload ? data->GetResTemplateString(resId) : data->GetResString(resId);
  if (resource == nullptr) return nothing();
  const KivResourceType type = preload ? KivResourceType::Node : KivResourceType::Sprite;
  KivResource::LoadResurce(
      resource->fullName, resource->fileName, type,
      [func = std::move(func), type](const KivLoadedAsset& asset) {
        if (!func || (asset.node == nullptr && !asset.nodeTemplate && !asset.sprite)) return;
        // The asset arrives const, so the type is set on a copy.
        KivLoadedAsset answer = asset;
        answer.type = type;
        func(answer);
      },
      preload);
}

}  // namespace KivFramework
