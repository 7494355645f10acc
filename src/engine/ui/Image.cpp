/*
 * Turns a sprite or a plain colour into quads for the painter. Draw first works out the picture's
 * box in the node's local units, then takes one of three paths: wedges for a partial clock fill,
 * nine cells for a sliced sprite, or a single quad. Fills and cuts are worked out in fractions of
 * a unit square, which are then mapped to both the box and the sprite. Nothing is cached, so a
 * changed field shows in the next frame drawn.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The part of the unit square that a straight fill covers.
Rect FilledPart(ImageFill fill, float amount) {
  // At amount 0.25 a right fill gives x from 0.75 to 1. The default takes no fill, and also a
  // clock fill that is complete.
  switch (fill) {
    case ImageFill::Left:
      return {0, 0, amount, 1};
    case ImageFill::Right:
      return {1 - amount, 0, amount, 1};
    case ImageFill::Bottom:
      return {0, 0, 1, amount};
    case ImageFill::Top:
      return {0, 1 - amount, 1, amount};
    default:
      return {0, 0, 1, 1};
  }
}

Vec2 PointIn(const Rect& box, Vec2 fraction) {
  return box.Min() + box.Size() * fraction;
}

// Where a clock hand that has made that part of a turn leaves the unit square.
Vec2 RimPoint(float turn) {
  // Dividing by the longer component pushes the unit hand out to the square's edge: an eighth of a
  // turn gives the corner (1, 1), a quarter gives (1, 0.5). Sine and cosine are never both 0, so
  // the divisor is not either. A negative turn runs counterclockwise.
  const float angle = glm::radians(turn * 360);
  const Vec2 hand(std::sin(angle), std::cos(angle));
  return Vec2(0.5f) + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

REGISTER_COMPONENT(Image);

void FromJson(const Json& json, ImageFill& value) {
  // The names stand in the order of the enumerators; keep the two in step.
  EnumFromJson(json, value, {"none", "left", "right", "bottom", "top", "clockwise", "counterclockwise"});
}

void Image::SetNativeSize() {
  if (sprite) GetNode()->SetSize(sprite->Size());
}

void Image::OnCreate() {
  const Node& node = *GetNode();
  // A size delta of 0 means that no size was given only when the anchors coincide; between
  // separate anchors it means the node spans them exactly, and that must stay.
  if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::Draw(Painter& painter) const {
  const Rect box = PictureBox();
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount < 1 && (fill == ImageFill::Clockwise || fill == ImageFill::Counterclockwise)) {
    DrawSector(painter, box, amount);
    return;
  }
  // The same part is taken of the box and of the sprite, so a fill uncovers the picture instead of
  // squeezing it.
  const Rect part = FilledPart(fill, amount);
  const Rect filled = Rect::FromCorners(PointIn(box, part.Min()), PointIn(box, part.Max()));
  if (sprite && sliced && sprite->Border().Any()) {
    // The nine slices are fitted into the filled box whole, so the border at the growing end moves
    // along with it.
    DrawSliced(painter, filled);
  } else {
    const Rect shown = CoveredPart();
    painter.Box(filled, sprite.get(), color,
                Rect::FromCorners(PointIn(shown, part.Min()), PointIn(shown, part.Max())));
  }
}

// The part of the sprite that is drawn, in fractions of it: all of it, or with cover the part around the
// focus that has the rectangle's proportions.
Rect Image::CoveredPart() const {
  const Vec2 room = GetNode()->LocalRect().Size();
  if (!cover || !sprite || glm::any(glm::lessThanEqual(room, Vec2(0))) ||
      glm::any(glm::lessThanEqual(sprite->Size(), Vec2(0)))) {
    return {0, 0, 1, 1};
  }
  // A 100 by 100 sprite in a 200 by 100 rectangle has ratio (2, 1), so it shows its full width and
  // half its height. With the focus at 0.5 the part starts at y 0.25; a focus at 0.9 would ask for
  // 0.65 and is held at 0.5, where the part ends at the sprite's edge.
  const Vec2 ratio = room / sprite->Size();
  const Vec2 shown = ratio / std::max(ratio.x, ratio.y);
  const Vec2 low = glm::clamp(coverFocus - shown / 2.0f, Vec2(0), Vec2(1) - shown);
  return {low.x, low.y, shown.x, shown.y};
}

Rect Image::PictureBox() const {
  const Rect box = GetNode()->LocalRect();
  const Vec2 room = glm::max(box.Size(), Vec2(0));
  Vec2 size = room;
  if (keepAspect && sprite) {
    // The smaller ratio decides: a 50 by 50 sprite in 200 by 100 is drawn at 100 by 100, with 50
    // left free on either side.
    const Vec2 ratio = room / sprite->Size();
    size = sprite->Size() * std::min(ratio.x, ratio.y);
  }
  const Vec2 corner = box.Min() + (room - size) / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void Image::DrawSliced(Painter& painter, const Rect& box) const {
  const SpriteBorder& border = sprite->Border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  // One scale for both directions keeps round corners round.
  float scale = borderScale;
  for (int i : {0, 1}) {
    // Borders of 40 and 40 in a box 60 wide get scale 0.75 and meet in the middle. The middle
    // cells are then empty and Painter::Box drops them. A direction without borders is passed
    // over, which also avoids dividing by 0.
    if (low[i] + high[i] > 0) scale = std::min(scale, box.Size()[i] / (low[i] + high[i]));
  }
  const std::array cuts{box.Min(), box.Min() + low * scale, box.Max() - high * scale, box.Max()};
  // The cuts in the sprite do not follow the scale: the same border pixels are just drawn smaller.
  const std::array uv{Vec2(0), low / sprite->Size(), Vec2(1) - high / sprite->Size(), Vec2(1)};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    return Rect{lines[x].x, lines[y].y, lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y};
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) painter.Box(cell(cuts, x, y), sprite.get(), color, cell(uv, x, y));
  }
}

void Image::DrawSector(Painter& painter, const Rect& box, float amount) const {
  constexpr float kEighth = 0.125f;  // within an eighth of a turn the rim is straight
  const float sense = fill == ImageFill::Clockwise ? 1 : -1;
  // At 0.3 the wedges end at 0.125, 0.25 and 0.3 of a turn; at 0 there are none. Starting at
  // multiples of an eighth keeps the square's corners on wedge ends, so none is cut off.
  for (int i = 0; i * kEighth < amount; ++i) {
    const Vec2 from = RimPoint(sense * i * kEighth);
    const Vec2 to = RimPoint(sense * std::min(amount, (i + 1) * kEighth));
    DrawQuad wedge{.uv = {Vec2(0.5f), from, to, to}, .sprite = sprite.get()};
    std::ranges::transform(wedge.uv, wedge.corners.begin(), [&box](Vec2 uv) { return PointIn(box, uv); });
    painter.Quad(wedge, color);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprite", sprite);
  fields.Value("keepAspect", keepAspect);
  fields.Value("cover", cover);
  fields.Value("coverFocus", coverFocus);
  fields.Value("sliced", sliced);
  fields.Value("borderScale", borderScale);
  fields.Value("fill", fill);
  fields.Value("fillAmount", fillAmount);
}

}  // namespace engine
