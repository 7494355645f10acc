#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

// Layouts that keep undoing each other go on in the next frame rather than hang this one.
constexpr int kMostPasses = 16;

ProcessLocal<std::vector<Ref<Layout>>> queue;

int DepthOf(const Node* node) {
  int depth = 0;
  for (; node != nullptr; node = node->Parent()) ++depth;
  return depth;
}

// A container's size follows from its content's, so the deepest go first.
std::vector<std::pair<int, Layout*>> TakeDeepestFirst() {
  std::vector<std::pair<int, Layout*>> batch;
  for (Layout* layout : std::exchange(*queue, {})) {
    if (layout != nullptr) batch.emplace_back(DepthOf(layout->GetNode()), layout);
  }
  std::ranges::stable_sort(batch, std::greater(), &std::pair<int, Layout*>::first);
  return batch;
}

}  // namespace

void Layout::RebuildNow(Node* node) {
  if (node == nullptr) return;
  // The first sweep settles the sizes, the second places children within them.
  ArrangeSubtree(*node);
  ArrangeSubtree(*node);
  RunPending();
}

void Layout::ArrangeSubtree(Node& node) {
  for (Node* child : node.Children()) ArrangeSubtree(*child);
  for (const auto& component : node.Components()) {
    auto* layout = dynamic_cast<Layout*>(component.get());
    if (layout != nullptr && layout->IsEnabled()) layout->Arrange();
  }
}

void Layout::Invalidate(Node* node) {
  for (const auto& component : node->Components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->Enqueue();
  }
}

void Layout::RunPending() {
  for (int pass = 0; pass < kMostPasses && !queue->empty(); ++pass) {
    for (auto [depth, layout] : TakeDeepestFirst()) {
      layout->pending_ = false;
      if (layout->IsActiveAndEnabled()) layout->Arrange();
    }
  }
}

void Layout::Enqueue() {
  if (pending_ || !IsActiveAndEnabled()) return;
  pending_ = true;
  queue->emplace_back(this);
}

}  // namespace engine
