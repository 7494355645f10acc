// The pieces of the flat map that live in a scene: the abstract node that shows one layout node and feeds
// the run-time atlas, the depth sort of its sprites, and the driver of upgrade animations.
#pragma once

#include <functional>
#include <vector>

#include "game/Game.h"
#include "game/map/flat/KivMapJson.h"

namespace KivFramework {

class KivAminatorListener;

struct KivMapSprite {
  Ref<SpriteRenderer> renderer;
  Vec3 position{0};  // the world position it had when registered
};

class KivMapNodeBase : public Component {
 public:
  std::vector<KivMapSprite> list;
  bool isRemoveSelf = false;
  Ref<Animator> animatorNode;
  Ref<KivAminatorListener> listener;

  virtual void Remove(std::function<void()> funcPlayEnd, float delayTime) = 0;
  virtual void LevelUp(int level, std::function<void()> funcPlayEnd, float delayTime) = 0;
  virtual void SetLevel(int level) = 0;
  virtual void ReleaseResource() = 0;
  virtual void OnAwake() = 0;

  void Init(const KivMapJsonNode& jsonData);
  void AddSprite(SpriteRenderer* renderer);
  // Gives the renderer's object a tag with that name.
  static void AddTag(SpriteRenderer* renderer, const std::string& name);
  // Requests the registered sprites from the atlas, when shown.
  void Refrush();
  void Show();
  void Hide();

  const KivMapJsonNode& JsonNodeData() const { return jsonNodeData_; }
  void SetJsonNodeData(const KivMapJsonNode& data) { jsonNodeData_ = data; }
  bool isShow() const { return isShow_; }
  void SetIsShow(bool show) { isShow_ = show; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  KivMapJsonNode jsonNodeData_;
  bool isShow_ = false;
};

// Puts each sprite of the map on the layer its parent names and sets its depth from its height: the higher
// on the map, the farther back.
class KivMapIsometricSort : public Component {
 public:
  float size = 600;

  void DrawSort();
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

class KivTaskAnimation : public Component {
 public:
  using AniComFunc = std::function<void(bool complete)>;

  static inline KivTaskAnimation* Instance = nullptr;

  bool nextAnim = false;
  int curAnim = 1;
  Ref<Animator> animator;
  AniComFunc animComFunc;

  // Sets the machine's "upgrade" to lv × 10.
  void SpecficAni(int lv);
  void Upgrade(int lv, AniComFunc func);
  // The animation's end event.
  void OnAnimatorEnd(int state);
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace KivFramework
