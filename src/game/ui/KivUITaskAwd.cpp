/*
 * Fills one award cell from an element id: the name and count are written by InitInfo itself, the
 * picture by its load callback.
 */
#include "game/ui/KivUITaskAwd.h"

#include "game/common/KivGameTools.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUITaskAwd);

void KivUITaskAwd::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Required("icon", icon);
  fields.Required("itemName", itemName);
  fields.Required("num", num);
}

void KivUITaskAwd::InitInfo(int tileId, int count, const std::optional<std::string>& name) {
  KivResource::LoadResurce(KivGameTools::GetResId(std::to_string(tileId)),
                           Bind([this](const KivLoadedAsset& asset) {
                             // The icon is switched on below only once it has a picture; without a
                             // sprite it stays as it was.
                             if (!asset.sprite) return;
                             KivUITools::ResetImgSize(asset.sprite, icon, kIconBox);
                             icon->GetNode()->SetActive(true);
                           }));
  // An empty name still counts as given and is shown as it is.
  KivGameTools::Text(itemName, "", name ? *name : KivGameTools::GetTileName(tileId));
  KivGameTools::Text(num, "", fmt::format("x{}", count));
}

}  // namespace KivFramework
