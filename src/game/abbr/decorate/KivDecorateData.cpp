#include "game/abbr/decorate/KivDecorateData.h"

#include "game/gameevent/KivEvents.h"

namespace KivFramework {

void KivDecorateData::Init() {
  into_ = false;
  isAnim_ = false;
}

void KivDecorateData::BackHomeInto(bool isInto) {
  if (isInto && curArea_ != -1) KivGameIntoArea{curArea_, 0};
}

}  // namespace KivFramework
