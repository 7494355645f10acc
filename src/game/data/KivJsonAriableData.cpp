/*
 * Reads rows of named numbers and hands each to KivGameCommon as it loads, so the table itself
 * keeps none.
 */
#include "game/data/KivJsonAriableData.h"

#include "game/common/KivGameCommon.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonAriableValueMeta& row) {
  json.Read("id", row.id).Read("name", row.name).Read("value", row.value);
}

void KivJsonAriableData::Add(KivJsonAriableValueMeta row) {
  KivGameCommon::Instance()->SetValues(row.name, row.value);
}

}  // namespace KivFramework
