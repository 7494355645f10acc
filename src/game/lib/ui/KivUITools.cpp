/*
 * Implements the button, sprite and dialog helpers. Both Imgs overloads load a sprite and pass it
 * to ResetImgSize in the callback, so the image changes only when the load answers. The dialog
 * helpers forward to KivDialog, and only the queued route reports the name to analytics.
 */
#include "game/lib/ui/KivUITools.h"

#include "game/common/Hux.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

void KivUITools::SetButtonCanClick(Node* node, std::string_view path, bool canClick) {
  canClick ? Inbtn(node, path) : Unbtn(node, path);
}

void KivUITools::Inbtn(Node* node, std::string_view path) {
  if (auto* button = Find<KivButton>(node, path)) button->InBtn();
}

void KivUITools::Unbtn(Node* node, std::string_view path) {
  if (auto* button = Find<KivButton>(node, path)) button->UnBtn();
}

void KivUITools::Imgs(int resId, Image* image, float size) {
  if (image == nullptr) return;
  KivResource::LoadResurce(resId, image->Bind([image, resId, size](const KivLoadedAsset& asset) {
    if (asset.sprite) {
      // Sizing waits for the sprite, since its proportions are needed. A failed load logs an error
      // and leaves the image's present sprite and size alone.
      ResetImgSize(asset.sprite, image, size);
    } else {
      Hux::Error(fmt::format("path's children is error: {}", resId));
    }
  }));
}

void KivUITools::Imgs(const std::string& atlasPath, const std::string& spriteName, Image* image, float size) {
  if (image == nullptr) return;
  KivResource::LoadResurce(atlasPath, spriteName, KivResourceType::Atlas,
                           image->Bind([image, spriteName, size](const KivLoadedAsset& asset) {
                             if (asset.sprite) {
                               ResetImgSize(asset.sprite, image, size);
                             } else {
                               Hux::Error("path's children is error: " + spriteName);
                             }
                           }));
}

// The longer side becomes `size`, and the proportions stay.
void KivUITools::ResetImgSize(SpritePtr sprite, Image* image, float size) {
  if (image == nullptr) return;
  image->sprite = std::move(sprite);
  // Must come before the size is read below; otherwise the proportions would be those of the
  // node's earlier size.
  image->SetNativeSize();
  if (size == 0) return;
  Node* node = image->GetNode();
  const Vec2 native = node->Size();
  // An empty side would mean a division by zero, so the node keeps its native size.
  if (native.x <= 0 || native.y <= 0) return;
  // With size 50, a 200 x 100 sprite becomes 50 x 25 and a 100 x 200 one 25 x 50. A square takes
  // the second branch and becomes 50 x 50.
  node->SetSize(native.x > native.y ? Vec2(size, native.y * size / native.x)
                                    : Vec2(native.x * size / native.y, size));
}

void KivUITools::SetImageGrey(Image* image, bool isGrey) {
  if (image == nullptr) return;
  if (!isGrey) {
    image->material = nullptr;
    return;
  }
  KivResource::LoadResurce(
      kGreyMaterial, image->Bind([image](const KivLoadedAsset& asset) { image->material = asset.material; }));
}

void KivUITools::OpenDialog(const std::string& name, const KivDialogParam& request) {
  KivTDLog::PushEvent("openDialog", name);
  KivDialog::Show(request);
}

void KivUITools::OpenDialogPop(const std::string& /*name*/, const KivDialogParam& request) {
  KivDialog::ShowPop(request);
}

void KivUITools::OpenDialogWarring(const std::string& /*name*/, KivDialogParam request) {
  KivDialog::ShowWarring(std::move(request));
}

}  // namespace KivFramework
