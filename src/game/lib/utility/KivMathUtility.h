// Chance, angles, distances, containment and small array helpers, as the game's rules and effects use them.
// Every random value comes from the Runtime's one generator. Angles are degrees unless a name says radians.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

class KivMathUtility {
 public:
  static constexpr float PI_180 = 0.017453292f;  // degrees to radians
  static constexpr float S180_PI = 57.295776f;   // radians to degrees
  static constexpr Vec2 LEAD{50, 50};            // the offset a predicted aim leads by
  static constexpr float PI_X2 = 6.2831855f;

  // `max` is excluded; `min` when the two are equal.
  static int Rand(int max) { return Rand(0, max); }
  static int Rand(int min, int max) { return Random::Range(min, max); }
  // Both ends are included.
  static float RandF(float max) { return Random::Value() * max; }
  static float RandF(float min, float max) { return Random::Range(min, max); }
  static float RandRadian(float min) { return RandRadian(min, PI_X2); }
  static float RandRadian(float min, float max) { return RandF(min, max); }

  static bool InRange(float min, float v, float max) { return min <= v && v <= max; }
  static float Clamp(float x, float min, float max) { return std::max(std::min(x, max), min); }
  static float Clamp(int x, int min, int max) { return static_cast<float>(std::max(std::min(x, max), min)); }
  // (n + 1) * ((n + 1) / 2) for odd n, n * (n / 2) for even n.
  static int calc(int n) {
    const std::int64_t even = n % 2 != 0 ? std::int64_t{n} + 1 : n;
    return Saturated(even * (even / 2));
  }

  static Vec2 GetNormalVector2(Vec2 a, Vec2 b) { return b - a; }
  // The direction from `pos` to `aim`, from 0 up to 360.
  static float GetAngle(Vec2 pos, Vec2 aim) {
    const float angle = std::atan2(aim.y - pos.y, aim.x - pos.x) * S180_PI;
    return angle < 0 ? angle + 360 : angle;
  }
  // Degrees to radians.
  static float GetAngle(float degrees) { return degrees * PI_180; }
  static float RadianToAngle(float radians) { return radians * 57.29578f; }
  static float GetRadian(Vec2 start, Vec2 end) { return std::atan2(end.y - start.y, end.x - start.x); }
  // With a drift, `pos` plus `offset` turned by `driftRate` radians; without one, `pos` minus `offset`.
  static Vec2 GetAimVector2(Vec2 pos, float driftRate, Vec2 offset) {
    return driftRate != 0 ? pos + Turned(offset, driftRate) : pos - offset;
  }
  // Without a drift, the aim itself.
  static Vec2 GetAimVector2(Vec2 pos, float driftRate, Vec2 aim, Vec2 offset) {
    return driftRate != 0 ? pos + Turned(offset, driftRate) : aim;
  }
  static Vec2 GetAiPredictVector2(Vec2 pos, float radian) { return GetAimVector2(pos, radian, LEAD); }
  static Vec2 GetAimVector2Offset(Vec2 pos, float radian, Vec2 offset) {
    return {pos.x + std::cos(radian) * offset.x, pos.y + std::sin(radian) * offset.y};
  }

  static float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
  // From `c` to the line through `a` and `b`.
  static float Vector2ToLineDistance(Vec2 a, Vec2 b, Vec2 c) {
    if (a.x == b.x) return std::abs(c.x - a.x);
    if (a.y == b.y) return std::abs(c.y - b.y);
    const Vec2 along = b - a;
    return std::abs(along.x * (c.y - a.y) - along.y * (c.x - a.x)) / glm::length(along);
  }
  // Borders included; `top` is the smaller y.
  static bool Vector2InRect(float x, float y, float left, float top, float right, float bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
  static float TriAngleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  static bool Vector2InTriAngle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float parts = TriAngleArea(p, b, c) + TriAngleArea(p, a, b) + TriAngleArea(p, a, c);
    return std::abs(TriAngleArea(a, b, c) - parts) < 0.0001f;
  }
  static float LineK(Vec2 a, Vec2 b) { return (b.y - a.y) / (b.x - a.x); }
  static Vec2 GetLineCenterPos(Vec2 a, Vec2 b) { return (a + b) / 2.0f; }
  // Makes no points: nothing for a count of 0 or less, else an empty list.
  static std::optional<std::vector<Vec2>> GetCirclePath(Vec2 /*pos*/, int count, float /*offset*/) {
    if (count <= 0) return std::nullopt;
    return std::vector<Vec2>{};
  }
  // The local wall clock's seconds since 1970, rounded half to even.
  static std::int64_t GetTimeStamp();
  // The number that the text's digits write, all else removed; 0 without digits or when it is too long.
  static int FindInt(std::string_view text) {
    std::string digits;
    for (const char c : text) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return ParseInt(digits).value_or(0);
  }
  // Rectangles that only touch intersect too.
  static bool RectIntersect(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::abs(a.Center() - b.Center());
    return apart.x <= (a.width + b.width) / 2 && apart.y <= (a.height + b.height) / 2;
  }

  // Bit flags.
  static bool ByteCompare(int data, int value) { return (data & value) == value; }
  static int ByteAdd(int data, int value) { return data | value; }
  static int ByteSub(int data, int value) { return data & ~value; }

  // The array must not be empty.
  template <class T>
  static const T& RandArray(const std::vector<T>& array) {
    return array[Rand(0, static_cast<int>(array.size()))];
  }
  // `count` different elements in the order drawn; the array itself when it has no more than that. The
  // array is reordered by the draw.
  template <class T>
  static std::vector<T> RandPopArray(std::vector<T>& array, int count) {
    const int length = static_cast<int>(array.size());
    if (count >= length) return array;
    std::vector<T> drawn;
    for (int k = 0; k < count; ++k) {
      const int index = Rand(0, length - k);
      drawn.push_back(array[index]);
      SwapArray(array, index, length - 1 - k);
    }
    return drawn;
  }
  template <class T>
  static void SwapArray(std::vector<T>& array, int a, int b) {
    std::swap(array[a], array[b]);
  }
  // Shuffles in place.
  template <class T>
  static std::vector<T>& disorderArray(std::vector<T>& array) {
    for (int last = static_cast<int>(array.size()) - 1; last > 0; --last)
      SwapArray(array, last, Rand(0, last + 1));
    return array;
  }

 private:
  static Vec2 Turned(Vec2 offset, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * offset.x - sin * offset.y, cos * offset.y + sin * offset.x};
  }
  static int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
  }
};

}  // namespace KivFramework
