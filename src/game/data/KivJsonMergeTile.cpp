/*
 * Reads the element rows and looks them up. Most members are copied by name, while the three
 * output lists arrive as texts and go through ReadOutputs. GetDataFromId and GetAuto then work on
 * the shared `dictTile`, so they depend on the table having been loaded.
 */
#include "game/data/KivJsonMergeTile.h"

#include "game/common/Hux.h"

namespace KivFramework {

namespace {

constexpr std::string_view kSealMark = "2";

// Turns "1101" into element 1101 in the normal state and "1101:2" into the same element as a seal.
// Any second part other than "2" also means normal, and an id that is not a number becomes 0.
std::vector<outputTile> ReadOutputs(const Json& json, std::string_view member) {
  std::vector<std::string> texts;
  json.Read(member, texts);
  std::vector<outputTile> outputs;
  for (const std::string& text : texts) {
    // An empty text adds no output, rather than an element with id 0.
    if (text.empty()) continue;
    const std::vector<std::string> parts = Split(text, ":");
    const bool sealed = parts.size() > 1 && parts[1] == kSealMark;
    outputs.push_back({ParseInt(parts[0]).value_or(0), sealed ? State::Seal : State::Normal});
  }
  return outputs;
}

}  // namespace

void FromJson(const Json& json, KivJsonMergeTileMeta& row) {
  json.Read("id", row.id)
      .Read("name", row.name)
      .Read("res_id", row.res_id)
      .Read("cd", row.cd)
      .Read("mergeId", row.mergeId)
      .Read("mergeList", row.mergeList)
      .Read("mergeLv", row.mergeLv)
      .Read("onceReplies", row.onceReplies)
      .Read("maxCount", row.maxCount)
      .Read("outputType", row.outputType)
      .Read("isDestory", row.isDestory)
      .Read("sellPrice", row.sellPrice)
      .Read("speedUpPrice", row.speedUpPrice)
      .Read("info", row.info)
      .Read("type", row.type)
      .Read("click", row.click)
      .Read("defCountAuto", row.defCountAuto)
      .Read("cdAuto", row.cdAuto)
      .Read("autoOnceReplies", row.autoOnceReplies)
      .Read("autoMaxCount", row.autoMaxCount)
      .Read("unlockPrice", row.unlockPrice)
      .Read("bubblePrice", row.bubblePrice)
      .Read("boxUnlockCd", row.boxUnlockCd)
      .Read("bubbleProbability", row.bubbleProbability)
      .Read("ratio", row.ratio)
      .Read("product", row.product)
      .Read("rank", row.rank)
      .Read("priceDia", row.priceDia)
      .Read("priceGold", row.priceGold);
  row.outputItem = ReadOutputs(json, "outputItem");
  row.autoOutputItem = ReadOutputs(json, "autoOutputItem");
  row.fixedTile = ReadOutputs(json, "fixedTile");
}

const KivJsonMergeTileMeta* KivJsonMergeTile::GetDataFromId(int id) {
  const KivJsonMergeTileMeta* row = dictTile->Find(id);
  if (row == nullptr) Hux::Error(fmt::format("未检测到的棋子ID：{}", id));
  return row;
}

// Gathers the ids afresh on each call by walking the whole table. Only `cdAuto` decides what
// counts as a producer; `outputType` is not looked at.
int KivJsonMergeTile::GetAuto() {
  std::vector<int> producers;
  for (const KivJsonMergeTileMeta& row : *dictTile) {
    if (row.cdAuto > 0) producers.push_back(row.id);
  }
  // An empty list has no element to index, so this has to come before the draw.
  if (producers.empty()) {
    Hux::Error("未检测到被动棋子");
    return 0;
  }
  // Relies on Range leaving out its upper bound: with three producers the index must be 0, 1 or 2.
  return producers[Random::Range(0, static_cast<int>(producers.size()))];
}

}  // namespace KivFramework
