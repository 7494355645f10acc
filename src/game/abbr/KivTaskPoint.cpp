#include "game/abbr/KivTaskPoint.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTaskPoint);

void KivTaskPoint::Describe(Fields& fields) {
  fields.Value("data", data);
}

}  // namespace KivFramework
