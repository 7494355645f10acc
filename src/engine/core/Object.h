// Weak handles. Whatever is pointed at from a callback or from another object derives from Object, and is
// held through a Ref, which reads as null once the object is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Ref;

class Object {
 public:
  Object();
  // A copy is a new object: handles to the original do not follow it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // Wraps a callback so that calling it does nothing once this object is gone.
  template <class F>
  auto Bind(F callback) const;

 protected:
  // Makes all handles read as null ahead of the destructor.
  void Expire() { ++*generation_; }

 private:
  template <class T>
  friend class Ref;

  // Outlives the object and is then reused; a handle is alive while the number is the one it saw.
  std::uint64_t* generation_;
};

[[noreturn]] void ThrowNullRef();

// Converts to and from T*. Going through a null handle with -> or * throws, which the frame logs.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::convertible_to<T*> Pointer>
  requires std::is_pointer_v<Pointer> Ref(Pointer object) : object_(object) {
    if (object == nullptr) return;
    generation_ = static_cast<const Object*>(object)->generation_;
    seen_ = *generation_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return generation_ != nullptr && *generation_ == seen_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* object = Get();
    if (object == nullptr) ThrowNullRef();
    return object;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* object_ = nullptr;
  const std::uint64_t* generation_ = nullptr;
  std::uint64_t seen_ = 0;
};

// What a deferred callback is tied to. Pass `this`.
using Owner = Ref<const Object>;

template <class F>
auto Object::Bind(F callback) const {
  return [ owner = Owner(this), callback = std::move(callback) ]<class... Args>
  requires std::invocable<F&, Args...>(Args && ... args)
  mutable {
    if (owner) callback(std::forward<Args>(args)...);
  };
}

}  // namespace engine
