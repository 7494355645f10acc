// How a picture or a mesh is drawn: a shader and its named values. A material file is JSON:
//   {"shader": "lit", "colors": {"_BaseColor": "#F6E7C8"}, "floats": {"_Tiling": 0.5},
//    "vectors": {"_Center": [0, 0, 0, 0]}, "textures": {"_MainTex": "art/room/planks"}}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Json;
class Texture;

// In a file: "plain", "grey", "spotlight", "additive", "lit", "unlit".
enum class Shader {
  Plain,      // a picture as it is
  Grey,       // a picture without its colours
  Spotlight,  // a picture with a round hole at kCenter, of radius kRadius, kStretch times as wide
  Additive,   // a picture that adds its light to what is behind it
  Lit,        // a mesh under the scene's light
  Unlit,      // a mesh in its own colours
};

class Material {
 public:
  // Lit and Unlit: vertex colour x kBaseColor x kMainTex, the texture repeating kTiling times (default 1)
  // in a unit of length. While kBlend (default 1) is below 1, kOldColor and kOldTex show through.
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kOldColor = "_OldColor";
  static constexpr std::string_view kOldTex = "_OldTex";
  static constexpr std::string_view kBlend = "_Blend";
  static constexpr std::string_view kTiling = "_Tiling";
  // Spotlight, in canvas units from the middle of the canvas; kStretch (default 1) widens the hole into an
  // oval.
  static constexpr std::string_view kCenter = "_Center";
  static constexpr std::string_view kRadius = "_Silder";
  static constexpr std::string_view kStretch = "_Stretch";

  explicit Material(Shader shader = Shader::Lit) : shader(shader) {}

  // A new material from a packaged file, so changing it touches nobody else's. Null, with an error in the
  // log, when the file is missing or malformed.
  static std::shared_ptr<Material> Load(std::string_view path);
  // From a path or a description. Null for null or ""; throws JsonError when missing or malformed.
  static std::shared_ptr<Material> FromJson(const Json& json);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  Color GetColor(std::string_view name) const;  // white when never set
  float GetFloat(std::string_view name, float fallback = 0) const;
  Vec4 GetVector(std::string_view name) const;                       // zero when never set
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;  // null when never set

  void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    textures_[std::string(name)] = std::move(value);
  }

  Shader shader;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<Color> colors_;
  ByName<float> floats_;
  ByName<Vec4> vectors_;
  ByName<std::shared_ptr<Texture>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
