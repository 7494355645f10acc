// Turns its node with one finger, and zooms the main camera with two. The room's camera builds on it.
//   "KivTouchControl": {"rotationAxis": "MouseX", "minimumY": 100, "maximumY": 150, "canScale": true}
#pragma once

#include <array>
#include <string>

#include "game/Game.h"

namespace KivFramework {

enum class RotationAxis { LockAll, MouseX, MouseY, MouseXAndY };
void FromJson(const Json& json, RotationAxis& axis);

class KivTouchControl : public Component {
 public:
  RotationAxis rotationAxis = RotationAxis::MouseXAndY;
  float sensitivityX = 0.5f;  // degrees of yaw in a frame of dragging, whatever the finger's speed
  float sensitivityY = 0.5f;  // and of pitch
  // Limits of pitch (X) and yaw (Y). A minimum above its maximum gives a range that runs through 0.
  float minimumX = 300;
  float maximumX = 60;
  float minimumY = 0;
  float maximumY = 360;
  float smooth = 1;         // a move of fewer pixels along an axis does not count
  bool isInverseX = false;  // settings for cameras built on this one; a drag here ignores them
  bool isInverseY = false;
  bool canScale = false;
  float minScale = 40;  // limits of the field of view
  float maxScale = 50;
  bool freezeLock = false;  // ignore touches

  bool IsScale() const { return isScale_; }
  bool IsMove() const { return isMove_; }
  // Position, angles and field of view, a line each.
  std::string GetTouchInfo() const;
  // Levels the view, and steps one unit ahead.
  void Forward();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override { mCamera = Camera::Main(); }
  void OnFrame() override;
  void OnFocus(bool /*focused*/) override { ClearAll(); }
  void ClearAll() { isScale_ = isMove_ = false; }
  // The point with every axis that moved less than `smooth` set to 0.
  Vec2 SmoothVector2(Vec2 point) const;
  // The angle stepped by step × sensitivity, backwards with `inverse`, and brought into 0..360.
  static float TrimAxis(float axis, float step, float sensitivity, bool inverse);

  Ref<Camera> mCamera;

 private:
  void FollowDrag();
  void FollowPinch();
  void Move(Vec2 position);
  void Scale(Vec2 first, Vec2 second);

  std::array<int, 2> fingers_{};
  Vec2 lastPosition_{};
  float scaleDistance_ = 0;
  bool isScale_ = false;
  bool isMove_ = false;
};

}  // namespace KivFramework
