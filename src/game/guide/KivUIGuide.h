// The speech dialog of a guide step ("dialog_guide", opened at once in the warning layer): the localised text
// in a speech box, the speaker's head and a pointer. A forced exit of the step removes it at once; a normal
// close also closes the spotlight and tells the tutorial.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUIGuide : public KivDialog {
 public:
  static constexpr int kHeadBase = 3999;  // resource id of the head with p = 0
  static constexpr Vec3 kBoxBeside{-1300, 78,
                                   0};  // the speech box when a speaker other than the narrator talks
  static constexpr Vec3 kBoxHome{-120, 78, 0};
  // Pixels from the top of the screen to the top of a raised box: room for the head and the top bar.
  static constexpr float kBoxTopMargin = 330;
  // The box's height fits its text within these; a longer text shrinks to the tallest.
  static constexpr float kBoxMinHeight = 160;
  static constexpr float kBoxHeight = 250;
  static constexpr Color colorMask{0, 0, 0, 0.5f};
  static constexpr Color colorBlank{0, 0, 0, 0};

  Ref<Label> text_po;
  Ref<Node> po;  // the pointer
  Ref<Image> head;
  const KivDialogOpenGuide* param = nullptr;

  void OnShowed() override;
  void OnCloseAnimEnd() override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // Fits the box to its text, and puts it by the speaker, or at the top for a step that asks, unless that
  // covers what the step points at: then on the first other side or height that keeps clear of it.
  void PlaceBox(Node& box, const KivGuideMsgData& msg);
};

// A full-screen blocker over all input, shown for a time.
class KivUIGuideLock : public SceneSingleton<KivUIGuideLock> {
 public:
  // Shows the blocker; the first of the timers started to run out hides it.
  void Init(float seconds);

 protected:
  void OnCreate() override;
};

}  // namespace KivFramework
