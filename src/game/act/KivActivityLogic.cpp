#include "game/act/KivActivityLogic.h"

#include "game/common/Hux.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

void KivActivityLogic::OnMainShowed() {
  if (!listening_) KivEvent::On<KivEventOnLevelUp>(this, [] { Hux::Log("ActivityLogic.levelup"); });
  listening_ = true;
  Hux::Log("ActivityLogic.mainui_showed");
}

}  // namespace KivFramework
