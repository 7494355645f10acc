/*
 * Paints text from a layout that is kept between frames. A change through SetText or SetStyle
 * drops that layout and queues the layout components on the same node, whose sizes may depend on
 * the text. Laid makes it again when drawing or a question about the fit needs it.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <span>

#include "engine/assets/Font.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;

}  // namespace

REGISTER_COMPONENT(Label);

void Label::SetText(std::string text) {
  // Set before the comparison, so that giving the same text again also reveals all of it.
  revealed = 1;
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  Changed();
}

void Label::Changed() {
  layout_.reset();
  Layout::Invalidate(GetNode());
}

const TextLayout& Label::Laid() const {
  const Vec2 box = GetNode()->Size();
  // The node can be resized without a call to Changed, so the box is compared as well.
  if (!layout_ || box != layoutBox_) {
    layout_ = LayOutText(text_, style_, box);
    layoutBox_ = box;
  }
  return *layout_;
}

Vec2 Label::PreferredSize(float width) const {
  // Measured apart from the kept layout, because the width asked about need not be the node's. The
  // height of 0 sets no limit.
  return LayOutText(text_, style_, {width, 0}).extent;
}

void Label::Draw(Painter& painter) const {
  const TextLayout& layout = Laid();
  const Rect box = GetNode()->LocalRect();
  const Vec2 topLeft(box.x, box.y + box.height);
  // Rounded down: half of 7 glyphs draws 3.
  const auto drawn = static_cast<size_t>(std::clamp(revealed, 0.0f, 1.0f) * layout.glyphs.size());
  // Each coat is finished before the next, so that no outline covers a neighbouring letter.
  const auto coat = [&](Vec2 offset, float grow, std::optional<Color> paint) {
    for (const TextLayout::Glyph& glyph : std::span(layout.glyphs).first(drawn)) {
      DrawGlyph shape = glyph.shape;
      shape.pen += topLeft + offset;
      shape.outline = grow;
      // The label's own alpha is taken out here because it is multiplied in below for tagged and
      // untagged glyphs alike; otherwise it would count twice. A tag at alpha 0.5 in a label at
      // 0.5 comes out at 0.25, and its outline fades with it.
      const Color tagged = glyph.color.value_or(color.WithAlpha(1));
      const Color shown = paint.value_or(tagged.WithAlpha(1));
      painter.Glyph(shape, shown.WithAlpha(shown.a * tagged.a * color.a));
    }
  };
  if (outline > 0) coat(Vec2(0), outline, outlineColor);
  coat(Vec2(0), 0, std::nullopt);

  if (showsCaret) {
    // The caret stands at the end of the whole layout, whatever share is revealed.
    const Vec2 foot = topLeft + layout.endPen - Vec2(0, layout.size * Font::kDescent / 2);
    painter.Box({foot.x, foot.y, kCaretWidth, layout.size}, nullptr, color);
  }
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("text", text_);
  fields.Value("size", style_.size);
  fields.Value("minSize", style_.minSize);
  fields.Value("lineSpacing", style_.lineSpacing);
  fields.Value("align", style_.align);
  fields.Value("bold", style_.bold);
  fields.Value("rich", style_.rich);
  fields.Value("wrap", style_.wrap);
  fields.Value("shrink", style_.shrink);
  fields.Value("outline", outline);
  fields.Value("outlineColor", outlineColor);
}

}  // namespace engine
