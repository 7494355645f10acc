#include "game/order/KivUIBoardOrder.h"

#include <algorithm>

#include "game/common/KivEvent.h"
#include "game/data/KivJsonTask.h"
#include "game/gameevent/KivEvents.h"
#include "game/order/KivUIOrder.h"
#include "game/task/KivTaskManager.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIBoardOrder);

namespace {

int OpenLevel(int id) {
  const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
  return order != nullptr ? order->openlv : 0;
}

}  // namespace

bool KivUIBoardOrder::SortList(int a, int b) {
  return OpenLevel(a) < OpenLevel(b);
}

bool KivUIBoardOrder::SortOrderAscending(const KivUIOrder& a, const KivUIOrder& b) {
  return ColumnOrder(b, a);
}

bool KivUIBoardOrder::ColumnOrder(const KivUIOrder& a, const KivUIOrder& b) {
  // A card that can be delivered (or is being delivered) goes above any that cannot, whatever their fish.
  const bool aReady = a.canComplete || a.geted;
  const bool bReady = b.canComplete || b.geted;
  if (aReady != bReady) return aReady;
  return a.Weight() > b.Weight();
}

std::string KivUIBoardOrder::CardName(int id) {
  return fmt::format("order{}", id);
}

void KivUIBoardOrder::Describe(Fields& fields) {
  fields.Required("layout", layout);
  fields.Value("temp_order", temp_order);
  fields.Value("temp_orderNeed", temp_orderNeed);
  fields.Optional("scrollRect", scrollRect);
}

void KivUIBoardOrder::OnCreate() {
  *instance_ = this;
  // Pooled cards and slots wait under the strip itself, out of the column's way.
  orderTempPool.SetTemplate(temp_order);
  orderTempPool.SetParent(GetNode());
  orderTempPool.InitPoolFromTemplate(kPooledCards);
  orderNeedTempPool.SetTemplate(temp_orderNeed);
  orderNeedTempPool.SetParent(GetNode());
  orderNeedTempPool.InitPoolFromTemplate(kPooledNeeds);
  KivEvent::On<KivEventOnFinishOrderGetAward>(this, [this] { AddOrderFormList(); });
  KivTaskManager::Instance()->SetAddNewPopOrder(this, [this](int id) { AddNewPopOrder(id); });
}

void KivUIBoardOrder::OnStart() {
  // The strip works on the manager's own list. The manager refills after the highest sequence number in
  // it, so this sort changes the order shown and nothing else.
  showTaskIDList_ = &KivTaskManager::Instance()->NowTaskIDList();
  std::ranges::stable_sort(*showTaskIDList_, SortList);
}

void KivUIBoardOrder::OnDestroy() {
  if (instance_->Get() == this) *instance_ = nullptr;
  KivEvent::Off(this);
}

std::vector<int>& KivUIBoardOrder::ShowTaskIDList() {
  if (showTaskIDList_ == nullptr) showTaskIDList_ = &KivTaskManager::Instance()->NowTaskIDList();
  return *showTaskIDList_;
}

void KivUIBoardOrder::AddNewPopOrder(int id) {
  if (std::ranges::count(popIdList, id) == 0) popIdList.push_back(id);
}

void KivUIBoardOrder::InitShow() {
  Start(BuildCards());
}

Routine KivUIBoardOrder::BuildCards() {
  co_await EndOfFrame();
  // A copy: a delivery while the cards are being made changes the list.
  for (const int id : std::vector<int>(ShowTaskIDList())) {
    const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
    if (order == nullptr || order->aim.empty()) continue;
    AddNewOrder(id);
    co_await EndOfFrame();
  }
  SortOrder();
}

KivUIOrder* KivUIBoardOrder::AddNewOrder(int id) {
  Node* node = orderTempPool.Get();
  node->SetParent(layout.Get());
  node->SetActive(true);
  node->SetLocalPosition(Vec3(0));
  node->SetLocalScale(1);
  node->name = CardName(id);
  auto* card = node->GetComponent<KivUIOrder>();
  if (card == nullptr) return nullptr;
  // Listed first, so that the sorts its met needs start put it in its place.
  orderList.emplace_back(card);
  card->Init(id);
  return card;
}

void KivUIBoardOrder::AddOrderFormList() {
  const std::vector<int> queued = std::move(popIdList);
  popIdList.clear();
  for (const int id : queued) {
    // As when the strip is built: an order that needs nothing has no card to deliver it by.
    const KivJsonTaskMeta* order = KivJsonTask::GetDataFromId(id);
    if (order != nullptr && !order->aim.empty()) AddNewOrder(id);
  }
  if (!queued.empty()) SortOrder();
}

void KivUIBoardOrder::ReMoveOrder(int id) {
  Node* node = layout->Find(CardName(id));
  if (node == nullptr) return;
  auto* card = node->GetComponent<KivUIOrder>();
  std::erase_if(orderList, [card](const Ref<KivUIOrder>& entry) { return !entry || entry.Get() == card; });
  if (card != nullptr) card->Release();
  orderTempPool.Add(node);
}

KivUIOrder* KivUIBoardOrder::CardOf(int id) const {
  for (const Ref<KivUIOrder>& card : orderList) {
    if (card && card->taskId == id) return card.Get();
  }
  return nullptr;
}

void KivUIBoardOrder::SortOrder() {
  std::erase_if(orderList, [](const Ref<KivUIOrder>& card) { return !card; });
  std::ranges::stable_sort(
      orderList, [](const Ref<KivUIOrder>& a, const Ref<KivUIOrder>& b) { return ColumnOrder(*a, *b); });
  // The column's first child (its top margin) stays first.
  for (size_t i = 0; i < orderList.size(); ++i) orderList[i]->SetSibling(static_cast<int>(i) + 1);
}

void KivUIBoardOrder::ScrollToTop() {
  if (!scrollRect || !scrollRect->content) return;
  scrollRect->StopMovement();
  LocalMoveTo(scrollRect->content.Get(), Vec3(0), kScrollSeconds);
}

}  // namespace KivFramework
