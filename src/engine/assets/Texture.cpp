/*
 * Loads, creates, edits and draws pictures, putting off the decoding where it can. A PNG loaded by
 * path and an SVG start as encoded bytes in `file_` with a size read from the header or root
 * element; GetPixels fills `pixels_` from them on first use. JPEGs and bitmaps start with pixels.
 * Writing goes through OwnPixels, which makes the pixels the only source from then on. Rasterise
 * serves the renderer from whichever source is current.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/assets/PathField.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"
#include "engine/os/Xml.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

ProcessLocal<std::map<std::string, TexturePtr, std::less<>>> loaded;

bool IsValidSize(Vec2 size) {
  return size.x >= 1 && size.y >= 1 && size.x <= Texture::kMaxSide && size.y <= Texture::kMaxSide;
}

// Up to four numbers apart by spaces or commas; missing ones are 0.
Vec4 ReadNumbers(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  Vec4 numbers(0);
  // "12,8 4" gives 12, 8, 4, 0.
  stream >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
  return numbers;
}

Vec2 SvgSize(const XmlElement& root) {
  const Vec2 stated(ReadNumbers(root.Attribute("width")).x, ReadNumbers(root.Attribute("height")).x);
  const Vec4 viewBox = ReadNumbers(root.Attribute("viewBox"));
  // The stated size counts only when both sides are positive; otherwise the viewBox's last two
  // numbers are used, so "0 0 24.4 32" gives 24 by 32.
  return glm::round(stated.x > 0 && stated.y > 0 ? stated : Vec2(viewBox.z, viewBox.w));
}

// Zero when the bytes do not start as a PNG does.
Vec2 PngSize(std::string_view bytes) {
  // The signature takes 8 bytes, and the first chunk's length and type take 4 each, so the width
  // starts at 16.
  constexpr size_t kWidthAt = 16, kHeightAt = 20;
  if (!bytes.starts_with(kPngSignature) || bytes.size() < kHeightAt + 4) return {0, 0};
  const auto bigEndian = [bytes](size_t at) {
    std::uint32_t value = 0;
    // The cast keeps bytes above 127 from turning negative and spoiling the higher bits. Bytes 0,
    // 0, 1, 44 give 300.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  };
  return {bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

void SetAttribute(XmlElement& element, const std::string& name, std::string value) {
  // Any old value goes first, so that the name appears only once in the element.
  std::erase_if(element.attributes, [&](const auto& attribute) { return attribute.first == name; });
  element.attributes.emplace_back(name, std::move(value));
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
  if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
  // The order matters: where a path has both an .svg and a .png, the .svg is taken.
  for (const std::string_view extension : {".svg", ".png", ".jpg"}) {
    const std::string file = std::string(path).append(extension);
    auto bytes = Assets::Read(file);
    if (!bytes) continue;
    TexturePtr texture = extension == ".png" ? FromPng(std::move(*bytes)) : Decode(std::move(*bytes));
    if (!texture) {
      Log::Error(file + ": not a picture, or not of a size from 1 to " + std::to_string(kMaxSide));
      // A malformed file ends the search without trying the other extensions. Nothing is stored,
      // so another Load reads and reports it again.
      return nullptr;
    }
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    texture->name = path.substr(path.rfind('/') + 1);
    return (*loaded)[std::string(path)] = texture;
  }
  return nullptr;
}

TexturePtr Texture::Decode(std::string bytes) {
  // The header is checked first so that a PNG of a refused size is never decoded.
  if (bytes.starts_with(kPngSignature) && !IsValidSize(PngSize(bytes))) return nullptr;
  auto pixels = Bitmap::Decode(bytes);
  if (!pixels) return FromSvg(std::move(bytes));
  return IsValidSize({pixels->width, pixels->height}) ? Create(std::move(*pixels)) : nullptr;
}

TexturePtr Texture::Create(int width, int height) {
  return Create(Bitmap(width, height));
}

TexturePtr Texture::Create(Bitmap pixels) {
  // The size must be read before the next line moves the pixels away.
  TexturePtr texture(new Texture({pixels.width, pixels.height}));
  texture->pixels_ = std::move(pixels);
  return texture;
}

TexturePtr Texture::FromPng(std::string png) {
  const Vec2 size = PngSize(png);
  // Only the header is checked here. Damage further on comes to light in GetPixels, which then
  // gives a blank picture.
  if (!IsValidSize(size)) return nullptr;
  TexturePtr texture(new Texture(size));
  texture->file_ = std::move(png);
  return texture;
}

TexturePtr Texture::FromSvg(std::string svg) {
  XmlElement root;
  try {
    root = XmlElement::Parse(svg);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  const Vec2 size = SvgSize(root);
  if (root.name != "svg" || !IsValidSize(size)) return nullptr;
  TexturePtr texture(new Texture(size));
  const Vec4 border = ReadNumbers(root.Attribute("data-border"));
  // The order is left, top, right, bottom, so a data-border of "8 4" sets left to 8 and top to 4.
  texture->border_ = {border.x, border.y, border.z, border.w};
  texture->file_ = std::move(svg);
  texture->vector_ = true;
  return texture;
}

Texture::Texture(Vec2 size) : width_(static_cast<int>(size.x)), height_(static_cast<int>(size.y)) {}

const Bitmap& Texture::GetPixels() const {
  if (!pixels_)
    pixels_ = vector_ ? DrawSvg(width_, height_) : OrBlank(Bitmap::Decode(file_), width_, height_);
  return *pixels_;
}

void Texture::SetPixels(const Bitmap& block, int x, int y) {
  OwnPixels().Paste(block, x, y);
}

void Texture::Fill(Pixel color) {
  std::ranges::fill(OwnPixels().pixels, color);
}

Bitmap Texture::Rasterise(int width, int height) const {
  // An SVG is drawn afresh at the wanted size and stays sharp. Other pixels are copied, so
  // premultiplying does not touch the cached ones.
  Bitmap bitmap = vector_ ? DrawSvg(width, height) : GetPixels();
  bitmap.Premultiply();
  if (bitmap.width == width && bitmap.height == height) return bitmap;
  return bitmap.Resized(width, height);
}

// The document itself is given the new size. Keeping its exact proportions would leave a half-covered row of
// pixels along one side, and a backdrop would no longer be opaque.
Bitmap Texture::DrawSvg(int width, int height) const {
  XmlElement root = XmlElement::Parse(file_);
  if (root.Attribute("viewBox").empty()) {
    // Without a viewBox a new width and height would change the page but not scale the drawing, so
    // the native size becomes its viewBox.
    SetAttribute(root, "viewBox", "0 0 " + std::to_string(width_) + " " + std::to_string(height_));
  }
  SetAttribute(root, "width", std::to_string(width));
  SetAttribute(root, "height", std::to_string(height));
  SetAttribute(root, "preserveAspectRatio", "none");
  return OrBlank(Bitmap::DrawSvg(root.ToString()), width, height);
}

Bitmap Texture::OrBlank(std::optional<Bitmap> decoded, int width, int height) const {
  if (decoded) return std::move(*decoded);
  Log::Error("The picture \"" + name + "\" is damaged");
  // The blank has the size asked for, so callers can go on as usual.
  return {width, height};
}

Bitmap& Texture::OwnPixels() {
  // Must come first, because it may still need `vector_` and `file_`. Once they are cleared, the
  // written pixels cannot be replaced by a fresh drawing of the file.
  GetPixels();
  vector_ = false;
  file_.clear();
  return *pixels_;
}

void FromJson(const Json& json, TexturePtr& value) {
  value = LoadNamedAsset<Texture>(json, "picture");
}

}  // namespace engine
