// The stuck-purchase dialog, "dialog_budan": sums what the paid but undelivered purchases hold; closing it
// asks the store to finish them and, when it agrees, hands the sum to the reward dialog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUIStuckOrder : public KivDialog {
 public:
  static constexpr const char* kPayRecord = "pay_";  // + product id: "key:count:key:count..."

  const KivDialogOpenUIStuckOrder* param = nullptr;
  std::string ret;
  std::vector<std::string> id;
  KivAwardMap awdlist;
  KivAwardMap awd;

  // What a stuck list holds, summed in order: a code, then product ids, joined by ","; a closing "," may
  // follow.
  static KivAwardMap Sum(const std::string& list);
  // The store's repair answer, "code,message": whether it succeeded. A code that is no number is a failure.
  static bool Repaired(const std::string& message);

  void OnShowed() override;
  void Show();
  void InitItem(const KivAwardMap& items);
  void OnClosed() override;
  void GetAwd();
};

}  // namespace KivFramework
