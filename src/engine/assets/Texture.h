// A whole picture: packaged, downloaded or made at run time. It needs no window, and a packaged one is not
// drawn into pixels until somebody asks for them. Dropping the last pointer destroys it.
// In a template a texture is its path: "texture": "art/room/planks".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace engine {

class Json;

// The nine-slice borders of a picture, in its own pixels.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

class Texture {
 public:
  static constexpr int kMaxSide = 8192;

  // The packaged .svg, .png or .jpg at that path (no extension), shared by all who load it. Null when there
  // is none; a malformed one is also reported in the log.
  static std::shared_ptr<Texture> Load(std::string_view path);
  // From the bytes of a PNG, JPEG or SVG file; null when they are none of these.
  static std::shared_ptr<Texture> Decode(std::string bytes);
  // A transparent texture to write pixels into.
  static std::shared_ptr<Texture> Create(int width, int height);
  static std::shared_ptr<Texture> Create(Bitmap pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const SpriteBorder& Border() const { return border_; }  // an SVG's data-border

  // The pixels at the native size.
  const Bitmap& GetPixels() const;
  // Writes a block with its bottom left corner at (x, y). It shows on the screen after Apply.
  void SetPixels(const Bitmap& block, int x = 0, int y = 0);
  void Fill(Pixel color);
  void Apply() { ++revision_; }

  // For the renderer: premultiplied pixels at that size, and a number that changes with every Apply.
  Bitmap Rasterise(int width, int height) const;
  bool IsVector() const { return vector_; }
  int Revision() const { return revision_; }

  std::string name;  // of a packaged texture: the last part of its path

 private:
  explicit Texture(Vec2 size);
  static std::shared_ptr<Texture> FromSvg(std::string svg);
  static std::shared_ptr<Texture> FromPng(std::string png);
  Bitmap DrawSvg(int width, int height) const;
  Bitmap OrBlank(std::optional<Bitmap> decoded, int width, int height) const;
  Bitmap& OwnPixels();

  int width_ = 0;
  int height_ = 0;
  SpriteBorder border_;
  std::string file_;  // the encoded picture, until pixels are written
  bool vector_ = false;
  mutable std::optional<Bitmap> pixels_;
  int revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// From a path. Null for null or ""; throws JsonError when there is no such picture.
void FromJson(const Json& json, TexturePtr& value);

}  // namespace engine
