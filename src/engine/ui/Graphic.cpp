/*
 * Binds the fields that graphics share to their template names; Image and Label call it before
 * adding their own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Value("material", material);
  fields.Value("touchable", touchable);
}

}  // namespace engine
