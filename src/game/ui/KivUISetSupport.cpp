/*
 * Checks a player's report and posts it to the logging server with its category and some account
 * details. Confirm is the only caller of Send and turns a report away before anything is sent. The
 * ticks themselves hold the chosen category, which Category reads when the request is built. The
 * flag sending spans the time from Send to the reply and blocks a second report meanwhile.
 */
#include "game/ui/KivUISetSupport.h"

#include "game/common/Hux.h"
#include "game/common/KivDateTools.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/net/KivNetData.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFitScreen.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISetSupport);

void KivUISetSupport::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_yes", btn_yes);
  fields.Required("btn_prop", btn_prop);
  fields.Required("tick_prop", tick_prop);
  fields.Required("btn_bug", btn_bug);
  fields.Required("tick_bug", tick_bug);
  fields.Required("inputd", inputd);
}

void KivUISetSupport::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_yes, "", [this](KivButtonEvent) { Confirm(); });
  KivUITools::SetButton<KivButton>(btn_prop, "", [this](KivButtonEvent) { Propsal(); });
  KivUITools::SetButton<KivButton>(btn_bug, "", [this](KivButtonEvent) { Bug(); });
  inputd->changed.Listen(this, [this](const std::string&) { TextChange(); });
}

void KivUISetSupport::OnShowed() {
  KivDialog::OnShowed();
  KivFitScreen::FitScale(background, content);
}

// Bug and Propsal each set both ticks, so after either click exactly one is on.
void KivUISetSupport::Bug() {
  tick_bug->SetActive(true);
  tick_prop->SetActive(false);
}

void KivUISetSupport::Propsal() {
  tick_prop->SetActive(true);
  tick_bug->SetActive(false);
}

// Only the proposal tick is read; while it is off the report counts as a bug, whatever the other
// tick shows.
std::string KivUISetSupport::Category() const {
  return tick_prop->IsActiveSelf() ? "proposal" : "bug";
}

// Trims by display width, while Confirm measures the minimum in UTF-16 units. With wide characters
// counting 2, the 500 limit holds 250 of them.
void KivUISetSupport::TextChange() {
  KivGameTools::StringEditMaxLength(inputd, kMaxWidth);
}

void KivUISetSupport::Confirm() {
  if (sending) return;
  const int last = Store::GetInt(kStoreKey);
  // A stored 0 means no report has been taken yet, so it is not tested as a date.
  if (last != 0 && KivDateTools::IsToday(last)) {
    KivDialogOpenMSG("support.only_once").OpenWarringDialog();
    return;
  }
  const std::string text = inputd->Text();
  if (static_cast<int>(ToUtf16(text).size()) < kMinText) {
    KivDialogOpenMSG("support.too_little").OpenWarringDialog();
    return;
  }
  Send(text);
}

void KivUISetSupport::Send(const std::string& text) {
  // Set before the request starts and cleared first thing in the reply, ahead of the success test,
  // so a failed report can be sent again.
  sending = true;
  KivNetData request("");
  request.SetNewUrl(KivHttpRequest::LoggingServer() + kEndpoint);
  request.PutP("text", text)
      .PutP("type", Category())
      .PutP("pid", KivUserData::Instance()->Pid())
      .PutP("lev", std::to_string(KivUserLogic::Instance()->GetLevel()))
      .PutP("lang", KivGameTools::GetLanguage());
  KivHttpRequest::Do("", request, Bind([this](const HttpReply& reply) {
                       sending = false;
                       const std::optional<Json> envelope = KivGameTools::AnalysNetMsg(reply.body);
                       // Three things must hold: the transfer worked, the body parsed, and its
                       // code is kOk. A reply without a code falls back to kBadReply and so counts
                       // as failed.
                       const bool taken = reply.Ok() && envelope &&
                                          (*envelope)["code"].Or(NetCode::kBadReply) == NetCode::kOk;
                       if (!taken) {
                         Hux::Error("support report not taken: " + reply.error);
                         KivDialogOpenMSG("support.failed").OpenWarringDialog();
                         return;
                       }
                       Store::SetInt(kStoreKey, KivDateTools::GetCurtm());
                       KivDialogOpenMSG("support.sent").OpenWarringDialog();
                       CloseDialog();
                     }));
}

}  // namespace KivFramework
