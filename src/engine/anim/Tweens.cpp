/*
 * Builds the ready-made tweens on top of Tween::Create. Each passes a begin function that reads
 * the start value when movement starts and returns a second function, which is then called with
 * the eased progress and writes the value to the target. Change covers plain values with a getter
 * and a setter, while turns, paths and text supply their own pair.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/Channel.h"
#include "engine/anim/Spline.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

// A tween of one value of `target`, from what `get` gives when it begins. The target owns it, so the
// pointer is good whenever it is used.
template <class Target, class Value, class Get, class Set>
Tween Change(Target* target, Value to, float seconds, Get get, Set set) {
  return Tween::Create(target, seconds, [=]() -> Tween::Show {
    // Read here and not when the tween is made, so a delay or an earlier part of a sequence may
    // still move the target first.
    const Value from = std::invoke(get, target);
    // At the end the exact target value is set, free of the rounding that interpolation can leave.
    return [=](float progress) { std::invoke(set, target, progress == 1 ? to : Lerp(from, to, progress)); };
  });
}

// Each step reads the whole position again and replaces one component, so an x tween and a y tween
// can run on the same node without undoing each other.
Tween LocalAxisTo(Node* node, int axis, float to, float seconds) {
  const auto set = [axis](Node* target, float value) {
    Vec3 position = target->LocalPosition();
    position[axis] = value;
    target->SetLocalPosition(position);
  };
  return Change(
      node, to, seconds, [axis](Node* target) { return target->LocalPosition()[axis]; }, set);
}

Tween::Show ShorterTurn(Node* node, Vec3 to) {
  const Vec3 from = node->WorldEuler();
  // Takes the signed difference per axis: from 350 to 10 degrees it is +20, so the turn ends at
  // 370, which is the same direction as 10.
  const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
  return [=](float progress) { node->SetWorldEuler(from + turn * progress); };
}

}  // namespace

Tween MoveTo(Node* node, Vec3 worldPosition, float seconds) {
  return Change(node, worldPosition, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween LocalMoveTo(Node* node, Vec3 position, float seconds) {
  return Change(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween LocalMoveXTo(Node* node, float x, float seconds) {
  return LocalAxisTo(node, 0, x, seconds);
}

Tween LocalMoveYTo(Node* node, float y, float seconds) {
  return LocalAxisTo(node, 1, y, seconds);
}

Tween FollowPath(Node* node, std::vector<Vec3> points, float seconds) {
  // The lambda is mutable because it moves its points into the spline, which it can do as begin
  // runs once.
  return Tween::Create(node, seconds, [node, points = std::move(points)]() mutable -> Tween::Show {
    points.insert(points.begin(), node->WorldPosition());
    return [node, path = Spline(std::move(points))](float progress) {
      node->SetWorldPosition(path.At(progress));
    };
  });
}

Tween ScaleTo(Node* node, Vec3 scale, float seconds) {
  return Change(node, scale, seconds, &Node::LocalScale,
                [](Node* target, Vec3 value) { target->SetLocalScale(value); });
}

Tween ScaleTo(Node* node, float scale, float seconds) {
  return ScaleTo(node, Vec3(scale), seconds);
}

Tween SizeTo(Node* node, Vec2 sizeDelta, float seconds) {
  return Change(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween RotateTo(Node* node, Vec3 degrees, float seconds) {
  return Tween::Create(node, seconds, [=] { return ShorterTurn(node, degrees); });
}

Tween RotateBy(Node* node, Vec3 degrees, float seconds) {
  return Tween::Create(node, seconds, [=]() -> Tween::Show {
    // No shorter way is sought here: 360 degrees at progress 0.5 adds 180, and at 1 a whole turn.
    return [=, from = node->LocalEuler()](float progress) { node->SetLocalEuler(from + degrees * progress); };
  });
}

Tween TurnToward(Node* node, Vec3 worldPoint, float seconds) {
  return Tween::Create(node, seconds, [=] {
    // The direction is fixed when the turn begins; if the node moves during it, the aim is not
    // corrected.
    return ShorterTurn(node, ToEuler(LookRotation(worldPoint - node->WorldPosition())));
  });
}

Tween ColorTo(Graphic* graphic, Color color, float seconds) {
  // A pointer to a data member serves as the getter, since std::invoke reads through it, but it
  // cannot assign, hence the lambda as setter.
  return Change(graphic, color, seconds, &Graphic::color,
                [](Graphic* target, Color value) { target->color = value; });
}

Tween FadeTo(Graphic* graphic, float alpha, float seconds) {
  // Writes alpha alone and leaves the colour as it is. ColorTo writes all four channels, so the
  // two compete when they run on one graphic together.
  const auto set = [](Graphic* target, float value) { target->color.a = value; };
  return Change(
      graphic, alpha, seconds, [](Graphic* target) { return target->color.a; }, set);
}

Tween FadeTo(Node* node, float alpha, float seconds) {
  const auto get = [](Node* target) { return Channel(target, Property::Alpha).Read()->numbers.x; };
  const auto set = [](Node* target, float value) { Channel(target, Property::Alpha).Write({Vec4(value)}); };
  return Change(node, alpha, seconds, get, set);
}

// The label holds the whole text from the start, so that no word jumps as the lines fill.
Tween TypeText(Label* label, std::string text, float seconds) {
  const auto begin = [label, text = std::move(text)]() -> Tween::Show {
    label->SetText(text);
    return [label](float progress) { label->revealed = progress; };
  };
  return Tween::Create(label, seconds, begin).SetEase(Ease::Linear);
}

Tween ValueTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The target serves only as owner; the start is the given number. From 0 to 10, progress 0.25
  // passes 2.5 to `set`.
  const auto get = [from](const Object*) { return from; };
  return Change(owner.Get(), to, seconds, get,
                [set = std::move(set)](const Object*, float value) { set(value); });
}

Tween Delay(Owner owner, float seconds) {
  return Tween::Create(owner, seconds, nullptr);
}

}  // namespace engine
