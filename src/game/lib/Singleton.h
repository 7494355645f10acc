// Bases that give a class its one instance, reached as KivX::Instance().
#pragma once

#include "game/Game.h"

namespace KivFramework {

// A plain object, made on first use and kept for the process. It can own subscriptions and callbacks.
template <class T>
class Singleton : public Object {
 public:
  static T* Instance() { return &*instance_; }

 private:
  static inline ProcessLocal<T> instance_;
};

// A component that a scene has once; Instance() is null while there is none. An override of OnCreate calls
// this one first.
template <class T>
class SceneSingleton : public Component {
 public:
  static T* Instance() { return instance_->Get(); }

 protected:
  void OnCreate() override {
    if (Instance() == nullptr) {
      *instance_ = static_cast<T*>(this);
    } else {
      Log::Error(fmt::format("Get a second instance of this classKivFramework.{}", TypeName()));
    }
  }

 private:
  static inline ProcessLocal<Ref<T>> instance_;
};

}  // namespace KivFramework
