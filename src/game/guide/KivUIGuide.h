// The speech dialog of a guide step ("dialog_guide", opened at once in the warning layer): the localised text
// in a speech box, the speaker's head and a pointer. A forced exit of the step removes it at once; a normal
// close also closes the spotlight and tells the tutorial.
#pragma once

#include <cstdint>
#include <optional>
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
  static constexpr Color colorMask{0, 0, 0, 0.5f};
  static constexpr Color colorBlank{0, 0, 0, 0};

  Ref<Label> text_po;
  Ref<Node> po;  // the pointer
  Ref<Image> head;
  const KivDialogOpenGuide* param = nullptr;

  // Frames that what the speech keeps off must keep still before the box moves off what came or moved
  // since it was placed: it follows a panel once the panel has come to rest, not all the way in.
  static constexpr int kSettleFrames = 6;

  void OnShowed() override;
  void OnCloseAnimEnd() override;
  // Places the box again once what it keeps off has changed and settled. The buttons and texts below are
  // gathered again only in a frame in which something of the screens below has moved.
  void OnFrame() override;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // What the speech keeps off, on the screen: what the step points at, drags between, taps or names, the
  // board's chosen tile, the spotlight's arrow, the panel around the spotlight's target, and the buttons of
  // the screens and the dialogs below.
  struct KeepOff {
    std::vector<Rect> pointed;
    std::vector<Rect> panel;
    std::vector<Rect> buttons;
    std::vector<Rect> texts;     // below, which a place had better cover as few of as it can
    std::optional<Vec2> target;  // where the tail points
    bool operator==(const KeepOff&) const = default;
  };
  KeepOff Gather();
  // Sets the text in the current language, and places the box for it.
  void Tell();
  // Fits the box to its text, then puts it by the speaker (on the target's side, when the target lies out
  // towards one), or at the top for a step that asks, or on the other side or height, or moved off what
  // covers it from one of those, so that it keeps clear of all it keeps off; failing that, of what the step
  // points at first. The tail points toward the target.
  void PlaceBox();
  void FitBox(Node& box);

  KeepOff placedAmong_;        // what the speech kept off when the box was placed
  KeepOff seen_;               // and as it was last frame
  int steadyFrames_ = 0;       // frames for which it has not changed
  std::uint64_t below_ = 0;    // the screens' revisions when their buttons were gathered
  std::vector<Rect> buttons_;  // those buttons
  std::vector<Rect> texts_;    // and texts
  bool buttonsKnown_ = false;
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
