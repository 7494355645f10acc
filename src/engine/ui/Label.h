// Text in the node's rectangle. By default it is centred, in dark ink, wraps, shrinks until it fits, reads
// tags (see RichText.h) and takes no touches. A side of the rectangle that is 0 sets no limit.
//   "Label": {"text": "Shop"}
//   "Label": {"text": "x3", "size": 44, "bold": true, "color": "#FFFFFF", "outline": 4, "align": "left"}
//   size (36), minSize (24), lineSpacing (1), align (see Alignment.h), bold, rich, wrap, shrink
//   outline   its width; outlineColor is the dark ink unless given
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label : public Graphic, public Measurable {
 public:
  static constexpr Color kInk{0.357f, 0.227f, 0.161f, 1};

  Label() { color = kInk; }

  float outline = 0;
  Color outlineColor = kInk;
  float revealed = 1;       // the share of the characters that is drawn; SetText reveals them all
  bool showsCaret = false;  // a bar after the last character

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // Whether the text, shrunk as far as it may be, still does not fit the rectangle.
  bool Overflows() const { return Laid().overflows; }
  // The font size in design pixels after shrinking to fit.
  float ShownSize() const { return Laid().size; }
  Vec2 PreferredSize(float width) const override;

  void Draw(Painter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  const TextLayout& Laid() const;
  void Changed();

  std::string text_;
  TextStyle style_;
  // Made when first drawn or asked about, so text that nobody sees costs nothing.
  mutable std::optional<TextLayout> layout_;
  mutable Vec2 layoutBox_{};
};

}  // namespace engine
