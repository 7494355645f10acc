// Two components that watch the frame rate where a scene carries them: DynamicResolution lowers the screen's
// resolution a step at a time while the game runs slowly, and FPSCounter shows the measured rate.
#pragma once

#include <array>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class DynamicResolution : public Component {
 public:
  float showTime = 1.0f;       // seconds of one measuring window
  int count = 0;               // frames of the current window
  float deltaTime = 0;         // seconds of the current window
  std::vector<float> fpsList;  // rates of the recent slow windows
  std::array<int, 3> resolutionWidths{};
  int lowestFps = 50;  // a window below this rate is slow

  // 90 %, 80 % and 70 % of the current width.
  void InitSolutions();
  void SetResolution(int width);
  // Takes one step down after five slow windows in a row, and again after every three more.
  void SetResolutionReduce(float fps);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

class FPSCounter : public Component {
 public:
  // The frame rate that the game asks of the application; the engine's loop reads no cap of its own.
  static inline int targetFrameRate = 0;

  float _updateRateTime = 1.0f;  // seconds between two measurements
  int _FPS = 60;
  double _lastUpdateShowTime = 0;
  int _frameCount = 0;
  float _finalFPS = 0;

  // "FPS: " and the rate with two decimals.
  std::string Text() const;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace KivFramework
