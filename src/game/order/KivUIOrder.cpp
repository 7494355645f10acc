#include "game/order/KivUIOrder.h"

#include <algorithm>

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/board/KivMergeMapData.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/resouce/KivResource.h"
#include "game/lib/sound/Sound.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/order/KivUIBoardOrder.h"
#include "game/order/KivUIOrderItem.h"
#include "game/task/KivTaskManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIOrder);

namespace {

constexpr const char* kListenClass = "KivUIOrder";
constexpr int kWeightPerRank = 1000;

std::string NeedName(int index) {
  return fmt::format("need{}", index);
}

}  // namespace

int KivUIOrder::Weight(int met, int needs, int gold) {
  // A text of `met` ones, led by zeros up to `needs - met` digits when that is longer; the zeros change
  // nothing, so the rank is the number with `met` ones.
  std::string rank(static_cast<size_t>(std::max(met, 0)), '1');
  if (needs - met > static_cast<int>(rank.size()))
    rank.insert(0, static_cast<size_t>(needs - met) - rank.size(), '0');
  return KivGameTools::IntParse(rank) * kWeightPerRank + gold;
}

void KivUIOrder::Describe(Fields& fields) {
  fields.Required("layout", layout);
  fields.Required("btn_ok", btn_ok);
  fields.Required("awardGold", awardGold);
  fields.Required("head", head);
  fields.Optional("anim", anim);
  fields.Optional("orderId", orderId);
}

void KivUIOrder::OnCreate() {
  KivUITools::SetButton<KivButton>(btn_ok.Get(), "", [this](KivButtonEvent e) { SubmitOrder(e); });
}

void KivUIOrder::OnDestroy() {
  KivEvent::Off(this);
}

KivUIOrderItem* KivUIOrder::SlotFor(int index) {
  const std::string name = NeedName(index);
  if (Node* own = layout->Find(name)) {
    if (auto* slot = own->GetComponent<KivUIOrderItem>()) return slot;
  }
  KivUIBoardOrder* strip = KivUIBoardOrder::Instance();
  Node* node = strip != nullptr ? strip->OrderNeedTempPool().Get() : nullptr;
  if (node == nullptr) return nullptr;
  node->SetParent(layout.Get());
  node->SetLocalScale(1);
  node->name = name;
  node->SetLocalPosition(Vec3(0));
  return node->GetComponent<KivUIOrderItem>();
}

void KivUIOrder::Init(int id) {
  if (orderId) KivGameTools::Text(orderId.Get(), "", std::to_string(id));
  finishNum = 0;
  geted = false;
  taskId = id;
  items.clear();
  meta = KivJsonTask::GetDataFromId(id);
  Aim = meta != nullptr ? meta->aim : KivTaskAim{};

  // A reused card may hold more slots than this order needs. Those it hides count for nothing: they follow
  // no tiles, so that a tile of another order's element does not raise or lower this card's met needs.
  for (Node* child : std::vector<Node*>(layout->Children())) {
    if (auto* slot = child->GetComponent<KivUIOrderItem>()) slot->Release();
    child->SetActive(false);
  }
  NeedNum = static_cast<int>(Aim.size());
  AimSort.clear();
  for (int j = 0; j < NeedNum; ++j) {
    const auto [element, count] = Aim[static_cast<size_t>(j)];
    AimSort.push_back(element);
    KivUIOrderItem* slot = SlotFor(j);
    if (slot == nullptr) continue;
    slot->GetNode()->SetActive(true);
    slot->Init(element, count, this);
    items.emplace_back(slot);
  }

  goldCount = meta != nullptr ? KivGameTools::IntParse(meta->awd) : 0;
  expCount = meta != nullptr ? meta->exp : 0;
  if (Node* reward = awardGold->Parent()) reward->SetActive(goldCount > 0);
  if (goldCount != 0) KivGameTools::Text(awardGold.Get(), "", std::to_string(goldCount));

  SetWeight();
  CheckIsFinish(false);
  Show();
  SetHead(meta != nullptr ? meta->head : 0);
  if (orderId) orderId->SetActive(Hux::IsGM());
}

void KivUIOrder::Release() {
  for (Node* child : layout->Children()) {
    if (auto* slot = child->GetComponent<KivUIOrderItem>()) slot->Release();
  }
}

void KivUIOrder::Show() {
  GetNode()->SetLocalScale(0);
  ScaleTo(GetNode(), 1, kShowSeconds);
}

void KivUIOrder::SetHead(int number) {
  Image* image = head.Get();
  KivResource::LoadResurce(number + kHeadResBase, image->Bind([image](const KivLoadedAsset& asset) {
    if (!asset.sprite) return;
    image->sprite = asset.sprite;
    image->SetNativeSize();
    image->GetNode()->SetLocalScale(1);
  }));
  image->GetNode()->SetLocalScale(1);
}

void KivUIOrder::SetWeight() {
  weight = Weight(finishNum, NeedNum, goldCount);
}

void KivUIOrder::CheckIsFinish(bool unfinish) {
  if (Aim.empty()) return;
  // A delivered card waits for its flight and is not offered again. While Init is still setting up the
  // slots, the first met one must not make the card look complete.
  canComplete =
      !unfinish && !geted && static_cast<int>(items.size()) == NeedNum &&
      std::ranges::all_of(items, [](const Ref<KivUIOrderItem>& slot) { return slot && slot->IsMeet(); });
  btn_ok->SetActive(canComplete);
  if (anim) anim->SetBool("isFinish", canComplete);
  KivUIBoardOrder* strip = KivUIBoardOrder::Instance();
  if (strip == nullptr) return;
  strip->SortOrder();  // a card that can be delivered goes to the top
  if (canComplete) strip->ScrollToTop();
}

void KivUIOrder::SetSibling(int index) {
  if (index == LastSibingCount) return;
  GetNode()->SetSiblingIndex(index);
}

// CheckIsFinish sorts the strip once the card knows whether it can be delivered.
void KivUIOrder::OnItemMeet() {
  ++finishNum;
  SetWeight();
  CheckIsFinish(false);
}

void KivUIOrder::OnItemUnMeet() {
  finishNum = std::max(finishNum - 1, 0);
  SetWeight();
  CheckIsFinish(false);
}

void KivUIOrder::SubmitOrder(KivButtonEvent) {
  if (geted) return;
  geted = true;
  KivEventSound{Sound::kOrderDelivered};
  GetAward();
  for (Node* child : layout->Children()) {
    if (auto* slot = child->GetComponent<KivUIOrderItem>()) slot->UnMeet();
  }
  // Pressed once: the button and the glow go while the fish fly.
  CheckIsFinish(true);
  KivTaskManager::Instance()->FinishTask(taskId, layout.Get());
  Start(FlyGold());
  KivEventCheckListenEvent{kListenClass, "SubmitOrder", "0"};
}

void KivUIOrder::GetAward() {
  KivUserLogic::Instance()->Award({{"fish", goldCount}, {"exp", expCount}}, "order");
}

Routine KivUIOrder::FlyGold() {
  const Vec3 from = awardGold->WorldPosition();
  co_await EndOfFrame();
  const int id = taskId;
  KivFly()
      .SetInit(KivTopBarIconType::Fish, from, FishIconCount(goldCount), kFishGuide)
      .SetFunc(Bind([this, id](bool last) {
        if (!last) return;
        // The portrait goes, then the card; the cards of the orders just opened take its place.
        ScaleTo(head->GetNode(), 0, kHeadShrinkSeconds).OnComplete(Bind([id] {
          if (KivUIBoardOrder* strip = KivUIBoardOrder::Instance()) strip->ReMoveOrder(id);
          KivEventOnFinishOrderGetAward{};
        }));
        // A player who has done no decoration yet is shown the first one.
        if (KivDecorateData::Instance()->GetCompleteCount() <= 0) KivUIGuideMgr::Run(kDecorateGuide);
      }))
      .Fly();
}

void KivUIOrder::OnAddTileCheckNeed(int element) {
  for (const Ref<KivUIOrderItem>& slot : items) {
    if (slot && slot->id == element && !slot->IsMeet() && slot->IsFinish()) slot->Meet();
  }
}

void KivUIOrder::OnRemoveTileCheckNeed(int element) {
  for (const Ref<KivUIOrderItem>& slot : items) {
    if (slot && slot->id == element && slot->IsMeet() && !slot->IsFinish()) {
      slot->UnMeet();
      OnItemUnMeet();
    }
  }
}

void KivUIOrder::CheckItemsIsMeet() {
  finishNum = 0;
  for (const Ref<KivUIOrderItem>& slot : items) {
    if (!slot) continue;
    if (slot->IsFinish()) {
      slot->isMeet = true;
      slot->background->SetActive(true);
      ++finishNum;
    } else {
      slot->UnMeet();
    }
  }
  SetWeight();
  CheckIsFinish(false);
}

void KivUIOrder::FishRich() {
  if (fishrich.empty()) fishrich = KivLocalDB::JRead(KivLocalDB::FISHRICH);
  if (fishrich.empty()) {
    fishrich = "-1";
    KivLocalDB::JSave(KivLocalDB::FISHRICH, fishrich);
  }
  if (fishrich == "-1" && KivDecorateData::Instance()->SuccessorTask() < 0) {
    fishrich = "1";
    KivLocalDB::JSave(KivLocalDB::FISHRICH, fishrich);
  }
}

}  // namespace KivFramework
