#include "game/guide/KivUIGuide.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivButton.h"
#include "game/lib/ui/KivTallLayout.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGuide);
REGISTER_COMPONENT(KivUIGuideLock);

namespace {

constexpr int kNoBackground = 1;
constexpr int kClearBackground = 2;
constexpr float kNudge = 0.5f;    // screen pixels that rounding may take
constexpr float kButtonGap = 12;  // the frame's units between the speech and a button it moves off
constexpr int kMostMoves = 3;     // moves off buttons from one corner before it is given up

// A node's rectangle in its parent's units, when it is neither turned nor scaled.
Rect InParent(const Node& node) {
  const Rect rect = node.LocalRect();
  const Vec3 at = node.LocalPosition();
  return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

// Whether two screen rectangles share more than a rounding's width.
bool Overlap(const Rect& one, const Rect& other) {
  const Rect common = one.Intersection(other);
  return common.width > kNudge && common.height > kNudge;
}

// The rectangle around them all.
Rect Bounds(const std::vector<Rect>& rects) {
  if (rects.empty()) return {};
  Vec2 low = rects.front().Min(), high = rects.front().Max();
  for (const Rect& rect : rects) {
    low = glm::min(low, rect.Min());
    high = glm::max(high, rect.Max());
  }
  return Rect::FromCorners(low, high);
}

// The buttons that the screens below the dialogs show, on the screen: the board's, the home view's and an
// area's, and the top bar's.
std::vector<Rect> ScreenButtons(const Node& dialog) {
  std::vector<Rect> buttons;
  const Canvas* root = Canvas::RootOf(&dialog);
  if (root == nullptr) return buttons;
  const Node* dialogs = &dialog;
  while (dialogs->Parent() != nullptr && dialogs->Parent() != root->GetNode()) dialogs = dialogs->Parent();
  for (const Node* screen : root->GetNode()->Children()) {
    if (screen == dialogs || !screen->IsActive()) continue;
    screen->Visit([&buttons](const Node& node) {
      const auto* button = node.GetComponent<KivButton>();
      if (button != nullptr && node.IsActive() && button->IsActiveAndEnabled())
        buttons.push_back(Canvas::ScreenRect(&node));
    });
  }
  return buttons;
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

// In place of the dialog's usual set-up: the template sizes its own backdrop.
void KivUIGuide::OnCreate() {
  KivEvent::On<KivEventOnForcedExitGuide>(this, [this] { GetNode()->Destroy(); });
}

// In place of the dialog's usual shown hook, which would play the dialog sound.
void KivUIGuide::OnShowed() {
  param = Param<KivDialogOpenGuide>();
  if (param == nullptr) return;
  const KivGuideMsgData& msg = param->data.msgData;
  if (text_po) text_po->SetText(KivGameTools::I18ns(msg.txt));
  PlaceBox();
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
                               PlaceBox();  // the head may have grown, and must keep clear too
                             }));
  }
}

void KivUIGuide::OnFrame() {
  if (param == nullptr) return;
  std::vector<Rect> buttons = ScreenButtons(*GetNode());
  if (buttons != seen_) {
    seen_ = std::move(buttons);
    steadyFrames_ = 0;
    return;
  }
  if (++steadyFrames_ == kSettleFrames && seen_ != placedAmong_) PlaceBox();
}

void KivUIGuide::PlaceBox() {
  if (!text_po || param == nullptr) return;
  if (Node* box = text_po->GetNode()->Parent()) PlaceBox(*box, param->data.msgData);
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
  // The tail stands at the step's offset from the middle of the box as now sized.
  if (po && msg.offset.size() >= 2)
    po->SetLocalPosition({static_cast<float>(msg.offset[0]), static_cast<float>(msg.offset[1]), 0});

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
  if (frame == nullptr) {
    box.SetLocalPosition(places.front());
    return;
  }
  // The box's parts about its place, in the frame's units, and where they fall on the screen from a place.
  std::vector<Rect> parts{box.LocalRect()};
  for (const Node* part : {head ? head->GetNode() : nullptr, po.Get()}) {
    if (part != nullptr && part->IsActive()) parts.push_back(InParent(*part));
  }
  const auto partsAt = [&](Vec3 place) {
    std::vector<Rect> rects;
    for (const Rect& part : parts) {
      const Vec2 low = part.Min() + Vec2(place), high = part.Max() + Vec2(place);
      rects.push_back(
          Rect::FromCorners(Canvas::LocalToScreen(frame, low), Canvas::LocalToScreen(frame, high)));
    }
    return rects;
  };
  const auto covers = [&](Vec3 place, const std::vector<Rect>& clear) {
    return std::ranges::any_of(partsAt(place), [&](const Rect& part) {
      return std::ranges::any_of(clear, [&](const Rect& one) { return Overlap(part, one); });
    });
  };

  // A corner that covers a button moves off it, up or down and inward, the shorter way first; each place
  // reached that keeps clear of every button follows its corner.
  const std::vector<Rect> buttons = ScreenButtons(*GetNode());
  placedAmong_ = buttons;
  const Vec2 screen = Screen::Size();
  const Vec2 origin = Canvas::LocalToScreen(frame, {0, 0});
  const Vec2 unit = Canvas::LocalToScreen(frame, {1, 1}) - origin;  // screen pixels to a frame unit
  const float lowest = bottom, highest = raises ? top : bottom;
  const auto fits = [&](Vec3 place) {
    const Rect all = Bounds(partsAt(place));
    return place.y >= lowest - kNudge && place.y <= highest + kNudge && all.x >= -kNudge &&
           all.y >= -kNudge && all.Max().x <= screen.x + kNudge && all.Max().y <= screen.y + kNudge;
  };
  std::vector<Vec3> candidates;
  const std::function<void(Vec3, bool, bool, int)> clearOf = [&](Vec3 place, bool up, bool right, int moves) {
    std::vector<Rect> hit;
    for (const Rect& button : buttons) {
      if (covers(place, {button})) hit.push_back(button);
    }
    if (hit.empty()) {
      candidates.push_back(place);
      return;
    }
    if (moves == 0) return;
    const Rect all = Bounds(partsAt(place)), blocking = Bounds(hit);
    const float gap = kButtonGap * unit.y;
    const float rise = up ? blocking.Max().y - all.y + gap : all.Max().y - blocking.y + gap;
    const float side = right ? blocking.Max().x - all.x + gap : all.Max().x - blocking.x + gap;
    const Vec3 lifted = place + Vec3(0, (up ? rise : -rise) / unit.y, 0);
    const Vec3 moved = place + Vec3((right ? side : -side) / unit.x, 0, 0);
    // Moved inward the box keeps to its own half of the screen: past the middle it would stand on the other
    // side, which comes later, in the order of the corners.
    const float middle = Canvas::LocalToScreen(frame, Vec2(moved)).x;
    const bool ownHalf = right ? middle <= screen.x / 2 : middle >= screen.x / 2;
    for (const Vec3 next : rise <= side ? std::array{lifted, moved} : std::array{moved, lifted}) {
      if (fits(next) && (next == lifted || ownHalf)) clearOf(next, up, right, moves - 1);
    }
  };
  for (const Vec3 place : places) {
    candidates.push_back(place);
    const bool up = place.y == bottom || !raises;
    const bool right = Canvas::LocalToScreen(frame, Vec2(place)).x < screen.x / 2;
    clearOf(place, up, right, kMostMoves);
  }

  // Best clear of the target, its panel and every button; then of the target and the buttons, since a step
  // may ask for a button; then of what the step points at alone, and last of the buttons alone.
  const std::vector<Rect> pointed = PointedAt(param->data.highLight);
  std::vector<std::vector<Rect>> wishes;
  if (!pointed.empty()) {
    wishes.push_back(pointed);
    wishes.back().insert(wishes.back().end(), buttons.begin(), buttons.end());
    wishes.push_back({pointed.front()});
    wishes.back().insert(wishes.back().end(), buttons.begin(), buttons.end());
    wishes.push_back(pointed);
    wishes.push_back({pointed.front()});
  }
  wishes.push_back(buttons);
  Vec3 chosen = places.front();
  for (const std::vector<Rect>& clear : wishes) {
    const auto free = std::ranges::find_if(candidates, [&](Vec3 place) { return !covers(place, clear); });
    if (free == candidates.end()) continue;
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
