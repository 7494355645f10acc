// The loading curtain of the main scene: it closes over the screen, runs what was waiting for it, and
// opens again when told. Its animation's events reach it through KivListenLoading.
#pragma once

#include <functional>

#include "game/Game.h"

namespace KivFramework {

class KivLoading : public Component {
 public:
  static KivLoading* Instance() { return instance_->Get(); }

  Ref<Node> mask;  // takes every touch while the curtain moves
  Ref<Animator> loadAnim;
  std::function<void()> showEndFunc;  // runs once the curtain covers the screen

  void ShowLoading(std::function<void()> endFunc);
  void HideLoading();
  void OnAnimLoadInOk();
  void OnAnimLoadOutOk();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline ProcessLocal<Ref<KivLoading>> instance_;
};

// On the curtain's animated node: its clips call these by name.
class KivListenLoading : public Component {
 public:
  void OnLoadInOk();
  void OnLoadOutOk();

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
