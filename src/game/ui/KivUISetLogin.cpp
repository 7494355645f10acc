/*
 * Starts an account binding and mirrors its progress, which arrives as text messages on the event
 * bus rather than through the binding call. CompleteBtn makes the call, OnLoginLog picks out the
 * binding messages, and SetLabel turns each into a busy state and failure labels. The call's own
 * callback only handles success, by refreshing the name and closing.
 */
#include "game/ui/KivUISetLogin.h"

#include "engine/ui/Image.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivFitScreen.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISetLogin);

namespace {

// Unchanged lets stages that neither start nor fail a binding leave the button as it is.
enum class Busy { Yes, No, Unchanged };

// What a binding stage does to the dialog.
Busy StageBusy(const std::string& stage) {
  if (stage == "open_auth") return Busy::Yes;
  if (stage == "auth_fail" || stage == "sv_fail" || stage == "relogin_fail") return Busy::No;
  return Busy::Unchanged;
}

}  // namespace

void KivUISetLogin::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_complete", btn_complete);
  fields.Required("lab_layout", lab_layout);
  fields.Value("sprite_list", sprite_list);
}

void KivUISetLogin::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_complete, "", [this](KivButtonEvent) { CompleteBtn(); });
  KivEvent::On<KivGameLoginLog>(this, [this](const KivGameLoginLog& e) { OnLoginLog(e.log); });
}

void KivUISetLogin::OnDestroy() {
  // The subscription made in InitEvent captures this, so it has to go before the dialog does.
  KivEvent::Off(this);
  KivDialog::OnDestroy();
}

void KivUISetLogin::OnShowed() {
  KivDialog::OnShowed();
  KivGameTools::Sh(lab_layout, "fail_code", false);
  KivGameTools::Sh(lab_layout, "fail_msg", false);
  ChangeLogining(false);
  KivFitScreen::FitScale(background, content);
}

void KivUISetLogin::ChangeLogining(bool busy) {
  logining = busy;
  // While busy the close button is hidden, so the dialog is not left through it in the middle of a
  // binding.
  if (closeButton) closeButton->GetNode()->SetActive(!busy);
  auto* image = btn_complete->GetComponent<Image>();
  // The list must hold the idle picture at 0 and the busy one at 1; with fewer than two the button
  // keeps its picture.
  if (image != nullptr && sprite_list.size() >= 2) image->sprite = sprite_list[busy ? 1 : 0];
}

void KivUISetLogin::CompleteBtn() {
  // logining is not set here but by the "open_auth" stage, so taps are blocked from that message
  // until a failure stage.
  if (logining) return;
  KivUserData::Instance()->Binding(Bind([this](int code, const std::string& message) {
    Hux::Log(fmt::format("binding code: {} ,msg: {}", code, message));
    if (code != 0) return;  // the failure stage has been shown already
    KivEventUpdateName{"nknname"};
    CloseDialog();
  }));
}

void KivUISetLogin::OnLoginLog(const std::string& log) {
  const std::vector<std::string> parts = Split(log, ":");
  if (!parts.empty() && parts[0] == "binding") SetLabel(parts);
}

void KivUISetLogin::SetLabel(const std::vector<std::string>& parts) {
  if (parts.size() > 1) {
    const Busy busy = StageBusy(parts[1]);
    if (busy != Busy::Unchanged) ChangeLogining(busy == Busy::Yes);
  }
  // "binding:auth_fail:12,denied" ends the busy state and shows 12 and "denied".
  // "binding:open_auth" has no third part, so it hides the labels of an earlier failure.
  const bool failed = parts.size() >= 3 && !parts[2].empty();
  KivGameTools::Sh(lab_layout, "fail_code", failed);
  KivGameTools::Sh(lab_layout, "fail_msg", failed);
  if (!failed) return;
  const std::vector<std::string> detail = Split(parts[2], ",");
  KivGameTools::Text(lab_layout, "fail_code", detail.empty() ? "" : detail[0]);
  KivGameTools::Text(lab_layout, "fail_msg", detail.size() > 1 ? detail[1] : "");
}

}  // namespace KivFramework
