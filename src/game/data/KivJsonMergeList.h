// The merge-chain table. Its ids run from 0 in file order.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

struct KivJsonMergeListMeta {
  int id = 0;
  std::string name;
  std::vector<int> items;  // element ids, lowest level first
  int form = 0;            // an element of the chain that produces this one
  int factory = 0;         // not 0 for a chain of producers
};
void FromJson(const Json& json, KivJsonMergeListMeta& row);

class KivJsonMergeList : public KivJsonKeyedTable<int, KivJsonMergeListMeta> {
 public:
  // Throws std::out_of_range for an unknown chain.
  static const KivJsonMergeListMeta* GetDataFromId(int id) { return &dictTile->At(id, "KivJsonMergeList"); }
  static const Index& DictTile() { return GetDic(); }

 private:
  void Add(KivJsonMergeListMeta row) override;
};

}  // namespace KivFramework
