// Flies reward icons from where they appeared to where they are counted: up to ten icons burst out round the
// start, then sweep along curves into a top-bar counter, a counter of the open shop or the board's entry
// point, where stars flash and a sound plays as each arrives. One KivFly is one flight: make it, set it up
// with the chained setters and launch it; the icons' callbacks keep what they need of it.
//
//   KivFly().SetInit(KivTopBarIconType::Gold, from, 25, 0).SetFunc(Bind([this](bool last) { ... })).Fly();
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/lib/KivNodePool.h"
#include "game/lib/sound/Sound.h"
#include "game/lib/ui/KivTopbar.h"

namespace KivFramework {

// Where a flight goes.
enum class KivFlyType { Any = 0, Top = 1, Bottom = 2 };

class KivFly {
 public:
  using Func = std::function<void(bool last)>;

  static constexpr int kMaxIcons = 10;
  static constexpr int kMaxStarBursts = 6;
  static constexpr int kPathPoints = 10;
  static constexpr float kPathSeconds = 0.5f;
  static constexpr float kLeaveEvery = 0.1f;  // seconds between the icons leaving the circle
  static constexpr float kStraightSeconds = 0.5f;
  static constexpr float kTweenSeconds = 1;
  static constexpr int kPooled = 5;
  // The arrival sound of each counter, by KivTopBarIconType.
  static constexpr std::array<int, 5> topbarIconSounds{Sound::kExp, Sound::kHeart, Sound::kGold,
                                                       Sound::kDiamond, Sound::kDiamond};

  // In world units and seconds.
  float range = 0.2f;  // radius of the burst circle
  float randomScope = 0.8f;
  float riseTime = 0.2f;
  float nearDis = 0.5f;
  float arcHeight = 1;
  float randomMin = 0.3f;  // stored by SetFlyInto; no flight reads them
  float randomMax = 0.9f;
  KivTopBarIconType type = KivTopBarIconType::Gold;
  Vec3 startPos{0};
  Vec3 endPos{0};
  int count = 1;  // icons still in flight
  Func func;      // on each arrival; true for the last
  float deadTime = 0.2f;
  int bezierCount = 5;
  int soundId = Sound::kFlyArrived;
  int guidId = 0;  // sent with the tutorial's listen event when the last icon arrives
  int starCount = 0;

  // To the counter of `type`, whose sound it takes.
  KivFly& SetInit(KivTopBarIconType type, Vec3 start, int count, int guide);
  KivFly& SetInit(KivTopBarIconType type, Vec3 end, Vec3 start, int count);
  // From the counter of `type` to `end`.
  KivFly& TopToWhere(KivTopBarIconType type, Vec3 end, int count);
  KivFly& SetInit(Vec3 start, Vec3 end);
  KivFly& SetFunc(Func callback);
  KivFly& SetCir(float r, float randomScope, float riseTime);
  KivFly& SetFlyInto(float randomMin, float randomMax, float nearDis, float arcHeight, float deadTime,
                     int bezierCount);

  // The burst of `count` icons.
  void Fly();
  // One icon for each resource, straight from start to end; no sound, stars or callback.
  void FlyForResId(const std::vector<int>& resIds);
  void FlyForResId(int resId);
  // The object itself, or a copy inside a new flying icon, to the board's entry point.
  void FlyBottomCenter(Node* object, bool flydirectly, float scale, bool clone);
  // The object, or a copy, to `end`, to a counter (`Top`) or to the board (`Bottom`).
  void FlyStoE(Node* object, Vec3 end, KivFlyType any, KivTopBarIconType type, bool isshop, bool clone);

  // Fills the pools, once for each start of the main scene.
  static void Init();
  static void InitLoad(const std::string& name, KivNodePool& pool, int count);
  static void PlaySound(int soundId);
  // What the tutorial waits for when a burst has landed.
  static void OpenNext(int id);

  static KivNodePool& Pool() { return *pool; }
  static KivNodePool& StarPool() { return *starPool; }
  // Where a flight to the board ends: the home view's button to the board, or the board's reward queue.
  static Vec3 BoardEntryPoint();
  // Where the templates of the effects are.
  static constexpr const char* kEffectFolder = "effect/";

 private:
  Vec3 Wherepos(KivTopBarIconType counter);
  Vec3 WhereShopPos(KivTopBarIconType counter);
  static void Launch(const std::shared_ptr<KivFly>& flight, Node* icon, Vec3 point, Vec3 start, int index);
  void Arrive(Node* icon);
  void GetStar();
  void FlyItemBottom(Node* object, bool flydirectly);
  // Along a short arc, then the object is destroyed.
  void TweenTo(Node* object, Vec3 target);

  static inline ProcessLocal<KivNodePool> pool;
  static inline ProcessLocal<KivNodePool> starPool;
};

}  // namespace KivFramework
