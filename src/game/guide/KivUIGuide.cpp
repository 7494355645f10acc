#include "game/guide/KivUIGuide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/KivUIMergeMap.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivGuide.h"
#include "game/guide/KivGuidePlacement.h"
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
constexpr float kButtonGap = 12;    // the frame's units between the speech and what it moves off
constexpr float kTailUpTurn = 180;  // degrees the tail turns on the box's top edge

// A node's rectangle in its parent's units, when it is neither turned nor scaled.
Rect InParent(const Node& node) {
  const Rect rect = node.LocalRect();
  const Vec3 at = node.LocalPosition();
  return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

// What shows below the speech: the screens (the board, the home view and an area's, the top bar) and the
// dialogs in the layers under the speech's own.
std::vector<const Node*> Below(const Node& dialogs, const Node& root, const Node& speechLayer) {
  std::vector<const Node*> below;
  for (const Node* screen : root.Children()) {
    if (screen != &dialogs) below.push_back(screen);
  }
  if (const Node* layers = speechLayer.Parent(); layers != nullptr && layers != &root) {
    for (const Node* layer : layers->Children()) {
      if (layer == &speechLayer) break;
      below.push_back(layer);
    }
  }
  return below;
}

// The buttons that show below the speech, on the screen, but for a dialog's backdrop, which takes a tap
// anywhere on the screen and so cannot be kept off; and the texts that show there.
void ShownBelow(const std::vector<const Node*>& below, std::vector<Rect>& buttons, std::vector<Rect>& texts) {
  buttons.clear();
  texts.clear();
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  for (const Node* shown : below) {
    if (!shown->IsActive()) continue;
    shown->Visit([&](const Node& node) {
      if (!node.IsActive()) return;
      if (const auto* label = node.GetComponent<Label>(); label != nullptr && !label->Text().empty())
        texts.push_back(Canvas::ScreenRect(&node));
      const auto* button = node.GetComponent<KivButton>();
      if (button == nullptr || !button->IsActiveAndEnabled()) return;
      const Rect rect = Canvas::ScreenRect(&node);
      if (!KivGuidePlacement::Inside(screen, rect)) buttons.push_back(rect);
    });
  }
}

// The panel around what a step points at, which the speech had better not cover either: its largest
// ancestor that holds it and is no more than half the screen either way.
Rect PanelOf(const Node& target) {
  const Rect pointed = Canvas::ScreenRect(&target);
  Rect panel = pointed;
  const Vec2 half = 0.5f * Screen::Size();
  for (const Node* up = target.Parent(); up != nullptr; up = up->Parent()) {
    const Rect rect = Canvas::ScreenRect(up);
    if (rect.width > half.x || rect.height > half.y) break;
    const Rect common = rect.Intersection(pointed);
    if (common.width >= pointed.width && common.height >= pointed.height) panel = rect;
  }
  return panel;
}

const Node* Shown(const std::string& path) {
  const Node* node = Scenes::Find("/" + path);
  return node != nullptr && node->IsActive() ? node : nullptr;
}

}  // namespace

// In place of the dialog's usual set-up: the template sizes its own backdrop.
void KivUIGuide::OnCreate() {
  KivEvent::On<KivEventOnForcedExitGuide>(this, [this] { GetNode()->Destroy(); });
  KivEvent::On<KivGameLocalizedLabel>(this, [this] { Tell(); });
}

// In place of the dialog's usual shown hook, which would play the dialog sound.
void KivUIGuide::OnShowed() {
  param = Param<KivDialogOpenGuide>();
  if (param == nullptr) return;
  const KivGuideMsgData& msg = param->data.msgData;
  Tell();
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

void KivUIGuide::Tell() {
  if (param == nullptr) return;
  if (text_po) text_po->SetText(KivGameTools::I18ns(param->data.msgData.txt));
  PlaceBox();
}

void KivUIGuide::OnFrame() {
  if (param == nullptr) return;
  KeepOff now = Gather();
  if (now != seen_) {
    seen_ = std::move(now);
    steadyFrames_ = 0;
    return;
  }
  if (++steadyFrames_ == kSettleFrames && seen_ != placedAmong_) PlaceBox();
}

KivUIGuide::KeepOff KivUIGuide::Gather() {
  KeepOff keep;
  if (const Canvas* root = Canvas::RootOf(GetNode())) {
    const Node* dialogs = GetNode();
    while (dialogs->Parent() != nullptr && dialogs->Parent() != root->GetNode()) dialogs = dialogs->Parent();
    const Node* layer = GetNode()->Parent() != nullptr ? GetNode()->Parent() : GetNode();
    const std::vector<const Node*> below = Below(*dialogs, *root->GetNode(), *layer);
    // A node's revision grows with every change below it, so what shows is walked again only after one.
    std::uint64_t revision = 0;
    for (const Node* screen : below) revision += screen->Revision();
    if (!buttonsKnown_ || revision != below_) {
      ShownBelow(below, buttons_, texts_);
      below_ = revision;
      buttonsKnown_ = true;
    }
  }
  keep.buttons = buttons_;
  keep.texts = texts_;
  if (param == nullptr) return keep;
  const GuideDataItem& step = param->data;
  if (!step.highLight.empty()) {
    if (const Node* target = Shown(step.highLight.front().path)) {
      const Rect pointed = Canvas::ScreenRect(target);
      keep.pointed.push_back(pointed);
      keep.panel.push_back(PanelOf(*target));
      keep.target = pointed.Center();
    }
  }
  if (const KivUIGuideMgr* manager = KivUIGuideMgr::Instance()) {
    if (const KivGuide* spot = manager->guide.Get()) {
      // The spotlight's arrow and its tap finger.
      if (spot->arrow && spot->arrow->IsActive())
        keep.pointed.push_back(Canvas::ScreenRect(spot->arrow.Get()));
      if (spot->finger && spot->finger->IsActive()) {
        for (const Node* hand : spot->finger->Children()) {
          if (hand->IsActive()) keep.pointed.push_back(Canvas::ScreenRect(hand));
        }
      }
    }
    for (const Rect& rect : manager->HintRects()) keep.pointed.push_back(rect);
    if (!keep.target) keep.target = manager->HintStart();
  }
  // The board's chosen tile, which the tile bar names and a step's text often talks about; with nothing else
  // to point at, the tail points at it.
  if (const KivUIMergeMap* board = KivUIMergeMap::Instance()) {
    if (board->selectImg && board->selectImg->IsActive()) {
      const Rect chosen = Canvas::ScreenRect(board->selectImg.Get());
      keep.pointed.push_back(chosen);
      if (!keep.target) keep.target = chosen.Center();
    }
  }
  // A row laid out narrower than its frame is what it holds.
  for (const std::string& path : step.msgData.names) {
    const Node* named = Shown(path);
    if (named == nullptr) continue;
    std::vector<Rect> held;
    for (const Node* child : named->Children()) {
      if (child->IsActive()) held.push_back(Canvas::ScreenRect(child));
    }
    if (held.empty()) held.push_back(Canvas::ScreenRect(named));
    keep.pointed.insert(keep.pointed.end(), held.begin(), held.end());
  }
  return keep;
}

void KivUIGuide::FitBox(Node& box) {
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
}

void KivUIGuide::PlaceBox() {
  if (!text_po || param == nullptr) return;
  Node* box = text_po->GetNode()->Parent();
  if (box == nullptr) return;
  const KivGuideMsgData& msg = param->data.msgData;
  FitBox(*box);
  // The tail stands at the step's offset from the middle of the box as now sized, until it turns to the
  // target.
  if (po && msg.offset.size() >= 2) {
    po->SetLocalPosition({static_cast<float>(msg.offset[0]), static_cast<float>(msg.offset[1]), 0});
    po->SetLocalEuler({0, 0, 0});
  }

  // The frame stands at the bottom of the screen and the box's pivot is its bottom edge.
  const float top = GetNode()->Size().y - kBoxTopMargin - box->Size().y;
  const bool raises = top > 0;
  // The frame stands at the right, so on a screen of another width than the design the speaker's box keeps
  // its place at the left edge.
  const float bottom = kBoxHome.y;
  const Vec2 beside{kBoxBeside.x - (GetNode()->Size().x - Canvas::kDesignSize.x), bottom};
  const Vec2 home = msg.p != 0 ? beside : Vec2(kBoxHome.x, bottom);
  const Vec2 across = msg.p != 0 ? Vec2(kBoxHome.x, bottom) : beside;
  const float first = msg.place == "top" && raises ? top : bottom;
  const float second = first == top ? bottom : top;
  std::vector<Vec2> places{{home.x, first}};
  if (raises) places.push_back({home.x, second});
  places.push_back({across.x, first});
  if (raises) places.push_back({across.x, second});

  Node* frame = box->Parent();
  if (frame == nullptr) {
    box->SetLocalPosition(Vec3(places.front(), 0));
    return;
  }
  // The parts about the place, and the places, in screen pixels.
  const Vec2 origin = Canvas::LocalToScreen(frame, {0, 0});
  const Vec2 unit = Canvas::LocalToScreen(frame, {1, 1}) - origin;  // screen pixels to a frame unit
  const auto pixels = [unit](const Rect& rect) {
    return Rect{rect.x * unit.x, rect.y * unit.y, rect.width * unit.x, rect.height * unit.y};
  };
  KivGuidePlacement::Speech speech{pixels(box->LocalRect())};
  if (head && head->GetNode()->IsActive()) speech.head = pixels(InParent(*head->GetNode()));
  if (po && po->IsActive()) speech.tail = pixels(InParent(*po));
  speech.gap = kButtonGap * unit.y;
  std::vector<Vec2> onScreen;
  for (const Vec2 place : places) onScreen.push_back(Canvas::LocalToScreen(frame, place));

  // Best clear of what the step points at, its panel and every button; then of what it points at and the
  // buttons, since a step may ask for a button; then of what it points at, with its panel and alone, and
  // last of the buttons alone. Of the places clear of a set, the one over the fewest buttons and texts below.
  const KeepOff keep = Gather();
  // The speech stands near what it points at: for a target out towards one side of the screen, the places
  // on that side come first. A target nearer the middle leaves the step its own side, which is clear of it.
  const float middle = Screen::Size().x / 2;
  if (keep.target && std::abs(keep.target->x - middle) > middle / 2) {
    std::ranges::stable_partition(
        onScreen, [&](Vec2 place) { return (place.x < middle) == (keep.target->x < middle); });
  }
  placedAmong_ = keep;
  seen_ = keep;
  steadyFrames_ = 0;
  const auto joined = [](std::vector<Rect> one, const std::vector<Rect>& other) {
    one.insert(one.end(), other.begin(), other.end());
    return one;
  };
  std::vector<std::vector<Rect>> wishes;
  if (!keep.pointed.empty()) {
    const std::vector<Rect> withPanel = joined(keep.pointed, keep.panel);
    wishes = {joined(withPanel, keep.buttons), joined(keep.pointed, keep.buttons), withPanel, keep.pointed};
  }
  wishes.push_back(keep.buttons);
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  const KivGuidePlacement::SpeechPlace chosen = KivGuidePlacement::PlaceSpeech(
      speech, onScreen, wishes, joined(keep.buttons, keep.texts), keep.target, screen);
  box->SetLocalPosition(Vec3((chosen.place - origin) / unit, 0));
  if (po && chosen.tail) {
    po->SetLocalPosition(Vec3(chosen.tail->Center() / unit, 0));
    po->SetLocalEuler({0, 0, chosen.tailUp ? kTailUpTurn : 0});
  }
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
