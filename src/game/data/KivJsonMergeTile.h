// The element table: every kind of tile, with its merge target, its production and its prices.
#pragma once

#include "game/Game.h"
#include "game/board/State.h"
#include "game/data/KivJsonDataBase.h"

namespace KivFramework {

// One thing that a producer gives. In the table: "1101", or "1101:2" for a seal.
struct outputTile {
  int id = 0;
  State state = State::Normal;

  bool operator==(const outputTile&) const = default;
};

struct KivJsonMergeTileMeta {
  int id = 0;
  std::string name;
  int res_id = 0;                      // its picture in the resource table
  int cd = 0;                          // seconds between refills of the tap charges
  std::vector<outputTile> outputItem;  // what a tap gives
  int mergeId = 0;                     // what two of these become, 0 at the top of the chain
  int mergeList = 0;                   // its chain, negative for none
  int mergeLv = 0;                     // its position in the chain, from 0
  int onceReplies = 0;                 // tap charges added by a refill
  int maxCount = 0;                    // most tap charges
  int outputType = 0;                  // 0 by tap, 1 automatic, 2 both
  int isDestory = 0;                   // when used up: 0 stays, -1 vanishes, else the element it becomes
  int sellPrice = 0;                   // gold, 0 when it cannot be sold
  int speedUpPrice = 0;                // seconds of countdown that one diamond buys
  std::string info;                    // text key
  std::string type;                    // "normal", "box", "mystery_box", "cd" or a currency key
  int click = 0;                       // the amount that a tap grants
  int defCountAuto = 0;
  int cdAuto = 0;  // seconds between automatic refills, 0 for none
  std::vector<outputTile> autoOutputItem;
  int autoOnceReplies = 0;
  int autoMaxCount = 0;
  int unlockPrice = 0;                // diamonds to open it as a seal
  int bubblePrice = 0;                // diamonds to free its bubble
  int boxUnlockCd = 0;                // seconds that a chest takes to open
  int bubbleProbability = 0;          // percent
  std::vector<int> ratio;             // the weights of outputItem
  std::vector<outputTile> fixedTile;  // given in order before any draw
  int product = 0;                    // the pity output's position in outputItem, from 1, or 0
  int rank = 0;                       // rare from 50 up
  int priceDia = 0;
  int priceGold = 0;
};
void FromJson(const Json& json, KivJsonMergeTileMeta& row);

class KivJsonMergeTile : public KivJsonKeyedTable<int, KivJsonMergeTileMeta> {
 public:
  // Null, after an error line, for an unknown element.
  static const KivJsonMergeTileMeta* GetDataFromId(int id);
  static const Index& GetMergeTile() { return GetDic(); }
  // The id of a random automatic producer; 0, after an error line, when there is none.
  static int GetAuto();
};

}  // namespace KivFramework
