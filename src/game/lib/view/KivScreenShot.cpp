/*
 * Registers the screenshot marker with the component system under its class name.
 */
#include "game/lib/view/KivScreenShot.h"

namespace KivFramework {

REGISTER_COMPONENT(KivScreenShot);

}  // namespace KivFramework
