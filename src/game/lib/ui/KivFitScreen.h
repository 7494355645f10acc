// Fits a screen's content panel, its backdrop and its bottom panel to the screen's proportions when it
// starts: by height, by width, or by filling the screen. The static FitScale narrows a panel on very narrow
// screens.
//   "KivFitScreen": {"fitWidth": true, "content": "content", "background": "bg"}
#pragma once

#include "game/Game.h"

namespace KivFramework {

class KivFitScreen : public Component {
 public:
  static constexpr float kPhoneX = 1.85f;  // width / height above which a screen counts as very wide

  Ref<Node> onwer;  // the node this one must fit into
  bool fitWidth = false;
  bool fitHeight = false;
  float minWidth = 0;  // not used
  float minHeight = 0;
  Ref<Node> content;
  Ref<Node> bottomn;
  Ref<Node> background;
  Ref<Node> topbar;             // not used
  bool dialogInContent = true;  // not used
  Vec2 canvasSize{};            // screen pixels
  float designWidth = 0;
  float designHeight = 0;
  float backgroundScale = 1;
  bool isPhoneX = false;

  void Fit();
  // Shrinks the node to the owner's width and height when it is wider.
  void Resize();
  void InitFitHeight();
  void InitFitWidth();
  void InitFitAll();
  void FitLogo() {}

  // On a screen narrower than 9:14, scales the panel down to fit and the backdrop up by as much.
  static void FitScale(Node* background, Node* panel);

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace KivFramework
