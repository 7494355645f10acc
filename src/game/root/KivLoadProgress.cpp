/*
 * Drives the boot bar from two sides, the scene-loading event and the stage calls of an update,
 * and both end in ProgressTo. ProgressTo also makes a hidden node visible, so the bar can stay out
 * of sight from OnStart until the first progress arrives.
 */
#include "game/root/KivLoadProgress.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

REGISTER_COMPONENT(KivLoadProgress);

namespace {

constexpr float kFrameInset = 18;  // design pixels of the frame round the filled part

}  // namespace

void KivLoadProgress::Describe(Fields& fields) {
  fields.Required("barpar", barpar);
  fields.Required("bar", bar);
  fields.Required("progressText", progressText);
  fields.Optional("speed", speed);
  fields.Required("info", info);
}

void KivLoadProgress::OnStart() {
  // Must come before the first ProgressTo, which multiplies by it: a frame 518 wide gives 500, and
  // progress 0.5 then fills 250.
  width = barpar->Size().x - kFrameInset;
  ProgressTo(0);
  GetNode()->SetActive(false);
  KivEvent::On<KivEventAsyncSceneBar>(this, [this](const KivEventAsyncSceneBar& e) {
    ProgressTo(e.bar);
    info->SetText(KivGameTools::I18ns("root.loadScence"));
  });
  info->SetText(KivGameTools::I18ns("root.checkVersion"));
}

void KivLoadProgress::OnDestroy() {
  KivEvent::Off(this);
}

void KivLoadProgress::ProgressTo(float progress) {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  progress = std::clamp(progress, 0.0f, 1.0f);
  bar->SetSize({progress * width, bar->Size().y});
  // The cast cuts off the fraction, so 0.999 reads 99% and 100% appears only at a full bar.
  progressText->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}

void KivLoadProgress::Stage(const char* key, bool showSpeed, float progress) {
  info->SetText(KivGameTools::I18ns(key));
  if (speed) speed->SetActive(showSpeed);
  ProgressTo(progress);
}

void KivLoadProgress::OnCheckVersion() {
  Stage("root.checkVersion", false, 1);
}

void KivLoadProgress::OnUnPackStart() {
  Stage("root.unpacking", false, 0);
}

void KivLoadProgress::OnUnPackFinish() {
  Stage("root.unpacking", false, 1);
}

void KivLoadProgress::OnDownLoadStart() {
  Stage("root.dowanloading", true, 0);
}

void KivLoadProgress::OnDownLoadFinish() {
  Stage("root.loadJson", false, 0);
  // Has to follow Stage, whose ProgressTo would show the node again.
  GetNode()->SetActive(false);
}

}  // namespace KivFramework
