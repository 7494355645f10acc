// The older full-screen shop, "dialog_uishop": the player's counters, a row that sells hearts for diamonds at
// a price rising with each purchase of the day, and pages of product cards behind a next-page button. Nothing
// in the game opens it; the shop rules route shortages to the newer screens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/sdks/KivSdkBase.h"

namespace KivFramework {

class KivShopHeart;

class KivUIShop : public KivDialog {
 public:
  static inline KivUIShop* Instance = nullptr;
  static constexpr int kHeartIcons = 5;
  static constexpr float kNextDelay = 0.1f;  // seconds before the second page shows

  Ref<Node> hcontent;
  Ref<Node> lay_max;
  Ref<Node> lay_min;
  Ref<Node> max_item;
  Ref<Node> min_item;
  Ref<Node> min_next;
  Ref<Node> next_btn;
  Ref<KivShopHeart> heart_item;
  std::vector<Ref<Node>> top_bar;  // heart, gold, diamond; each with a label "text" and an "icon"
  int max_first_end = 2;
  int first_end = 0;
  // Store product, picture resource and fly count of each small card.
  std::array<std::string, 6> min{"diamond_12:5259:1",  "diamond_30:5260:2",   "diamond_60:5261:4",
                                 "diamond_128:5262:8", "diamond_324:5263:10", "diamond_648:5264:12"};
  std::vector<std::string> extraList;
  std::array<std::string, 4> data;  // heart, gold, diamond, task
  int time = 0;
  std::string value;

  void InitEvent() override;
  void InitData() override;
  void OnShowed() override;
  void OnClosed() override;
  void Describe(Fields& fields) override;

  void Data();
  void ExtraData();
  void Set(Node* node, Node* parent);
  void Refrsh(int idx);
  Vec3 GetPos(int idx) const;
  // The number of the day's next heart purchase, 1 for the first.
  int HeartRule();
  void ResetLocal(std::string& record);
  // Counts a heart purchase in the day record and flies the hearts to the heart counter.
  void SetBuyHeart(Vec3 from, std::function<void()> complete);
  void Show();
  void Next();

 protected:
  void OnDestroy() override;

 private:
  Routine ShowNextPage();
  void AddSmallCards(int from, int to);
};

class KivShopHeart : public Component {
 public:
  static constexpr int kPrice = 5;     // diamonds, times the purchase number
  static constexpr int kMaxCount = 6;  // purchases a day
  static constexpr int kHearts = 100;

  Ref<Node> btn_get;
  Ref<Node> btn_gray;
  Ref<Node> icon;
  Ref<Label> num;
  int diamond = 0;
  int count = 1;
  int conIdx = 0;

  void Init(int count);
  void ResetData();
  void Complete(KivButtonEvent event);
  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;
};

class KivShopItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> count;
  Ref<Label> price;
  Ref<KivButton> btn_pay;
  int flyCount = 1;
  KivTopBarIconType type = KivTopBarIconType::Gold;
  std::string payName;

  void Init(const std::string& itemName, const std::string& name, int num, float price, int flyCount);
  void Complete(KivButtonEvent event);
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
