/*
 * Keeps the discovered flags of the merge chains in memory and in one text of work data. AddList
 * must run for the chains, in the order of their mergeList numbers, before Init fills the flags
 * from the record; SetUnlock sets one flag and has Save write all chains. Each chain's number is
 * its flags read as binary, with level 0 as the lowest bit.
 */
#include "game/board/KivMergeHandLook.h"

#include <algorithm>

#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonMergeTile.h"
#include "game/data/KivWorkData.h"

namespace KivFramework {

void KivMergeHandLook::AddList(const KivJsonMergeListMeta& chain) {
  handlookList.emplace_back(chain.items.size(), 0);
}

void KivMergeHandLook::Init() {
  // The record is the whole truth: nothing is kept from an earlier start in this process.
  for (std::vector<int>& flags : handlookList) std::fill(flags.begin(), flags.end(), 0);
  const std::string text = KivWorkData::Instance()->GetD(KivWorkData::WD_HANDLOOK);
  if (text.empty()) return;
  const std::vector<std::string> pieces = Split(text, "!");
  const std::size_t chains = std::min(pieces.size(), handlookList.size());
  for (std::size_t i = 0; i < chains; ++i) {
    std::vector<int>& flags = handlookList[i];
    const int width = static_cast<int>(flags.size());
    std::string digits = KivGameTools::DecToBin(KivGameTools::IntParse(pieces[i]));
    // The digits are padded on the left so that level k is the k-th from the right, counted from
    // 0: 11 in a chain of five levels becomes 01011, which sets levels 0, 1 and 3.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    const int length = static_cast<int>(digits.size());
    for (int k = 0; k < width; ++k) flags[k] = digits[length - 1 - k] == '1' ? 1 : 0;
  }
}

void KivMergeHandLook::SetUnlock(int tileId) {
  const KivJsonMergeTileMeta* row = KivJsonMergeTile::GetDataFromId(tileId);
  if (row == nullptr || row->mergeList < 0) return;
  if (row->mergeList >= static_cast<int>(handlookList.size())) return;
  std::vector<int>& flags = handlookList[row->mergeList];
  if (row->mergeLv < 0 || row->mergeLv >= static_cast<int>(flags.size())) return;
  // New tiles of a known element come here too; stopping avoids a save for each.
  if (flags[row->mergeLv] == 1) return;
  flags[row->mergeLv] = 1;
  Save();
}

void KivMergeHandLook::Save() {
  std::vector<std::string> numbers;
  for (const std::vector<int>& flags : handlookList) {
    std::string digits;
    // The highest level is written first: flags 1, 1, 0, 1 give 1011, saved as 11.
    for (auto flag = flags.rbegin(); flag != flags.rend(); ++flag) digits += *flag == 1 ? '1' : '0';
    numbers.push_back(std::to_string(KivGameTools::BinToDec(digits)));
  }
  KivWorkData::Instance()->SetD(KivWorkData::WD_HANDLOOK, Join(numbers, "!"));
}

bool KivMergeHandLook::IsTileUnlock(int mergeListId, int idx) const {
  if (mergeListId < 0 || mergeListId >= static_cast<int>(handlookList.size()) || idx < 0 ||
      idx >= static_cast<int>(handlookList[mergeListId].size())) {
    Hux::Log(fmt::format("KivMergeHandLook.IsTileUnLock is error {}  :  idx: {}", mergeListId, idx));
    return false;
  }
  // This shows the first level of an untouched chain; once level 2 alone is found, level 0 falls
  // back to its own flag.
  if (idx == 0 && IsTileProductLock(mergeListId)) return true;
  return handlookList[mergeListId][idx] == 1;
}

bool KivMergeHandLook::IsTileProductLock(int mergeListId) const {
  if (mergeListId < 0 || mergeListId >= static_cast<int>(handlookList.size())) {
    Hux::Log(fmt::format("KivMergeHandLook.IsTileUnLock is error {}", mergeListId));
    return true;
  }
  const std::vector<int>& flags = handlookList[mergeListId];
  return std::none_of(flags.begin(), flags.end(), [](int flag) { return flag == 1; });
}

}  // namespace KivFramework
