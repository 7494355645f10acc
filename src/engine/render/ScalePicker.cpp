/*
 * Answers a request with a size already made if one is near enough, and otherwise makes the exact
 * size for a picture at rest or a rounded step for one in motion.
 */
#include "engine/render/ScalePicker.h"

#include <algorithm>

namespace engine {

int ScalePicker::Pick(int wanted, int usual, const FrameInfo& frame) {
  if (made_.contains(wanted)) return wanted;
  if (made_.empty() || frame.still || AtRest(wanted, frame.number)) return *made_.insert(wanted).first;

  // Smooth filtering bears a little enlarging, and shrinking down to a half.
  const auto near = made_.lower_bound(wanted - wanted / 6);
  // For a wanted size of 60 this accepts the smallest one made from 50 to 120.
  if (near != made_.end() && *near <= wanted * 2) return *near;

  // From a usual size of 100, a wanted 130 grows the step to 150, and a wanted 40 halves it to 50.
  // The start is at least 1 because 0 would never grow.
  int step = std::max(usual, 1);
  while (step < wanted) step += (step + 1) / 2;
  while (step / 2 >= wanted) step /= 2;
  return *made_.insert(step).first;
}

// A size missed for one frame loses its run and starts again. With kFramesToRest at 8, the ninth
// frame in a row is the first at rest.
bool ScalePicker::AtRest(int wanted, long frame) {
  std::erase_if(wanted_, [frame](const auto& entry) { return entry.second.last < frame - 1; });
  Run& run = wanted_.try_emplace(wanted, Run{frame, frame}).first->second;
  run.last = frame;
  return run.last - run.first >= kFramesToRest;
}

}  // namespace engine
