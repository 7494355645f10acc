/*
 * Paints one level's look on the target's material; a negative level turns into a huge index in
 * the cast and so also ends up white and untextured.
 */
#include "game/abbr/KivAnimHome.h"

namespace KivFramework {

void KivAnimHome::Paint(int level) const {
  const auto index = static_cast<std::size_t>(level);
  Material& material = TargetMaterial();
  material.SetColor(Material::kBaseColor, index < color.size() ? color[index] : Color::White());
  material.SetTexture(Material::kMainTex, index < texture.size() ? texture[index] : nullptr);
}

void KivAnimHome::Describe(Fields& fields) {
  fields.Required("target", target);
  fields.Value("color", color);
  fields.Value("texture", texture);
}

}  // namespace KivFramework
