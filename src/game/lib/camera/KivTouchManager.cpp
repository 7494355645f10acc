#include "game/lib/camera/KivTouchManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTouchManager);

}  // namespace KivFramework
