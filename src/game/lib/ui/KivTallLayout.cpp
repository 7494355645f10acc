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
  wideSizeDelta_ = GetNode()->SizeDelta();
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
  node->SetSizeDelta(wideSizeDelta_);
  if (tall && size) node->SetSize(*size);
  if (tall && margin) {
    const Vec2 low((*margin)[0], (*margin)[3]);
    const Vec2 high((*margin)[2], (*margin)[1]);
    node->SetSizeDelta(-low - high);
    node->SetAnchoredPosition(low - (low + high) * node->Pivot());
  }
  node->SetLocalScale(tall ? wideScale_ * scale : wideScale_);
}

void KivTallLayout::Describe(Fields& fields) {
  fields.Value("pos", pos);
  fields.Value("size", size);
  fields.Value("scale", scale);
  fields.Value("margin", margin);
}

}  // namespace KivFramework
