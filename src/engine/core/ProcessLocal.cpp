#include "engine/core/ProcessLocal.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

ProcessState* current = nullptr;

}  // namespace

ProcessState::ProcessState() {
  if (current != nullptr) throw std::logic_error("there is already a Runtime");
  current = this;
}

ProcessState::~ProcessState() {
  // A destructor may make further values; they are added to the list and go too.
  while (!slots_.empty()) {
    const Slot slot = slots_.back();
    slots_.pop_back();
    slot.destroy(std::exchange(*slot.value, nullptr));
  }
  current = nullptr;
}

bool ProcessState::Exists() {
  return current != nullptr;
}

void ProcessState::RequireRuntime() {
  if (current == nullptr) throw std::logic_error("the engine was used without a Runtime");
}

void ProcessState::Adopt(Slot slot) {
  current->slots_.push_back(slot);
}

}  // namespace engine
