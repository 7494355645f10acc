#include "game/lib/ui/KivTallLayout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"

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
  const Node* node = GetNode();
  wideAnchorMin_ = node->AnchorMin();
  wideAnchorMax_ = node->AnchorMax();
  widePivot_ = node->Pivot();
  if (const auto* view = GetComponent<ScrollView>()) wideScrollAxis_ = view->axis;
  if (const auto* line = GetComponent<LineLayout>()) wideLineAxis_ = line->GetAxis();
  if (const auto* fitter = GetComponent<SizeFitter>()) wideFitAxis_ = fitter->GetAxis();
  if (const auto* grid = GetComponent<GridLayout>()) wideShape_ = grid->GetShape();
  widePos_ = GetNode()->AnchoredPosition();
  wideSizeDelta_ = GetNode()->SizeDelta();
  wideScale_ = GetNode()->LocalScale();
  if (const auto* label = GetComponent<Label>())
    wideText_ = Vec2(label->Style().size, label->Style().minSize);
  // The root starts before its panel, whose own upright layout has not yet applied.
  if (panel) widePanelWidth_ = panel->Size().x;
  Apply(ScreenIsTall());
}

void KivTallLayout::OnFrame() {
  if (const bool tall = ScreenIsTall(); tall != tall_) Apply(tall);
}

void KivTallLayout::Apply(bool tall) {
  tall_ = tall;
  Node* node = GetNode();
  if (tall && anchor) {
    node->SetAnchors(*anchor, *anchor);
  } else {
    node->SetAnchors(wideAnchorMin_, wideAnchorMax_);
  }
  node->SetPivot(tall && pivot ? *pivot : widePivot_);
  ApplyAxis(tall);
  node->SetAnchoredPosition(tall && pos ? *pos : widePos_);
  node->SetSizeDelta(wideSizeDelta_);
  if (tall && size) node->SetSize(*size);
  if (tall && margin) {
    const Vec2 low((*margin)[0], (*margin)[3]);
    const Vec2 high((*margin)[2], (*margin)[1]);
    node->SetSizeDelta(-low - high);
    node->SetAnchoredPosition(low - (low + high) * node->Pivot());
  }
  if (scale != 1) node->SetLocalScale(tall ? wideScale_ * scale : wideScale_);
  if (grow) ApplyGrowth(tall);
  auto* label = GetComponent<Label>();
  if (label == nullptr || !wideText_) return;
  TextStyle style = label->Style();
  style.size = tall && textSize ? *textSize : wideText_->x;
  style.minSize = tall && minTextSize ? *minTextSize : wideText_->y;
  label->SetStyle(style);
}

void KivTallLayout::ApplyAxis(bool tall) {
  if (auto* view = GetComponent<ScrollView>(); view != nullptr && axis)
    view->axis = tall ? *axis : wideScrollAxis_;
  if (auto* line = GetComponent<LineLayout>(); line != nullptr && axis)
    line->SetAxis(tall ? *axis : wideLineAxis_);
  if (auto* fitter = GetComponent<SizeFitter>(); fitter != nullptr && axis)
    fitter->SetAxis(tall ? *axis : wideFitAxis_);
  if (auto* grid = GetComponent<GridLayout>(); grid != nullptr && columns)
    grid->SetShape(tall ? glm::ivec2(*columns, 0) : wideShape_);
}

void KivTallLayout::ApplyGrowth(bool tall) {
  float growth = 1;
  if (tall && *grow > 0) {
    growth = *grow;
  } else if (tall && widePanelWidth_ > 0) {
    // A tall screen is as wide as the design, in canvas units.
    growth = std::clamp((Canvas::kDesignSize.x - kGrowthSideGap) / widePanelWidth_, 1.0f, kMostGrowth);
  }
  Node* node = GetNode();
  node->SetLocalScale(wideScale_ * growth);
  // Scaled about its middle as it stands, a root that fills its layer would reach past every edge and take
  // what is anchored there off the screen; spanning the middle 1 / growth of the layer, it covers it exactly,
  // whatever the layer's size.
  if (wideAnchorMin_ == Vec2(0) && wideAnchorMax_ == Vec2(1) && node->Pivot() == Vec2(0.5f)) {
    const Vec2 half(0.5f / growth);
    node->SetAnchors(Vec2(0.5f) - half, Vec2(0.5f) + half);
  }
}

void KivTallLayout::Describe(Fields& fields) {
  fields.Value("pos", pos);
  fields.Value("size", size);
  fields.Value("scale", scale);
  fields.Value("margin", margin);
  fields.Value("anchor", anchor);
  fields.Value("pivot", pivot);
  fields.Value("axis", axis);
  fields.Value("columns", columns);
  fields.Value("textSize", textSize);
  fields.Value("minTextSize", minTextSize);
  fields.Value("grow", grow);
  fields.Optional("panel", panel);
}

}  // namespace KivFramework
