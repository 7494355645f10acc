/*
 * Passes an award's key, count and icon size on to KivGameTools together with the icon and label
 * to fill.
 */
#include "game/lib/ui/KivUIAward.h"

#include "game/common/KivGameTools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAward);

void KivUIAward::InitAwd(const std::string& key, int count, float size) {
  KivGameTools::SetAwardIconNum(key, icon, size, num, count);
}

void KivUIAward::Describe(Fields& fields) {
  fields.Optional("icon", icon);
  fields.Optional("num", num);
}

}  // namespace KivFramework
