/*
 * Reads the mystery boxes with their nested prizes, and turns a level into the text key of its
 * box.
 */
#include "game/data/KivJsonMysteryBox.h"

namespace KivFramework {

void FromJson(const Json& json, KivJsonMBDatas& row) {
  json.Read("id", row.id)
      .Read("boxDetail", row.boxDetail)
      .Read("count", row.count)
      .Read("props", row.props)
      .Read("props_h", row.props_h);
}

void FromJson(const Json& json, KivJsonMysteryBoxMeta& row) {
  json.Read("id", row.id).Read("data", row.data).Read("count", row.count);
}

const KivJsonMysteryBoxMeta* KivJsonMysteryBox::GetMBDataByLv(int level) {
  constexpr int kStepsPerGroup = 3;
  // Three levels share a group, and a multiple of 3 is step 3 rather than 0. Level 6 gives 5 / 3 +
  // 1 = 2 and step 3, "box2-3"; level 7 gives "box3-1". Levels count from 1.
  const std::int64_t group = (std::int64_t{level} - 1) / kStepsPerGroup + 1;
  const int step = level % kStepsPerGroup == 0 ? kStepsPerGroup : level % kStepsPerGroup;
  return &dictTile->At(fmt::format("box{}-{}", group, step), "KivJsonMysteryBox");
}

}  // namespace KivFramework
