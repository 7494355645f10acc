// The developers' console "dialog_GM": one command line, buttons for frequent actions and a switch for the
// order-needs check. Builds whose configuration turns "gm" on show its button in the main scene.
//
// A command line is "key=value" (parts after the second "=" are ignored) or one bare word; anything unknown
// does nothing, and the panel closes whatever was typed.
#pragma once

#include <string>
#include <string_view>

#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUIGM : public KivDialog {
 public:
  Ref<Node> btn_yes;
  Ref<Node> btn_clearTask;
  Ref<Node> btn_addTile;
  Ref<Node> btn_clearGuide;
  Ref<InputField> input;
  Ref<InputField> input_addTile;  // an element id
  Ref<Toggle> toggleTask;         // on: orders may be delivered without their needs

  // The work-data slots that the guide reset empties besides the once flags.
  static constexpr int kGuideSlots[] = {12, 13};
  static constexpr const char* kGuideReset = "01";

  // Runs one command line as the run button does, without the panel.
  static void RunLine(std::string_view line);

  void InitEvent() override;
  void OnShowed() override;
  void DoSomeThing();
  void IsCheckTaskAim();
  void ClerTask();
  void AddTile();
  void ClearGuide();

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
