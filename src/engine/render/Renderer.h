// Draws the running scene: its cameras in order of depth, then the canvases. It only reads the scene, so the
// game runs just the same without one.
//   Renderer renderer;  renderer.Capture().EncodePng();          // no display needed
//   Renderer renderer(window);  renderer.Draw();  window.Present();
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Bitmap.h"

namespace engine {

class Camera;
class Window;

class Renderer {
 public:
  // Both throw std::runtime_error when the machine cannot give an OpenGL ES 3.0 context.
  // Draws into memory, with no display, as a window of that size would; by default the size of the Screen.
  explicit Renderer(int width = 0, int height = 0);
  // Draws into the window, which must outlive it.
  explicit Renderer(Window& window);
  ~Renderer();

  // Draws the frame as large as fits, with black bars where the proportions differ.
  void Draw();
  // Waits until the last Draw is complete.
  void Finish();
  int DrawCalls() const;  // of the last Draw

  // Draws the frame and reads it back, bars included.
  Bitmap Capture();
  // Captures into a PNG file; false when it cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file);
  // What one camera sees, without the canvases, on a transparent background.
  Bitmap Photograph(const Camera& camera, int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
