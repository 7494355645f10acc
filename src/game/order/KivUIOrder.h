// One order card of the order strip: the guest's portrait, the fish reward and one need slot per needed
// element. When every slot is met the deliver button shows; delivering pays the reward, lets the order
// manager take the tiles, flies the fish to the top bar and hands the card back to the strip.
// Cards are pooled and reused: Init sets one up for an order.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/data/KivJsonTask.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

class KivUIOrderItem;

enum class NPC_MOOD { HAPPY = 0, SAD = 1 };

class KivUIOrder : public Component {
 public:
  static constexpr int kHeadResBase = 4000;  // a guest's portrait is this resource id plus its head number
  static constexpr float kShowSeconds = 0.7f;
  static constexpr float kHeadShrinkSeconds = 0.4f;
  static constexpr int kFishGuide = 1;  // the tutorial's tag of the fish flight
  static constexpr const char* kDecorateGuide = "g12016";

  // The sort weight: the number written with `met` ones, times 1000, plus the fish. More met needs always
  // weigh more than any reward.
  static int Weight(int met, int needs, int gold);
  // Fish icons of a flight: two for each full hundred (the flight caps them and flies one for none).
  static int FishIconCount(int gold) { return 2 * (gold / 100); }

  int taskId = 0;
  const KivJsonTaskMeta* meta = nullptr;
  KivTaskAim Aim;
  std::vector<int> AimSort;  // the needed elements, parallel to items
  std::vector<Ref<KivUIOrderItem>> items;
  int NeedNum = 0;
  int finishNum = 0;
  int weight = 0;
  int goldCount = 0;
  int expCount = 0;
  bool canComplete = true;
  bool geted = false;  // delivered; blocks a second delivery until the next Init
  Ref<Node> layout;    // the need row, parent of the slots
  Ref<Node> btn_ok;
  Ref<Node> awardGold;  // the fish label; its parent is the whole reward display
  Ref<Image> head;
  Ref<Animator> anim;
  Ref<Node> orderId;
  NPC_MOOD npcMood = NPC_MOOD::SAD;
  int LastSibingCount = 0;
  std::string fishrich;

  const std::vector<Ref<KivUIOrderItem>>& Items() const { return items; }
  int FinishNum() const { return finishNum; }
  int Weight() const { return weight; }

  void Init(int id);
  void SubmitOrder(KivButtonEvent event);
  void GetAward();
  Routine FlyGold();
  void SetWeight();
  void CheckIsFinish(bool unfinish);
  void Show();
  void SetHead(int head);
  void OnItemMeet();
  void OnItemUnMeet();
  void SetSibling(int index);
  // Out of use: its slots stop counting.
  void Release();

  // Kept for the tutorial's data; nothing in the game calls them.
  void OnAddTileCheckNeed(int element);
  void OnRemoveTileCheckNeed(int element);
  void CheckItemsIsMeet();
  void NPCHappy() {}
  void NPCSad() {}
  // The one-shot flag of a player whose fish outgrew the decoration tasks: "-1" at first, "1" once no task
  // follows.
  void FishRich();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  KivUIOrderItem* SlotFor(int index);
};

}  // namespace KivFramework
