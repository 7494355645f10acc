/*
 * Runs the loading curtain as a pair of triggers and answers. ShowLoading blocks touches, starts
 * the closing clip and stores a function; the clip's end event runs that function, directly or
 * through KivListenLoading. HideLoading starts the opening clip, whose end event switches the
 * curtain off again.
 */
#include "game/main/KivLoading.h"

#include "game/gameevent/KivEvents.h"
#include "game/lib/sound/Sound.h"

namespace KivFramework {

REGISTER_COMPONENT(KivLoading);
REGISTER_COMPONENT(KivListenLoading);

void KivLoading::Describe(Fields& fields) {
  fields.Required("mask", mask);
  fields.Required("loadAnim", loadAnim);
  fields.Method("OnAnimLoadInOk", [this] { OnAnimLoadInOk(); });
  fields.Method("OnAnimLoadOutOk", [this] { OnAnimLoadOutOk(); });
}

void KivLoading::OnCreate() {
  *instance_ = this;
}

void KivLoading::OnDestroy() {
  // A newer curtain may already have taken the slot, so only the current one clears it.
  if (Instance() == this) *instance_ = nullptr;
}

void KivLoading::ShowLoading(std::function<void()> endFunc) {
  KivEventSound{Sound::kCurtain};
  KivEventShowMap{};
  mask->SetActive(true);
  loadAnim->GetNode()->SetActive(true);
  loadAnim->SetTrigger("loadIn");
  // One function is held at a time: a second call before the clip ends replaces the first, which
  // then never runs.
  showEndFunc = std::move(endFunc);
}

void KivLoading::HideLoading() {
  loadAnim->SetTrigger("loadOut");
}

void KivLoading::OnAnimLoadInOk() {
  if (showEndFunc) showEndFunc();
}

void KivLoading::OnAnimLoadOutOk() {
  // The mask goes last, so touches stay blocked until the curtain is gone.
  loadAnim->GetNode()->SetActive(false);
  mask->SetActive(false);
}

void KivListenLoading::Describe(Fields& fields) {
  fields.Method("OnLoadInOk", [this] { OnLoadInOk(); });
  fields.Method("OnLoadOutOk", [this] { OnLoadOutOk(); });
}

void KivListenLoading::OnLoadInOk() {
  if (KivLoading* loading = KivLoading::Instance(); loading && loading->showEndFunc) loading->showEndFunc();
}

void KivListenLoading::OnLoadOutOk() {
  if (KivLoading* loading = KivLoading::Instance()) loading->OnAnimLoadOutOk();
}

}  // namespace KivFramework
