/*
 * Turns a draw list into polygons in target pixels and hands them to the batcher, which Draw then
 * submits. Prepare first looks from the top of the list for an item that hides everything below,
 * so that neither the items under it nor the cameras need drawing. For each item that is left,
 * PaintOf settles colour, clip and hole, and Add finds a picture of fitting scale and sends the
 * pieces through Emit. The scale of a sliced sprite is carried from one quad to the next, so items
 * have to be visited in list order.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Material.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// A polygon that covers this part of the target is drawn in the cheapest mode that gives the same picture.
constexpr float kBigShare = 0.25f;
// Text below this size in pixels is placed to a fraction of a pixel, or its spacing would look uneven.
constexpr float kSmallText = 40;

float Area(const Rect& rect) {
  return rect.width * rect.height;
}

// How many pixels one pixel of the sprite covers along each of its axes; none when the quad cannot tell.
std::optional<Vec2> Stretch(const Sprite& sprite, const Polygon& quad) {
  // The columns are two edges of the quad, once in picture coordinates and once in pixels, so the
  // product below takes the picture's axes to the target. A whole sprite 100 wide drawn 200 pixels
  // wide gives 200 / 100 = 2. When the edges are parallel or empty in the picture, there is no
  // inverse.
  const glm::mat2 inPicture(quad[1].uv - quad[0].uv, quad[2].uv - quad[0].uv);
  if (std::abs(glm::determinant(inPicture)) < 1e-7f) return std::nullopt;
  const glm::mat2 onTarget(quad[1].position - quad[0].position, quad[2].position - quad[0].position);
  const glm::mat2 axes = onTarget * glm::inverse(inPicture);
  return Vec2(glm::length(axes[0]), glm::length(axes[1])) / glm::max(sprite.Size(), 1.0f);
}

bool StartsAtPictureOrigin(const Polygon& quad) {
  return std::ranges::any_of(quad, [](const Corner& corner) { return corner.uv == Vec2(0); });
}

// The absolute value lets a mirrored picture count as whole.
bool ShowsWholePicture(const Polygon& quad) {
  return glm::abs(quad[2].uv - quad[0].uv) == Vec2(1);
}

}  // namespace

bool UiPass::Prepare(const DrawList& list, Vec2 targetSize) {
  // The target and scale are set before anything else because HidesAll, PaintOf and Add all read
  // them. The sliced sprite is forgotten so that no scale carries over from an earlier list.
  target_ = {0, 0, targetSize.x, targetSize.y};
  scale_ = targetSize / Screen::Size();
  slicedSprite_ = nullptr;
  batcher_.Clear();

  const auto cover = std::find_if(list.items.rbegin(), list.items.rend(),
                                  [&](const DrawItem& item) { return HidesAll(item, list); });
  const bool hidesAll = cover != list.items.rend();
  // The base of a reverse iterator lies one past its item, hence the step back. With 5 items and
  // the cover at index 3, base is at 4, and items 3 and 4 are added.
  for (auto item = hidesAll ? cover.base() - 1 : list.items.begin(); item != list.items.end(); ++item) {
    if (item->color.a <= 0) continue;
    const Paint paint = PaintOf(*item, list);
    std::visit([&](const auto& shape) { Add(shape, paint); }, item->shape);
  }
  return hidesAll;
}

UiPass::Paint UiPass::PaintOf(const DrawItem& item, const DrawList& list) const {
  const Shader shader = item.material ? item.material->shader : Shader::Plain;
  Paint paint{.clip = target_, .clipped = item.clip.has_value(), .grey = shader == Shader::Grey};

  Vec3 rgb(item.color.r, item.color.g, item.color.b);
  if (paint.grey) rgb = Vec3(Brightness(rgb));
  const float alpha = std::min(item.color.a, 1.0f);
  // A premultiplied colour with no opacity adds its light and hides nothing.
  paint.color = Vec4(rgb * alpha, shader == Shader::Additive ? 0 : alpha);

  if (item.clip) {
    // The clip is rounded to whole pixels, so its edges cut no pixel in part, and is kept within
    // the target. An item without a clip has the whole target here, but its polygons are not cut.
    paint.clip = target_.Intersection(
        Rect::FromCorners(glm::round(item.clip->Min() * scale_), glm::round(item.clip->Max() * scale_)));
  }
  if (shader == Shader::Spotlight) {
    const Vec2 center(item.material->GetVector(Material::kCenter));
    paint.holeCenter = (list.canvasCenter + center * list.canvasScale) * scale_;
    const float radius = item.material->GetFloat(Material::kRadius) * list.canvasScale * scale_.x;
    // The stretch widens the hole only across: a radius of 50 pixels and a stretch of 2 give 100
    // across and 50 up.
    paint.holeRadii = {radius * item.material->GetFloat(Material::kStretch, 1), radius};
  }
  return paint;
}

Polygon UiPass::InPixels(const DrawQuad& quad) const {
  const auto corner = [&](size_t i) { return Corner{quad.corners[i] * scale_, quad.uv[i]}; };
  return {corner(0), corner(1), corner(2), corner(3)};
}

// True only for an upright, opaque quad that reaches every side of the target to within a quarter
// of a pixel. Bounds alone would not do, since a turned quad can have bounds that cover the target
// and still leave its corners bare. Additive paint has alpha 0 and fails here, as do a hole and a
// narrower clip. The picture is looked up last, after the cheaper tests.
bool UiPass::HidesAll(const DrawItem& item, const DrawList& list) {
  const auto* quad = std::get_if<DrawQuad>(&item.shape);
  if (!quad || item.color.a < 1) return false;
  const Polygon polygon = InPixels(*quad);
  const auto covers = [&](const Rect& rect) {
    return rect.Contains(Vec2(0.25f)) && rect.Contains(target_.Max() - 0.25f);
  };
  if (!covers(polygon.Bounds()) || !UprightQuad::Of(polygon)) return false;
  const Paint paint = PaintOf(item, list);
  if (paint.color.a < 1 || paint.holeRadii.y > 0 || !covers(paint.clip)) return false;
  if (!quad->sprite) return true;
  // The middle of a sliced picture does not tell its scale.
  return !quad->sprite->Border().Any() &&
         pictures_.Find(*quad->sprite, ScaleOf(*quad->sprite, polygon), paint.grey).opaque;
}

float UiPass::ScaleOf(const Sprite& sprite, const Polygon& quad) {
  // All the pieces of a sliced picture take the scale of its bottom left one, which comes first.
  const SpriteBorder& border = sprite.Border();
  // A later piece of the same sprite reuses the stored scale; a piece that starts at the picture's
  // origin begins a new sliced picture and measures again.
  if (slicedSprite_ == &sprite && !StartsAtPictureOrigin(quad)) return slicedScale_;
  const Vec2 stretch = Stretch(sprite, quad).value_or(scale_);
  // Shrinking by more than a half would skip texels, so a long stretch is left a little soft.
  const float scale = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
  if (!border.Any()) return scale;
  slicedSprite_ = &sprite;
  // The first piece spans the left and bottom borders, so its stretch there tells the scale of the
  // picture. The left border is preferred, then the bottom one.
  slicedScale_ = border.left > 0 ? stretch.x : border.bottom > 0 ? stretch.y : scale;
  return slicedScale_;
}

void UiPass::Add(const DrawQuad& quad, const Paint& paint) {
  const Polygon polygon = InPixels(quad);
  const float scale = quad.sprite ? ScaleOf(*quad.sprite, polygon) : 1;
  // Written as "not greater than 0", so that an area that is not a number is dropped as well.
  if (!(Area(polygon.Bounds().Intersection(paint.clip)) > 0) || !std::isfinite(scale)) return;
  const Picture picture =
      quad.sprite ? pictures_.Find(*quad.sprite, scale, paint.grey) : pictures_.White(batcher_.LastTexture());

  if (const auto upright = UprightQuad::Of(polygon)) {
    // Upright quads are aligned to pixels. Turned ones get soft sides only when they show a whole
    // solid picture, since soft sides on one piece of a picture would let a seam show between it
    // and its neighbours.
    AddUpright(*upright, picture, !quad.sprite, paint);
  } else if (picture.solidEdge && (!quad.sprite || ShowsWholePicture(polygon))) {
    for (const Polygon& piece : WithSmoothSides(polygon)) Emit(piece, picture, paint);
  } else {
    Emit(polygon, picture, paint);
  }
}

void UiPass::AddUpright(UprightQuad quad, const Picture& picture, bool plain, const Paint& paint) {
  if (plain) {
    quad.from.uv = Vec2(0);
    quad.to.uv = Vec2(1);
  }
  quad.SnapToPixels(picture.size, picture.solidEdge);
  const Rect bounds = quad.Bounds();
  if (Area(bounds) <= 0) return;

  DrawMode mode;
  // The modes are worked out only for large polygons: on a target of 1000 by 1000, those that show
  // more than 250,000 pixels. Blending can go only if nothing shows through, and filtering only if
  // the whole picture is shown at exactly its own size.
  if (Area(bounds.Intersection(paint.clip)) > Area(target_) * kBigShare) {
    mode.blended = !picture.opaque || paint.color.a < 1 || paint.holeRadii.y > 0;
    mode.textured = !plain;
    mode.filtered = bounds.Size() != picture.size || !ShowsWholePicture(quad.ToPolygon());
  }
  if (!(paint.holeRadii.x > 0 && paint.holeRadii.y > 0)) return Emit(quad.ToPolygon(), picture, paint, mode);
  for (const Polygon& piece : quad.WithHole(paint.holeCenter, paint.holeRadii)) {
    Emit(piece, picture, paint, mode);
  }
}

void UiPass::Add(const DrawGlyph& glyph, const Paint& paint) {
  Vec2 pen = glyph.pen * scale_;
  // From here on the axes are those of a glyph of size 1.
  Vec2 right = glyph.right * glyph.size * scale_.x, up = glyph.up * glyph.size * scale_.x;
  const float pixels = std::max(glm::length(right), glm::length(up));
  // A generous box of two glyph sizes each way round the pen, so that text out of sight is dropped
  // before its picture is looked up.
  const Rect reach = Rect::FromCorners(pen - 2 * pixels, pen + 2 * pixels);
  if (!(pixels >= 1) || !reach.Overlaps(paint.clip)) return;

  GlyphKey key{glyph.code, glyph.bold, pictures_.PickGlyphSize(glyph.size, pixels)};
  // The outline keeps its proportion to the glyph: 2 on a glyph of size 20, with a key size of
  // 160, gives 16.
  key.outline = static_cast<int>(std::lround(glyph.outline / glyph.size * static_cast<float>(key.size)));
  const float drawnSize = static_cast<float>(key.size) / GlyphKey::kSteps;
  constexpr float kTolerance = 0.51f / GlyphKey::kSteps;
  // Only a glyph that is upright and drawn at the size of its picture can be shown texel for
  // pixel. Any other keeps its exact place and is filtered.
  if (glm::distance(right, Vec2(drawnSize, 0)) < kTolerance &&
      glm::distance(up, Vec2(0, drawnSize)) < kTolerance) {
    const float steps = drawnSize < kSmallText ? GlyphKey::kSteps : 1;
    // The whole pixels stay in the pen and the fraction goes into the key. If kSteps were 4, a
    // small glyph at x = 10.3 would round to 10.25, giving a pen of 10 and a shift of 1. Larger
    // text rounds to whole pixels, so its shift is 0.
    const float x = std::round(pen.x * steps) / steps;
    pen = {std::floor(x), std::round(pen.y)};
    key.shift = static_cast<int>((x - pen.x) * GlyphKey::kSteps);
    right = {drawnSize, 0};
    up = {0, drawnSize};
  }

  const Picture& picture = pictures_.Find(key);
  const auto corner = [&](Vec2 uv) {
    const Vec2 point = (picture.bearing + uv * picture.size) / drawnSize;
    return Corner{pen + right * point.x + up * point.y, uv};
  };
  Emit({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, picture, paint);
}

// Clipping comes last, after snapping and cutting the hole, so that those still see the full
// shape.
void UiPass::Emit(const Polygon& polygon, const Picture& picture, const Paint& paint, DrawMode mode) {
  if (!picture.texture) return;
  batcher_.Add(paint.clipped ? polygon.Clipped(paint.clip) : polygon, picture, paint.color, mode);
}

}  // namespace engine
