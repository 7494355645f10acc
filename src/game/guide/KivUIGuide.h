// The speech dialog of a guide step ("dialog_guide", opened at once in the warning layer): the localised text
// in a speech box, the speaker's head and a pointer. A forced exit of the step removes it at once; a normal
// close also closes the spotlight and tells the tutorial.
#pragma once

#include <vector>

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
  // On a phone held upright, where there is height to spare, the box may be taller, so that its text keeps
  // this size at least (in the box's units, which the dialog's growth there makes about 24 screen pixels).
  static constexpr float kTallBoxHeight = 360;
  static constexpr float kTallMinTextSize = 32;
  // Canvas units at the bottom of a phone held upright that its row of round buttons takes (the board's
  // home, bag and tools), with the speech box's tail below the box: a box at the bottom stands above them.
  static constexpr float kTallButtonRow = 370;
  static constexpr Color colorMask{0, 0, 0, 0.5f};
  static constexpr Color colorBlank{0, 0, 0, 0};

  Ref<Label> text_po;
  Ref<Node> po;  // the pointer
  Ref<Image> head;
  const KivDialogOpenGuide* param = nullptr;

  // Frames that the buttons below must keep still before the box moves off the ones that came or moved
  // since it was placed: it follows a panel once the panel has come to rest, not all the way in.
  static constexpr int kSettleFrames = 6;

  void OnShowed() override;
  void OnCloseAnimEnd() override;
  // Places the box again once the buttons below have changed and settled.
  void OnFrame() override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // Fits the box to its text, and puts it by the speaker, or at the top for a step that asks, unless that
  // covers what the step points at or a button of the screen below: then on the first other side or height,
  // or a place moved off the buttons from one of them, that keeps clear of both; failing that, of the target
  // first. On a phone held upright the bottom places stand above the row of buttons there.
  void PlaceBox(Node& box, const KivGuideMsgData& msg);
  // Calls PlaceBox with the speech box, when the dialog shows one.
  void PlaceBox();

  std::vector<Rect> placedAmong_;  // the buttons below, on the screen, when the box was placed
  std::vector<Rect> seen_;         // and as they were last frame
  int steadyFrames_ = 0;           // frames for which they have not changed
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
