// The board's test fixture: small element and chain tables of its own, a player record, and the model.
#pragma once

#include <map>
#include <string>

#include "game/board/KivMergeMapData.h"
#include "game/board/StandInScreen.h"
#include "game/common/KivGameCommon.h"
#include "game/data/KivJsonMergeList.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivJsonMeta.h"
#include "game/data/KivUserData.h"
#include "support/GameTest.h"

namespace KivFramework {

// Sets up a small, predictable game for the board tests, with a simulated clock and element
// numbers low enough to work out countdowns by hand. The constructor prepares the player and
// tables but leaves the board unstarted. A test then calls Start, which writes record fields and
// has the board load them, and checks the live board or the saved text.
constexpr int kNow = 1800000000;

// Chains: 0 = 101 -> 102 -> 103 (top); 1 = producers 205, 301, 501; 2 = the chest 401 and 10303.
constexpr char kElements[] = R"({"datas": [
  {"id": 101, "type": "normal", "mergeId": 102, "mergeList": 0, "mergeLv": 0, "sellPrice": 1},
  {"id": 102, "type": "normal", "mergeId": 103, "mergeList": 0, "mergeLv": 1},
  {"id": 103, "type": "normal", "mergeId": 0, "mergeList": 0, "mergeLv": 2},
  {"id": 205, "type": "normal", "mergeList": 1, "mergeLv": 0, "cd": 100, "onceReplies": 1, "maxCount": 5,
   "outputItem": ["101"], "speedUpPrice": 60, "sellPrice": 3},
  {"id": 301, "type": "normal", "mergeList": 1, "mergeLv": 1, "cdAuto": 100, "autoOnceReplies": 1,
   "autoMaxCount": 3, "outputType": 1, "autoOutputItem": ["101"], "cd": 50, "onceReplies": 1, "maxCount": 2,
   "outputItem": ["102"]},
  {"id": 501, "type": "normal", "mergeList": 1, "mergeLv": 2, "cd": 10, "onceReplies": 1, "maxCount": 50,
   "outputItem": ["101", "102", "103"], "ratio": [5, 3, 2], "product": 3, "fixedTile": ["103", "102:2"]},
  {"id": 401, "type": "box", "mergeList": 2, "mergeLv": 0, "boxUnlockCd": 60, "maxCount": 2,
   "outputItem": ["101"]},
  {"id": 10303, "type": "normal", "mergeList": -1}
]})";
// An item's index here equals its mergeLv in kElements, as with 301 at index 1 of chain 1, so
// change both tables together.
constexpr char kChains[] = R"({"datas": [
  {"id": 0, "items": [101, 102, 103]}, {"id": 1, "items": [205, 301, 501], "factory": 1}, {"id": 2, "items": [401]}
]})";

class BoardFixture : public GameTest {
 protected:
  // The default board has 60 cells, ten columns of six, indexed col * 6 + row, so (1, 0) is index
  // 6. With BubbleCD at 30, a bubble saved with 25 seconds passed ends after five ticks.
  BoardFixture() {
    Clock::Simulate(kNow);
    SignIn();
    record->ReadUserDataFromLc();
    KivJsonMergeTile().Init(kElements);
    KivJsonMergeList().Init(kChains);
    KivGameCommon::Instance()->SetValues(KivGameCommon::BubbleCD, 30);
    KivJsonMeta::Instance()->defBoardData.assign(60, "");
    KivJsonMeta::Instance()->defBoardData[1] = "101";  // (0, 1)
  }

  // Saves the fields and starts the board as the main scene does.
  void Start(const std::map<std::string, std::string>& fields = {}) {
    // Fields must be in the record before Init reads it; on a second Start, those not passed keep
    // their earlier values.
    for (const auto& [name, value] : fields) record->Save(name, value);
    board->Init();
  }
  // Reads the record, so board changes not yet saved do not show.
  std::string Saved(const std::string& name) const { return record->Get(name); }

  KivUserData* record = KivUserData::Instance();
  KivMergeMapData* board = KivMergeMapData::Instance();
};

}  // namespace KivFramework
