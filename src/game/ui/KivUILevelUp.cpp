/*
 * Shows the level, the experience bar and the level's awards, and carries out the level-up. Show
 * is the single way to refresh: it reads the level, ShowLevelAndExp draws the bar and sets
 * canLevelup, ShowAwards sets awds and builds the cells, and the button follows canLevelup.
 * LevelUp pays out the awds on display and then calls Show again for the new level.
 */
#include "game/ui/KivUILevelUp.h"

#include "engine/anim/Tweens.h"
#include "game/board/KivMergeMapData.h"
#include "game/board/KivUIMergeMap.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivJsonLevel.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/ui/KivUITaskAwd.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUILevelUp);

namespace {

constexpr char kClass[] = "KivUILevelUp";
constexpr char kReason[] = "level_up";

std::string CellName(int index) {
  return fmt::format("awd{}", index);
}

}  // namespace

void KivUILevelUp::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("lab_level", lab_level);
  fields.Required("lab_exp", lab_exp);
  fields.Required("exp_mask", exp_mask);
  fields.Required("layout_award", layout_award);
  fields.Required("awradTemp", awradTemp);
  fields.Optional("caption", caption);
  fields.Required("btn_levelup", btn_levelup);
}

void KivUILevelUp::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_levelup, "", [this](KivButtonEvent) { LevelUp(); });
  // The mask's size here stands for a full bar. It has to be read before the first Show changes
  // it, since later widths are computed from it.
  expWidth = exp_mask->Size().x;
  expHeight = exp_mask->Size().y;
  awradTemp->SetActive(false);
}

// In place of the base's show: no dialog sound.
void KivUILevelUp::OnShowed() {
  Show(false);
}

void KivUILevelUp::OnOpenAnimEnd() {
  KivEventCheckListenEvent{kClass, "OnOpenAnimEnd", "0"};
}

void KivUILevelUp::OnCloseAnimEnd() {
  KivEventCheckListenEvent{kClass, "OnCloseAnimEnd", "0"};
}

void KivUILevelUp::Show(bool animated) {
  level = std::max(KivUserLogic::Instance()->GetLevel(), 1);
  ShowLevelAndExp(animated);
  Start(ShowAwards(animated));
  KivUITools::SetButtonCanClick(btn_levelup, "", canLevelup);
}

void KivUILevelUp::ShowLevelAndExp(bool animated) {
  KivUserLogic* user = KivUserLogic::Instance();
  const int exp = user->GetExp();
  const int need = user->GetMaxExp(level);
  KivGameTools::Text(lab_level, "", std::to_string(level));
  canLevelup = user->IsExpFull();
  // A level without a row has no need; its bar stays empty.
  const int shown = need > 0 ? std::min(exp, need) : 0;
  KivGameTools::Text(lab_exp, "", fmt::format("{} / {}", shown, std::max(need, 0)));
  // On a bar 200 wide, 30 of 120 gives 50. With 150 of 120, shown is held at 120 and the bar is
  // just full.
  const float width = need > 0 ? static_cast<float>(shown) / static_cast<float>(need) * expWidth : 0;
  if (animated) {
    SizeTo(exp_mask, Vec2(width, expHeight), kBarSeconds);
  } else {
    // A SizeTo left from an animated refresh would go on changing the mask after it is set here.
    KillTweens(exp_mask.Get());
    exp_mask->SetSizeDelta(Vec2(width, expHeight));
  }
}

Routine KivUILevelUp::ShowAwards(bool animated) {
  const KivJsonLevelMeta* row = KivJsonLevel::GetDataFromId(level);
  const bool top = level >= KivUserLogic::Instance()->MaxLevel();
  // Empty at the top level or without a row, which hides the caption and leaves LevelUp nothing to
  // grant.
  awds = row != nullptr && !top ? row->awd : KivAwardMap{};
  // Cells are reused by name, so those of a level with more awards must be hidden first.
  for (Node* cell : layout_award->Children()) cell->SetActive(false);
  if (caption) caption->SetActive(!awds.empty());
  // The loop waits a frame before each cell, and awds may be replaced meanwhile; the copy keeps
  // size and entries matched.
  const KivAwardMap shown = awds;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    co_await EndOfFrame();
    Node* cell = layout_award->Find(CellName(i));
    if (cell == nullptr) {
      cell = awradTemp->Clone(layout_award);
      cell->name = CellName(i);
    }
    cell->SetActive(true);
    if (animated) {
      cell->SetLocalScale(0);
      ScaleTo(cell, 1, kCellSeconds).SetDelay(kCellDelay * static_cast<float>(i));
    } else {
      cell->SetLocalScale(1);
    }
    if (auto* award = cell->GetComponent<KivUITaskAwd>())
      award->InitInfo(KivGameTools::IntParse(shown[i].first), shown[i].second, std::nullopt);
  }
}

void KivUILevelUp::LevelUp() {
  KivUserLogic* user = KivUserLogic::Instance();
  // canLevelup dates from the last refresh, so the user data has the final word; if it refuses,
  // nothing is granted.
  if (!canLevelup || !user->LevelUp()) return;
  KivEventSound{kLevelUpSound};
  // Show below replaces awds with those of the new level.
  const KivAwardMap granted = awds;
  if (!granted.empty()) user->Award(granted, kReason);
  for (int i = 0; i < static_cast<int>(granted.size()); ++i) {
    // Only the cells that have appeared fly.
    Node* cell = layout_award->Find(CellName(i));
    Node* icon = cell != nullptr ? cell->RequireDescendant("icon") : nullptr;
    if (icon != nullptr && icon->IsActive())
      KivFly().FlyBottomCenter(icon, true, layout_award->LocalScale().x, true);
  }
  // Has to follow the flights, because ShowAwards switches off the cells they start from.
  Show(true);
  KivMergeMapData::Instance()->InitBagOpen();
  if (KivUIMergeMap* board = KivUIMergeMap::Instance()) board->InitBtnBag();
  // Both events go out last, once the awards, the redraw and the bag are done.
  KivEventCheckListenEvent{kClass, "LevelUp", "0"};
  KivEventOnLevelUp{};
}

}  // namespace KivFramework
