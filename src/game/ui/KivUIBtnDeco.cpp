/*
 * Runs one endless scale tween on the image and uses its liveness as the record that the hint is
 * up, so repeated ShowTips calls change nothing until HideTips kills it.
 */
#include "game/ui/KivUIBtnDeco.h"

#include "engine/anim/Tweens.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIBtnDeco);

void KivUIBtnDeco::Describe(Fields& fields) {
  fields.Required("img", img);
  fields.Required("tips", tips);
  fields.Required("outline", outline);
}

void KivUIBtnDeco::ShowTips() {
  if (quence.IsActive()) return;
  outline->SetActive(true);
  quence = ScaleTo(img, scale1, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
  tips->SetActive(true);
  ScaleTo(tips, Vec3(1), kTipsInSeconds).SetEase(Ease::InOutBack);
}

// The bubble stays active, only shrunk.
void KivUIBtnDeco::HideTips() {
  quence.Kill();
  quence = {};
  outline->SetActive(false);
  img->SetLocalScale(1);
  // Ends a pop-in still under way, which would pull the scale against the shrink.
  KillTweens(tips.Get());
  ScaleTo(tips, Vec3(0), kTipsOutSeconds);
}

}  // namespace KivFramework
