/*
 * Keeps a need slot's lit state in step with the board through tile events instead of polling.
 * Init takes the first reading, and later events for the slot's element read the board's count
 * again where it could change the state. isMeet holds the last state, so the card hears only when
 * the need crosses its threshold. The handlers stay registered from creation to destruction, so a
 * pooled slot is kept quiet by the InUse check alone.
 */
#include "game/order/KivUIOrderItem.h"

#include "game/board/KivMergeMapData.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"
#include "game/order/KivUIOrder.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIOrderItem);

void KivUIOrderItem::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("lab_count", lab_count);
  fields.Required("background", background);
  fields.Value("iconSize", iconSize);
}

void KivUIOrderItem::OnCreate() {
  KivEvent::On<KivEventAddNewTile>(this, [this](const KivEventAddNewTile& e) { OnTileAdded(e); });
  KivEvent::On<KivEventRemoveTile>(this, [this](const KivEventRemoveTile& e) { OnTileRemoved(e); });
  KivUITools::SetButton<KivButton>(icon->GetNode(), "", [this](KivButtonEvent e) { ShowList(e); });
}

void KivUIOrderItem::OnDestroy() {
  KivEvent::Off(this);
}

void KivUIOrderItem::Init(int element, int needed, KivUIOrder* card) {
  id = element;
  count = needed;
  order = card;
  // IsFinish reads id and count, and Meet reports to order, so all three must be set first.
  if (IsFinish()) {
    Meet();
  } else {
    UnMeet();
  }
  KivGameTools::Text(lab_count.Get(), "", std::to_string(count));
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(element);
  if (row == nullptr) return;
  Image* image = icon.Get();
  const float fit = iconSize;
  KivResource::LoadResurce(row->res_id, image->Bind([image, fit](const KivLoadedAsset& asset) {
    if (!asset.sprite) return;
    image->sprite = asset.sprite;
    image->SetNativeSize();
    // The longer side becomes `fit`.
    const Vec2 size = image->GetNode()->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // With fit 50, a 200x100 sprite becomes 50x25 and a 100x200 one 25x50; a square takes the
    // second branch and becomes 50x50.
    image->GetNode()->SetSize(size.x > size.y ? Vec2(fit, size.y * fit / size.x)
                                              : Vec2(size.x * fit / size.y, fit));
  }));
}

void KivUIOrderItem::Release() {
  order = nullptr;
  isMeet = false;
  if (background) background->SetActive(false);
}

bool KivUIOrderItem::InUse() const {
  return order && GetNode()->IsActiveSelf();
}

bool KivUIOrderItem::IsFinish() const {
  return KivMergeMapData::Instance()->GetCount(id) >= count;
}

void KivUIOrderItem::Meet() {
  isMeet = true;
  background->SetActive(true);
  if (order) order->OnItemMeet();
}

void KivUIOrderItem::UnMeet() {
  isMeet = false;
  background->SetActive(false);
}

void KivUIOrderItem::OnTileAdded(const KivEventAddNewTile& event) {
  if (event.isInit || event.tileId != id || !InUse()) return;
  // With count 2, the second tile lights the slot and a third changes nothing, as isMeet is
  // already set. The board's count must include the new tile before the event is sent.
  if (!isMeet && IsFinish()) Meet();
}

void KivUIOrderItem::OnTileRemoved(const KivEventRemoveTile& event) {
  if (event.isInit || event.tileId != id || !InUse()) return;
  if (isMeet && !IsFinish()) {
    UnMeet();
    // UnMeet tells nobody, since Init uses it too, so a real loss is reported here.
    order->OnItemUnMeet();
  }
}

void KivUIOrderItem::ShowList(KivButtonEvent) {
  KivDialogOpenMergeList{id, false}.OpenPopDialog();
}

}  // namespace KivFramework
