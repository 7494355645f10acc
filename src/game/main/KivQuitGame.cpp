#include "game/main/KivQuitGame.h"

#include "game/main/KivMain.h"

namespace KivFramework {

REGISTER_COMPONENT(KivQuitGame);

void KivQuitGame::OnFrame() {
  if (Input::BackPressed()) {
    if (CountDown != 0) {
      Platform::Quit();
    } else {
      CountDown = Time::Now();
      IsTiming = true;
      if (KivMain* main = KivMain::Instance()) main->ShowTips("Click exit again", {}, 2);
    }
  }
  if (IsTiming && Time::Now() - CountDown > kWindow) {
    IsTiming = false;
    CountDown = 0;
  }
}

}  // namespace KivFramework
