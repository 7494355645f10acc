/*
 * Turns a path or a JSON description into a Material and looks up its named values. Load wraps
 * FromJson, logging what it throws and giving null instead. FromJson on a path reads and parses
 * the file, then calls itself on the object it holds. The getters give a default for a name that
 * was never set.
 */
#include "engine/assets/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Serves all four maps. Their std::less<> lets a string_view be looked up without building a
// std::string.
template <class Map>
typename Map::mapped_type ValueOr(const Map& values, std::string_view name,
                                  typename Map::mapped_type fallback) {
  const auto found = values.find(name);
  return found != values.end() ? found->second : fallback;
}

}  // namespace

MaterialPtr Material::Load(std::string_view path) {
  try {
    return FromJson(path);
  } catch (const JsonError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

MaterialPtr Material::FromJson(const Json& json) {
  // An empty path means no material, so Load gives null for it without logging.
  if (json.IsNull() || json == Json("")) return nullptr;
  if (json.IsString()) {
    const auto path = json.As<std::string>();
    const auto text = Assets::ReadText(path);
    if (!text) throw JsonError("there is no material " + path);
    try {
      const Json description = Json::Parse(*text);
      // A file that holds just another path is refused here, so the call below goes one level deep
      // and files cannot lead to each other in a loop.
      if (!description.IsObject()) description.ThrowExpected("an object");
      return FromJson(description);
    } catch (const JsonError& error) {
      Json::ThrowInside("material " + path, error);
    }
  }
  auto material = std::make_shared<Material>();
  std::map<std::string, std::string> textures;
  json.Read("colors", material->colors_).Read("floats", material->floats_);
  json.Read("vectors", material->vectors_).Read("textures", textures);
  if (json.Has("shader")) {
    // The names stand in the order of Shader's enumerators; keep the two in step.
    EnumFromJson(json["shader"], material->shader,
                 {"plain", "grey", "spotlight", "additive", "lit", "unlit"});
  }
  for (const auto& [name, path] : textures) {
    material->SetTexture(name, Texture::Load(path));
    if (!material->GetTexture(name)) throw JsonError("there is no texture " + path);
  }
  return material;
}

Color Material::GetColor(std::string_view name) const {
  return ValueOr(colors_, name, Color::White());
}

float Material::GetFloat(std::string_view name, float fallback) const {
  return ValueOr(floats_, name, fallback);
}

Vec4 Material::GetVector(std::string_view name) const {
  return ValueOr(vectors_, name, Vec4(0));
}

TexturePtr Material::GetTexture(std::string_view name) const {
  return ValueOr(textures_, name, nullptr);
}

}  // namespace engine
