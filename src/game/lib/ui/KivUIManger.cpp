/*
 * Measures the screen, then runs dialogs and scene loads. A Normal request waits in
 * dialogOpenList, while pop and warning requests go straight to ShowDialogNow; from there all take
 * one path: an entry in loading_, the asset load, then Placed, which puts the node in its layer
 * and lists it in dialogList. CloseDialog moves it on to closing_. When the queue's head closes or
 * fails to load, ExitDialog starts the next. Scene loads hold back activation until the resource
 * caches are cleared.
 */
#include "game/lib/ui/KivUIManger.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/log/KivTDLog.h"
#include "game/lib/resouce/KivResource.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIManger);

namespace {

ProcessLocal<Ref<KivUIManger>> current;

// Compares the request objects themselves, not their contents. Two null requests do not match, so
// closing a dialog that has no request cannot advance the queue.
bool Same(const KivDialogParam& a, const KivDialogParam& b) {
  return a != nullptr && a == b;
}

}  // namespace

KivUIManger* KivUIManger::Instance() {
  return current->Get();
}

void KivUIManger::OnCreate() {
  *current = this;
  const Vec2 screen = Screen::Size();
  safeArea = Screen::SafeArea();
  screenWidth = safeArea.width;
  screenHeight = safeArea.height;
  safeL = safeArea.x;
  safeB = safeArea.y;
  // What remains beyond the safe area's far edge: on a screen 2400 wide with a safe area at x 100
  // and 2200 wide, the right margin is 2400 - 2300 = 100.
  safeR = screen.x - (safeArea.x + safeArea.width);
  safeT = screen.y - (safeArea.y + safeArea.height);
}

void KivUIManger::OnStart() {
  aspectRatio = screenHeight / screenWidth;
  Hux::Log(fmt::format("screenWidth = {}", screenWidth));
  Hux::Log(fmt::format("screenHeight = {}", screenHeight));
  Hux::Log(fmt::format("aspectRatio = {}", aspectRatio));
  fitWidth = true;
  devWidth = screenWidth / 100;
  devHeight = screenHeight / 100;
  // Screen pixels per design unit, from the width alone. A safe area of 2400 x 1080 with the 1920
  // x 1080 design gives 1.25, so the adapter becomes 1920 x 864 units and fills the area once
  // scaled.
  const float a = screenWidth / static_cast<float>(designWidth);
  if (node_adapter) {
    node_adapter->SetLocalScale(a);
    node_adapter->SetSize({static_cast<float>(designWidth), screenHeight / a});
  }
  // Design height over the height in units: 1080 / 864 = 1.25 for that screen. A taller screen
  // would give less than 1 and is held at 1.
  fitScale = std::max(1.0f, a * static_cast<float>(designHeight) / screenHeight);
  layerType = {{KivDialogMode::Normal, "layerNormal"},
               {KivDialogMode::Pop, "layerPop"},
               {KivDialogMode::Warring, "layerWarring"}};
}

void KivUIManger::OnDestroy() {
  // Another manager may have become the current one by now; its entry must stay.
  if (current->Get() == this) *current = nullptr;
}

// ---- The queue.

void KivUIManger::ShowDialog(KivDialogParam request) {
  AddDialog(std::move(request));
}

void KivUIManger::AddDialog(KivDialogParam request) {
  if (!request || request->dialogName.empty()) return;
  dialogOpenList.push_back(std::move(request));
  // Only a request that finds the queue empty starts loading here. Later ones wait for ExitDialog,
  // and the head stays in the list while it is on screen.
  if (dialogOpenList.size() == 1) ShowDialogNow(dialogOpenList.back());
}

void KivUIManger::ShowPopDialog(KivDialogParam request) {
  ShowDialogNow(std::move(request));
}

void KivUIManger::ShowWarringDialog(KivDialogParam request) {
  ShowDialogNow(std::move(request));
}

void KivUIManger::ShowDialogNow(KivDialogParam request) {
  if (!request || request->dialogName.empty()) return;
  const std::string path = "dialog/" + request->dialogName;
  // Recorded before the load begins, so that HasDialog counts it and Placed finds it however soon
  // the callback comes.
  loading_.push_back(request);
  KivResource::LoadDialog(path, Bind([this, request = std::move(request)](const KivLoadedAsset& asset) {
                            Placed(request, asset.node);
                          }),
                          layerDialog);
}

// A request that shows nothing leaves the queue at once, so that those after it are not held up, and leaves
// no parent hidden.
void KivUIManger::Placed(const KivDialogParam& request, Node* instance) {
  // Takes out one entry only, so a request opened twice keeps its second entry until that load
  // ends too.
  if (const auto found = std::ranges::find(loading_, request); found != loading_.end()) loading_.erase(found);
  auto* dialog = instance != nullptr ? instance->GetComponent<KivDialog>() : nullptr;
  if (instance == nullptr || !layerDialog) {
    Hux::Log(fmt::format("dialog \"{}\" is not shown: layerDialog = {}", request->dialogName,
                         layerDialog ? layerDialog->Path() : "null"));
  } else if (dialog == nullptr) {
    Hux::Log("KivDialog==null,请确认窗口是否有KivDialog脚本");
  }
  if (dialog == nullptr || !layerDialog) {
    if (instance != nullptr) instance->Destroy();
    if (request->dialogParent) request->dialogParent->ReActiveTrue();  // it may have been hidden for this one
    // A failed pop or warning dialog must not push the queue on, as the head may still be on
    // screen.
    if (!dialogOpenList.empty() && Same(dialogOpenList.front(), request)) ExitDialog();
    return;
  }
  instance->SetParent(LayerOf(dialog->Mode()));
  instance->SetLocalPosition(Vec3(0));
  std::erase_if(dialogList, [](const Ref<KivDialog>& shown) { return !shown; });
  dialogList.emplace_back(dialog);
  // Comes last: by now the dialog is in its layer and in dialogList, so a close from within this
  // call finds everything in place.
  dialog->ShowDialog(request);
}

Node* KivUIManger::LayerOf(KivDialogMode mode) const {
  if (!layerDialog) return nullptr;
  const auto found = layerType.find(mode);
  // A mode without an entry in layerType uses layerNormal; if that child is missing, the dialog
  // layer itself takes the dialog.
  Node* layer = layerDialog->Require(found != layerType.end() ? found->second : "layerNormal");
  return layer != nullptr ? layer : layerDialog.Get();
}

bool KivUIManger::HasDialog(const std::function<bool(const KivDialogOpenEvent&)>& which) const {
  const auto picked = [&](const KivDialogParam& request) { return request != nullptr && which(*request); };
  const auto there = [&](const Ref<KivDialog>& shown) { return shown && picked(shown->dialogParam); };
  // A closed dialog that is hidden (itself, its layer, or by a child) plays no close animation until it
  // shows again, and may never do so: only while it plays does it count.
  const auto closing = [&](const Ref<KivDialog>& shown) {
    return there(shown) && shown->GetNode()->IsActive();
  };
  return std::ranges::any_of(dialogOpenList, picked) || std::ranges::any_of(loading_, picked) ||
         std::ranges::any_of(dialogList, there) || std::ranges::any_of(closing_, closing);
}

void KivUIManger::CloseDialog(KivDialog* dialog) {
  if (dialog == nullptr) return;
  std::erase_if(dialogList, [dialog](const Ref<KivDialog>& shown) { return !shown || shown == dialog; });
  std::erase_if(closing_, [](const Ref<KivDialog>& shown) { return !shown; });
  // Kept here so HasDialog can still see it. The entry goes at a later close, once its reference
  // has become empty.
  closing_.emplace_back(dialog);
  if (!dialogOpenList.empty() && Same(dialogOpenList.front(), dialog->dialogParam)) ExitDialog();
}

void KivUIManger::ExitDialog() {
  if (dialogOpenList.empty()) return;
  dialogOpenList.pop_front();
  // The next request becomes the head without leaving the list. Should its load fail, Placed calls
  // back here, so a run of bad requests empties itself.
  if (!dialogOpenList.empty()) ShowDialogNow(dialogOpenList.front());
}

void KivUIManger::cover() {
  if (unTouchLayer) unTouchLayer->SetActive(true);
}

void KivUIManger::unCover() {
  if (unTouchLayer) unTouchLayer->SetActive(false);
}

// ---- Scenes.

void KivUIManger::LoadScene(const std::string& sceneName, bool openProgress) {
  Start(openProgress ? LoadSceneAsyncBar(sceneName) : LoadSceneAsync(sceneName));
}

// The caches are emptied just before the new scene opens: after it, this manager is gone with its scene.
Routine KivUIManger::LoadSceneAsync(std::string sceneName) {
  async = Scenes::LoadAsync(sceneName);
  async->allowActivation = false;
  co_await Until([&] { return async->progress >= SceneLoad::kReady || async->isDone; });
  KivResource::ClearResource();
  async->allowActivation = true;
}

// The bar grows by a fixed step each frame, so that it takes 201 frames whatever the speed of the load; it
// waits just below full until the scene is ready.
Routine KivUIManger::LoadSceneAsyncBar(std::string sceneName) {
  async = Scenes::LoadAsync(sceneName);
  async->allowActivation = false;
  float bar = 0;
  for (bool first = true;; first = false) {
    if (!first && bar >= 1) break;
    // async is public, so activation may also be allowed from elsewhere; the bar then stops where
    // it is.
    if (async->allowActivation) break;
    if (async->failed) {
      Hux::Error(fmt::format("scene \"{}\" did not load", sceneName));
      break;
    }
    bar += kBarStep;
    // Falls back to 0.99 each time it would fill too early, so the bar hovers just under 1 and is
    // full within a few frames once the scene is ready.
    if (async->progress < SceneLoad::kReady && bar >= 1) bar = 0.99f;
    if (async->progress >= SceneLoad::kReady && bar >= 1) {
      KivResource::ClearResource();
      async->allowActivation = true;
      KivTDLog::Event("First_load_scene_suc", "scene:" + sceneName);
    }
    // Sent after the step above, so listeners also get the full bar in the frame that lets the
    // scene in.
    KivEventAsyncSceneBar{bar};
    co_await NextFrame();
  }
}

Camera* KivUIManger::GetCamera() {
  return Camera::Main();
}

void KivUIManger::Describe(Fields& fields) {
  fields.Value("designWidth", designWidth);
  fields.Value("designHeight", designHeight);
  fields.Optional("node_adapter", node_adapter);
  fields.Optional("layerDialog", layerDialog);
  fields.Optional("layerEffect", layerEffect);
  fields.Optional("unTouchLayer", unTouchLayer);
  fields.Method("cover", [this] { cover(); });
  fields.Method("unCover", [this] { unCover(); });
}

}  // namespace KivFramework
