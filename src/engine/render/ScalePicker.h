// Chooses the pixel sizes at which one picture is rasterised. A picture at rest gets exactly the size it is
// shown at; one that is growing or shrinking borrows a size that is already made, so an animation does not
// rasterise in every frame.
#pragma once

#include <map>
#include <set>

namespace engine {

// The frame being drawn.
struct FrameInfo {
  long number = 0;
  float windowScale = 1;  // real pixels to a pixel of the Screen
  bool still = false;     // for a screenshot, where everything counts as at rest
};

class ScalePicker {
 public:
  static constexpr int kFramesToRest = 8;

  // `usual` is the size at which the picture is most likely to come to rest.
  int Pick(int wanted, int usual, const FrameInfo& frame);
  void Forget(int size) { made_.erase(size); }

 private:
  struct Run {
    long first = 0, last = 0;
  };

  bool AtRest(int wanted, long frame);

  std::set<int> made_;
  std::map<int, Run> wanted_;  // the frames in a row that asked for a size not yet made
};

}  // namespace engine
