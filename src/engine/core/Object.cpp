#include "engine/core/Object.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Generations {
  std::deque<std::uint64_t> all;  // a deque never moves its elements
  std::vector<std::uint64_t*> unused;
};

// Never freed, like the heap it belongs with: a handle may be read after any Runtime has ended.
Generations& Pool() {
  static auto* const pool = new Generations();
  return *pool;
}

}  // namespace

Object::Object() {
  Generations& pool = Pool();
  if (pool.unused.empty()) {
    generation_ = &pool.all.emplace_back(0);
  } else {
    generation_ = pool.unused.back();
    pool.unused.pop_back();
  }
}

Object::~Object() {
  Expire();
  Pool().unused.push_back(generation_);
}

void ThrowNullRef() {
  throw std::logic_error("use of an object that is missing or destroyed");
}

}  // namespace engine
