// A node's place in the tree and its components.
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scenes.h"

namespace engine {

Node* Node::Create(std::string name, Node* parent) {
  return NodeBuilder::Attach(std::unique_ptr<Node>(new Node(std::move(name))),
                             parent != nullptr ? parent : Scenes::CurrentRoot());
}

// Components go while the children still exist. A child's destructor leaves this list alone, so
// the loop is undisturbed; taking a node out of its parent's list is Unlink's job.
Node::~Node() {
  Expire();
  components_.clear();
  for (const Node* child : children_) delete child;
}

Node* Node::Clone(Node* parent) const {
  std::unique_ptr<Node> copy = NodeBuilder::Copy(*this);
  copy->name += "(Clone)";
  return NodeBuilder::Attach(std::move(copy), parent != nullptr ? parent : Scenes::CurrentRoot());
}

void Node::Destroy() {
  Lifecycle::Doom(*this);
}

// parent_ is set before UpdateRect, which measures against the parent's size and touches the new
// ancestors. The parent is told even when the size stays, since it has gained a child.
void Node::Link(Node* parent) {
  parent_ = parent;
  parent->children_.push_back(this);
  UpdateRect();
  parent->NotifyShapeChanged();
}

void Node::Unlink() {
  if (parent_ == nullptr) return;
  // Touch climbs through parent_, so it must run before the link is cut for the old ancestors to
  // count the removal.
  Touch();
  std::erase(parent_->children_, this);
  std::exchange(parent_, nullptr)->NotifyShapeChanged();
}

void Node::SetParent(Node* parent) {
  if (parent == nullptr) {
    // Climbs to the scene's root, so the node must already stand in a scene.
    for (parent = parent_; !parent->isSceneRoot_;) parent = parent->parent_;
  }
  if (parent == parent_) return;
  // Checked before Unlink, so a refused move leaves the tree as it was.
  if (parent->IsInside(this)) throw std::logic_error("cannot put " + Path() + " inside itself");
  Unlink();
  Link(parent);
  Lifecycle::Refresh(*this);
}

void Node::SetParentKeepingWorld(Node* parent) {
  const Vec3 position = WorldPosition();
  const Quat rotation = WorldRotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = size_;
  SetParent(parent);
  const Vec3 parentScale = parent_->WorldScale();
  // A world scale of 2 under a parent at 4 becomes a local 0.5. An axis on which the parent's
  // scale is 0 keeps its local value, as no quotient exists.
  SetLocalScale(glm::mix(scale / parentScale, scale_, glm::equal(parentScale, Vec3(0))));
  SetSize(size);
  SetWorldRotation(rotation);
  SetWorldPosition(position);
}

Node* Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  // The index is the place after removal: moving a to 2 in [a, b, c] leaves [b, c], then inserts
  // at the end for [b, c, a].
  std::erase(parent_->children_, this);
  parent_->children_.insert(parent_->children_.begin() + index, this);
  Touch();
  parent_->NotifyShapeChanged();
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(parent_->ChildCount() - 1);
}

bool Node::IsInside(const Node* ancestor) const {
  return this == ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const auto rest = [&](const Node* next) {
    return slash == std::string_view::npos ? const_cast<Node*>(next) : next->Find(path.substr(slash + 1));
  };
  if (step.empty() || step == ".") return rest(this);
  if (step == "..") return parent_ != nullptr ? rest(parent_) : nullptr;
  for (const Node* child : children_) {
    if (child->name != step) continue;
    // A miss deeper down does not end the search: with two children named "bk", "bk/num" finds the
    // second one's "num" if the first has none.
    if (Node* found = rest(child)) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
  std::vector<Node*> queue = children_;
  // The queue grows while it is read, hence the index: an insert may move its storage.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->name == wanted) return node;
    queue.insert(queue.end(), node->children_.begin(), node->children_.end());
  }
  return nullptr;
}

Node* Node::Require(std::string_view path) const {
  Node* found = Find(path);
  if (found == nullptr) ReportMissing(Path(), path);
  return found;
}

Node* Node::RequireDescendant(std::string_view wanted) const {
  Node* found = FindDescendant(wanted);
  if (found == nullptr) ReportMissing(Path(), wanted);
  return found;
}

void Node::ReportMissing(const std::string& where, std::string_view what) {
  Log::Error(fmt::format("{} \"{}\" in {}", kMissingPart, what, where));
}

std::string Node::Path() const {
  return Parent() != nullptr ? parent_->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  Touch();
  if (parent_ != nullptr) parent_->NotifyShapeChanged();
  Lifecycle::Refresh(*this);
}

void Node::Touch() {
  for (Node* node = this; node != nullptr; node = node->parent_) ++node->revision_;
}

void Node::NotifyShapeChanged() {
  for (const auto& component : components_) component->OnShapeChanged();
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  // The component knows its node and is in the list before Refresh, so hooks can use both. The raw
  // pointer stays good even if those hooks add components and the vector grows.
  component->node_ = this;
  Component* added = components_.emplace_back(std::move(component)).get();
  Touch();
  Lifecycle::Refresh(*added);
  return added;
}

Component* Node::GetComponent(std::string_view typeName) const {
  const auto found = std::ranges::find(components_, typeName, &Component::TypeName);
  // An empty name yields null even if a component reports an empty type name.
  return found != components_.end() && !typeName.empty() ? found->get() : nullptr;
}

bool Node::Call(std::string_view method, const std::string& argument) {
  bool called = false;
  // The count is taken beforehand, so components added by a called method are left out of this
  // round. The |= calls every component, even after one has answered.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    called |= components_[i]->Call(method, argument);
  }
  return called;
}

}  // namespace engine
