/*
 * Reads the merge chains and, as each one enters the table, passes the row that the index's Add
 * returns on to KivMergeHandLook.
 */
#include "game/data/KivJsonMergeList.h"

#include "game/board/KivMergeHandLook.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonMergeListMeta& row) {
  json.Read("id", row.id)
      .Read("name", row.name)
      .Read("items", row.items)
      .Read("form", row.form)
      .Read("factory", row.factory);
}

void KivJsonMergeList::Add(KivJsonMergeListMeta row) {
  KivMergeHandLook::Instance()->AddList(dictTile->Add(row.id, row));
}

}  // namespace KivFramework
