/*
 * Registers the component, whose behaviour lies wholly in its header.
 */
#include "game/lib/view/KivBounce.h"

namespace KivFramework {

REGISTER_COMPONENT(KivBounce);

}  // namespace KivFramework
