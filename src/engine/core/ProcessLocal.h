// Class-wide state that lasts for one life of the process, which is the life of the current Runtime.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The values of all ProcessLocal slots. The Runtime owns one; there is at most one at a time.
class ProcessState {
 public:
  ProcessState();
  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;
  // Destroys the values, the last made first.
  ~ProcessState();

  static bool Exists();

 private:
  template <class T>
  friend class ProcessLocal;

  struct Slot {
    void** value;
    void (*destroy)(void*);
  };
  static void RequireRuntime();
  static void Adopt(Slot slot);

  std::vector<Slot> slots_;
};

// Declare it static; the value is made on first use:
//   static inline ProcessLocal<std::map<int, Row>> rows;   ...   rows->at(id)
template <class T>
class ProcessLocal {
 public:
  constexpr ProcessLocal() = default;
  ProcessLocal(const ProcessLocal&) = delete;
  ProcessLocal& operator=(const ProcessLocal&) = delete;

  T& operator*() const {
    if (value_ == nullptr) {
      ProcessState::RequireRuntime();
      value_ = new T();
      ProcessState::Adopt({&value_, [](void* value) { delete static_cast<T*>(value); }});
    }
    return *static_cast<T*>(value_);
  }
  T* operator->() const { return &**this; }

 private:
  mutable void* value_ = nullptr;
};

}  // namespace engine
