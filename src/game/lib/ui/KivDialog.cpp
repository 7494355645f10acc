/*
 * Turns a request into a dialog on screen and takes that dialog through its life. An opening call
 * clones the request and hands it to the UI manager, which passes it to ShowDialog once the
 * template's copy is in its layer. CloseDialog starts the close animation, shows the parent again
 * and tells the manager. The node lives on until the clip's end event reaches OnCloseAnimOver,
 * which destroys it.
 */
#include "game/lib/ui/KivDialog.h"

#include <algorithm>

#include "game/common/KivEvent.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

namespace {

constexpr int kOpen = 1;  // the template Animator's "type"
constexpr int kClose = 2;

void FreezeParent(const KivDialogParam& request) {
  if (request && request->dialogParent && request->isHideParent) request->dialogParent->Freeze();
}

// The dialog's name keeps its own prefix: "dialog_shop" is reported as "dlg_dialog_shop".
void ReportShown(const KivDialogOpenEvent& request) {
  KivTDLog::Event("dlg_" + request.dialogName, "show:1");
}

}  // namespace

// Both 2 and "Pop" give Pop, while -1 and 4 are refused. The range is checked on the 64-bit number
// before the cast, so a huge value cannot be cut down to a valid mode.
void FromJson(const Json& json, KivDialogMode& value) {
  if (json.IsInteger()) {
    const auto number = json.As<std::int64_t>();
    if (number < 0 || number > static_cast<std::int64_t>(KivDialogMode::Warring))
      json.ThrowExpected("a dialog mode from 0 to 3");
    value = static_cast<KivDialogMode>(number);
  } else {
    EnumFromJson(json, value, {"FullScreen", "Normal", "Pop", "Warring"});
  }
}

// ---- Requests.

KivDialogOpenEvent& KivDialogOpenEvent::SetParentDialog(KivDialog* parent, bool isHide) {
  if (parent != nullptr) {
    dialogParent = parent;
    isHideParent = isHide;
  }
  return *this;
}

KivDialogOpenEvent& KivDialogOpenEvent::SetOpenFunc(std::function<void()> callback) {
  openFunc = std::move(callback);
  return *this;
}

KivDialogOpenEvent& KivDialogOpenEvent::SetCloseFunc(std::function<void()> callback) {
  closeFunc = std::move(callback);
  return *this;
}

// OnRequested works on the clone, so whatever it stores, such as an entry id, reaches the dialog
// while the caller's request stays unchanged. Opening the same request twice makes two copies.
std::shared_ptr<KivDialogOpenEvent> KivDialogOpenEvent::Requested() const {
  std::shared_ptr<KivDialogOpenEvent> copy = Clone();
  copy->OnRequested();
  return copy;
}

void KivDialogOpenEvent::OpenDialog() const {
  KivUITools::OpenDialog(dialogName, Requested());
  ReportShown(*this);
}

void KivDialogOpenEvent::OpenPopDialog() const {
  KivUITools::OpenDialogPop(dialogName, Requested());
  ReportShown(*this);
}

void KivDialogOpenEvent::OpenWarringDialog() const {
  KivUITools::OpenDialogWarring(dialogName, Requested());
  ReportShown(*this);
}

// ---- Opening.

// Without a UI manager nothing will show, so the parent stays as it is.
void KivDialog::Show(const KivDialogParam& request) {
  KivUIManger* manager = KivUIManger::Instance();
  if (manager == nullptr) return;
  manager->ShowDialog(request);
  FreezeParent(request);
}

void KivDialog::ShowPop(const KivDialogParam& request) {
  KivUIManger* manager = KivUIManger::Instance();
  if (manager == nullptr) return;
  manager->ShowPopDialog(request);
  FreezeParent(request);
}

void KivDialog::ShowWarring(KivDialogParam request) {
  if (KivUIManger* manager = KivUIManger::Instance()) manager->ShowWarringDialog(std::move(request));
}

// The root canvas scales the design to fit the screen.
Vec2 KivDialog::CanvasSize() {
  // The smaller ratio decides, so the canvas covers at least the design in both directions. A
  // screen twice as wide and three times as high as the design gives scale 2, hence a canvas of
  // the design's width and 1.5 times its height. A screen size of zero falls back to the design.
  const Vec2 screen = Screen::Size();
  const float scale = std::min(screen.x / Canvas::kDesignSize.x, screen.y / Canvas::kDesignSize.y);
  return scale > 0 ? screen / scale : Canvas::kDesignSize;
}

// The three hooks run before ShowDialog has stored the request, so Param is still null in them;
// set-up that needs the arguments belongs in OnShowed.
void KivDialog::OnCreate() {
  InitEvent();
  InitData();
  InitUI();
  if (background) background->SetSize(CanvasSize() + Vec2(kBackgroundMargin));
  if (fit_scale) {
    const KivUIManger* manager = KivUIManger::Instance();
    // Replaces the root's own scale: a fit scale of 2 gives 0.5, and without a manager it becomes
    // 1.
    GetNode()->SetLocalScale(1 / (manager != nullptr ? manager->FitScale() : 1));
  }
}

void KivDialog::ShowDialog(KivDialogParam request) {
  // Stored first, so that OnShowed can already read it through Param. A null request stops here,
  // with no animation, sound or backdrop button.
  dialogParam = std::move(request);
  if (!dialogParam) return;
  OpenAnimation();
  OnShowed();
  // Read after OnShowed, so a subclass can still change isClickBgClose there.
  if (background && isClickBgClose)
    KivUITools::SetButton<KivButton>(background, "", [this](KivButtonEvent event) { CloseDialog(event); });
}

void KivDialog::CloseDialog(KivButtonEvent /*event*/) {
  if (closed_) return;
  // Set before the hook, so a CloseDialog from inside OnClosed, or another tap during the close
  // animation, returns at once.
  closed_ = true;
  OnClosed();
  CloseAnimation();
  if (!dialogParam) return;
  if (dialogParam->dialogParent) OpenOwenr();
  // Every close is told, so that the dialog leaves the list of those on screen; the queue goes on only when
  // this was its head.
  if (KivUIManger* manager = KivUIManger::Instance()) manager->CloseDialog(this);
  KivTDLog::Event(dialogParam->dialogName, "close:1");
}

void KivDialog::OpenAnimation() {
  if (auto* animator = GetComponent<Animator>()) animator->SetInteger("type", kOpen);
}

void KivDialog::CloseAnimation() {
  if (auto* animator = GetComponent<Animator>()) animator->SetInteger("type", kClose);
}

// Does not look at isHideParent: a parent that was never frozen is simply set active once more.
void KivDialog::OpenOwenr() {
  if (dialogParam && dialogParam->dialogParent) dialogParam->dialogParent->ReActiveTrue();
}

void KivDialog::OnOpenAnimOver() {
  OnOpenAnimEnd();
}

// CloseDialog leaves the node alive for its animation, and the destruction happens here. The hook
// runs first, while the node still exists.
void KivDialog::OnCloseAnimOver() {
  OnCloseAnimEnd();
  GetNode()->Destroy();
}

void KivDialog::InitBtn(KivButton* button, KivButtonFunc handler) {
  if (button != nullptr) button->callFunc = std::move(handler);
}

void KivDialog::InitEvent() {
  if (closeButton) closeButton->callFunc = [this](KivButtonEvent event) { CloseDialog(event); };
}

// A subclass that overrides this without calling it opens without the sound.
void KivDialog::OnShowed() {
  KivEventSound{Sound::kDialogShown};
}

void KivDialog::Freeze() {
  GetNode()->SetActive(false);
}

void KivDialog::ReActiveTrue() {
  GetNode()->SetActive(true);
}

void KivDialog::OnDestroy() {
  KivEvent::Off(this);
}

void KivDialog::Describe(Fields& fields) {
  fields.Optional("background", background);
  fields.Optional("content", content);
  fields.Value("mode", mode);
  fields.Optional("closeButton", closeButton);
  fields.Value("isClickBgClose", isClickBgClose);
  fields.Value("layer", layer);
  fields.Value("fit_scale", fit_scale);
  // Animation clips reach these methods by name. If "OnCloseAnimOver" no longer matched, a closed
  // dialog would never be destroyed.
  fields.Method("OnOpenAnimOver", [this] { OnOpenAnimOver(); });
  fields.Method("OnCloseAnimOver", [this] { OnCloseAnimOver(); });
  fields.Method("CloseDialog", [this] { CloseDialog(); });
}

REGISTER_COMPONENT(KivDialog);

}  // namespace KivFramework
