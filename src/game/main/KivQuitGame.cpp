/*
 * Polls the back key each frame and stores the time of the first press; while that time is
 * nonzero, another press quits.
 */
#include "game/main/KivQuitGame.h"

#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

REGISTER_COMPONENT(KivQuitGame);

void KivQuitGame::OnFrame() {
  if (Input::BackPressed()) {
    if (CountDown != 0) {
      Platform::Quit();
    } else {
      CountDown = Time::Now();
      IsTiming = true;
      KivDialogOpenMSG{"Click exit again"}.OpenWarringDialog();
    }
  }
  // Once the window has passed, zeroing the time makes the next press a first one again.
  if (IsTiming && Time::Now() - CountDown > kWindow) {
    IsTiming = false;
    CountDown = 0;
  }
}

}  // namespace KivFramework
