// Throws small pictures about its node, in the node's own space. It has the fields of Graphic as well.
//
//   "Particles": {"sprites": ["art/ui/spark"], "burst": 14, "life": [0.4, 0.7], "speed": [200, 420],
//                 "drag": 3, "size": [24, 44], "colors": ["#FFC94D", "#FFF8EA"], "sizeOverLife": [0.4, 1, 0]}
//
// Where a field is a range, one number will do. Lengths are the node's units, angles degrees.
//   sprites, colors   each particle takes one of each; a plain white square without them
//   burst (0)         particles at the start, and at each loop
//   rate (0)          particles a second, for `duration` (1) seconds
//   loop (false), playOnShow (true), delay (0)
//   area ([0, 0])     width and height of the box they start in
//   radius (0)        range: how far out along their direction they start
//   direction ([0, 360])  range, anticlockwise from the right
//   life (1), speed (0), size (32), rot (0), spin (0)   ranges; size is the width, spin is per second
//   gravity ([0, 0]), drag (0)
//   sizeOverLife ([1]), alphaOverLife ([1, 1, 0])   factors, spread evenly from birth to death
//
// Hiding the node clears the particles; what was playing starts over when it is shown again.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct FloatRange {
  float low = 0;
  float high = low;

  float Pick() const;
};
void FromJson(const Json& json, FloatRange& range);

class Particles : public Graphic {
 public:
  // These two also reach the particles of the descendants.
  void Play();
  // Emits no more; what is in the air lives out its time.
  void Stop();
  // Until the last particle is gone.
  bool IsPlaying() const { return playing_; }
  int Count() const { return static_cast<int>(particles_.size()); }
  // Called each time it has played out, along with those of its shown descendants that do not loop.
  // Replaces the callback given before.
  void OnStopped(Owner owner, std::function<void()> callback);

  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool playOnShow = true;
  Vec2 area{0};
  FloatRange radius, speed, rot, spin;
  FloatRange direction{0, 360};
  FloatRange life{1};
  FloatRange size{32};
  Vec2 gravity{0};
  float drag = 0;
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};

  void Draw(Painter& painter) const override;
  void Describe(Fields& fields) override;

  // The Runtime's per-frame call.
  static void AdvanceAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 0, size = 0, angle = 0, spin = 0;
    SpritePtr sprite;
    Color color;
  };

  void Restart();
  void Advance(float seconds);
  void Emit(float seconds);
  void Spawn(int count);
  bool IsPlayedOut() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // into the loop; below 0 during the delay
  float owed_ = 0;  // the part of a particle that the rate has built up
  std::function<void()> onStopped_;
};

}  // namespace engine
