// The points that effects fly along.
#include <algorithm>
#include <cmath>

#include "game/common/KivGameTools.h"
#include "game/lib/utility/KivMathUtility.h"

namespace KivFramework {

namespace {

// The most by which GetPos moves a point's x to either side, in the same units as the positions.
constexpr float kSidewaysSwing = 10;

// How far a flight's control point is pushed aside, to bend it.
Vec3 ArcOffset(Vec3 start, Vec3 end, float arcHeight) {
  // A vertical flight has no finite slope, so it is answered before the division.
  if (end.x == start.x) return {arcHeight, 0, 0};
  const float slope = (end.y - start.y) / (end.x - start.x);
  if (slope == 0) return {0, arcHeight, 0};
  // Dividing by hypot(1, slope) keeps the offset's length at arcHeight however steep the flight
  // is: slope 0.75 and height 10 give a shift of 8 and the offset (8, -6, 0).
  const float shift = arcHeight / std::hypot(1.0f, slope);
  return {shift, -slope * shift, 0};
}

}  // namespace

// Starts straight along +y from the centre, since x takes the sine and y the cosine. A count of 0
// gives one point, a negative one an empty list.
std::vector<Vec3> KivGameTools::GetCirclePoints(Vec3 centre, float r, int count, float randomScope) {
  if (count == 0) count = 1;
  // Whole degrees: 7 points are 51 degrees apart, which leaves 54 between the last and the first.
  const int step = 360 / count;
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(static_cast<float>(i * step));
    const float x = std::sin(angle) * r + KivMathUtility::RandF(0, randomScope);
    const float y = std::cos(angle) * r + KivMathUtility::RandF(0, randomScope);
    points.push_back(centre + Vec3(x, y, 0));
  }
  return points;
}

Vec3 KivGameTools::GetPos(Vec3 initpos, Vec3 post1, Vec3 post2) {
  Vec3 point = Lerp(initpos, post2, Random::Value());
  // Drawing y afresh, apart from x, lets the point fall anywhere in the box between the two ends
  // and not just on the line joining them.
  point.y = KivMathUtility::RandF(std::min(initpos.y, post2.y), std::max(initpos.y, post2.y));
  if (post2.x == initpos.x) return point;

  // Swing out on the side of the straight line on which the icon already is.
  const float lineY = (post1.x - initpos.x) * (post2.y - initpos.y) / (post2.x - initpos.x) + initpos.y;
  const bool toLeft = initpos.x < post2.x ? post1.y > lineY : post1.y < lineY;
  point.x += toLeft ? KivMathUtility::RandF(-kSidewaysSwing, 0) : KivMathUtility::RandF(0, kSidewaysSwing);
  return point;
}

// At t = 0 this is start and at t = 1 end, whatever arc is, because the control's weight is then
// zero. An arc of 2 gives the ordinary quadratic curve.
Vec3 KivGameTools::Bezier2(Vec3 start, Vec3 control, Vec3 end, float t, float arc) {
  return (1 - t) * (1 - t) * start + arc * t * (1 - t) * control + t * t * end;
}

// The control point is partly random, so equal arguments give different paths. arcHeight serves
// twice: as the length of the offset and as the control's weight in Bezier2.
std::vector<Vec3> KivGameTools::Bezier2Path(Vec3 initpos, Vec3 startPos, Vec3 endPos, float arcHeight,
                                            int count) {
  const Vec3 control = GetPos(initpos, startPos, endPos) + ArcOffset(startPos, endPos, arcHeight);
  std::vector<Vec3> points;
  // Counting from 1 leaves out startPos and makes the last point endPos: a count of 4 gives t =
  // 0.25, 0.5, 0.75 and 1. A count of 0 gives an empty path.
  for (int i = 1; i <= count; ++i) {
    points.push_back(Bezier2(startPos, control, endPos, static_cast<float>(i) / count, arcHeight));
  }
  return points;
}

bool KivGameTools::IsIntersection(const Node* a, const Node* b) {
  return a->WorldRect().Overlaps(b->WorldRect());
}

Rect KivGameTools::RectTransToScreenPos(const Node* element, const Camera& camera) {
  const std::array<Vec3, 4> corners = element->WorldCorners();
  return Rect::FromCorners(Vec2(camera.WorldToScreen(corners[0])), Vec2(camera.WorldToScreen(corners[2])));
}

// Gives an offset from the element's middle. On a 1000 by 500 screen, the screen point (750, 250)
// has the fraction (0.25, 0), which on an element 400 wide is (100, 0, 0). Without a camera or
// element the result is zero, the same as for the screen's centre.
Vec3 KivGameTools::WorldToCanvas(Vec3 position, const Node* element) {
  static ProcessLocal<std::optional<Vec2>> screenSize;
  if (!*screenSize) *screenSize = Screen::Size();
  const Camera* camera = Camera::Main();
  if (camera == nullptr || element == nullptr) return Vec3(0);
  const Vec2 screen = Vec2(camera->WorldToScreen(position));
  const Vec2 size = **screenSize;
  const Vec2 fraction = (screen - size / 2.0f) / size;
  return {fraction.x * element->Size().x, fraction.y * element->Size().y, 0};
}

void KivGameTools::CameraPenetrationUI(Vec3 position, const std::function<void()>& callback) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || !callback) return;
  const Node* eye = camera->GetNode();
  // The dot product is negative only for positions behind the plane through the camera, so being
  // in front is enough, even outside the view's edges.
  if (glm::dot(position - eye->WorldPosition(), eye->Forward()) >= 0) callback();
}

}  // namespace KivFramework
