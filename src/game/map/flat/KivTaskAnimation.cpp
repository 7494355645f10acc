/*
 * Drives an animator through its integer "upgrade". For level 2, SpecficAni sets 20 and Upgrade
 * sets 21; OnAnimatorEnd then writes the state its event carries.
 */
#include "game/map/flat/KivTaskAnimation.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTaskAnimation);

void KivTaskAnimation::Describe(Fields& fields) {
  fields.Value("nextAnim", nextAnim);
  fields.Value("curAnim", curAnim);
  fields.Method("OnAnimatorEnd",
                [this](const std::string& state) { OnAnimatorEnd(ParseInt(state).value_or(0)); });
}

void KivTaskAnimation::OnStart() {
  Instance = this;
  animator = GetComponent<Animator>();
  SpecficAni(curAnim);
}

void KivTaskAnimation::OnDestroy() {
  // A newer component may already have taken Instance, so only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void KivTaskAnimation::SpecficAni(int lv) {
  if (animator) animator->SetInteger("upgrade", lv * 10);
}

void KivTaskAnimation::Upgrade(int lv, AniComFunc func) {
  animComFunc = std::move(func);
  // With nextAnim off the callback runs at once, before the parameter changes; with it on, it
  // waits for OnAnimatorEnd.
  if (!nextAnim && animComFunc) animComFunc(true);
  if (animator) animator->SetInteger("upgrade", lv * 10 + 1);
}

void KivTaskAnimation::OnAnimatorEnd(int state) {
  if (animator) animator->SetInteger("upgrade", state);
  if (animComFunc) animComFunc(true);
}

}  // namespace KivFramework
