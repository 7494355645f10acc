/*
 * Puts a key's translated text into the node's Label on creation and again at each
 * KivGameLocalizedLabel event, always looking it up afresh.
 */
#include "game/common/KivLocalizedLabel.h"

#include "engine/ui/Label.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"

namespace KivFramework {

REGISTER_COMPONENT(KivLocalizedLabel);
REGISTER_COMPONENT(KivSetTextByLanguageType);

void KivLocalizedLabel::Describe(Fields& fields) {
  fields.Value("DataID", DataID);
}

void KivLocalizedLabel::OnCreate() {
  KivEvent::On<KivGameLocalizedLabel>(this, [this] { Refrush(); });
  Refrush();
}

void KivLocalizedLabel::Refrush() {
  if (auto* label = GetComponent<Label>()) label->SetText(KivGameTools::Textp(DataID));
}

void KivSetTextByLanguageType::Describe(Fields& fields) {
  // The base's Describe is not called, so "DataID" is no field of this component.
  fields.Value("key", DataID);
}

}  // namespace KivFramework
