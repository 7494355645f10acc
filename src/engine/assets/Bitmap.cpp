/*
 * Converts pictures between encoded files, SDL surfaces and plain pixel arrays, and edits the
 * arrays. SDL stores the top row first and a Bitmap the bottom row first, so FlipRows stands at
 * the border in both directions. Decoding and SVG drawing meet in ToBitmap, while scaling and PNG
 * writing lend the bitmap's memory to SDL through View.
 */
#include "engine/assets/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/assets/SdlSurface.h"

namespace engine {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// A surface over the bitmap's own memory; to SDL it is upside down.
SdlSurface View(const Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                       bitmap.height, 32, bitmap.width * 4,
                                                       SDL_PIXELFORMAT_RGBA32));
}

Bitmap Stretch(const Bitmap& bitmap, int width, int height) {
  Bitmap result(width, height);
  // Both views are upside down alike, so the result needs no flip.
  SDL_SoftStretchLinear(View(bitmap).get(), nullptr, View(result).get(), nullptr);
  return result;
}

Bitmap FlipRows(const void* rows, int width, int height, int pitch) {
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    // Steps by the pitch and not by the width, as SDL may pad its rows.
    const auto* row = static_cast<const char*>(rows) + static_cast<size_t>(y) * pitch;
    std::copy_n(reinterpret_cast<const Pixel*>(row), width, &result.At(0, height - 1 - y));
  }
  return result;
}

}  // namespace

std::optional<Bitmap> ToBitmap(SdlSurface surface) {
  // This format lays out the bytes as r, g, b, a, just like Pixel. The old surface is freed only
  // after the conversion has read it.
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
  return FlipRows(surface->pixels, surface->w, surface->h, surface->pitch);
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const Stream stream = Open(bytes);
  // Checked before loading, since the library would also accept other formats.
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  return ToBitmap(SdlSurface(IMG_Load_RW(stream.get(), 0)));
}

std::optional<Bitmap> Bitmap::DrawSvg(std::string_view svg) {
  const Stream stream = Open(svg);
  if (!stream) return std::nullopt;
  return ToBitmap(SdlSurface(IMG_LoadSVG_RW(stream.get())));
}

std::string Bitmap::EncodePng() const {
  if (pixels.empty()) return {};
  // Room for pixels that do not compress at all.
  std::string bytes(pixels.size() * 5 + static_cast<size_t>(height) + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  const Bitmap topDown = FlipRows(pixels.data(), width, height, width * 4);
  if (IMG_SavePNG_RW(View(topDown).get(), stream.get(), 0) != 0) return {};
  // The stream's position after writing is the length of the PNG; the spare room is cut off.
  bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

Bitmap Bitmap::Crop(int x, int y, int cropWidth, int cropHeight) const {
  Bitmap result(cropWidth, cropHeight);
  // A paste shifted the other way: column x lands in column 0, and a negative x leaves a
  // transparent margin.
  result.Paste(*this, -x, -y);
  return result;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  const int left = std::max(x, 0);
  // Clips to both pictures: 5 columns pasted at x = -2 leave 3, taken from source column 2
  // onwards.
  const int count = std::min(x + other.width, width) - left;
  if (count <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
    std::copy_n(&other.At(left - x, row - y), count, &At(left, row));
  }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  if (pixels.empty() || newWidth <= 0 || newHeight <= 0) return {newWidth, newHeight};
  // One linear step skips pixels when it shrinks by more than a half.
  const Bitmap step = Stretch(*this, std::max(newWidth, width / 2), std::max(newHeight, height / 2));
  // Repeats until the size fits: a width of 1000 goes to 200 by way of 500 and 250. Enlarging
  // takes one step.
  return step.Resized(newWidth, newHeight);
}

void Bitmap::Premultiply() {
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    p = {scale(p.r), scale(p.g), scale(p.b), p.a};
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& p : pixels) {
    // Alpha 0 cannot be divided by, and its colour was already lost in premultiplying.
    if (p.a == 0 || p.a == 255) continue;
    const auto scale = [&](int channel) {
      // Rounding makes the way back inexact: 100 at alpha 128 gives 199, not 200. The limit
      // catches colours greater than their alpha, which would overflow the byte.
      return static_cast<std::uint8_t>(std::min((channel * 255 + p.a / 2) / p.a, 255));
    };
    p = {scale(p.r), scale(p.g), scale(p.b), p.a};
  }
}

}  // namespace engine
