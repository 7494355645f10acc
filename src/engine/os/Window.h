// The resizable desktop window. It turns what the player does there into Input: the mouse is a finger, the
// wheel a pinch, Escape the back key.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class GlSurface;

class Window {
 public:
  // Opens in the proportions of the Screen, at a size that suits the desktop. Throws std::runtime_error,
  // with a message for the player, when there is no display.
  explicit Window(const std::string& title);
  ~Window();

  // Tells the player why the game cannot start, in a box of its own, for one started from the desktop with
  // no terminal to read. Returns false, at once, where there is no display to show it on.
  static bool ShowError(const std::string& title, const std::string& message);

  // Feeds Input with what happened since the last call. With `waitSeconds` it first sleeps until something
  // happens, but no longer than that.
  void PollEvents(float waitSeconds = 0);
  bool CloseRequested() const { return closeRequested_; }
  bool HasFocus() const { return focused_; }
  bool IsMinimized() const { return minimized_; }

  // Shows what the renderer drew.
  void Present();
  GlSurface& Surface() { return *surface_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowChange(int change);
  Vec2 ToScreen(int x, int y) const;

  std::unique_ptr<GlSurface> surface_;
  bool closeRequested_ = false;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace engine
