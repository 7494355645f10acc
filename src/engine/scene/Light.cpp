/*
 * Keeps a Light in the list of enabled lights between its OnEnable and OnDisable hooks, and names
 * its fields for reading and copying.
 */
#include "engine/scene/Light.h"

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) {
  fields.Value("color", color);
  fields.Value("sky", sky);
  fields.Value("ground", ground);
  fields.Value("range", range);
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

}  // namespace engine
