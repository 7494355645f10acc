// The main shop, "dialog_shop", with two pages: "world", a strip of offer cards and twelve currency packs
// bought with money, and "local", the day's tile offers. It carries its own currency bar, which flying icons
// land on while it is open, and it asks the store for stuck purchases when it opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/KivAwardMap.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivTopbar.h"

namespace KivFramework {

class KivUINewShop : public KivDialog {
 public:
  // Product id, picture, icons that fly after the purchase.
  static constexpr std::array<const char*, 12> SHOP_MIN = {
      "diamond_12:5259:1",  "diamond_30:5260:2",  "diamond_60:5261:4", "diamond_128:5262:6",
      "diamond_324:5263:6", "diamond_648:5264:6", "gold_12:5253:1",    "gold_30:5254:2",
      "gold_60:5255:4",     "gold_128:5256:6",    "gold_324:5257:6",   "gold_648:5258:6"};
  static constexpr int kCardsBeforeNext = 3;
  static constexpr float kScrollSeconds = 0.8f;
  static constexpr float kRowsDelay = 0.1f;

  Ref<Node> left, right;
  Ref<Node> item_max, parent_max, item_min, parent_min, item_next;
  Ref<Node> top_bar, top_bar_par, contentSizeFitter, parent_ele, btn_frsh_ele, scrollRect, lab_heart_tm;

  const KivDialogOpenNewShop* param = nullptr;
  float initcontentx = 0;
  std::vector<std::string> sortlist;
  bool btnstate = true;
  std::vector<std::string> tddata;
  int time = 0;
  int first = 0;
  bool loadEle = false;
  int elebuycount = 0;  // paid refreshes of the tile offers
  int eleExp = 0;       // diamonds of the next one
  int cdidx = 0;        // the refresh button's tap guard

  static KivUINewShop* Instance() { return s_instance->Get(); }

  void InitEvent() override;
  void OnShowed() override;
  void OnClosed() override;
  void Describe(Fields& fields) override;

  void Refrsh();
  void Refrsh(const std::string& product);
  bool GetIconPosition(KivTopBarIconType type, Vec3& position) const;
  void AnimToRight();
  void BtnWorld(KivButtonEvent event);
  void BtnLocal(KivButtonEvent event);
  void BtnNext(KivButtonEvent event);
  // The "local" page: the six tile offers, and the paid refresh.
  void RefrshElement(bool anim);
  void BtnRefrshEle(KivButtonEvent event);
  void LocalData() { RefrshElement(false); }

  void Init(bool retry);
  void AddList(const std::string& product);
  void ShowUI(bool retry);
  void AddMax(int index);
  void AddMin(const std::vector<std::string>& fields);
  Node* Set(Node* templ, Node* parent, const std::string& name);
  void ShowOrHide(bool showWorld);
  void OpenNext(bool anim);
  void RefrushHeart();

 protected:
  void OnDestroy() override;

 private:
  Routine AnimForEle(int slot, std::string entry);
  Routine ShowContent(bool anim);
  Routine ShowNext(bool anim);
  bool NextActive() const { return item_next && item_next->IsActiveSelf(); }

  static inline ProcessLocal<Ref<KivUINewShop>> s_instance;
};

// An offer card of the main shop: a pack whose tiles the reward dialog grants.
class KivShopMaxEle : public Component {
 public:
  static constexpr int kIconSize = 70;
  static constexpr float kLeaveSeconds = 0.3f;

  Ref<Node> layout, btn_get, cd;
  Ref<Image> image;
  Ref<Image> spriteHome, spriteBest;  // the home pack's and the best choice's pictures
  std::string payName;
  KivAwardMap awdlist;
  bool isbestchioce = false;
  Ref<Node> tf;

  void Init(const std::string& product);
  void PayAwd(const KivAwardMap& contents);
  void LoadImage();
  void Complete(KivButtonEvent event);
  void Anim();
  void RefrshHome();
  void Describe(Fields& fields) override;
};

// A currency pack of the main shop: diamonds or gold, credited by the purchase itself.
class KivShopDiamondElement : public Component {
 public:
  static constexpr int kIconSize = 100;

  Ref<Node> btn_get, icon, num, price;
  Ref<Image> image;
  std::string payName;
  int flyCount = 1;
  std::vector<std::string> data;
  std::string state = "diamond";
  KivTopBarIconType type = KivTopBarIconType::Diamond;

  void Init(const std::vector<std::string>& fields, const std::vector<std::string>& tddata);
  void Complete(KivButtonEvent event);
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
