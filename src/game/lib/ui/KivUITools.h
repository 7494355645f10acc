// Helpers that every screen uses: buttons at a child path, opening dialogs, and sprites by resource id or
// atlas name, fitted to a size or greyed out. An empty path stands for the node itself.
//
//   KivUITools::SetButton<KivButton>(GetNode(), "frame/btn_ok", [this](KivButtonEvent) { CloseDialog(); });
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/lib/ui/KivButton.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace KivFramework {

class KivUITools : public KivToolsUtility {
 public:
  static constexpr int kGreyMaterial = 71000;  // resource id

  // The button at the path, added when the node has none; null, and a logged miss, when there is no such
  // node.
  template <class T = KivButton>
  static T* FindButton(Node* node, std::string_view path) {
    Node* found = Require(node, path);
    return found != nullptr ? found->GetOrAddComponent<T>() : nullptr;
  }
  // The same, with the handler set.
  template <class T = KivButton>
  static T* SetButton(Node* node, std::string_view path, KivButtonFunc handler) {
    T* button = FindButton<T>(node, path);
    if (button != nullptr) button->callFunc = std::move(handler);
    return button;
  }
  static void SetButtonCanClick(Node* node, std::string_view path, bool canClick);
  // Enable and disable the button at the path, when there is one.
  static void Inbtn(Node* node, std::string_view path);
  static void Unbtn(Node* node, std::string_view path);

  // Loads the sprite into the image, its longer side `size` pixels (0: its own size). An error line when it
  // does not load.
  static void Imgs(int resId, Image* image, float size);
  static void Imgs(const std::string& atlasPath, const std::string& spriteName, Image* image, float size);
  static void ResetImgSize(SpritePtr sprite, Image* image, float size);
  // Grey is the material of resource 71000.
  static void SetImageGrey(Image* image, bool isGrey);

  // The open operations of the requests: through the queue (with the analytics report "openDialog"), at once,
  // and at once as a warning.
  static void OpenDialog(const std::string& name, const KivDialogParam& request);
  static void OpenDialogPop(const std::string& name, const KivDialogParam& request);
  static void OpenDialogWarring(const std::string& name, KivDialogParam request);
};

}  // namespace KivFramework
