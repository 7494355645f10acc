// The usual tweens. Each is owned by what it changes; with a null target the handle is inactive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class Label;
class Node;

Tween MoveTo(Node* node, Vec3 worldPosition, float seconds);
Tween LocalMoveTo(Node* node, Vec3 position, float seconds);
Tween LocalMoveXTo(Node* node, float x, float seconds);
Tween LocalMoveYTo(Node* node, float y, float seconds);
// From where the node is through the world points, along a Catmull-Rom curve whose length sets the pace.
Tween FollowPath(Node* node, std::vector<Vec3> points, float seconds);

Tween ScaleTo(Node* node, Vec3 scale, float seconds);
Tween ScaleTo(Node* node, float scale, float seconds);
Tween SizeTo(Node* node, Vec2 sizeDelta, float seconds);

// To world Euler angles, the shorter way on each axis.
Tween RotateTo(Node* node, Vec3 degrees, float seconds);
// Adds to the local Euler angles, whole turns included: a spinner is RotateBy(node, {0, 0, 360}, 2).
Tween RotateBy(Node* node, Vec3 degrees, float seconds);
// Turns the node until it faces the world point.
Tween TurnToward(Node* node, Vec3 worldPoint, float seconds);

Tween ColorTo(Graphic* graphic, Color color, float seconds);
Tween FadeTo(Graphic* graphic, float alpha, float seconds);
// Fades the node with everything under it.
Tween FadeTo(Node* node, float alpha, float seconds);

// Sets the label's text and reveals it a character at a time, at an even pace. To cut it short, Complete it,
// or Kill it and set the text.
Tween TypeText(Label* label, std::string text, float seconds);

Tween ValueTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
// Changes nothing: a timer with a tween's id, Kill and OnComplete.
Tween Delay(Owner owner, float seconds);

}  // namespace engine
