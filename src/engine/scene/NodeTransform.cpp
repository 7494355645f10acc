// A node's transform and anchored rectangle.
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

// Where the anchors place this node, measured from the parent's pivot, the origin of its local
// space. In a parent of 200 by 100 with a centred pivot, both anchors at (1, 1) give (100, 50).
Vec2 Node::AnchorPoint() const {
  if (parent_ == nullptr) return Vec2(0);
  return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->size_;
}

Vec2 Node::AnchorSpan() const {
  return parent_ != nullptr ? (anchorMax_ - anchorMin_) * parent_->size_ : Vec2(0);
}

void Node::InvalidateWorld() {
  // A descendant's matrix is only ever valid when this one is.
  if (!std::exchange(worldValid_, false)) return;
  for (Node* child : children_) child->InvalidateWorld();
}

void Node::Moved() {
  InvalidateWorld();
  Touch();
}

void Node::UpdateRect() {
  // Runs even when the size stays, since new anchors or another parent can still move the node.
  Moved();
  const Vec2 size = AnchorSpan() + sizeDelta_;
  // Children measure against size_, so it is stored before they update; when it has not changed
  // they need no update.
  if (std::exchange(size_, size) == size) return;
  for (Node* child : children_) child->UpdateRect();
  NotifyShapeChanged();
  if (parent_ != nullptr) parent_->NotifyShapeChanged();
}

Vec3 Node::LocalPosition() const {
  return anchored_ + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
  // With an anchor point at x = 100, a local x of 90 is stored as -10.
  const Vec3 anchored = position - Vec3(AnchorPoint(), 0);
  if (std::exchange(anchored_, anchored) != anchored) Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void Node::SetWorldPosition(Vec3 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->WorldToLocal(position) : position);
}

Quat Node::WorldRotation() const {
  return parent_ != nullptr ? parent_->WorldRotation() * rotation_ : rotation_;
}

void Node::SetWorldRotation(Quat rotation) {
  SetLocalRotation(parent_ != nullptr ? glm::conjugate(parent_->WorldRotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
  return parent_ != nullptr ? parent_->WorldScale() * scale_ : scale_;
}

const Mat4& Node::WorldMatrix() const {
  if (worldValid_) return world_;
  Mat4 local = glm::mat4_cast(rotation_);
  // Scales the rotation's columns, so a point is scaled first, then turned, then moved.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(LocalPosition(), 1);
  // Makes every ancestor valid first, which InvalidateWorld counts on when it stops at an invalid
  // node.
  world_ = parent_ != nullptr ? parent_->WorldMatrix() * local : local;
  worldValid_ = true;
  return world_;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  // Step by step rather than by the inverse matrix, so that an axis scaled to nothing gives 0 and not NaN.
  if (parent_ != nullptr) point = parent_->WorldToLocal(point);
  const Vec3 scaled = glm::conjugate(rotation_) * (point - LocalPosition());
  return glm::mix(scaled / scale_, Vec3(0), glm::equal(scale_, Vec3(0)));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  UpdateRect();
}

void Node::SetPivot(Vec2 pivot) {
  // The size does not depend on the pivot, but the children's anchor points do; Moved makes their
  // matrices stale.
  if (std::exchange(pivot_, pivot) != pivot) Moved();
}

void Node::SetAnchoredPosition(Vec2 position) {
  const Vec3 anchored(position, anchored_.z);
  if (std::exchange(anchored_, anchored) != anchored) Moved();
}

void Node::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) UpdateRect();
}

void Node::SetSize(Vec2 size) {
  // Solves UpdateRect's sum for the delta: 160 wide across a span of 200 stores -40, so the node
  // still follows later changes of the parent's size.
  SetSizeDelta(size - AnchorSpan());
}

std::array<Vec3, 4> Node::WorldCorners() const {
  const Vec2 min = LocalRect().Min();
  const Vec2 max = LocalRect().Max();
  return {LocalToWorld({min, 0}), LocalToWorld({min.x, max.y, 0}), LocalToWorld({max, 0}),
          LocalToWorld({max.x, min.y, 0})};
}

Rect Node::WorldRect() const {
  const std::array<Vec3, 4> c = WorldCorners();
  // Rotation may make any corner the outermost: a square of side 2 turned by 45 degrees about z
  // needs a box about 2.83 wide.
  return Rect::FromCorners(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                           glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
}

}  // namespace engine
