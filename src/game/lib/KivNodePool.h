// Keeps hidden copies of one template, so that effects, tips and cards are not made over and over. It owns
// nothing: the nodes belong to their scene, and one that is destroyed meanwhile is passed over.
#pragma once

#include <deque>

#include "game/Game.h"

namespace KivFramework {

class KivNodePool {
 public:
  // Copies are made of a template file, or of a node of the scene.
  void SetTemplate(TemplatePtr source);
  void SetTemplate(Node* source);
  // Where new and returned nodes go; null for the top of the scene.
  Node* Parent() const { return parent_; }
  void SetParent(Node* parent) { parent_ = parent; }

  void InitPoolFromTemplate(int count);
  void InitPool(int count);  // with empty nodes

  // The oldest pooled node, or a new one; hidden either way, and never null.
  Node* Get();
  Node* TakePooled();  // null in place of a new one
  void Add(Node* node);
  int Count() const { return static_cast<int>(pool_.size()); }
  // Forgets the nodes and the template.
  void Clear();

  // An empty node when there is no template.
  Node* CreateFromTemplate(bool hide) const;
  Node* Create(bool hide) const;

 private:
  std::deque<Ref<Node>> pool_;
  TemplatePtr template_;
  Ref<Node> model_;
  Ref<Node> parent_;
};

// A pool that deals in the nodes' component T.
template <class T>
class KivBehaviourPool : public KivNodePool {
 public:
  using KivNodePool::SetTemplate;
  void SetTemplate(T* source) { SetTemplate(source->GetNode()); }
  T* Create(bool hide) const { return KivNodePool::Create(hide)->template AddComponent<T>(); }
  T* Get() { return KivNodePool::Get()->template GetOrAddComponent<T>(); }
  void Add(T* component) { KivNodePool::Add(component->GetNode()); }
};

}  // namespace KivFramework
