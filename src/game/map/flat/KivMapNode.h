// The flat map's abstract node in a scene: it shows one layout node and feeds its sprites to the run-time
// atlas.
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

}  // namespace KivFramework
