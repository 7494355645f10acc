#include "game/lib/camera/KivTouchControl.h"

#include <algorithm>
#include <cmath>

namespace KivFramework {

namespace {

// The angle within its limits, or the nearer limit when it is outside them.
float LimitAngle(float angle, float min, float max) {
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
  fields.Value("isInverseX", isInverseX);
  fields.Value("isInverseY", isInverseY);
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
  delta = SmoothVector2(delta);
  if (delta != Vec2(0)) delta = glm::normalize(delta);

  const bool both = rotationAxis == RotationAxis::MouseXAndY;
  Vec3 angles = GetNode()->LocalEuler();
  if (both || rotationAxis == RotationAxis::MouseX)
    angles.y = LimitAngle(TrimAxis(angles.y, delta.x, sensitivityX, false), minimumY, maximumY);
  if (both || rotationAxis == RotationAxis::MouseY)
    angles.x = LimitAngle(TrimAxis(angles.x, delta.y, sensitivityY, true), minimumX, maximumX);
  GetNode()->SetLocalEuler({angles.x, angles.y, 0});
}

Vec2 KivTouchControl::SmoothVector2(Vec2 point) const {
  return {std::abs(point.x) < smooth ? 0 : point.x, std::abs(point.y) < smooth ? 0 : point.y};
}

float KivTouchControl::TrimAxis(float axis, float step, float sensitivity, bool inverse) {
  axis += (inverse ? -step : step) * sensitivity;
  if (axis > 360) axis -= 360;
  if (axis < 0) axis += 360;
  return axis;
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
