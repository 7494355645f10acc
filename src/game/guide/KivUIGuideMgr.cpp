#include "game/guide/KivUIGuideMgr.h"

#include "game/common/Hux.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIGuideMgr);

// No guide steps can run yet, so every start is refused.
void KivUIGuideMgr::Run(const std::string& id, std::function<void()> /*callback*/, bool /*force*/) {
  Hux::Log("guide not started:" + id);
}

}  // namespace KivFramework
