/*
 * Fills a need cell in one pass and listens to no events. The numbers are a snapshot of the board
 * at the moment InitInfo runs, so a screen that stays open has to call it again to refresh them.
 */
#include "game/order/KivUITaskItem.h"

#include "game/board/KivMergeMapData.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUITaskItem);

void KivUITaskItem::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("count", count);
  fields.Optional("finished", finished);
  fields.Optional("level", level);
  fields.Optional("itemName", itemName);
  fields.Optional("btn_showInfo", btn_showInfo);
}

void KivUITaskItem::InitInfo(int element, int need, bool showName, KivDialog* parent) {
  id = element;
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(element);
  if (row != nullptr) KivUITools::Imgs(row->res_id, icon.Get(), kIconSize);
  const auto tiles = KivMergeMapData::Instance()->FindTileCountInCache(element, false);
  const int have = tiles ? static_cast<int>(tiles->size()) : 0;
  // With need 3, having 2 shows "2/3"; having 3 hides the count and shows the tick.
  count->SetActive(have < need);
  KivGameTools::Text(count.Get(), "", fmt::format("{}/{}", have, need));
  if (finished) finished->SetActive(have >= need);
  // The shown level is mergeLv plus one, so mergeLv 0 reads as level 1; an element without a row
  // also shows 1.
  if (level)
    KivGameTools::Textp(level.Get(), "", "tile_lev", {std::to_string(row != nullptr ? row->mergeLv + 1 : 1)});
  if (itemName) {
    itemName->SetActive(showName);
    KivGameTools::Text(itemName.Get(), "", KivGameTools::GetTileName(element));
  }
  const Ref<KivDialog> owner = parent;
  // The handler reads id at the tap, so a cell that was filled again opens its current element.
  KivUITools::SetButton<KivButton>(btn_showInfo.Get(), "", [this, owner](KivButtonEvent) {
    KivDialogOpenMergeList{id, false}.SetParentDialog(owner.Get(), false).OpenPopDialog();
  });
}

}  // namespace KivFramework
