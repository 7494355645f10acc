/*
 * Owns the desktop window and translates SDL's events into calls of Input. PollEvents empties
 * SDL's queue into Handle, which passes keys to HandleKey and window changes to
 * HandleWindowChange, and converts mouse positions with ToScreen. Closing, focus and minimizing
 * are only kept as flags, for the caller to read.
 */
#include "engine/os/Window.h"

#include <SDL.h>

#include "engine/os/GlSurface.h"
#include "engine/os/Input.h"
#include "engine/os/Letterbox.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180;

// Control characters are dropped, so "a", a tab and "b" arrive as "ab". Bytes are compared as
// unsigned, since in a signed char the bytes of non-ASCII letters would be negative and be dropped
// too.
void Paste() {
  // SDL hands over the text's memory, which must be released with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
  std::string text = clipboard ? clipboard.get() : "";
  // These would act as keys.
  std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
  Input::Type(text);
}

// Handles keys that produce no text of their own; printable characters arrive as SDL_TEXTINPUT
// events in Handle.
void HandleKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key repeats, and one long press must not go back several times. Backspace and Enter
      // do repeat.
      if (!key.repeat) Input::PressBack();
      break;
    case SDLK_BACKSPACE:
      Input::Type("\b");
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      Input::Type("\n");
      break;
    case SDLK_v:
      if (key.keysym.mod & KMOD_CTRL) Paste();
      break;
    default:
      break;
  }
}

}  // namespace

// Needs no Window and names no parent, so it can be used when the constructor has thrown.
bool Window::ShowError(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

Window::Window(const std::string& title) : surface_(std::make_unique<GlSurface>(title, Screen::Size())) {
  SDL_SetWindowMinimumSize(surface_->Handle(), kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);  // where the driver refuses, the loop's own pacing does
  // Turns on the SDL_TEXTINPUT events that Handle passes to Input.
  SDL_StartTextInput();
}

// Defined here because the header only declares GlSurface, and unique_ptr needs the full type to
// delete it.
Window::~Window() = default;

void Window::PollEvents(float waitSeconds) {
  // The null pointer leaves the event in the queue for the loop below. The wait is cut to whole
  // milliseconds: 0.25 gives 250, and less than 0.001 does not wait.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Present() {
  SDL_GL_SwapWindow(surface_->Handle());
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowChange(event.window.event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      (event.button.state == SDL_PRESSED ? Input::PressFinger : Input::ReleaseFinger)(
          Input::kMouseFinger, ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      Input::MoveFinger(Input::kMouseFinger, ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::TurnWheel(event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
    default:
      break;
  }
}

void Window::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      // The release of a held button may go to another window, which would leave the finger
      // pressed here.
      Input::CancelFingers();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimized_ = false;
      break;
    default:
      break;
  }
}

// Goes from window units to pixels to Screen coordinates. The mouse counts y from the top and
// Screen from the bottom, hence the flip; the half aims at the middle of a unit.
Vec2 Window::ToScreen(int x, int y) const {
  // On a dense display the mouse counts in larger units than the picture's pixels.
  glm::ivec2 units;
  SDL_GetWindowSize(surface_->Handle(), &units.x, &units.y);
  const Vec2 pixels = surface_->PixelSize();
  // In a window of 800x600 units and 1600x1200 pixels, the mouse at (0, 0) becomes (0.5, 599.5) in
  // units and (1, 1199) in pixels.
  const Vec2 point = (Vec2(x, units.y - 1 - y) + 0.5f) / Vec2(units) * pixels;
  const Rect box = Letterbox(pixels, Screen::Size());
  // The result is not clamped: a point outside the box gives coordinates below zero or beyond the
  // Screen's size.
  return (point - box.Min()) / box.Size() * Screen::Size();
}

}  // namespace engine
