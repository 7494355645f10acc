// A picture as plain pixels in memory, and its way to and from picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // row by row from the bottom left

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // From the bytes of a PNG or JPEG file; none when they are neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // An SVG drawn at the size that it states; none when it cannot be read.
  static std::optional<Bitmap> DrawSvg(std::string_view svg);
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // That part of the picture; what lies outside it is transparent.
  Bitmap Crop(int x, int y, int cropWidth, int cropHeight) const;
  // Copies `other` in with its bottom left corner at (x, y); what falls outside is dropped.
  void Paste(const Bitmap& other, int x, int y);
  // Smoothly resampled. Premultiply first, or the colour of transparent pixels bleeds into the edges.
  Bitmap Resized(int newWidth, int newHeight) const;

  // Multiplies the colours by alpha, as the renderer wants them, and back. Files and textures are not.
  void Premultiply();
  void Unpremultiply();
};

}  // namespace engine
