/*
 * Lends nodes first in, first out: returned ones join the back of the queue, and requests take
 * from the front or copy the template when none is left. A template file and a model node exclude
 * each other, since setting either clears the other. With neither, new nodes are empty ones.
 */
#include "game/lib/KivNodePool.h"

#include <algorithm>

namespace KivFramework {

void KivNodePool::SetTemplate(TemplatePtr source) {
  template_ = std::move(source);
  model_ = nullptr;
}

void KivNodePool::SetTemplate(Node* source) {
  template_ = nullptr;
  model_ = source;
}

void KivNodePool::InitPoolFromTemplate(int count) {
  for (int i = 0; i < count; ++i) pool_.emplace_back(CreateFromTemplate(true));
}

void KivNodePool::InitPool(int count) {
  for (int i = 0; i < count; ++i) pool_.emplace_back(Create(true));
}

Node* KivNodePool::Get() {
  Node* node = TakePooled();
  return node != nullptr ? node : CreateFromTemplate(true);
}

// Destroyed or doomed nodes are dropped on the way, so the count may shrink by more than one.
Node* KivNodePool::TakePooled() {
  while (!pool_.empty()) {
    Node* node = pool_.front();
    pool_.pop_front();
    if (node != nullptr && !node->IsDoomed()) return node;
  }
  return nullptr;
}

void KivNodePool::Add(Node* node) {
  if (node == nullptr) return;
  // A node given back twice must not be handed to two users.
  if (std::ranges::find(pool_, node, &Ref<Node>::Get) == pool_.end()) pool_.emplace_back(node);
  node->SetActive(false);
  node->SetParent(parent_);
}

// The typed empty argument picks the file overload, which clears the model node too. The parent
// stays.
void KivNodePool::Clear() {
  pool_.clear();
  SetTemplate(TemplatePtr());
}

Node* KivNodePool::CreateFromTemplate(bool hide) const {
  Node* node = nullptr;
  if (template_) node = template_->Instantiate(parent_);
  if (model_) node = model_->Clone(parent_);
  if (node == nullptr) return Create(hide);
  if (hide) node->SetActive(false);
  return node;
}

Node* KivNodePool::Create(bool hide) const {
  Node* node = Node::Create("node", parent_);
  node->SetActive(!hide);
  return node;
}

}  // namespace KivFramework
