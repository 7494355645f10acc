#include "game/map/KivUIMap.h"

#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIMap);

void KivUIMap::Describe(Fields& fields) {
  fields.Required("btn_toBoard", btn_toBoard);
}

void KivUIMap::OnCreate() {
  *instance_ = this;
  KivUITools::SetButton<KivButton>(btn_toBoard, "", [](KivButtonEvent) {
    if (KivMain* main = KivMain::Instance()) main->ChangeToBoard();
  });
}

void KivUIMap::OnDestroy() {
  if (Instance() == this) *instance_ = nullptr;
}

}  // namespace KivFramework
