// A stack of idle plain objects, filled to its cap at first. A cap of 0 or less means none.
#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

template <class T>
class ClassObjectPool {
 public:
  explicit ClassObjectPool(int maxCount) : maxCount_(maxCount) {
    for (int i = 0; i < maxCount; ++i) pool_.push_back(std::make_unique<T>());
  }

  std::unique_ptr<T> Spawn(bool creatIfPoolEmpty) {
    if (pool_.empty()) return creatIfPoolEmpty ? std::make_unique<T>() : nullptr;
    std::unique_ptr<T> object = std::move(pool_.back());
    pool_.pop_back();
    return object;
  }

  // False when the object is dropped because the stack is full.
  bool Recycle(std::unique_ptr<T> object) {
    if (!object || (maxCount_ > 0 && std::ssize(pool_) >= maxCount_)) return false;
    pool_.push_back(std::move(object));
    return true;
  }

 private:
  std::vector<std::unique_ptr<T>> pool_;
  int maxCount_;
};

}  // namespace KivFramework
