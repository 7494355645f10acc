#include "engine/os/GlSurface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded with its context, and what its globals held would then count as leaked.
// Keeping it loaded leaves the leak check on for everything else.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

// With no session bus to reach, the message bus library leaks a buffer each time it fails to start one for
// the X display, which SDL has it try when the video starts. That is outside the game, and happens once.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}
#endif

namespace engine {
namespace {

constexpr float kDesktopShare = 0.85f;
constexpr const char* kNoDisplay =
    "There is no display to open a window on. Start the game from a desktop, or set DISPLAY";

// With no display SDL falls back on a driver whose windows nobody can see.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

Vec2 FitOnDesktop(Vec2 size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare;
  return size * std::min({1.0f, room.x / size.x, room.y / size.y});
}

// The program ends on a signal as any other does, in place of SDL turning it into an event nobody may read.
bool StartOffscreenVideo() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

}  // namespace

GlSurface::GlSurface() {
  if (!StartOffscreenVideo()) {
    throw std::runtime_error(std::string("Cannot draw without a display: ") + SDL_GetError());
  }
  Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlSurface::GlSurface(const std::string& title, Vec2 largestSize) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string(kNoDisplay) + " (" + SDL_GetError() + ")");
  }
  if (!HasDisplay()) {
    Close();
    throw std::runtime_error(kNoDisplay);
  }
  Open(title, FitOnDesktop(largestSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlSurface::~GlSurface() {
  Close();
}

void GlSurface::Open(const std::string& title, Vec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags);
  if (!window_) Fail("Cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("The graphics driver does not offer OpenGL ES 3.0");
}

void GlSurface::Fail(const std::string& what) {
  const std::string message = what + ": " + SDL_GetError();
  Close();
  throw std::runtime_error(message);
}

void GlSurface::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::MakeCurrent() const {
  SDL_GL_MakeCurrent(window_, context_);
}

Vec2 GlSurface::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

}  // namespace engine
