#include "game/lib/ui/KivTallLayout.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTallLayout);

namespace {

constexpr float kTallRatio = 1.7f;  // height / width from which a screen counts as tall, about a phone's

}  // namespace

bool KivTallLayout::ScreenIsTall() {
  const Vec2 screen = Screen::Size();
  return screen.y >= screen.x * kTallRatio;
}

void KivTallLayout::OnStart() {
  widePos_ = GetNode()->AnchoredPosition();
  wideSize_ = GetNode()->Size();
  wideScale_ = GetNode()->LocalScale();
  Apply(ScreenIsTall());
}

void KivTallLayout::OnFrame() {
  if (const bool tall = ScreenIsTall(); tall != tall_) Apply(tall);
}

void KivTallLayout::Apply(bool tall) {
  tall_ = tall;
  Node* node = GetNode();
  node->SetAnchoredPosition(tall && pos ? *pos : widePos_);
  node->SetSize(tall && size ? *size : wideSize_);
  node->SetLocalScale(tall ? wideScale_ * scale : wideScale_);
}

void KivTallLayout::Describe(Fields& fields) {
  fields.Value("pos", pos);
  fields.Value("size", size);
  fields.Value("scale", scale);
}

}  // namespace KivFramework
