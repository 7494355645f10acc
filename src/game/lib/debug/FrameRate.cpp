#include "game/lib/debug/FrameRate.h"

#include <cstdio>

#include "game/common/Hux.h"

namespace KivFramework {

REGISTER_COMPONENT(DynamicResolution);
REGISTER_COMPONENT(FPSCounter);

namespace {

constexpr int kSlowWindows = 5;   // in a row before the first step
constexpr int kDropWindows = 3;   // dropped after each step
constexpr float kLabelSize = 40;  // pixels
constexpr float kLabelBox = 100;  // pixels, at the top right corner

Vec2 Resolution() {
  const Vec2 size = Screen::Size();
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

// The height that keeps the aspect: the product first, then whole-number division.
int HeightFor(int width, int currentWidth, int currentHeight) {
  return currentWidth > 0 ? static_cast<int>(static_cast<long long>(currentHeight) * width / currentWidth)
                          : 0;
}

}  // namespace

void DynamicResolution::Describe(Fields& fields) {
  fields.Value("showTime", showTime);
  fields.Value("lowestFps", lowestFps);
}

void DynamicResolution::OnStart() {
  InitSolutions();
  SetResolution(resolutionWidths[0]);
}

void DynamicResolution::InitSolutions() {
  const int width = static_cast<int>(Resolution().x);
  for (int i = 0; i < static_cast<int>(resolutionWidths.size()); ++i)
    resolutionWidths[i] =
        width - static_cast<int>(0.1f * static_cast<float>(width) * static_cast<float>(i + 1));
}

void DynamicResolution::SetResolution(int width) {
  const Vec2 current = Resolution();
  const int w = static_cast<int>(current.x);
  const int h = static_cast<int>(current.y);
  const int height = HeightFor(width, w, h);
  Screen::SetSize(Vec2(width, height));
  Hux::Log("强制降低分辨率 目标分辨率为：" + std::to_string(width) + " " + std::to_string(height) +
           "  当前分辨率：" + std::to_string(w) + " " + std::to_string(h));
}

void DynamicResolution::OnFrame() {
  ++count;
  deltaTime += Time::Delta();
  if (deltaTime < showTime) return;
  const float fps = static_cast<float>(count) / deltaTime;
  count = 0;
  deltaTime = 0;
  SetResolutionReduce(fps);
}

void DynamicResolution::SetResolutionReduce(float fps) {
  if (static_cast<float>(lowestFps) > fps) {
    fpsList.push_back(fps);
  } else {
    fpsList.clear();
  }
  if (static_cast<int>(fpsList.size()) < kSlowWindows) return;
  fpsList.erase(fpsList.begin(), fpsList.begin() + kDropWindows);
  const Vec2 current = Resolution();
  const int w = static_cast<int>(current.x);
  const int h = static_cast<int>(current.y);
  if (w < resolutionWidths.back()) return;
  for (const int width : resolutionWidths) {
    if (width >= w) continue;
    const int height = HeightFor(width, w, h);
    Screen::SetSize(Vec2(width, height));
    Hux::Log("由于帧率太低，强制降低分辨率 目标分辨率为：" + std::to_string(width) + " " +
             std::to_string(height) + "  当前分辨率：" + std::to_string(w) + " " + std::to_string(h));
    return;
  }
}

void FPSCounter::Describe(Fields& fields) {
  fields.Value("_updateRateTime", _updateRateTime);
  fields.Value("_FPS", _FPS);
}

void FPSCounter::OnCreate() {
  targetFrameRate = _FPS;
}

void FPSCounter::OnStart() {
  _lastUpdateShowTime = Time::Now();
  _frameCount = 0;
}

std::string FPSCounter::Text() const {
  char text[48];
  std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(_finalFPS));
  return text;
}

void FPSCounter::OnFrame() {
  ++_frameCount;
  const double now = Time::Now();
  if (now - _lastUpdateShowTime >= _updateRateTime) {
    _finalFPS = static_cast<float>(_frameCount / (now - _lastUpdateShowTime));
    _lastUpdateShowTime = now;
    _frameCount = 0;
  }
  DebugStyle style;
  style.color = Color{1, 0, 0, 1};
  style.size = kLabelSize;
  style.align = Align::TopRight;
  DebugOverlay::Text(Rect{Screen::Width() - kLabelBox, 0, kLabelBox, kLabelBox}, Text(), style);
}

}  // namespace KivFramework
