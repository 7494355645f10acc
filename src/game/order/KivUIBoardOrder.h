// The order strip beside the board: one card per open order of the order manager, the cards that can be
// delivered first, then by weight (met needs, then fish). It builds its cards one a frame when the board
// starts, and afterwards adds the cards of newly opened orders from its queue, after a delivery's reward
// flight or at once on a level-up.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/Game.h"
#include "game/lib/KivNodePool.h"

namespace KivFramework {

class KivUIOrder;

class KivUIBoardOrder : public Component {
 public:
  static constexpr int kPooledCards = 5;
  static constexpr int kPooledNeeds = 10;
  static constexpr float kScrollSeconds = 0.2f;

  static KivUIBoardOrder* Instance() { return instance_->Get(); }
  // The strip's order of open orders: by opening level, lowest first; equal levels keep their order.
  static bool SortList(int a, int b);
  // The column's order: cards that can be delivered first, then by weight, highest first.
  static bool ColumnOrder(const KivUIOrder& a, const KivUIOrder& b);
  // The reverse of the column's order.
  static bool SortOrderAscending(const KivUIOrder& a, const KivUIOrder& b);
  static std::string CardName(int id);

  Ref<Node> layout;  // parent of the cards; its first child stays first
  TemplatePtr temp_order, temp_orderNeed;
  Ref<ScrollView> scrollRect;
  std::vector<int> popIdList;              // opened orders whose cards wait, without duplicates
  std::vector<Ref<KivUIOrder>> orderList;  // the cards shown, in sort order

  KivNodePool& OrderTempPool() { return orderTempPool; }
  KivNodePool& OrderNeedTempPool() { return orderNeedTempPool; }
  // The manager's own list of open orders, once the strip has started.
  std::vector<int>& ShowTaskIDList();

  void AddNewPopOrder(int id);
  // Builds the cards, one a frame; the board screen calls it when it starts.
  void InitShow();
  KivUIOrder* AddNewOrder(int id);
  void AddOrderFormList();
  void ReMoveOrder(int id);
  void SortOrder();
  void ScrollToTop();
  // The card of an order, or null.
  KivUIOrder* CardOf(int id) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine BuildCards();

  KivNodePool orderTempPool, orderNeedTempPool;
  std::vector<int>* showTaskIDList_ = nullptr;
  static inline ProcessLocal<Ref<KivUIBoardOrder>> instance_;
};

}  // namespace KivFramework
