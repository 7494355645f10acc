// The blind box: the draw of an opening's prize cards from the blind-box table, and the count of boxes
// opened (work-data slot 19). It is also the logic of the server activity "blindbox", which nothing asks.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/act/KivActLogicBase.h"
#include "game/data/KivJsonMysteryBox.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

using KivMysteryCard = std::map<std::string, int>;  // one award key and its count

class KivActMysteryBoxLogic : public KivActLogicBase {
 public:
  static KivActMysteryBoxLogic* Instance();

  // The cards of one opening of a box of this level (its element id), in draw order. The first box ever and
  // every tenth draw with the special weights. A box whose draw can give nothing (no row, no prize with a
  // weight, no card to draw) is neither counted nor given cards.
  const std::vector<KivMysteryCard>& GetAwd(int level);
  // A prize's chance is its weight over the sum of the weights; a weight of 0 is never drawn. None when no
  // prize has a weight.
  static std::optional<KivJsonMBDatas> ComputAwd(const std::vector<KivJsonMBDatas>& list, bool special);
  // The opening's number, from 0, decides the weights.
  static bool IsSpecial(int opened) { return opened == 0 || (opened + 1) % 10 == 0; }

  void Init() override;
  bool IsOpen() const override;

  std::vector<KivMysteryCard> allAwd;
  const KivJsonMysteryBoxMeta* meta = nullptr;
};

}  // namespace KivFramework
