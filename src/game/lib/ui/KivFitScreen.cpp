/*
 * Scales and sizes a screen's parts once, at start. OnStart records the screen and design sizes
 * that the fitting methods read, lets Fit choose one of them, and then shrinks the node itself to
 * its owner. FitScale works apart from this, on nodes its caller passes in.
 */
#include "game/lib/ui/KivFitScreen.h"

#include <optional>

#include "game/common/KivEvent.h"
#include "game/lib/ui/KivUIManger.h"

namespace KivFramework {

REGISTER_COMPONENT(KivFitScreen);

namespace {

constexpr float kNarrowHeightShare = 9.0f / 14;

struct Narrow {
  float second_h = 0;  // screen height × 9/14
  float second_scale = 1;
};

// Measured once, on first use, like the screen it was made for.
ProcessLocal<std::optional<Narrow>> narrow;

const Narrow& Measured() {
  if (!narrow->has_value()) {
    const Vec2 screen = Screen::Size();
    const float height = screen.y * kNarrowHeightShare;
    *narrow = Narrow{height, screen.x / height};
  }
  return **narrow;
}

// Multiplies the scale the node already has, so repeated calls add up. A missing node is skipped.
void MultiplyScale(Node* node, float factor) {
  if (node != nullptr) node->SetLocalScale(node->LocalScale() * factor);
}

}  // namespace

void KivFitScreen::OnStart() {
  canvasSize = Screen::Size();
  const KivUIManger* ui = KivUIManger::Instance();
  designWidth = static_cast<float>(ui != nullptr ? ui->designWidth : 1920);
  designHeight = static_cast<float>(ui != nullptr ? ui->designHeight : 1080);
  Fit();
  Resize();
}

void KivFitScreen::Fit() {
  // Height wins when both flags are set.
  if (fitHeight) {
    InitFitHeight();
  } else if (fitWidth) {
    InitFitWidth();
  } else {
    InitFitAll();
  }
}

void KivFitScreen::InitFitHeight() {
  MultiplyScale(background, designHeight / canvasSize.y);
  isPhoneX = canvasSize.x / canvasSize.y > kPhoneX;
  // With a design height of 1080, a 2400 by 1200 screen has ratio 2, above kPhoneX, so the content
  // becomes 2400 by 1080. A 1280 by 720 screen takes the other branch and enlarges content and
  // bottom panel by 1.5.
  if (canvasSize.y >= designHeight) {
    if (content) content->SetSize({canvasSize.x, isPhoneX ? designHeight : canvasSize.y});
  } else {
    const float k = designHeight / canvasSize.y;
    MultiplyScale(content, k);
    MultiplyScale(bottomn, k);
  }
}

// The taller ratio wins over the wider one.
void KivFitScreen::InitFitWidth() {
  if (content) content->SetLocalScale(1);
  // Starts at 1 and is replaced only by larger ratios, so the backdrop never shrinks: with a 1920
  // by 1080 design, a 2400 by 1080 screen gives 1.25.
  backgroundScale = 1;
  if (canvasSize.x > designWidth) backgroundScale = canvasSize.x / designWidth;
  if (canvasSize.y > designHeight) backgroundScale = canvasSize.y / designHeight;
  MultiplyScale(background, backgroundScale);
}

void KivFitScreen::InitFitAll() {
  if (!content) return;
  content->SetLocalScale(1);
  if (minHeight == 0) minHeight = designHeight;
  content->SetSize(canvasSize);
}

// A node that already fits its owner is left as it is.
void KivFitScreen::Resize() {
  if (!onwer) return;
  Node* node = GetNode();
  const Vec2 size = node->Size();
  const Vec2 owner = onwer->Size();
  if (size.x <= owner.x || size.x <= 0) return;
  // The height below is divided by the new scale, so this must come first. At scale 1, a 1000 by
  // 500 node in an 800 by 600 owner gets scale 0.8 and size 1000 by 750, which is drawn as 800 by
  // 600.
  MultiplyScale(node, owner.x / size.x);
  node->SetSize({size.x, owner.y / node->LocalScale().y});
}

void KivFitScreen::FitScale(Node* background, Node* panel) {
  const Narrow& measured = Measured();
  // A 600 by 1400 screen gives second_h 900, wider than the screen, so the panel shrinks to 2/3
  // and the backdrop grows by 1.5. At 1080 by 1400 nothing changes.
  if (measured.second_h <= Screen::Width()) return;
  MultiplyScale(panel, measured.second_scale);
  MultiplyScale(background, 1 / measured.second_scale);
}

void KivFitScreen::OnDestroy() {
  KivEvent::Off(this);
}

void KivFitScreen::Describe(Fields& fields) {
  fields.Optional("onwer", onwer);
  fields.Value("fitWidth", fitWidth);
  fields.Value("fitHeight", fitHeight);
  fields.Value("minWidth", minWidth);
  fields.Value("minHeight", minHeight);
  fields.Optional("content", content);
  fields.Optional("bottomn", bottomn);
  fields.Optional("background", background);
  fields.Optional("topbar", topbar);
  fields.Value("dialogInContent", dialogInContent);
}

}  // namespace KivFramework
