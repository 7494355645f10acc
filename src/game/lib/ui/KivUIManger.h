// The root of the interface in every scene that shows screens: it measures the screen and its safe area, owns
// the layers that dialogs and effects go in, keeps the queue of Normal dialogs (one on screen at a time), and
// loads scenes in the background. It lives as long as its scene, so other parts start their routines on it.
//
// assets/ui/ui_manager.json is the node to put in a scene's canvas: the dialog layer with its children
// "layerNormal", "layerPop" and "layerWarring", the effect layer and the touch blocker.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUIManger : public Component {
 public:
  static constexpr float kBarStep = 0.005f;  // a scene load's bar grows by this each frame

  // The one of the current scene, or null.
  static KivUIManger* Instance();

  bool fitWidth = false;  // nothing reads these two
  bool fitHeight = false;
  int designWidth = 1920;
  int designHeight = 1080;
  Ref<Node> node_adapter;  // scaled to show the design width across the screen
  // The safe area's size, in screen pixels, and what follows from it.
  float screenWidth = 0;
  float screenHeight = 0;
  float aspectRatio = 0;  // height / width
  float devWidth = 0;     // width / 100
  float devHeight = 0;
  // How far a wide screen goes past the design proportions, never below 1. Dialogs and the board divide by
  // it.
  float fitScale = 1;
  float widthScale = 1;
  float minWidth = 1280;  // not used
  float minHeight = 720;
  // The Normal queue. Its head is the queued dialog on screen, or being loaded.
  std::deque<KivDialogParam> dialogOpenList;
  // Every dialog on screen, in the order shown, whatever way it was opened; a dialog leaves it when it
  // closes.
  std::vector<Ref<KivDialog>> dialogList;
  Ref<Node> layerDialog;
  Ref<Node> layerEffect;  // flying icons, star bursts and floating tips
  Ref<Node> unTouchLayer;
  std::map<KivDialogMode, std::string> layerType;
  std::shared_ptr<SceneLoad> async;
  Rect safeArea{};  // origin bottom left
  float safeL = 0;  // the unsafe margins at each edge
  float safeR = 0;
  float safeT = 0;
  float safeB = 0;

  float FitScale() const { return fitScale; }
  void SetFitScale(float value) { fitScale = value; }
  float WidthScale() const { return widthScale; }
  void SetWidthScale(float value) { widthScale = value; }

  // Queues a Normal dialog; a request without a name is ignored.
  void ShowDialog(KivDialogParam request);
  void AddDialog(KivDialogParam request);
  // At once, outside the queue.
  void ShowPopDialog(KivDialogParam request);
  void ShowWarringDialog(KivDialogParam request);
  // Loads one dialog and places it in the layer of its template's mode.
  void ShowDialogNow(KivDialogParam request);
  // Told by every dialog that closes. Only the close of the queue's head lets the queue go on.
  void CloseDialog(KivDialog* dialog);
  // Drops the head of the queue and shows the next.
  void ExitDialog();
  // The layer node a dialog of that mode goes in; FullScreen dialogs go with the Normal ones.
  Node* LayerOf(KivDialogMode mode) const;
  // Whether a dialog whose request `which` picks is on screen or on its way there: queued, loading, shown,
  // or closed and still playing its close animation (not while it is hidden, when it plays none).
  bool HasDialog(const std::function<bool(const KivDialogOpenEvent&)>& which) const;

  void cover();
  void unCover();

  // Replaces the scene. With `openProgress` it publishes KivEventAsyncSceneBar each frame and opens the new
  // scene only once the bar is full.
  void LoadScene(const std::string& sceneName, bool openProgress);
  // The scene's main camera (its node is tagged "MainCamera"), or null.
  static Camera* GetCamera();
  void FitWidth() {}
  void FitHeight() {}

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine LoadSceneAsync(std::string sceneName);
  Routine LoadSceneAsyncBar(std::string sceneName);
  void Placed(const KivDialogParam& request, Node* instance);

  std::vector<KivDialogParam> loading_;  // requested and not yet placed, whatever way they were opened
  std::vector<Ref<KivDialog>> closing_;  // closed, until their close animation has ended
};

}  // namespace KivFramework
