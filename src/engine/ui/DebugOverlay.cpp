/*
 * Collects text and buttons as items during the frame and draws them all at the end. BeginFrame
 * must run before the frame's first call, or items pile up and the stack keeps growing downwards.
 * Items without a box take their place from the shared stacked height, in the order of the calls.
 * Boxes are stored from the bottom left, as the input positions are, so a button can be tested in
 * the very call that adds it.
 */
#include "engine/ui/DebugOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/core/ProcessLocal.h"
#include "engine/core/Text.h"
#include "engine/os/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr Color kBackdrop{0, 0, 0, 0.7f};
constexpr Vec2 kButtonSize{160, 56};
constexpr float kLinesPerNotch = 3;

struct Item {
  Rect box;  // screen pixels from the bottom left
  std::string text;
  DebugStyle style;
  bool hasBackdrop = false;
};

struct Overlay {
  std::vector<Item> items;
  float stacked = 0;  // how far down the screen is taken
};

ProcessLocal<Overlay> overlay;

// Flips y: on a screen 1080 high, a box 56 high at the top has y = 1080 - 0 - 56 = 1024.
Rect FromTop(const Rect& box) {
  return {box.x, Screen::Height() - box.y - box.height, box.width, box.height};
}

Rect NextInStack(Vec2 size) {
  const Rect box = FromTop({0, overlay->stacked, size.x, size.y});
  overlay->stacked += size.y;
  return box;
}

// How far the wheel and the fingers pulled the inside of the box upwards in this frame.
float PullOn(const Rect& box, float lineHeight) {
  float pull = box.Contains(Input::MousePosition()) ? -Input::Wheel() * kLinesPerNotch * lineHeight : 0;
  for (const Touch& touch : Input::Touches()) {
    // Touches that stem from the wheel are left out, as the wheel is already counted above.
    if (!touch.fromWheel && box.Contains(touch.position)) pull += touch.deltaPosition.y;
  }
  return pull;
}

}  // namespace

void DebugOverlay::Text(std::string text, const DebugStyle& style) {
  // One line more than there are line breaks. This matches what is drawn, because Draw turns
  // wrapping off.
  const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
  const Rect box = NextInStack({Screen::Width(), lines * style.size * Font::kLineHeight});
  overlay->items.push_back({box, std::move(text), style});
}

// Takes no room in the stack, so it may overlap stacked items.
void DebugOverlay::Text(const Rect& box, std::string text, const DebugStyle& style) {
  overlay->items.push_back({FromTop(box), std::move(text), style});
}

bool DebugOverlay::Button(std::string text) {
  const Rect box = NextInStack(kButtonSize);
  overlay->items.push_back({box, std::move(text), {.align = Align::Center}, true});
  return Input::MouseDown() && box.Contains(Input::MousePosition());
}

Vec2 DebugOverlay::ScrollText(Vec2 scroll, std::string_view text) {
  const DebugStyle style;
  const float lineHeight = style.size * Font::kLineHeight;
  // The height is held at 0 once the stack has filled the screen; no lines are shown then.
  const Rect box = NextInStack({Screen::Width(), std::max(0.0f, Screen::Height() - overlay->stacked)});
  std::vector<std::string> lines = Split(text, "\n");
  const auto shown = std::min(lines.size(), static_cast<std::size_t>(box.height / lineHeight));
  // The subtraction cannot wrap below 0, since shown is at most the number of lines. With 100
  // lines, 20 shown and a line height of 30, the furthest scroll is 2400.
  const float furthest = static_cast<float>(lines.size() - shown) * lineHeight;
  scroll.y = std::clamp(scroll.y + PullOn(box, lineHeight), 0.0f, furthest);

  // The text moves by whole lines: a scroll of 95 at a line height of 30 drops 3 lines. The
  // returned scroll keeps the remainder, so slow drags add up over the frames.
  lines.erase(lines.begin(), lines.begin() + static_cast<int>(scroll.y / lineHeight));
  lines.resize(shown);
  overlay->items.push_back({box, Join(lines, "\n"), style, true});
  return scroll;
}

void DebugOverlay::BeginFrame() {
  overlay->items.clear();
  overlay->stacked = 0;
}

void DebugOverlay::Draw(DrawList& list) {
  Painter painter(list, std::nullopt);
  for (const auto& [box, text, style, hasBackdrop] : overlay->items) {
    if (hasBackdrop) painter.Box(box, nullptr, kBackdrop);
    const TextStyle plain{
        .size = style.size, .align = style.align, .rich = false, .wrap = false, .shrink = false};
    for (TextLayout::Glyph glyph : LayOutText(text, plain, box.Size()).glyphs) {
      // The glyphs are laid out from the box's top left corner, so they are moved to its left and
      // top edges.
      glyph.shape.pen += Vec2(box.x, box.y + box.height);
      painter.Glyph(glyph.shape, style.color);
    }
  }
}

}  // namespace engine
