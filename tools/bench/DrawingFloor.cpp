// What the engine adds to the least that drawing a board can cost: a backdrop and 60 tiles at 1920x1080, once
// as a single raw draw call and once through nodes.
#include <cstddef>
#include <cstdlib>

#include "Goals.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/os/GlSurface.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kColumns = 10, kRows = 6, kTileSide = 128;

Bitmap Backdrop() {
  Bitmap bitmap(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The largest values are 1919 / 8 = 239 and 1079 / 5 = 215, so both gradients fit a byte
      // without wrapping.
      bitmap.At(x, y) = {static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>(y / 5), 180, 255};
    }
  }
  return bitmap;
}

// The sprite and the place on the screen of every tile.
std::vector<std::pair<SpritePtr, Rect>> Tiles() {
  std::vector<std::pair<SpritePtr, Rect>> tiles;
  // Centres the grid: (1920 - 1280) / 2 = 320 and (1080 - 768) / 2 = 156.
  const Vec2 corner = (Vec2(kWidth, kHeight) - Vec2(kColumns, kRows) * Vec2(kTileSide)) / 2.0f;
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Integer division gives the row. Tile 23 is in column 3 of row 2, at 320 + 384 = 704 and 156
    // + 256 = 412.
    const Vec2 at = corner + Vec2(i % kColumns, i / kColumns) * Vec2(kTileSide);
    // The sprite depends on the column alone, so the six rows repeat the same ten sprites.
    tiles.emplace_back(Sprite::Load(fmt::format("art/tiles/{}", 1101 + i % kColumns)),
                       Rect{at.x, at.y, kTileSide, kTileSide});
  }
  return tiles;
}

// One texture with the tiles above the backdrop, one buffer, one call.
class RawDrawing {
 public:
  // Does all uploading and binding once, so that Draw is left with little more than the draw call
  // itself.
  RawDrawing() {
    texture_.Write(Backdrop(), 0, 0);
    // The backdrop's corners must come first in the buffer: triangles are blended in order, and
    // the tiles belong on top.
    AddQuad({0, 0, kWidth, kHeight}, {0, 0});
    int index = 0;
    for (const auto& [sprite, rect] : Tiles()) {
      // Ten tiles take 1280 of the texture's 1920 columns, in the strip that starts at row 1080.
      // Tile 10 starts again at x 0 and writes the same sprite over itself.
      const int x = index++ % kColumns * kTileSide;
      texture_.Write(sprite->Rasterise(kTileSide, kTileSide), x, kHeight);
      AddQuad(rect, {x, kHeight});
    }
    buffer_.Upload(std::as_bytes(std::span(vertices_)));
    film_.Whole().Bind();
    gl::ResetState();
    glEnable(GL_BLEND);
    program_.Use();
    texture_.Bind();
  }
  // The members are destroyed after this body, so their GL objects are deleted with this context
  // current and not the renderer's.
  ~RawDrawing() { surface_.MakeCurrent(); }

  void Draw() {
    // The renderer draws between two calls, so this drawing's own context has to be chosen again.
    surface_.MakeCurrent();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    // Waits until the GPU is done; without it the time would cover little more than queuing the
    // call.
    glFinish();
  }
  Bitmap Capture() {
    Draw();
    return film_.Whole().Read();
  }

 private:
  void AddQuad(const Rect& rect, Vec2 texel) {
    // Two triangles that share a diagonal, six corners a quad, which makes 366 vertices for the
    // backdrop and 60 tiles.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec2 offset = corner * rect.Size();
      // The first half maps pixels to the range -1 to 1, so x 960 of 1920 becomes 0. The second
      // half maps texels to 0 to 1 across the whole texture.
      vertices_.emplace_back((rect.Min() + offset) / Vec2(kWidth, kHeight) * 2.0f - 1.0f,
                             (texel + offset) / Vec2(texture_.Width(), texture_.Height()));
    }
  }

  // Stays the first member: members are built in the order of declaration and destroyed in
  // reverse, so the surface exists before the GL objects below and outlives them.
  GlSurface surface_;
  gl::Framebuffer film_{kWidth, kHeight};
  gl::Texture texture_{kWidth, kHeight + kTileSide};
  gl::Program program_{
      "in vec4 vertex; out vec2 uv; void main() { gl_Position = vec4(vertex.xy, 0, 1); uv = vertex.zw; }",
      "uniform sampler2D picture; in vec2 uv; out vec4 color; void main() { color = texture(picture, uv); }"};
  gl::Vertices buffer_{sizeof(Vec4), {{4, GL_FLOAT, 0}}};
  std::vector<Vec4> vertices_;
};

void BuildNodes() {
  Node* canvas = Template::Parse("canvas", R"({"Canvas": {}})")->Instantiate();
  const auto add = [canvas](const SpritePtr& sprite, const Rect& rect) {
    // Node positions count from the middle of the screen. At 1920x1080 the first tile's centre,
    // (384, 220), becomes (-576, -320).
    const Vec2 position = rect.Center() - Screen::Size() / 2.0f;
    const std::string text = fmt::format(R"({{"pos": [{}, {}], "size": [{}, {}], "Image": {{}}}})",
                                         position.x, position.y, rect.width, rect.height);
    Template::Parse("image", text)->Instantiate(canvas)->GetComponent<Image>()->sprite = sprite;
  };
  add(Sprite::Create(Texture::Create(Backdrop())), {0, 0, kWidth, kHeight});
  for (const auto& [sprite, rect] : Tiles()) add(sprite, rect);
}

// Compares red, green and blue but not alpha. Both bitmaps must have the same size, as `b` is read
// at the indexes of `a`.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Pixel p = a.pixels[i], q = b.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

void DrawingFloor(benchmark::State& state) {
  Runtime runtime;
  BuildNodes();
  runtime.Frame();
  Renderer renderer;
  RawDrawing raw;
  // Taken before the timing. The ratio of the times means something only if both ways draw the
  // same picture.
  const int difference = LargestDifference(raw.Capture(), renderer.Capture());

  // The two take turns, so that other work on the machine slows both alike.
  std::vector<double> rawTimes, nodeTimes;
  for (auto _ : state) {
    rawTimes.push_back(bench::Milliseconds([&] { raw.Draw(); }));
    nodeTimes.push_back(bench::Milliseconds([&] {
      runtime.Frame();
      renderer.Draw();
      renderer.Finish();
    }));
    // Reports the time through nodes, in seconds as the library expects; the raw times go only
    // into the figures below.
    state.SetIterationTime(nodeTimes.back() / 1000);
  }

  const double floor = bench::Median(rawTimes), nodes = bench::Median(nodeTimes);
  // Stored under a shared name, so that later benchmarks in the same process can look the floor up
  // with bench::Noted.
  bench::Note(bench::kDrawingFloor, floor, "ms");
  bench::Note("The same through nodes", nodes, "ms");
  // With a floor of 2 ms, drawing through nodes may take up to 2.3 ms.
  bench::AtMost("  against the floor", nodes / floor, 1.15, "times");
  bench::AtMost("  draw calls", renderer.DrawCalls(), 2);
  bench::AtMost("  largest difference in a colour channel", difference, 2, "of 255");
}
BENCHMARK(DrawingFloor)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
