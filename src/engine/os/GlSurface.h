// An SDL window with its OpenGL ES 3.0 context: on the desktop, or unseen and with no need of a display.
#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

class GlSurface {
 public:
  // Both throw std::runtime_error with a message for the player.
  GlSurface();
  GlSurface(const std::string& title, Vec2 largestSize);
  ~GlSurface();
  GlSurface(const GlSurface&) = delete;
  GlSurface& operator=(const GlSurface&) = delete;

  void MakeCurrent() const;
  Vec2 PixelSize() const;
  SDL_Window* Handle() const { return window_; }

 private:
  void Open(const std::string& title, Vec2 size, unsigned flags);
  [[noreturn]] void Fail(const std::string& what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
