// The base of every screen that opens over the scene, and the request that opens one.
//
// A caller never loads a screen itself: it builds the screen's request (KivDialogRequests.h), whose
// constructor names the template under "dialog/" and keeps the arguments, and opens it:
//
//   KivDialogOpenNotice{"notice_update"}.OpenDialog();                 // through the queue, one at a time
//   KivDialogOpenMergeList{tileId, true}.SetParentDialog(this, false).OpenPopDialog();  // at once
//
// The UI manager loads the template, places the copy in the layer of its mode and hands it the request. The
// dialog plays its open animation, and closes itself with CloseDialog, which shows its parent again or lets
// the queue go on. The copy is destroyed when its close animation ends: every dialog template has an Animator
// whose integer "type" is 1 to open and 2 to close, and whose clips end with the events "OnOpenAnimOver" and
// "OnCloseAnimOver". assets/ui/dialog_frame.json is the frame that dialog templates include.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/Game.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivDialog;

// The mode belongs to the template and chooses the layer ("layerNormal", "layerPop", "layerWarring"); how a
// dialog is opened decides whether it waits in the queue.
enum class KivDialogMode { FullScreen = 0, Normal = 1, Pop = 2, Warring = 3 };
void FromJson(const Json& json, KivDialogMode& value);  // "Pop", or its number

// A request to open one dialog. Each screen has a subclass (see KivDialogRequests.h). A request is copied
// when it is opened, so a temporary will do; the dialog reads its copy back with KivDialog::Param<T>.
class KivDialogOpenEvent {
 public:
  virtual ~KivDialogOpenEvent() = default;

  std::string dialogName;  // the template under "dialog/", such as "dialog_shop"
  std::function<void()> openFunc;
  std::function<void()> closeFunc;
  Ref<KivDialog> dialogParent;  // the dialog that opened this one
  bool isHideParent = false;    // hide the parent while this one is open

  // A missing parent leaves both as they were.
  KivDialogOpenEvent& SetParentDialog(KivDialog* parent, bool isHide);
  KivDialogOpenEvent& SetOpenFunc(std::function<void()> callback);
  KivDialogOpenEvent& SetCloseFunc(std::function<void()> callback);

  // Through the UI manager's queue of Normal dialogs: shown when those before it have closed.
  void OpenDialog() const;
  // At once, outside the queue.
  void OpenPopDialog() const;
  // At once, outside the queue, and never hiding the parent.
  void OpenWarringDialog() const;

  virtual std::shared_ptr<KivDialogOpenEvent> Clone() const = 0;

 protected:
  // Runs on the copy that is handed to the UI manager, once for each opening, before anything is shown.
  virtual void OnRequested() {}

 private:
  std::shared_ptr<KivDialogOpenEvent> Requested() const;
};

// Gives a request class its Clone.
template <class Self>
class KivDialogRequest : public KivDialogOpenEvent {
 public:
  std::shared_ptr<KivDialogOpenEvent> Clone() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

using KivDialogParam = std::shared_ptr<const KivDialogOpenEvent>;

// The component on the root of a dialog template. Subclasses override the hooks and register themselves; the
// template names the subclass and sets the fields below:
//
//   "KivDialogNotice": {"mode": "Pop", "isClickBgClose": true, "background": "bg", "content": "frame",
//                       "closeButton": "frame/btn_close"}
class KivDialog : public Component {
 public:
  static constexpr float kBackgroundMargin = 500;  // canvas units the backdrop reaches past the screen

  // The screen in canvas units, which the backdrop covers.
  static Vec2 CanvasSize();

  Ref<Node> background;  // the dark backdrop over the whole screen
  Ref<Node> content;     // the panel
  KivDialogMode mode = KivDialogMode::Normal;
  Ref<KivButton> closeButton;
  bool isClickBgClose = false;  // a tap on the backdrop closes the dialog
  int layer = 0;                // not used
  bool fit_scale = false;       // divide the scale by the UI manager's fit scale
  KivDialogParam dialogParam;   // the request that opened it, once shown

  KivDialogMode Mode() const { return mode; }
  // The request as the screen's own type; null before it is shown or when it is of another type.
  template <class T>
  const T* Param() const {
    return dynamic_cast<const T*>(dialogParam.get());
  }
  // Whether CloseDialog has run.
  bool IsClosed() const { return closed_; }

  // Hand the request to the UI manager: queued, at once, at once without hiding the parent.
  static void Show(const KivDialogParam& request);
  static void ShowPop(const KivDialogParam& request);
  static void ShowWarring(KivDialogParam request);

  // Called by the UI manager once the copy is in its layer.
  void ShowDialog(KivDialogParam request);
  // The one way to close; a button handler as it stands. Only the first call counts.
  void CloseDialog(KivButtonEvent event = KivButtonEvent::Click);
  void OpenAnimation();
  void CloseAnimation();
  // Shows the parent dialog again.
  void OpenOwenr();
  // The template's animation events.
  void OnOpenAnimOver();
  void OnCloseAnimOver();
  void InitBtn(KivButton* button, KivButtonFunc handler);

  // Hooks, in the order in which they are declared. When the copy is made, InitEvent, InitData and InitUI run
  // in that order; a subclass that overrides OnCreate does its own set-up in their place.
  virtual void InitUI() {}
  virtual void InitData() {}
  // Makes the close button close the dialog.
  virtual void InitEvent();
  // Plays the dialog sound.
  virtual void OnShowed();
  virtual void OnClosed() {}
  virtual void OnOpenAnimEnd() {}
  virtual void OnCloseAnimEnd() {}
  // Hides the dialog while a child dialog is open, and shows it again.
  virtual void Freeze();
  virtual void ReActiveTrue();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool closed_ = false;
};

}  // namespace KivFramework
