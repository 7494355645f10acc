// Flies the main camera along a chain of markers, facing the way it goes: a scene's scripted camera move.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivCameraMove : public SceneSingleton<KivCameraMove> {
 public:
  std::vector<Ref<Node>> paths;  // each the parent of a chain of markers
  int patnId = 0;                // the chain to fly
  float times = 3;               // seconds a flight takes

  // Flies through the markers of chain `patnId`; nothing for a chain that is not there.
  void Move();
  // Flies through the points, then calls `done`; an empty path starts nothing.
  void Moveing(const std::vector<Vec3>& path, std::function<void()> done = {});

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
