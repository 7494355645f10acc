// The order table.
#pragma once

#include "game/Game.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// What an order asks for: element id and count, in the order written. In the table: "1101:2|1102:1".
using KivTaskAim = std::vector<std::pair<int, int>>;

struct KivJsonTaskMeta {
  int id = 0;
  int num = 0;  // orders open in the order of these numbers
  KivTaskAim aim;
  std::string awd;  // fish, in decimal
  int exp = 0;
  int openlv = 0;  // the player level from which it is given
  int head = 0;    // the guest
};
void FromJson(const Json& json, KivJsonTaskMeta& row);

class KivJsonTask : public KivJsonKeyedTable<int, KivJsonTaskMeta> {
 public:
  // Null for an unknown order.
  static const KivJsonTaskMeta* GetDataFromId(int id) { return dictTile->Find(id); }
  // -1 when no order has that sequence number.
  static int GetIdFromNum(int num);
  // Throws std::out_of_range for an unknown order.
  static void ReplaceAim(int id, KivTaskAim aim);

 private:
  void Clear() override;
  void Add(KivJsonTaskMeta row) override;

  static inline ProcessLocal<std::map<int, int>> dictNum;
};

}  // namespace KivFramework
