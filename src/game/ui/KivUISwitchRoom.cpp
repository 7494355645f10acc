/*
 * Lists the home's rooms in a snapping list and switches to the chosen one. At its start the list
 * works out where the content must stand to centre each entry; drags and wheel turns then pick an
 * index, slide the content there and rescale the entries. Rescaling reports the centred index to
 * the dialog, which swaps its texts and button. The positions are worked out once, so the entries
 * must be cloned before the list starts. Entries count from 0 and room ids from 1.
 */
#include "game/ui/KivUISwitchRoom.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivLocalizedLabel.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivLoading.h"
#include "game/main/KivMain.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIScrCenter);
REGISTER_COMPONENT(KivUISwitchRoom);

void FromJson(const Json& json, ScrollDir& value) {
  EnumFromJson(json, value, {"Horizontal", "Vertical"});
}

// ---- The snapping list.

void KivUIScrCenter::Describe(Fields& fields) {
  fields.Value("Dir", Dir);
  fields.Value("ToCenterTime", ToCenterTime);
  fields.Value("CenterScale", CenterScale);
  fields.Value("UnCenterScale", UnCenterScale);
}

// Finds entries by name, not by child order, so the children must be called "0", "1" and so on, as
// InitRoomData names its clones.
Node* KivUIScrCenter::Entry(int index) const {
  return content_ ? content_->Find(std::to_string(index)) : nullptr;
}

float KivUIScrCenter::GetChildItemWidth(int index) const {
  const Node* entry = Entry(index);
  return entry != nullptr ? entry->Size().x : 0;
}

float KivUIScrCenter::GetChildItemHeight(int index) const {
  const Node* entry = Entry(index);
  return entry != nullptr ? entry->Size().y : 0;
}

// Entries added or resized after this are not taken into account. If the direction and the layout
// do not match, the table stays empty and the content is not moved.
void KivUIScrCenter::OnStart() {
  auto* view = GetComponent<ScrollView>();
  if (view == nullptr) return Hux::Log("ScrollRect is null");
  content_ = view->content;
  if (!content_) return Hux::Log("ScrollRect is null");
  const Vec2 size = GetNode()->Size();
  const int entries = content_->ChildCount();
  auto* row = content_->GetComponent<RowLayout>();
  auto* column = content_->GetComponent<ColumnLayout>();
  auto* grid = content_->GetComponent<GridLayout>();
  if (row == nullptr && column == nullptr && grid == nullptr) Hux::Log("LayoutGroup component is null");
  childrenPos.clear();
  if (Dir == ScrollDir::Horizontal && row != nullptr) {
    // Later entries need the content further left. In a view 600 wide, with entries of 400 and a
    // spacing of 20, the first position is 300 - 200 = 100 and the second 100 - (20 + 200 + 200) =
    // -320.
    for (int k = 0; k < entries; ++k) {
      childrenPos.push_back(k == 0 ? size.x / 2 - GetChildItemWidth(0) / 2
                                   : childrenPos.back() - (row->Spacing() + GetChildItemWidth(k - 1) / 2 +
                                                           GetChildItemWidth(k) / 2));
    }
  } else if (Dir == ScrollDir::Horizontal && grid != nullptr) {
    const float cell = grid->CellSize().x;
    for (int k = 0; k < entries; ++k)
      childrenPos.push_back(k == 0 ? size.x / 2 - cell / 2 : childrenPos.back() - (cell + grid->Spacing().x));
  } else if (Dir == ScrollDir::Vertical && column != nullptr) {
    // The signs turn round, as the content moves up to show later entries: with the same sizes,
    // 200 - 300 = -100, then -100 + 420 = 320.
    for (int k = 0; k < entries; ++k) {
      childrenPos.push_back(k == 0 ? GetChildItemHeight(0) / 2 - size.y / 2
                                   : childrenPos.back() + (column->Spacing() + GetChildItemHeight(k - 1) / 2 +
                                                           GetChildItemHeight(k) / 2));
    }
  } else if (Dir == ScrollDir::Vertical && grid != nullptr) {
    const float cell = grid->CellSize().y;
    for (int k = 0; k < entries; ++k)
      childrenPos.push_back(k == 0 ? cell / 2 - size.y / 2 : childrenPos.back() + (cell + grid->Spacing().y));
  } else if (Dir == ScrollDir::Horizontal) {
    Hux::Log("Horizontal ScrollView is using VerticalLayoutGroup");
  } else {
    Hux::Log("Vertical ScrollView is using HorizontalLayoutGroup");
  }
  if (!childrenPos.empty()) {
    Vec3 at = content_->LocalPosition();
    (Dir == ScrollDir::Horizontal ? at.x : at.y) = childrenPos[0];
    content_->SetLocalPosition(at);
  }
  curCenterChildIndex = 0;
  // Reports entry 0 as centred, which is lost unless the callback was set before.
  SetCellScale(0);
}

float KivUIScrCenter::FindClosestChildPos(float position, int& index) const {
  index = -1;
  float best = std::numeric_limits<float>::infinity();
  float found = 0;
  for (std::size_t at = 0; at < childrenPos.size(); ++at) {
    const float distance = std::abs(childrenPos[at] - position);
    // Relies on positions that run one way: once the distance stops shrinking, no later one is
    // nearer. A tie keeps the earlier: with 100 and -320, a content at -110 is 210 from both and
    // gives index 0.
    if (!(distance < best)) break;
    best = distance;
    found = childrenPos[at];
    index = static_cast<int>(at);
  }
  return found;
}

// `seconds` is for the centred entry; the others take kUnCenterSeconds. With an index of -1 they
// all shrink and nothing is reported. The callback also runs when the index has not changed, so it
// must bear being repeated during a drag.
void KivUIScrCenter::SetCellScale(float seconds) {
  if (!content_) return;
  for (int k = 0; k < content_->ChildCount(); ++k) {
    Node* entry = Entry(k);
    if (entry == nullptr) continue;
    if (k == curCenterChildIndex) {
      if (func) func(k);
      if (seconds <= 0) {
        // A scale tween still running would overwrite the size set next.
        KillTweens(entry);
        entry->SetLocalScale(CenterScale);
      } else {
        ScaleTo(entry, Vec3(CenterScale), seconds);
      }
    } else {
      ScaleTo(entry, Vec3(UnCenterScale), kUnCenterSeconds);
    }
  }
}

Node* KivUIScrCenter::CurCenerChildItem() const {
  if (!content_ || curCenterChildIndex < 0 || curCenterChildIndex >= content_->ChildCount()) return nullptr;
  return Entry(curCenterChildIndex);
}

float KivUIScrCenter::ContentPosition() const {
  const Vec3 at = content_->LocalPosition();
  return Dir == ScrollDir::Horizontal ? at.x : at.y;
}

void KivUIScrCenter::OnBeginDrag(const PointerEvent& /*event*/) {
  move_.Kill();
  curCenterChildIndex = -1;
}

void KivUIScrCenter::OnDrag(const PointerEvent& /*event*/) {
  if (!content_) return;
  targetPos = FindClosestChildPos(ContentPosition(), curCenterChildIndex);
  SetCellScale(1);
}

void KivUIScrCenter::OnEndDrag(const PointerEvent& /*event*/) {
  if (!content_) return;
  // Momentum left in the scroll view would work against the slide that MoveToCentre starts.
  if (auto* view = GetComponent<ScrollView>()) view->StopMovement();
  targetPos = FindClosestChildPos(ContentPosition(), curCenterChildIndex);
  MoveToCentre();
}

void KivUIScrCenter::OnWheel(const PointerEvent& event) {
  if (!content_ || childrenPos.empty()) return;
  notches_ += event.delta.y;
  // The cast cuts toward zero and the rest waits for later turns: three of 0.4 make 1.2, so one
  // step, with 0.2 kept.
  const int steps = static_cast<int>(notches_);
  if (steps == 0) return;
  notches_ -= static_cast<float>(steps);
  int index = curCenterChildIndex;
  if (index < 0) FindClosestChildPos(ContentPosition(), index);
  // A positive turn lowers the index. With two entries, a step of -1 from index 1 gives 2, which
  // is held at 1.
  index = std::clamp(index - steps, 0, static_cast<int>(childrenPos.size()) - 1);
  move_.Kill();
  curCenterChildIndex = index;
  targetPos = childrenPos[static_cast<std::size_t>(index)];
  MoveToCentre();
}

// Callers set targetPos and curCenterChildIndex together first. The callback runs as the slide
// begins, not when it arrives.
void KivUIScrCenter::MoveToCentre() {
  move_ = Dir == ScrollDir::Horizontal ? LocalMoveXTo(content_, targetPos, ToCenterTime)
                                       : LocalMoveYTo(content_, targetPos, ToCenterTime);
  SetCellScale(1);
}

// ---- The dialog.

void KivUISwitchRoom::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("bk_show", bk_show);
  fields.Required("layout", layout);
  fields.Required("item", item);
  fields.Required("title", title);
  fields.Required("desc", desc);
  fields.Required("scrcenter", scrcenter);
}

void KivUISwitchRoom::InitUI() {
  KivDialog::InitUI();
  InitRoomData();
}

void KivUISwitchRoom::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(bk_show, "unlock/btn_ok", [this](KivButtonEvent e) { Change(e); });
}

void KivUISwitchRoom::InitRoomData() {
  KivDecorateData* decoration = KivDecorateData::Instance();
  roomid = decoration->RoomID();
  room = decoration->Room();
  scrcenter->SetFunc([this](int index) { Centred(index); });
  const std::vector<std::string> fields = Split(kRoomList, "|");
  count = KivGameTools::IntParse(fields[0]);
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    Node* entry = item->Clone(layout);
    entry->SetActive(true);
    entry->name = std::to_string(i);
    // The last entry is coming soon whatever `room` says, so this test goes before the lock: with
    // both of 2 rooms unlocked, entry 1 still lands here.
    if (i == count - 1) {
      if (Node* soon = entry->Require("soon")) soon->SetActive(true);
      ShowBk(true);
      KivUITools::Imgs(kIconAtlas, fmt::format("shadow_{}", count), entry->Require<Image>("soon/lock"),
                       kSoonSize);
    } else if (i >= room) {
      if (Node* locked = entry->Require("unlock")) locked->SetActive(true);
      ShowBk(true);
    }
    // The list opens with the number of rooms, so entry 0 has its picture in field 1. An entry
    // beyond the listed pictures keeps the template's.
    if (static_cast<std::size_t>(i) + 1 < fields.size()) {
      auto* picture = entry->Require<Image>("img");
      KivResource::LoadResurce(KivGameTools::IntParse(fields[i + 1]),
                               entry->Bind([picture](const KivLoadedAsset& asset) {
                                 if (asset.sprite && picture != nullptr) picture->sprite = asset.sprite;
                               }));
    }
  }
}

void KivUISwitchRoom::ShowBk(bool locked) {
  if (Node* lock = bk_show->Require("lock")) lock->SetActive(locked);
  if (Node* unlock = bk_show->Require("unlock")) unlock->SetActive(!locked);
}

void KivUISwitchRoom::Centred(int index) {
  idx = index;
  // The title is a ribbon whose label is its child "label".
  const auto setKey = [](Node* node, const std::string& key) {
    Node* text = node->GetComponent<Label>() != nullptr ? node : node->Find("label");
    if (text == nullptr) return;
    if (auto* localized = text->GetComponent<KivLocalizedLabel>()) {
      localized->DataID = key;
      localized->Refrush();
    } else {
      KivGameTools::Text(text, "", KivGameTools::I18ns(key));
    }
  };
  setKey(desc, fmt::format("room.desc_{}", index));
  setKey(title, fmt::format("room.title_{}", index));
  // InitRoomData leaves the panel locked, because of its last entry, until this corrects it: with
  // count 2 and room 1, index 0 shows the button and index 1 the lock.
  ShowBk(index == count - 1 || index >= room);
}

void KivUISwitchRoom::OnShowed() {
  KivDialog::OnShowed();
  const KivMain* main = KivMain::Instance();
  const Vec3 bar = main != nullptr ? main->GetTopBar() : Vec3(0);
  // A zero position means there is no bar to align with, and the title stays where it is.
  if (bar != Vec3(0)) {
    Vec3 at = title->WorldPosition();
    at.y = bar.y;
    title->SetWorldPosition(at);
  }
}

void KivUISwitchRoom::Change(KivButtonEvent /*event*/) {
  SwitchRoom();
}

void KivUISwitchRoom::SwitchRoom() {
  CloseDialog(KivButtonEvent::Click);
  // Choosing the current room just closes the dialog: entry 0 is room 1.
  if (idx + 1 == roomid) return;
  const int room = idx + 1;
  // Captures the number and not the dialog, which has already been told to close when this runs.
  const auto switchRoom = [room] {
    KivDecorateData::Instance()->Clear(room);
    if (KivLoading* curtain = KivLoading::Instance()) curtain->HideLoading();
  };
  KivMain* main = KivMain::Instance();
  if (main == nullptr) return switchRoom();
  main->LeaveHome(switchRoom);
}

void KivUISwitchRoom::OnClosed() {
  KivDialog::OnClosed();
  for (int number = 1; number <= count; ++number) KivResource::RemoveNode(fmt::format("room_{}", number));
  KivResource::UnloadUnusedAssets();
}

}  // namespace KivFramework
