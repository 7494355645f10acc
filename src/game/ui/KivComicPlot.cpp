/*
 * Plays the comic while a coroutine loads the main scene with its activation held back. The skip
 * button and the end of the animation both lead to Skip, which releases the scene. Animation
 * events drive the page state that decides whether a tap counts.
 */
#include "game/ui/KivComicPlot.h"

#include "game/common/Hux.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivComicPlot);

void KivComicPlot::Describe(Fields& fields) {
  fields.Required("amin", amin);
  fields.Required("btn_skip", btn_skip);
  fields.Required("sound", sound);
  fields.Optional("btn_next", btn_next);
  fields.Optional("tap_hint", tap_hint);
  fields.Method("OnAnimEnd", [this] { OnAnimEnd(); });
  fields.Method("PlaySound", [this] { PlaySound(); });
  fields.Method("PageShown", [this] { PageShown(); });
  fields.Method("PageOver", [this] { PageOver(); });
}

void KivComicPlot::OnCreate() {
  KivUITools::SetButton<KivButton>(btn_skip, "", [this](KivButtonEvent) { Skip(); });
  if (btn_next) KivUITools::SetButton<KivButton>(btn_next, "", [this](KivButtonEvent) { Next(); });
  ShowHint(false);
}

void KivComicPlot::OnStart() {
  amin->SetTrigger("play");
  Start(Loading());
  const KivUIManger* ui = KivUIManger::Instance();
  const float fit = ui != nullptr && ui->FitScale() > 0 ? ui->FitScale() : 1;
  // Cancels the interface's fit scale: at 0.8 the node is scaled by 1.25.
  GetNode()->SetLocalScale(Vec3(1 / fit, 1 / fit, 1));
}

Routine KivComicPlot::Loading() {
  async = Scenes::LoadAsync(kMainScene);
  async->allowActivation = false;
  while (!async->isDone) {
    if (async->failed) {
      Hux::Error("the main scene did not load");
      co_return;
    }
    if (async->progress < SceneLoad::kReady) {
      progressValue = async->progress;
    } else {
      // Jumps to 1 once the load is ready, which lets OnAnimEnd open the scene.
      progressValue = 1;
      btn_skip->SetActive(true);
    }
    co_await NextFrame();
  }
}

void KivComicPlot::Skip() {
  // A second call does nothing, so the resources are cleared once.
  if (!async || async->allowActivation) return;
  async->allowActivation = true;
  KivResource::ClearResource();
}

void KivComicPlot::Next() {
  if (!pageShown_ || !amin) return;
  // The page's end is an event of the animation, so the animation is played on to it step by step.
  amin->speed = 1;
  // PageOver or OnAnimEnd clears pageShown_ from within Advance and so ends the loop; small steps
  // keep it from running far into the next page.
  for (float played = 0; pageShown_ && played < kMostTurn; played += kTurnStep) amin->Advance(kTurnStep);
}

void KivComicPlot::OnAnimEnd() {
  ShowHint(false);
  if (progressValue >= SceneLoad::kReady) Skip();
}

// The page rests until the tap that the hint asks for.
void KivComicPlot::PageShown() {
  ShowHint(true);
  if (amin) amin->speed = 0;
}

void KivComicPlot::PageOver() {
  ShowHint(false);
}

void KivComicPlot::ShowHint(bool shown) {
  // Set even without a hint node, because Next depends on the flag.
  pageShown_ = shown;
  if (tap_hint) tap_hint->SetActive(shown);
}

void KivComicPlot::PlaySound() {
  sound->Play();
}

}  // namespace KivFramework
