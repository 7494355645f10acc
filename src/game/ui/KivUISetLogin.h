// The account dialog: binds the guest account to a store account and follows the binding through the login
// log, showing the failure's code and message. The binding holds for the rest of the run.
#pragma once

#include <string>
#include <vector>

#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUISetLogin : public KivDialog {
 public:
  Ref<Node> btn_complete;
  Ref<Node> lab_layout;                // holds "fail_code" and "fail_msg"
  std::vector<SpritePtr> sprite_list;  // the bind button: idle, busy
  bool logining = false;

  void InitEvent() override;
  void OnShowed() override;
  void ChangeLogining(bool busy);
  void CompleteBtn();
  // Reads "binding:stage[:code,message]"; other login-log texts are not for this dialog.
  void OnLoginLog(const std::string& log);
  void SetLabel(const std::vector<std::string>& parts);

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;
};

}  // namespace KivFramework
