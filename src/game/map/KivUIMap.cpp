#include "game/map/KivUIMap.h"

#include "game/main/KivMain.h"
#include "game/root/Interim.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMap);

void KivUIMap::Describe(Fields& fields) {
  fields.Required("btn_toBoard", btn_toBoard);
}

void KivUIMap::OnCreate() {
  *instance_ = this;
  InterimSetButton(btn_toBoard, [] {
    if (KivMain* main = KivMain::Instance()) main->ChangeToBoard();
  });
}

void KivUIMap::OnDestroy() {
  if (Instance() == this) *instance_ = nullptr;
}

}  // namespace KivFramework
