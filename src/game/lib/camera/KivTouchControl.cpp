#include "game/lib/camera/KivTouchControl.h"

#include <algorithm>
#include <cmath>

namespace KivFramework {

namespace {

// The angle, brought into 0..360 and then to the nearer limit if it is outside them.
float LimitAngle(float angle, float min, float max) {
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;
  if (min < max) return std::clamp(angle, min, max);
  if (angle <= max || angle >= min) return angle;
  return angle - max < min - angle ? max : min;
}

std::string ToText(Vec2 v) {
  return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

std::string ToText(Vec3 v) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

REGISTER_COMPONENT(KivTouchControl);

void FromJson(const Json& json, RotationAxis& axis) {
  EnumFromJson(json, axis, {"LockAll", "MouseX", "MouseY", "MouseXAndY"});
}

void KivTouchControl::Describe(Fields& fields) {
  fields.Value("rotationAxis", rotationAxis);
  fields.Value("sensitivityX", sensitivityX);
  fields.Value("sensitivityY", sensitivityY);
  fields.Value("minimumX", minimumX);
  fields.Value("maximumX", maximumX);
  fields.Value("minimumY", minimumY);
  fields.Value("maximumY", maximumY);
  fields.Value("smooth", smooth);
  fields.Value("canScale", canScale);
  fields.Value("minScale", minScale);
  fields.Value("maxScale", maxScale);
}

void KivTouchControl::OnFrame() {
  if (freezeLock) return;
  if (Input::TouchCount() == 1) return FollowDrag();
  if (Input::TouchCount() == 2) return FollowPinch();
  ClearAll();
}

void KivTouchControl::FollowDrag() {
  if (!isMove_) fingers_[0] = Input::Touches()[0].fingerId;
  const Touch* touch = Input::FindTouch(fingers_[0]);
  if (touch == nullptr) return ClearAll();
  Move(touch->position);
}

void KivTouchControl::FollowPinch() {
  isMove_ = false;
  if (!canScale || !mCamera) return;
  if (!isScale_) fingers_ = {Input::Touches()[0].fingerId, Input::Touches()[1].fingerId};
  const Touch* first = Input::FindTouch(fingers_[0]);
  const Touch* second = Input::FindTouch(fingers_[1]);
  if (first == nullptr || second == nullptr) return ClearAll();
  Scale(first->position, second->position);
}

void KivTouchControl::Move(Vec2 position) {
  Vec2 delta = position - std::exchange(lastPosition_, position);
  if (!std::exchange(isMove_, true)) return;
  if (std::abs(delta.x) < smooth) delta.x = 0;
  if (std::abs(delta.y) < smooth) delta.y = 0;
  if (delta != Vec2(0)) delta = glm::normalize(delta);

  const bool both = rotationAxis == RotationAxis::MouseXAndY;
  Vec3 angles = GetNode()->LocalEuler();
  if (both || rotationAxis == RotationAxis::MouseX)
    angles.y = LimitAngle(angles.y + delta.x * sensitivityX, minimumY, maximumY);
  if (both || rotationAxis == RotationAxis::MouseY)
    angles.x = LimitAngle(angles.x - delta.y * sensitivityY, minimumX, maximumX);
  GetNode()->SetLocalEuler({angles.x, angles.y, 0});
}

void KivTouchControl::Scale(Vec2 first, Vec2 second) {
  const float distance = glm::distance(first, second);
  const float before = std::exchange(scaleDistance_, distance);
  if (!std::exchange(isScale_, true)) return;
  float fieldOfView = before / distance * mCamera->fieldOfView;
  if (std::isnan(fieldOfView)) {
    Log::Info(fmt::format("Is Error Scale {},{},{},{}", before, distance, ToText(first), ToText(second)));
    fieldOfView = mCamera->fieldOfView;
  }
  mCamera->fieldOfView = glm::clamp(fieldOfView, minScale, maxScale);
}

std::string KivTouchControl::GetTouchInfo() const {
  return fmt::format("{}\n{}\n{}", ToText(GetNode()->WorldPosition()), ToText(GetNode()->LocalEuler()),
                     mCamera ? mCamera->fieldOfView : 0);
}

void KivTouchControl::Forward() {
  Node* node = GetNode();
  const Vec3 angles = node->WorldEuler();
  node->SetWorldEuler({0, angles.y, angles.z});
  node->SetWorldPosition(node->WorldPosition() + node->Forward());
}

}  // namespace KivFramework
