/*
 * Puts one finished frame on a target, which is either the window's surface or a framebuffer in
 * memory. A frame fits the picture's box into the target, batches the canvases, draws the cameras
 * unless those batches hide them, then draws the batches on top and blackens the bars. Both
 * constructors end in the same State, so frames, captures and photographs share one picture cache
 * and one pair of passes. The surface's context must be current before GL is used, so each path
 * into GL makes it current first.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/os/Files.h"
#include "engine/os/GlSurface.h"
#include "engine/os/Letterbox.h"
#include "engine/os/Window.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

// A clear ignores the viewport, so the scissor is what confines it to the area. The early return
// matters to FillBars, whose bars have no width or height where the picture reaches the edge.
void Fill(const gl::Target& area, Color color) {
  if (area.width <= 0 || area.height <= 0) return;
  area.Bind();
  gl::ResetState();
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// For a target of 1000 by 500 and a picture 800 wide at x = 100, right is 900: the side bars run
// from 0 to 100 and from 900 to 1000, and the other two are empty.
void FillBars(const gl::Target& whole, const gl::Target& picture) {
  const int right = picture.x + picture.width, top = picture.y + picture.height;
  Fill({whole.framebuffer, 0, 0, picture.x, whole.height}, Color::Black());
  Fill({whole.framebuffer, right, 0, whole.width - right, whole.height}, Color::Black());
  Fill({whole.framebuffer, 0, 0, whole.width, picture.y}, Color::Black());
  Fill({whole.framebuffer, 0, top, whole.width, whole.height - top}, Color::Black());
}

}  // namespace

struct Renderer::State {
  explicit State(GlSurface* windowSurface)
      : ownSurface(windowSurface ? nullptr : std::make_unique<GlSurface>()),
        surface(windowSurface ? *windowSurface : *ownSurface) {}

  gl::Target Whole() const;
  void Draw(bool still);
  void DrawCameras(const gl::Target& target, bool still);

  // Members are destroyed in reverse order, so the surface, declared first, outlasts the
  // framebuffer, the cache and the passes that need its context. The reference below may also
  // point into it, so it has to be initialised before that.
  std::unique_ptr<GlSurface> ownSurface;
  GlSurface& surface;
  std::optional<gl::Framebuffer> memory;
  PictureCache pictures;
  WorldPass world{pictures};
  UiPass ui{pictures};
  DrawList list;
  int drawCalls = 0;
};

gl::Target Renderer::State::Whole() const {
  if (memory) return memory->Whole();
  const glm::ivec2 size(surface.PixelSize());
  return {0, 0, 0, size.x, size.y};
}

void Renderer::State::Draw(bool still) {
  surface.MakeCurrent();
  const gl::Target whole = Whole();
  const Rect box = Letterbox({whole.width, whole.height}, Screen::Size());
  const glm::ivec4 area(box.x, box.y, box.width, box.height);
  const gl::Target target{whole.framebuffer, area.x, area.y, area.z, area.w};

  drawCalls = 0;
  pictures.BeginFrame(box.width / Screen::Width(), still);
  CollectUi(list);
  // Prepare has to come before the cameras, because its answer decides whether they are drawn at
  // all; the batches it makes are drawn after them.
  const bool uiHidesAll = ui.Prepare(list, box.Size());
  if (!uiHidesAll) DrawCameras(target, still);
  drawCalls += ui.Draw(target);
  FillBars(whole, target);
}

void Renderer::State::DrawCameras(const gl::Target& target, bool still) {
  // Whatever comes before the last camera with a background is painted over.
  const std::vector<Camera*> cameras = Camera::All();
  // With cameras A (background), B (none), C (background) and D (none), this ends at C, and A and
  // B are skipped. Without any background it stays at the first camera, over black.
  auto first = cameras.begin();
  Color background = Color::Black();
  for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
    if (!(*camera)->background) continue;
    first = camera;
    background = (*camera)->background->WithAlpha(1);
  }

  // Only the first camera with content is handed the background; later ones get null and draw over
  // what is there. If no camera has content, the plain fill below paints the background instead.
  bool filled = false;
  for (auto camera = first; camera != cameras.end(); ++camera) {
    if (!world.HasContent(**camera)) continue;
    gl::ResetState();
    drawCalls += world.Draw(**camera, target, filled ? nullptr : &background, still);
    filled = true;
  }
  if (!filled) Fill(target, background);
}

Renderer::Renderer(int width, int height) : state_(std::make_unique<State>(nullptr)) {
  // Both sizes must be positive to count: 800 by 0 gives the size of the Screen, not a width of
  // 800.
  const glm::ivec2 size = width > 0 && height > 0 ? glm::ivec2(width, height) : glm::ivec2(Screen::Size());
  state_->memory.emplace(size.x, size.y);
}

Renderer::Renderer(Window& window) {
  window.Surface().MakeCurrent();
  state_ = std::make_unique<State>(&window.Surface());
}

// This body runs before state_ is destroyed, so the GL objects in it are deleted with their own
// context current.
Renderer::~Renderer() {
  state_->surface.MakeCurrent();
}

void Renderer::Draw() {
  state_->Draw(false);
}

void Renderer::Finish() {
  state_->surface.MakeCurrent();
  glFinish();
}

int Renderer::DrawCalls() const {
  return state_->drawCalls;
}

// This is a full new frame, so it also replaces the count that DrawCalls returns. Photograph
// leaves that count alone.
Bitmap Renderer::Capture() {
  state_->Draw(true);
  return state_->Whole().Read();
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  const std::string png = Capture().EncodePng();
  return !png.empty() && Files::Write(file, png);
}

Bitmap Renderer::Photograph(const Camera& camera, int width, int height) {
  state_->surface.MakeCurrent();
  state_->pictures.BeginFrame(static_cast<float>(height) / Screen::Height(), true);
  const gl::Framebuffer film(width, height);
  Fill(film.Whole(), Color::Clear());
  // The null background keeps the transparent clear visible around the content. A camera with no
  // content gives a wholly transparent picture.
  if (state_->world.HasContent(camera)) state_->world.Draw(camera, film.Whole(), nullptr, true);
  Bitmap photo = film.Whole().Read();
  photo.Unpremultiply();
  return photo;
}

}  // namespace engine
