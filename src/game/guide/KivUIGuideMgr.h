// The tutorial manager: one component of the main scene. It starts guides of the guide table by id, runs
// their steps one after another, keeps the listen table that waiting steps fill and that the listen and
// condition events tick off, sets the once flags in the player record, runs the steps' commands, and drives
// the spotlight, the speech dialog and the guide finger. Other screens start guides at moments of their own
// and publish the listen events that steps wait for; a refused start has no effect.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonGuide.h"
#include "game/guide/KivGuideCommands.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivGuide;
class KivTileData;

// Hides a node and all below it from sight and touch while the tutorial waits under a dialog, whatever its
// own animations do to its alpha; the node stays active, so that its timers and animations run on.
class KivGuideVeil : public UiElement {
 public:
  bool hidden = false;
  void Affect(UiState& state) const override;
};

class KivUIGuideMgr : public SceneSingleton<KivUIGuideMgr> {
 public:
  static constexpr float kUnset = 9999;  // emptyPos.x while the empty cell is not known

  // Starts the guide of that id unless the tutorial is switched off, the id is unknown, a once-only guide has
  // started before or its condition fails (all unless `force`), or another guide runs. A refusal is logged.
  // One asked for while another runs is kept, and asked for again when that one ends, so that it starts then
  // if its once flag and its condition still let it.
  static void Run(const std::string& id, std::function<void()> callback = {}, bool force = false);
  // Whether the once flag of that guide is set; false for an unknown id.
  static bool GuideHasFinish(const std::string& gid);
  // The guide whose steps run now, or "".
  static std::string RunningId();
  // Asks again for the guides that were asked for while another ran, in the order they were asked, once no
  // guide runs; called at the end of every guide and when the board opens.
  static void CheckPopGuideList();

  // Gives up the running guide: its step ends at once and the steps after it are skipped, since what they
  // wait for hangs on what could not be shown. Every speech box goes, and the spotlight hides without its
  // close.
  void ForcedExitGuide();
  void GuideID() { guideId = 0; }
  // Whether dragging is restricted to another element than this one.
  bool CompareID(int id) const { return guideId != 0 && guideId != id; }
  // Whether the spotlight points at a node of that name.
  bool Target(const std::string& name) const;
  // What the finger hint that shows points at, taps or drags between, on the screen, with the hand at either
  // end of its way; empty while none shows.
  std::vector<Rect> HintRects() const;
  // Where that hint starts on the screen.
  std::optional<Vec2> HintStart() const;

  // ---- Commands (class key "UINewGuide").
  static void fingerMove(const std::string& data);
  static void fingerClick(const std::string& data);
  static void FindTile();
  static void FindBubble();
  static void fingerMoveOver();
  static void plot(const std::string& storyId);
  static void Toboard();
  static void ExitToBoard();
  static void CloseShow();
  static void CloseGuide();
  static void CloseShadow();
  static void LockTileClick();
  static void LockTileDrag();
  static void UnLockTile();
  static void Lock(const std::string& tenths);
  static void CloseAllDialog();

  bool isFinishGuide = true;  // idle
  KivJsonGuideMeta task;      // the running guide's row
  std::vector<GuideDataItem> steps;
  bool isNowGuideFinish = false;           // the running step has ended
  std::map<std::string, bool> dic_listen;  // listen key -> seen
  int guideId = 0;  // the one element id that may be dragged while a hint shows; 0 for any
  Vec3 emptyPos{kUnset, kUnset, kUnset};  // world position of the board's empty cell for the empty-cell hint
  Ref<KivGuide> guide;                    // the spotlight
  Ref<Node> finger;                       // the finger of the hints
  Ref<Node> canvas;                       // the tutorial's canvas
  // A guide asked for while another ran.
  struct PendingGuide {
    std::string id;
    std::function<void()> callback;
    bool force = false;
  };
  std::vector<PendingGuide> popGuideList;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // Hides what the tutorial shows while dialogs cover it.
  void OnFrame() override;

 private:
  struct Statics {
    std::map<std::string, int> curTask;  // guide id -> the step it is on
    bool closeGuide = false;             // when set, every start is refused
    KivGuideCommands::Table dicType;
    Ref<Node> finger;
    Ref<Node> canvas;
  };
  static Statics& S() { return *statics_; }

  void Accept(const KivJsonGuideMeta& row, std::function<void()> callback, bool force);
  Routine GuideRoutine(std::string id, std::function<void()> callback, bool force);
  Routine StepsRoutine(std::string id, bool force);
  void ProcessStep(const GuideDataItem& step);
  void CheckListen(const std::string& className, const std::string& method, const std::string& param);
  static void FinishGuide(int once);
  static bool GuideHasFinish(int once);

  // Shows or hides a node and all below it under its veil.
  static void Reveal(Node* node, bool shown);

  // The finger hints.
  void ShowFinger();
  void HideFinger();
  void MoveFinger(Vec3 from, Vec3 to, float factor = 1);
  void BagHint();
  void EmptyCellHint(const std::string& id);
  void TapHint(KivTileData* tile, bool blocker);

  bool abandoned_ = false;         // the running guide was given up by a forced exit
  std::vector<Ref<Node>> hinted_;  // what the finger hint shows, where it starts first
  std::optional<Vec3> hintedAt_;   // the world point it moves to when that is no node (the empty cell)

  static inline ProcessLocal<Statics> statics_;
};

}  // namespace KivFramework
