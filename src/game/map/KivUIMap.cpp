/*
 * Connects the home view's buttons to dialogs and to the switch to the board, and keeps the side
 * buttons up to date. Button handlers and the icon event are connected in OnCreate, so they are in
 * place when OnStart asks the shop logic about the surprise offer. Icon events lead to SetIcon,
 * which finds the button by its path below this node.
 */
#include "game/map/KivUIMap.h"

#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMap);

void KivUIMap::Describe(Fields& fields) {
  fields.Required("btn_toBoard", btn_toBoard);
  fields.Optional("btn_Set", btn_Set);
  fields.Optional("btn_SwitchRoom", btn_SwitchRoom);
  fields.Optional("btn_minshop", btn_minshop);
  fields.Optional("btn_surprised", btn_surprised);
  fields.Optional("btn_sevenShare", btn_sevenShare);
  fields.Optional("btn_test", btn_test);
}

void KivUIMap::OnCreate() {
  *instance_ = this;
  InitEvent();
}

void KivUIMap::OnStart() {
  InitLogic();
}

void KivUIMap::InitEvent() {
  // Wraps a member function as a button callback. The path names the child that carries the
  // button, and an empty path means the node itself.
  const auto bind = [this](Node* node, std::string_view path, void (KivUIMap::*handler)(KivButtonEvent)) {
    KivUITools::SetButton<KivButton>(node, path, [this, handler](KivButtonEvent e) { (this->*handler)(e); });
  };
  bind(btn_toBoard, "", &KivUIMap::ToBoard);
  bind(btn_Set, "", &KivUIMap::OpenSet);
  bind(btn_SwitchRoom, "", &KivUIMap::OpenSwitchRoom);
  bind(btn_test, "icon", &KivUIMap::TestFunc);
  bind(btn_minshop, "icon", &KivUIMap::OpenShop3);
  bind(btn_surprised, "icon", &KivUIMap::OpenSurprice);
  bind(btn_sevenShare, "icon", &KivUIMap::OpenSevenShare);
  KivEvent::On<KivEventChangeIcon>(this,
                                   [this](const KivEventChangeIcon& e) { SetIcon(e.btnpath, e.param); });
}

// The surprise offer's button shows while its window runs.
void KivUIMap::InitLogic() {
  KivShopLogic::Instance()->GetSurprised();
}

// A hidden button is left as it was inside, so tip, title and countdown are refreshed only when it
// is shown. An empty title hides the title node, and a countdown of 0 or less hides the "cd" node
// and starts no timer.
void KivUIMap::SetIcon(const std::string& path, const IconData& data) {
  Node* button = GetNode()->Require(path);
  if (button == nullptr) return;
  button->SetActive(data.isShow);
  if (!data.isShow) return;
  if (Node* tip = button->Require("tip")) tip->SetActive(data.isTips);
  if (Node* title = button->Require("title")) {
    title->SetActive(!data.title.empty());
    if (!data.title.empty()) KivGameTools::Text(title, "label", data.title);
  }
  Node* cd = button->Require("cd");
  if (cd != nullptr) cd->SetActive(data.cd > 0);
  if (cd == nullptr || data.cd <= 0) return;
  KivGameTools::Cd(
      cd->Require("label"), data.cd,
      [button = Ref<Node>(button), func = data.func] {
        if (button) button->SetActive(false);
        if (func) func();
      },
      "", false, true, false, false);
}

// The ways out of the home wait, in KivMain::LeaveHome, while the room camera turns and while a task is
// bought, so that nothing of a decoration is left half done.
void KivUIMap::ToBoard(KivButtonEvent /*event*/) {
  if (KivMain* main = KivMain::Instance()) main->ChangeToBoard();
}

void KivUIMap::OpenSet(KivButtonEvent /*event*/) {
  KivDialogOpenSetting().OpenDialog();
}

void KivUIMap::OpenSwitchRoom(KivButtonEvent /*event*/) {
  KivDialogOpenSwitchRoom().OpenDialog();
}

void KivUIMap::TestFunc(KivButtonEvent /*event*/) {
  Hux::Log("TestFunc");
}

void KivUIMap::OpenShop3(KivButtonEvent /*event*/) {
  KivDialogOpenShop3().OpenDialog();
}

void KivUIMap::OpenSurprice(KivButtonEvent /*event*/) {
  KivDialogOpenShopSur().OpenDialog();
}

void KivUIMap::OpenSevenShare(KivButtonEvent /*event*/) {
  KivDialogOpenSevenShare().OpenDialog();
}

void KivUIMap::OnDestroy() {
  // The slot is cleared only if no newer home view has taken it.
  if (Instance() == this) *instance_ = nullptr;
  KivEvent::Off(this);
}

}  // namespace KivFramework
