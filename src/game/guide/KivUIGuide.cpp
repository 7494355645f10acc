#include "game/guide/KivUIGuide.h"

#include <algorithm>
#include <vector>

#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivTallLayout.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGuide);
REGISTER_COMPONENT(KivUIGuideLock);

namespace {

constexpr int kNoBackground = 1;
constexpr int kClearBackground = 2;

// A node's rectangle in its parent's units, when it is neither turned nor scaled.
Rect InParent(const Node& node) {
  const Rect rect = node.LocalRect();
  const Vec3 at = node.LocalPosition();
  return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

// What a step points at, on the screen, and the panel around it, which the speech had better not cover
// either: its largest ancestor that holds it and is no more than half the screen either way.
std::vector<Rect> PointedAt(const std::vector<KivGuideHighLight>& highLights) {
  if (highLights.empty()) return {};
  const Node* target = Scenes::Find("/" + highLights.front().path);
  if (target == nullptr || !target->IsActive()) return {};
  const Rect pointed = Canvas::ScreenRect(target);
  Rect panel = pointed;
  const Vec2 half = 0.5f * Screen::Size();
  for (const Node* up = target->Parent(); up != nullptr; up = up->Parent()) {
    const Rect rect = Canvas::ScreenRect(up);
    if (rect.width > half.x || rect.height > half.y) break;
    const Rect common = rect.Intersection(pointed);
    if (common.width >= pointed.width && common.height >= pointed.height) panel = rect;
  }
  return {pointed, panel};
}

}  // namespace

// In place of the dialog's usual set-up: the template sizes its own backdrop. It grows on a phone held
// upright.
void KivUIGuide::OnCreate() {
  KivEvent::On<KivEventOnForcedExitGuide>(this, [this] { GetNode()->Destroy(); });
  GrowOnTallScreen();
}

// In place of the dialog's usual shown hook, which would play the dialog sound.
void KivUIGuide::OnShowed() {
  param = Param<KivDialogOpenGuide>();
  if (param == nullptr) return;
  const KivGuideMsgData& msg = param->data.msgData;
  if (text_po) {
    text_po->SetText(KivGameTools::I18ns(msg.txt));
    if (Node* box = text_po->GetNode()->Parent()) PlaceBox(*box, msg);
  }
  if (background) {
    background->SetActive(msg.bg != kNoBackground);
    if (auto* image = background->GetComponent<Image>())
      image->color = msg.bg == kClearBackground ? colorBlank : colorMask;
  }
  if (head) {
    KivResource::LoadResurce(kHeadBase + msg.p, Bind([this](const KivLoadedAsset& asset) {
                               if (!head) return;
                               head->sprite = asset.sprite;
                               head->SetNativeSize();
                             }));
  }
  if (po && msg.offset.size() >= 2)
    po->SetLocalPosition({static_cast<float>(msg.offset[0]), static_cast<float>(msg.offset[1]), 0});
}

void KivUIGuide::PlaceBox(Node& box, const KivGuideMsgData& msg) {
  const bool tall = KivTallLayout::ScreenIsTall();
  if (tall) {
    TextStyle style = text_po->Style();
    style.minSize = std::max(style.minSize, kTallMinTextSize);
    text_po->SetStyle(style);
  }
  const Node& text = *text_po->GetNode();
  const float margins = box.Size().y - text.Size().y;
  const float fitted = text_po->PreferredSize(text.Size().x).y + margins;
  box.SetSize({box.Size().x, std::clamp(fitted, kBoxMinHeight, tall ? kTallBoxHeight : kBoxHeight)});

  // The frame stands at the bottom of the screen and the box's pivot is its bottom edge.
  const float top = GetNode()->Size().y - kBoxTopMargin - box.Size().y;
  const bool raises = top > 0;
  // The frame stands at the right, so on a screen of another width than the design the speaker's box keeps
  // its place at the left edge.
  const float bottom = tall ? std::max(kBoxHome.y, kTallButtonRow / GetNode()->LocalScale().y) : kBoxHome.y;
  const Vec3 beside{kBoxBeside.x - (GetNode()->Size().x - Canvas::kDesignSize.x), bottom, 0};
  const Vec3 home = msg.p != 0 ? beside : Vec3(kBoxHome.x, bottom, 0);
  const Vec3 across = msg.p != 0 ? Vec3(kBoxHome.x, bottom, 0) : beside;
  const float first = msg.place == "top" && raises ? top : home.y;
  const float second = first == top ? home.y : top;
  std::vector<Vec3> places{{home.x, first, 0}};
  if (raises) places.push_back({home.x, second, 0});
  places.push_back({across.x, first, 0});
  if (raises) places.push_back({across.x, second, 0});

  Node* frame = box.Parent();
  Vec3 chosen = places.front();
  const std::vector<Rect> pointed = PointedAt(param->data.highLight);
  const auto covers = [&](Vec3 place, const Rect& clear) {
    std::vector<Rect> parts{box.LocalRect()};
    if (head) parts.push_back(InParent(*head->GetNode()));
    return std::ranges::any_of(parts, [&](const Rect& part) {
      const Vec2 low = part.Min() + Vec2(place), high = part.Max() + Vec2(place);
      return Rect::FromCorners(Canvas::LocalToScreen(frame, low), Canvas::LocalToScreen(frame, high))
          .Overlaps(clear);
    });
  };
  // The panel first; failing that, the target alone.
  for (auto clear = pointed.rbegin(); frame != nullptr && clear != pointed.rend(); ++clear) {
    const auto free = std::ranges::find_if(places, [&](Vec3 place) { return !covers(place, *clear); });
    if (free == places.end()) continue;
    chosen = *free;
    break;
  }
  box.SetLocalPosition(chosen);
}

void KivUIGuide::OnCloseAnimEnd() {
  KivUIGuideMgr::CloseShadow();
  KivEventCheckListenEvent{"KivUIGuide", "OnGuideClose", "0"};
}

void KivUIGuide::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Optional("text_po", text_po);
  fields.Optional("po", po);
  fields.Optional("head", head);
}

void KivUIGuideLock::OnCreate() {
  SceneSingleton::OnCreate();
  GetNode()->SetActive(false);
}

void KivUIGuideLock::Init(float seconds) {
  GetNode()->SetActive(true);
  After(seconds, [this] { GetNode()->SetActive(false); });
}

}  // namespace KivFramework
