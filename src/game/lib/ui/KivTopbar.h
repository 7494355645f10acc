// The heads-up bar of the main scene: the player's level with the experience bar, hearts with the time to
// the next one (or the unlimited hearts left), gold, diamonds and fish. It redraws itself from the economy's
// events, leads into the shop, the level-up dialog and the decoration tasks, and tells the reward flights
// where each counter is.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"
#include "game/lib/ui/KivButton.h"

namespace KivFramework {

// The counters of the bar; also the picture a flying icon shows.
enum class KivTopBarIconType { Level = 0, Heart = 1, Gold = 2, Diamond = 3, Fish = 4, None = 5 };

class KivTopbar : public SceneSingleton<KivTopbar> {
 public:
  // The full experience bar, in design pixels.
  static constexpr float expMaxWidth = 356;
  static constexpr float expMaxHeight = 40;
  static constexpr float kExpSeconds = 1;
  static constexpr int kShopLevel = 3;      // the add buttons show from here
  static constexpr int kSurpriseLevel = 7;  // the surprise offer opens once on reaching it
  // The guides of the first level-up, at home and on the board.
  static constexpr const char* kLevelUpGuideHome = "g12007";
  static constexpr const char* kLevelUpGuideBoard = "g12001";

  // The five counter groups, set in the template.
  Ref<Node> objHeart, objLev, objGold, objDiamond, objFish;
  // Found inside them when the bar is created.
  Ref<Node> lab_diamond, lab_gold, lab_heart, lab_heart_tm, lab_unheart_tm, lab_level;
  Ref<Node> exp;       // the fill of the experience bar
  Ref<Animator> tips;  // the fish counter's hint: it plays while the fish buy a decoration task
  Ref<Node> lab_fish;
  Ref<Node> btn_addgold, btn_adddiamond, btn_heart;

  // Wires the buttons and the events, then draws everything. Once, when the main scene starts.
  void Init();
  void Showed();
  // "diamond", "gold", "exp" or "lev"; `add` animates the experience and lets level 7 open its offer.
  void Refrush(const std::string& name, int value, bool add);
  void RefrushHeart();
  void RefrushHeart(int value, int tm, bool add);
  void CheckCanDeco(int fish);
  void CheckLightRing();
  void ShowAdd(int level, bool add);
  // The world position of a counter's icon; false, and zero, when there is none.
  bool GetIconPosition(KivTopBarIconType type, Vec3& position) const;
  void ShowItem(bool show);

  void OpenGoldShop(KivButtonEvent event);
  void OpenDiamondShop(KivButtonEvent event);
  void OpenShop(KivButtonEvent event);
  void OpenLevelUp(KivButtonEvent event);
  void OpenTask(KivButtonEvent event);
  void OnApplicationActive() { RefrushHeart(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetExpWidth(float width);
  void ExpGrown();

  Tween expTween_;
};

}  // namespace KivFramework
