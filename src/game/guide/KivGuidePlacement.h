// Where a guide step's pointers stand on the screen: the speech box with the speaker's head and its tail, and
// the spotlight's arrow. Plain functions of rectangles in screen pixels (origin bottom left), so that the
// screens only gather what to keep off and apply the answer.
#pragma once

#include <optional>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivGuidePlacement {
 public:
  static constexpr int kMostMoves =
      3;  // moves off what covers a place, from one candidate, before it is given up

  // The speech's parts about its place, in screen pixels.
  struct Speech {
    Rect box;
    std::optional<Rect> head;
    std::optional<Rect> tail;  // where the step puts it, under the box
    float gap = 0;             // kept between the speech and what it moves off
  };
  struct SpeechPlace {
    Vec2 place{0};
    std::optional<Rect> tail;  // about the place; on the box's top edge when `tailUp`
    bool tailUp = false;
    bool clear = false;  // false when no place keeps clear of even the last set
  };
  // A place that keeps the speech inside `area` and clear of the first set of `keepOff` that some place keeps
  // clear of: a candidate itself, or a place moved off what covers it, up or down toward the middle of the
  // area or inward, the shorter way first, within its own half of the area. Of those the one that covers the
  // fewest of `fewest`, and the first in the order of the candidates among equals. The tail, at every place,
  // points toward `target`. With no clear place, the first candidate.
  static SpeechPlace PlaceSpeech(const Speech& speech, const std::vector<Vec2>& places,
                                 const std::vector<std::vector<Rect>>& keepOff,
                                 const std::vector<Rect>& fewest, std::optional<Vec2> target,
                                 const Rect& area);
  // The tail at a place: on the edge of the box that faces the target (the top when the target is above the
  // box, under the head's reach), as near the target across as the box's rounded ends allow; where the step
  // puts it when there is no target.
  static std::optional<Rect> Tail(const Speech& speech, Vec2 place, std::optional<Vec2> target, bool& up);

  // The arrow that points at a target, its tip a gap off the target's edge. `size` is the arrow pointing
  // down; `turns` are quarter turns counterclockwise from there, so that 0 comes from above, 1 from the left,
  // 2 from below and 3 from the right.
  struct Arrow {
    Vec2 tip{0};
    int turns = 0;
    Rect rect;
  };
  static Arrow ArrowAt(const Rect& target, Vec2 size, int turns, float gap);
  // The first side, starting from `turns`, then the opposite one and the two others, whose arrow stands
  // inside `screen` and clear of `keepOff`; else the first that stands inside the screen; else `turns`.
  static Arrow PlaceArrow(const Rect& target, Vec2 size, int turns, const std::vector<Rect>& keepOff,
                          const Rect& screen, float gap);

  // Whether two rectangles share more than a rounding's width, and whether one is inside another but for it.
  static bool Overlap(const Rect& one, const Rect& other);
  static bool Inside(const Rect& inner, const Rect& outer);
};

}  // namespace KivFramework
