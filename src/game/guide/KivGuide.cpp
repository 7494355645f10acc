#include "game/guide/KivGuide.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "game/common/Hux.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuidePlacement.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivButton.h"
#include "game/lib/ui/KivEventPermeate.h"

namespace KivFramework {

REGISTER_COMPONENT(KivGuide);

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kRimGap = 16;     // canvas units kept between a ring and the screen's edge
constexpr float kTargetGap = 10;  // and at least between the target's sides and a ring drawn smaller
constexpr float kArrowGap = 6;    // canvas units between the arrow's tip and the target

// The hole around a target of half size `half` at `center`: an oval through its corners, as much wider than
// tall as the target. Near the screen's edge it is drawn smaller across that edge, though never closer to the
// target than a little outside its sides, and, when the target itself is that near the edge, moved in, so
// that all of it shows. `center` and the area are in the same units.
Vec2 FitHole(Vec2& center, Vec2 half, const Rect& area) {
  Vec2 radii = half * std::numbers::sqrt2_v<float>;
  const Vec2 low = area.Min() + kRimGap, high = area.Max() - kRimGap;
  for (const int axis : {0, 1}) {
    const float room = std::min(center[axis] - low[axis], high[axis] - center[axis]);
    if (radii[axis] <= room) continue;
    radii[axis] = std::min(radii[axis], std::max(room, half[axis] + kTargetGap));
    if (high[axis] - low[axis] >= 2 * radii[axis])
      center[axis] = std::clamp(center[axis], low[axis] + radii[axis], high[axis] - radii[axis]);
  }
  return radii;
}

}  // namespace

Image* KivGuide::Overlay() const {
  return GetComponent<Image>();
}

KivEventPermeate* KivGuide::Permeate() const {
  return GetComponent<KivEventPermeate>();
}

void KivGuide::SetOverlayColor(Color color) {
  if (Image* overlay = Overlay()) overlay->color = color;
}

Canvas* KivGuide::TutorialCanvas() const {
  return canvas ? canvas.Get() : Canvas::RootOf(GetNode());
}

Vec2 KivGuide::ToCanvas(Vec2 screen) const {
  const Canvas* root = TutorialCanvas();
  return root != nullptr ? Canvas::ScreenToLocal(root->GetNode(), screen) : screen;
}

void KivGuide::SetRadius(float radius) {
  Image* overlay = Overlay();
  if (overlay == nullptr) return;
  // The overlay's own copy: the template's material may be shared.
  if (overlay->material == nullptr || overlay->material.use_count() > 1)
    overlay->material =
        overlay->material ? overlay->material->Copy() : std::make_shared<Material>(Shader::Spotlight);
  overlay->material->SetFloat(Material::kRadius, radius);
}

// Active and at least partly on the screen, as a room marker is not while the room is turned away from it.
bool KivGuide::Reachable(const Node* object) {
  if (object == nullptr || !object->IsActive()) return false;
  const Rect box = Canvas::ScreenRect(object);
  const Vec2 screen = Screen::Size();
  return box.x < screen.x && box.y < screen.y && box.x + box.width > 0 && box.y + box.height > 0;
}

void KivGuide::Init(const GuideDataItem& step) {
  IsMandatory = true;
  GetNode()->SetActive(true);
  if (arrow) arrow->SetActive(false);
  highLight = step.highLight.empty() ? KivGuideHighLight{} : step.highLight.front();
  Node* found = Scenes::Find("/" + highLight.path);
  target = found;
  watchTarget_ = found != nullptr;
  if (found == nullptr) {
    Hux::Error("路径没找到:" + highLight.path);
    CloseSelf();
    return;
  }
  if (!Reachable(found)) {
    Hux::Log("the spotlight's target is off the screen: " + highLight.path);
    CloseSelf();
    return;
  }
  isShadow = true;
  // The middle of what it shows, which is where its pivot is for most, but not for a bar held by its end.
  pos_target = found->LocalToWorld(Vec3(found->LocalRect().Center(), 0));
  if (arrow && highLight.arrow.size() >= 3) {
    arrow->SetActive(true);
    PlaceArrow(*found, highLight.arrow[2]);
  }
  if (finger) {
    const bool show = highLight.finger.size() >= 2;
    finger->SetActive(show);
    if (show) {
      finger->SetWorldPosition(pos_target);
      if (auto* animator = finger->GetComponent<Animator>()) animator->SetTrigger("click");
    }
  }
  if (highLight.clickNext != 0) {
    if (KivEventPermeate* permeate = Permeate()) permeate->Init(found, Bind([this] { CloseSelf(); }));
  } else {
    IsMandatory = false;
  }
  // The target's rectangle on screen, in the canvas's units.
  const Rect box = Canvas::ScreenRect(found);
  const std::array<Vec2, 4> screenCorners{Vec2(box.x, box.y), Vec2(box.x, box.y + box.height),
                                          Vec2(box.x + box.width, box.y + box.height),
                                          Vec2(box.x + box.width, box.y)};
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = ToCanvas(screenCorners[i]);
  Vec2 center = ToCanvas(Vec2(box.x + box.width / 2, box.y + box.height / 2));
  const Canvas* root = TutorialCanvas();
  const Vec2 half = 0.5f * glm::abs(corners[2] - corners[0]);
  const Vec2 radii = root != nullptr ? FitHole(center, half, root->GetNode()->LocalRect())
                                     : Vec2(0.5f * glm::distance(corners[0], corners[2]));
  diameter = radii.y;
  const float stretch = radii.y > 0 ? radii.x / radii.y : 1;
  Image* overlay = Overlay();
  SetRadius(current);
  if (overlay != nullptr) {
    overlay->material->SetVector(Material::kCenter, Vec4(center, 0, 0));
    overlay->material->SetFloat(Material::kStretch, stretch);
  }
  SetOverlayColor(color_shadow);
  // The hole opens as wide as the screen and closes in on the target.
  float widest = 0;
  if (root != nullptr) {
    const Rect area = root->GetNode()->LocalRect();
    for (const Vec2 corner :
         {Vec2(area.x, area.y), Vec2(area.x, area.y + area.height), Vec2(area.x + area.width, area.y),
          Vec2(area.x + area.width, area.y + area.height)})
      widest = std::max(widest, glm::distance(center, corner));
  }
  current = std::max(current, widest / std::min(stretch, 1.0f));
  SetRadius(current);
}

// The texts and buttons that the screens below show, on the screen, but for the target, what it holds and
// what holds it.
std::vector<Rect> KivGuide::Around(const Node& target) const {
  std::vector<Rect> rects;
  const Canvas* root = Canvas::RootOf(GetNode());
  if (root == nullptr) return rects;
  const Node* tutorial = GetNode();
  while (tutorial->Parent() != nullptr && tutorial->Parent() != root->GetNode())
    tutorial = tutorial->Parent();
  for (const Node* screen : root->GetNode()->Children()) {
    if (screen == tutorial || !screen->IsActive()) continue;
    screen->Visit([&](const Node& node) {
      if (!node.IsActive() || node.IsInside(&target) || target.IsInside(&node)) return;
      const auto* label = node.GetComponent<Label>();
      const auto* button = node.GetComponent<KivButton>();
      if ((label != nullptr && !label->Text().empty()) || (button != nullptr && button->IsActiveAndEnabled()))
        rects.push_back(Canvas::ScreenRect(&node));
    });
  }
  return rects;
}

void KivGuide::PlaceArrow(const Node& target, int turns) {
  Node* parent = arrow->Parent();
  if (parent == nullptr) return;
  const Vec2 origin = Canvas::LocalToScreen(parent, {0, 0});
  const Vec2 unit = Canvas::LocalToScreen(parent, {1, 1}) - origin;  // screen pixels to a unit of the arrow's
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  const KivGuidePlacement::Arrow placed =
      KivGuidePlacement::PlaceArrow(Canvas::ScreenRect(&target), arrow->Size() * glm::abs(unit), turns,
                                    Around(target), screen, kArrowGap * std::abs(unit.y));
  arrow->SetLocalPosition(Vec3(Canvas::ScreenToLocal(parent, placed.tip), 0));
  arrow->SetLocalEuler({0, 0, static_cast<float>(placed.turns) * kQuarterTurn});
}

void KivGuide::Init(Node* object) {
  watchTarget_ = false;
  if (object == nullptr) return CloseSelf();
  GetNode()->SetActive(true);
  IsMandatory = true;
  isShadow = false;
  if (arrow) arrow->SetActive(false);
  // The spotlight's own finger belongs to a spotlight; the hints bring their own.
  if (finger) finger->SetActive(false);
  target = object;
  SetOverlayColor(color_unshadow);
  if (KivEventPermeate* permeate = Permeate()) permeate->Init(object, nullptr);
}

void KivGuide::OptionalInit() {
  watchTarget_ = false;
  GetNode()->SetActive(true);
  IsMandatory = false;
  isShadow = false;
  if (arrow) arrow->SetActive(false);
  if (finger) finger->SetActive(false);
  SetOverlayColor(color_unshadow);
}

void KivGuide::CloseSelf() {
  watchTarget_ = false;
  KivEventCheckListenEvent{"KivGuide", "CloseSelf", "0"};
  if (KivUIGuideMgr* manager = KivUIGuideMgr::Instance()) manager->isNowGuideFinish = true;
  Hux::Log("======NowGuideFinish    closeSelf");
  GetNode()->SetActive(false);
  if (arrow) arrow->SetActive(false);
}

void KivGuide::OptionalCloseSelf() {
  if (IsMandatory) return;
  GetNode()->SetActive(false);
  if (arrow) arrow->SetActive(false);
  if (finger) finger->SetActive(false);
}

void KivGuide::OnFrame() {
  if (watchTarget_ && !Reachable(target.Get())) {
    watchTarget_ = false;
    Hux::Log("the spotlight's target has gone: " + highLight.path);
    return CloseSelf();
  }
  if (!isShadow) return;
  value = SmoothDamp(current, diameter, yVelocity, kSmoothTime, Time::Delta());
  if (Approximately(value, current)) return;
  current = value;
  SetRadius(value);
}

void KivGuide::Describe(Fields& fields) {
  fields.Optional("canvas", canvas);
  fields.Optional("arrow", arrow);
  fields.Optional("finger", finger);
  fields.Method("OptionalCloseSelf", [this] { OptionalCloseSelf(); });
  fields.Method("CloseSelf", [this] { CloseSelf(); });
}

}  // namespace KivFramework
