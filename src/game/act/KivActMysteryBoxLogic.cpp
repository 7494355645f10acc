/*
 * Draws the prize cards of one box opening by weighted chance and counts the opening in work data.
 * GetAwd reads the count, looks up the level's row, takes one prize from ComputAwd for each card
 * and stores the raised count last. The returned list is the shared allAwd, which the next GetAwd
 * clears, so a caller that needs it longer must copy it.
 */
#include "game/act/KivActMysteryBoxLogic.h"

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/data/KivWorkData.h"

namespace KivFramework {

namespace {

ProcessLocal<KivActMysteryBoxLogic> instance;

int Weight(const KivJsonMBDatas& prize, bool special) {
  return std::max(0, special ? prize.props_h : prize.props);
}

}  // namespace

KivActMysteryBoxLogic* KivActMysteryBoxLogic::Instance() {
  return &*instance;
}

const std::vector<KivMysteryCard>& KivActMysteryBoxLogic::GetAwd(int level) {
  allAwd.clear();
  KivWorkData* work = KivWorkData::Instance();
  const int opened = KivGameTools::IntParse(work->GetD(KivWorkData::WD_MYBOX_COUNT));
  meta = nullptr;
  try {
    meta = KivJsonMysteryBox::GetMBDataByLv(level);
  } catch (const std::out_of_range&) {
    Hux::Error("no blind box row for level " + std::to_string(level));
    return allAwd;
  }
  const std::vector<KivJsonMBDatas> prizes = meta->data;
  const bool special = IsSpecial(opened);
  for (int i = 0; i < meta->count; ++i) {
    // Drawn prizes stay in the list, so one opening can give the same card twice.
    const std::optional<KivJsonMBDatas> prize = ComputAwd(prizes, special);
    if (!prize) break;
    allAwd.push_back({{prize->boxDetail, prize->count}});
  }
  if (allAwd.empty() && meta->count > 0) return allAwd;  // nothing can be drawn: the box stays as it was
  work->SetD(KivWorkData::WD_MYBOX_COUNT, std::to_string(opened + 1));
  return allAwd;
}

std::optional<KivJsonMBDatas> KivActMysteryBoxLogic::ComputAwd(const std::vector<KivJsonMBDatas>& list,
                                                               bool special) {
  long long sum = 0;
  for (const KivJsonMBDatas& prize : list) sum += Weight(prize, special);
  if (sum <= 0) return std::nullopt;
  // With weights 3, 0 and 5 the sum is 8: an r of 0 to 2 takes the first prize, 3 to 7 the third.
  const long long r = Random::Range(0, static_cast<int>(std::min<long long>(sum, INT32_MAX)));
  long long running = 0;
  // r runs over [0, sum): the prize whose share of that range holds r, so a weight of 0 has no share.
  for (const KivJsonMBDatas& prize : list) {
    running += Weight(prize, special);
    if (r < running) return prize;
  }
  return std::nullopt;
}

void KivActMysteryBoxLogic::Init() {
  actName = "blindbox";
  GetActData();
  LogInit();
}

bool KivActMysteryBoxLogic::IsOpen() const {
  // The player must be above the entry's level: with level 5 the activity opens at 6.
  return actdata && actdata->level < KivUserLogic::Instance()->GetLevel();
}

}  // namespace KivFramework
