/*
 * Shows the picture of the tile about to be sold and runs the opener's callback if the player
 * confirms. The callback arrives with the dialog's parameter, and the picture is loaded
 * separately, so confirming does not depend on it.
 */
#include "game/ui/KivUISellTileTips.h"

#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonRes.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISellTileTips);

void KivUISellTileTips::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("tileImg", tileImg);
  fields.Required("btn_ok", btn_ok);
}

void KivUISellTileTips::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_ok, "", [this](KivButtonEvent e) {
    // Works on a copy of the callback, and runs it before the dialog closes.
    if (auto ok = m_OnClickOk) ok();
    CloseDialog(e);
  });
}

void KivUISellTileTips::OnShowed() {
  param = Param<KivDialogOpenSellTileTips>();
  if (param == nullptr) return;
  m_OnClickOk = param->OnClickOK;
  const KivJsonMergeTileMeta* tile = KivJsonMergeTile::GetDataFromId(param->titleId);
  if (tile == nullptr) return;
  const int resId = tile->res_id;
  KivResource::LoadResurce(resId, Bind([this, resId](const KivLoadedAsset& asset) {
                             if (!asset.sprite) return;
                             tileImg->sprite = asset.sprite;
                             tileImg->SetNativeSize();
                             // Shown only once the sprite, if any, has arrived.
                             tileImg->GetNode()->SetActive(true);
                             const KivJsonResMeta* row = KivJsonRes::GetDataFromId(resId);
                             // A missing row or a scale of 0 means full size, since 0 would make
                             // the picture vanish.
                             const float scale = row != nullptr && row->imgscale != 0 ? row->imgscale : 1;
                             tileImg->GetNode()->SetLocalScale(scale);
                           }));
}

}  // namespace KivFramework
