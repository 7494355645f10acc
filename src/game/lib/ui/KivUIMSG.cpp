/*
 * Sends tip requests to one registered host and runs the life of a single tip node.
 * KivDialogOpenMSG goes through ShowTips to the host's callback; Show sets the text, starts the
 * animation and a timer, and the timer's CloseDialog hands the node back to its pool.
 */
#include "game/lib/ui/KivUIMSG.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMSG);

namespace {

struct Host {
  Owner owner;
  KivUIMSG::TipsHost show;
};
ProcessLocal<Host> host;

}  // namespace

void KivDialogOpenMSG::OpenWarringDialog() const {
  if (!KivUIMSG::ShowTips(msg, msgarr, delay)) Hux::Log("no scene shows tips: " + msg);
}

void KivUIMSG::SetTipsHost(Owner owner, TipsHost show) {
  *host = {owner, std::move(show)};
}

bool KivUIMSG::ShowTips(const std::string& msg, const Args& args, int delay) {
  if (!host->owner || !host->show) return false;
  // A copy, so that a host that replaces itself meanwhile is not cut off mid-call.
  const TipsHost show = host->show;
  show(msg, args, delay);
  return true;
}

void KivUIMSG::SetPool(Owner owner, KivNodePool* pool) {
  poolOwner_ = owner;
  pool_ = pool;
}

void KivUIMSG::Show(const std::string& msg, const Args& args, int delay) {
  Node* node = GetNode();
  if (!node->IsActiveSelf()) node->SetActive(true);
  if (lab_msg) lab_msg->SetText(KivGameTools::I18ns(msg, args));
  if (animator) animator->Play("anim_msg_tip");
  // Without this, a tip shown again while still up would be closed by the timer of its earlier
  // showing.
  CancelTimedCalls();
  After(static_cast<float>(delay), [this] { CloseDialog(); });
}

void KivUIMSG::CloseDialog() {
  CancelTimedCalls();
  // The pool is a raw pointer, so it is touched only while its owner lives.
  if (poolOwner_ && pool_ != nullptr) pool_->Add(GetNode());
  GetNode()->SetActive(false);
}

void KivUIMSG::Describe(Fields& fields) {
  fields.Optional("lab_msg", lab_msg);
  fields.Optional("animator", animator);
}

}  // namespace KivFramework
