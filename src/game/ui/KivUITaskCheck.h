// The order check dialog, "dialog_check_task". KivUITaskCheck keeps the fields of an order's needs and gifts
// and fills none of them: its hooks and its complete button do nothing. KivUITaskCheckUnlv, on the same
// template, tells from which level a locked order opens. KivTaskManager::OpenTaskCheck opens them, and
// nothing calls that.
#pragma once

#include <map>
#include <vector>

#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUITaskCheck : public KivDialog {
 public:
  Ref<Node> layout_order;
  Ref<Node> layout_award;
  Ref<Node> taskItemTemp;
  Ref<Node> taskAwradTemp;
  Ref<Node> btn_complete;
  int taskId = 0;
  const KivDialogOpenCheckTask* param = nullptr;
  bool canComplete = true;
  std::map<std::string, int> Awd;
  int getExp = 0;
  std::vector<int> expList{1, 3, 8, 20, 50};
  int def_expIcon = 210;
  std::map<std::string, int> expAwd;

  void InitEvent() override;
  void OnShowed() override {}
  void ShowTaskNeed() {}
  int SetAwd(int index) { return index; }
  void Complete() {}
  void Describe(Fields& fields) override;
};

class KivUITaskCheckUnlv : public KivDialog {
 public:
  const KivDialogOpenCheckTaskUnlock* param = nullptr;
  Ref<Node> lab_Openlv;  // keeps its template text for an unknown order

  void OnShowed() override;
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
