/*
 * Turns order rows from JSON into two maps kept in step: rows by id, and ids by sequence number.
 */
#include "game/data/KivJsonTask.h"

#include "game/data/KivAwardMap.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonTaskMeta& row) {
  json.Read("id", row.id)
      .Read("num", row.num)
      .Read("awd", row.awd)
      .Read("exp", row.exp)
      .Read("openlv", row.openlv)
      .Read("head", row.head);
  std::string aim;
  json.Read("aim", aim);
  // Pairs are appended, so row must arrive with an empty aim.
  for (const auto& [element, count] : ParsePipePairs(aim))
    row.aim.emplace_back(ParseTableInt(element), count);
}

int KivJsonTask::GetIdFromNum(int num) {
  const auto found = dictNum->find(num);
  return found == dictNum->end() ? -1 : found->second;
}

void KivJsonTask::ReplaceAim(int id, KivTaskAim aim) {
  dictTile->At(id, "KivJsonTask").aim = std::move(aim);
}

void KivJsonTask::Clear() {
  dictTile->Clear();
  dictNum->clear();
}

void KivJsonTask::Add(KivJsonTaskMeta row) {
  // Checked before either insert, so a repeated number throws with both maps unchanged.
  if (dictNum->contains(row.num)) throw JsonError(fmt::format("the number {} is used twice", row.num));
  dictTile->Add(row.id, row);
  dictNum->emplace(row.num, row.id);
}

}  // namespace KivFramework
