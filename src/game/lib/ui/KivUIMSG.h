// The floating tip: a short text that rises over the screen for a few seconds. The main scene keeps a pool of
// them (assets/ui/tip.json) and shows one for each KivDialogOpenMSG, in place of the one showing; while it
// does, it is the tips' host.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivUIMSG : public Component {
 public:
  using Args = std::vector<std::string>;
  // Shows a tip: the language key, its arguments and the seconds it stays.
  using TipsHost = std::function<void(const std::string& msg, const Args& args, int delay)>;

  Ref<Label> lab_msg;
  Ref<Animator> animator;

  // The host is dropped with its owner; a later host replaces an earlier one.
  static void SetTipsHost(Owner owner, TipsHost host);
  // False when no host lives, and the tip is dropped.
  static bool ShowTips(const std::string& msg, const Args& args, int delay);

  // The pool to go back to when the tip is done, for as long as its owner lives.
  void SetPool(Owner owner, KivNodePool* pool);
  // The localised text, the animation "anim_msg_tip", and after `delay` seconds CloseDialog.
  void Show(const std::string& msg, const Args& args, int delay);
  // Back to the pool, hidden.
  void CloseDialog();

  void Describe(Fields& fields) override;

 private:
  Owner poolOwner_;
  KivNodePool* pool_ = nullptr;
};

}  // namespace KivFramework
