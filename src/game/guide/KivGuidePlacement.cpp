/*
 * Places a speech box with its head and tail, and an arrow, so that they stay on the screen and
 * off given rectangles. PlaceSpeech takes the lists to keep off in order of preference; for each,
 * a Search starts at every candidate place and gathers the clear places it can reach. Among those
 * the one covering the fewest of a further list wins. PlaceArrow compares the four sides that
 * ArrowAt yields. Both rest on Overlap and Inside, with y growing upward, and nothing is kept
 * between calls.
 */
#include "game/guide/KivGuidePlacement.h"

#include <algorithm>
#include <array>
#include <functional>

namespace KivFramework {

namespace {

constexpr float kNudge = 0.5f;  // screen pixels that rounding may take

Rect Shifted(const Rect& rect, Vec2 by) {
  return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// The list must not be empty, as the first rectangle seeds both corners.
Rect Bounds(const std::vector<Rect>& rects) {
  Vec2 low = rects.front().Min(), high = rects.front().Max();
  for (const Rect& rect : rects) {
    low = glm::min(low, rect.Min());
    high = glm::max(high, rect.Max());
  }
  return Rect::FromCorners(low, high);
}

// Holds references to the arguments of PlaceSpeech, so it may live only as long as they do.
struct Search {
  const KivGuidePlacement::Speech& speech;
  const std::vector<Rect>& keepOff;
  std::optional<Vec2> target;
  const Rect& area;

  // Every place that keeps clear, from this one or moved off what covers it, in the order they are reached.
  void From(Vec2 place, bool up, bool right, int moves,
            std::vector<KivGuidePlacement::SpeechPlace>& clear) const {
    // The tail is worked out anew for each place, because it slides along the box towards the
    // target as the box moves.
    KivGuidePlacement::SpeechPlace at{place};
    at.tail = KivGuidePlacement::Tail(speech, place, target, at.tailUp);
    const std::vector<Rect> parts = Parts(at);
    // A place with a part outside the area ends this branch; no further moves are tried from it.
    if (!std::ranges::all_of(parts, [&](const Rect& part) { return KivGuidePlacement::Inside(part, area); }))
      return;
    std::vector<Rect> hit;
    for (const Rect& one : keepOff) {
      if (std::ranges::any_of(parts, [&](const Rect& part) { return KivGuidePlacement::Overlap(part, one); }))
        hit.push_back(one);
    }
    if (hit.empty()) {
      at.clear = true;
      clear.push_back(at);
      return;
    }
    if (moves == 0) return;
    const Rect all = Bounds(parts), blocking = Bounds(hit);
    // Just enough to clear the bounds of everything hit. Going up with the blockers' top at 300,
    // the speech's bottom at 250 and a gap of 10, the rise is 60 and the bottom lands at 310. The
    // next call tests again, since the move may meet other rectangles.
    const float rise = up ? blocking.Max().y - all.y + speech.gap : all.Max().y - blocking.y + speech.gap;
    const float side = right ? blocking.Max().x - all.x + speech.gap : all.Max().x - blocking.x + speech.gap;
    const Vec2 lifted = place + Vec2(0, up ? rise : -rise);
    const Vec2 moved = place + Vec2(right ? side : -side, 0);
    // Moved inward the speech keeps to its own half: past the middle it would stand on the other side, which
    // comes later, in the order of the candidates.
    const float middle = Shifted(speech.box, moved).Center().x;
    const bool ownHalf = right ? middle <= area.Center().x : middle >= area.Center().x;
    // The shorter move is followed first, so its places come earlier in the result. Only the
    // sideways move is bound to its half.
    for (const Vec2 next : rise <= side ? std::array{lifted, moved} : std::array{moved, lifted}) {
      if (next == lifted || ownHalf) From(next, up, right, moves - 1, clear);
    }
  }

  std::vector<Rect> Parts(const KivGuidePlacement::SpeechPlace& at) const {
    std::vector<Rect> parts{Shifted(speech.box, at.place)};
    if (speech.head) parts.push_back(Shifted(*speech.head, at.place));
    if (at.tail) parts.push_back(Shifted(*at.tail, at.place));
    return parts;
  }

  // How many of the rectangles the speech covers at a place.
  int Covers(const KivGuidePlacement::SpeechPlace& at, const std::vector<Rect>& rects) const {
    const std::vector<Rect> parts = Parts(at);
    return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& one) {
      return std::ranges::any_of(parts,
                                 [&](const Rect& part) { return KivGuidePlacement::Overlap(part, one); });
    }));
  }
};

}  // namespace

// Rectangles that merely touch, or share a strip no wider than the nudge, do not count as
// overlapping.
bool KivGuidePlacement::Overlap(const Rect& one, const Rect& other) {
  const Rect common = one.Intersection(other);
  return common.width > kNudge && common.height > kNudge;
}

bool KivGuidePlacement::Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kNudge && inner.y >= outer.y - kNudge &&
         inner.Max().x <= outer.Max().x + kNudge && inner.Max().y <= outer.Max().y + kNudge;
}

std::optional<Rect> KivGuidePlacement::Tail(const Speech& speech, Vec2 place, std::optional<Vec2> target,
                                            bool& up) {
  up = false;
  // With no target to point at, the tail stays where the speech has it, below the box.
  if (!speech.tail || !target) return speech.tail;
  const Rect box = Shifted(speech.box, place);
  const Rect& tail = *speech.tail;
  up = target->y > box.Max().y;
  // A tail's width in from either end, clear of the box's rounded corners, and on the top edge past the head.
  float low = box.x + 1.5f * tail.width, high = box.Max().x - 1.5f * tail.width;
  if (up && speech.head) {
    const Rect head = Shifted(*speech.head, place);
    if (head.Center().x < box.Center().x) {
      low = std::max(low, head.Max().x + tail.width / 2);
    } else {
      high = std::min(high, head.x - tail.width / 2);
    }
  }
  // When the limits cross, as on a narrow box, clamp would be undefined, so the middle is used.
  // For a box from 100 to 300 and a tail 20 wide the limits are 130 and 270, and a target at 400
  // gives 270.
  const float across = low <= high ? std::clamp(target->x, low, high) : box.Center().x;
  // Relative to the place again, like the box and the head, because Parts adds the place. For the
  // top edge, a box from 0 to 80 with a tail from -15 to 5 gets its tail from 75 to 95.
  Rect moved{across - place.x - tail.width / 2, tail.y, tail.width, tail.height};
  // On the top edge it stands as far above the box as it stood below it.
  if (up) moved.y = speech.box.y + speech.box.Max().y - tail.Max().y;
  return moved;
}

KivGuidePlacement::SpeechPlace KivGuidePlacement::PlaceSpeech(const Speech& speech,
                                                              const std::vector<Vec2>& places,
                                                              const std::vector<std::vector<Rect>>& keepOff,
                                                              const std::vector<Rect>& fewest,
                                                              std::optional<Vec2> target, const Rect& area) {
  for (const std::vector<Rect>& wish : keepOff) {
    const Search search{speech, wish, target, area};
    std::vector<SpeechPlace> clear;
    for (const Vec2 place : places) {
      const Rect box = Shifted(speech.box, place);
      // Moves lead towards the middle of the area: up from the lower half, right from the left
      // half.
      const bool up = box.Center().y < area.Center().y, right = box.Center().x < area.Center().x;
      search.From(place, up, right, kMostMoves, clear);
    }
    if (clear.empty()) continue;
    // Of equals the first is taken, so the order of the candidates and of the moves breaks ties.
    return *std::ranges::min_element(clear, std::less<>(),
                                     [&](const SpeechPlace& at) { return search.Covers(at, fewest); });
  }
  // No list left a clear place, so the first candidate is used whatever it covers.
  SpeechPlace first{places.empty() ? Vec2(0) : places.front()};
  first.tail = Tail(speech, first.place, target, first.tailUp);
  return first;
}

KivGuidePlacement::Arrow KivGuidePlacement::ArrowAt(const Rect& target, Vec2 size, int turns, float gap) {
  // Brings any count into 0 to 3, negatives included: -1 becomes 3 and 5 becomes 1.
  Arrow arrow{{}, ((turns % 4) + 4) % 4};
  const Vec2 middle = target.Center();
  switch (arrow.turns) {
    case 0:
      arrow.tip = {middle.x, target.Max().y + gap};
      arrow.rect = {arrow.tip.x - size.x / 2, arrow.tip.y, size.x, size.y};
      break;
    case 1:
      arrow.tip = {target.x - gap, middle.y};
      // On its side the arrow swaps width and height. With the target's left edge at 100, a gap of
      // 6 and a size of 40 by 60, the tip is at 94 and the rectangle runs from 34 to 94.
      arrow.rect = {arrow.tip.x - size.y, middle.y - size.x / 2, size.y, size.x};
      break;
    case 2:
      arrow.tip = {middle.x, target.y - gap};
      arrow.rect = {arrow.tip.x - size.x / 2, arrow.tip.y - size.y, size.x, size.y};
      break;
    default:
      arrow.tip = {target.Max().x + gap, middle.y};
      arrow.rect = {arrow.tip.x, middle.y - size.x / 2, size.y, size.x};
      break;
  }
  return arrow;
}

KivGuidePlacement::Arrow KivGuidePlacement::PlaceArrow(const Rect& target, Vec2 size, int turns,
                                                       const std::vector<Rect>& keepOff, const Rect& screen,
                                                       float gap) {
  std::vector<Arrow> sides;
  // The wanted side first, then the opposite one, then the two between.
  for (const int more : {0, 2, 1, 3}) sides.push_back(ArrowAt(target, size, turns + more, gap));
  const auto onScreen = [&](const Arrow& arrow) { return Inside(arrow.rect, screen); };
  for (const Arrow& arrow : sides) {
    if (onScreen(arrow) &&
        std::ranges::none_of(keepOff, [&](const Rect& one) { return Overlap(arrow.rect, one); }))
      return arrow;
  }
  // With every side blocked, being on the screen matters more than covering something; failing
  // that too, the wanted side stands.
  const auto shown = std::ranges::find_if(sides, onScreen);
  return shown != sides.end() ? *shown : sides.front();
}

}  // namespace KivFramework
