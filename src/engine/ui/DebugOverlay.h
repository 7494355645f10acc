// Diagnostic text and buttons over everything else, with no nodes: call these from OnFrame, in every frame in
// which they should show. What is given no box is stacked from the top left. It blocks no touches.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Alignment.h"
#include "engine/ui/DrawList.h"

namespace engine {

struct DebugStyle {
  Color color;
  float size = 24;
  Align align = Align::TopLeft;
};

class DebugOverlay {
 public:
  static void Text(std::string text, const DebugStyle& style = {});
  // Unlike elsewhere, `box` is measured from the top left of the screen, downwards.
  static void Text(const Rect& box, std::string text, const DebugStyle& style = {});
  // True in the frame in which it is pressed.
  static bool Button(std::string text);
  // Takes the rest of the screen's height. Keep the scroll position that it returns for the next frame.
  static Vec2 ScrollText(Vec2 scroll, std::string_view text);

  static void BeginFrame();
  static void Draw(DrawList& list);
};

}  // namespace engine
