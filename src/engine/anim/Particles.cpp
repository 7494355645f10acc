/*
 * Simulates and draws short-lived quads around a node. Restart arms a system; each Advance then
 * moves the living particles, lets Emit spawn new ones, removes the expired and checks whether
 * everything has played out. Two flags carry the state: `emitting_` says that more may come,
 * `playing_` lasts until the system and its shown, non-looping descendants are finished. Draw only
 * reads what Advance has left.
 */
#include "engine/anim/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The limit holds for each system by itself, not for all together.
constexpr int kMostParticles = 1000;

template <class T>
T PickOne(const std::vector<T>& items) {
  return items.empty() ? T() : items[Random::Range(0, static_cast<int>(items.size()))];
}

// Interpolates between evenly spread factors. With {1, 1, 0} and a fraction of 0.75 the position
// is 1.5, halfway from the second factor to the third, so 0.5. The fraction must lie within 0 to
// 1, since it picks the index; at exactly 1 the `min` keeps the upper index inside the list.
float FactorAt(const std::vector<float>& factors, float fraction) {
  if (factors.empty()) return 1;
  const float position = fraction * static_cast<float>(factors.size() - 1);
  const auto before = static_cast<size_t>(position);
  return Lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)],
              position - std::floor(position));
}

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

REGISTER_COMPONENT(Particles);

float FloatRange::Pick() const {
  return low == high ? low : Lerp(low, high, Random::Value());
}

void FromJson(const Json& json, FloatRange& range) {
  const auto ends = json.As<Vec2>();
  range = {ends.x, ends.y};
}

void Particles::Play() {
  for (Particles* system : GetNode()->GetComponentsInChildren<Particles>()) system->Restart();
}

void Particles::Stop() {
  for (Particles* system : GetNode()->GetComponentsInChildren<Particles>()) {
    system->emitting_ = false;
    // A hidden system is not advanced, so nothing else would clear the flag, and OnEnable would
    // start it again.
    if (!system->IsActiveAndEnabled()) system->playing_ = false;
  }
}

void Particles::OnStopped(Owner owner, std::function<void()> callback) {
  // A null owner or an empty callback removes the present one.
  onStopped_ = owner && callback ? owner->Bind(std::move(callback)) : std::function<void()>();
}

void Particles::Draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    // No division by zero: Advance drops a particle with no life in the same call that spawned it.
    const float fraction = particle.age / particle.life;
    const Vec2 shape = particle.sprite ? particle.sprite->Size() : Vec2(1);
    const Vec2 right = Heading(particle.angle) * (particle.size * FactorAt(sizeOverLife, fraction) / 2);
    // `right` is half the width; `up` is the same vector turned a quarter anticlockwise and
    // stretched to the sprite's proportions. A 20 by 40 sprite at size 32 is drawn 32 wide and 64
    // high.
    const Vec2 up = Vec2(-right.y, right.x) * (shape.y / shape.x);
    const Vec2 at = particle.position;
    Color tint = color * particle.color;
    tint.a *= FactorAt(alphaOverLife, fraction);
    painter.Quad({.corners = {at - right - up, at - right + up, at + right + up, at + right - up},
                  .uv = {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)},
                  .sprite = particle.sprite.get()},
                 tint);
  }
}

void Particles::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Value("sprites", sprites);
  fields.Value("colors", colors);
  fields.Value("burst", burst);
  fields.Value("rate", rate);
  fields.Value("duration", duration);
  fields.Value("delay", delay);
  fields.Value("loop", loop);
  fields.Value("playOnShow", playOnShow);
  fields.Value("area", area);
  fields.Value("radius", radius);
  fields.Value("speed", speed);
  fields.Value("rot", rot);
  fields.Value("spin", spin);
  fields.Value("direction", direction);
  fields.Value("life", life);
  fields.Value("size", size);
  fields.Value("gravity", gravity);
  fields.Value("drag", drag);
  fields.Value("sizeOverLife", sizeOverLife);
  fields.Value("alphaOverLife", alphaOverLife);
}

void Particles::AdvanceAll(float seconds) {
  EnabledList<Particles>::ForEach([seconds](Particles& system) { system.Advance(seconds); });
}

void Particles::OnEnable() {
  Graphic::OnEnable();
  EnabledList<Particles>::Add(this);
  // OnDisable leaves `playing_` set, which is how an interrupted system knows to start over.
  if (playOnShow || playing_) Restart();
}

void Particles::OnDisable() {
  Graphic::OnDisable();
  EnabledList<Particles>::Remove(this);
  particles_.clear();
}

// Particles still in the air are kept and live on beside the new ones.
void Particles::Restart() {
  playing_ = emitting_ = burstDue_ = true;
  time_ = -delay;
  owed_ = 0;
}

void Particles::Advance(float seconds) {
  if (!playing_) return;
  // Exponential decay makes the effect of drag on speed independent of the frame rate: two steps
  // of half the time slow a particle as much as one whole step.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // After the movement, so that new particles are first seen where they started, at age 0.
  if (emitting_) Emit(seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!IsPlayedOut()) return;
  // Cleared before the notice, so that a callback that calls Play is not undone afterwards.
  playing_ = false;
  // A copy, since the callback may replace itself.
  if (onStopped_) Guarded("particles' stop notice", std::function(onStopped_));
}

void Particles::Emit(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  // The flag makes the burst happen once per loop, on the first step after the delay.
  if (std::exchange(burstDue_, false)) Spawn(burst);
  // Whole particles are spawned and the fraction is carried over: a rate of 10 over 0.25 s owes
  // 2.5, so two appear and 0.5 stays; the next such step makes it 3.
  owed_ += rate * seconds;
  Spawn(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  if (!loop) {
    // Without a rate there is nothing to wait for after the burst, so `duration` does not matter.
    emitting_ = rate > 0 && time_ < duration;
  } else if (time_ >= duration) {
    // Back to 0 and not to -delay: the delay comes only before the first loop.
    time_ = 0;
    burstDue_ = true;
  }
}

void Particles::Spawn(int count) {
  // Beyond the limit the remaining particles are dropped, not postponed.
  for (; count > 0 && Count() < kMostParticles; --count) {
    // One heading serves both the starting offset and the velocity, so with a positive speed
    // particles fly straight outward.
    const Vec2 heading = Heading(direction.Pick());
    const Vec2 spot{FloatRange{-area.x / 2, area.x / 2}.Pick(), FloatRange{-area.y / 2, area.y / 2}.Pick()};
    particles_.push_back({.position = spot + heading * radius.Pick(),
                          .velocity = heading * speed.Pick(),
                          .life = life.Pick(),
                          .size = size.Pick(),
                          .angle = rot.Pick(),
                          .spin = spin.Pick(),
                          .sprite = PickOne(sprites),
                          .color = PickOne(colors)});
  }
}

// Descendants that loop or are hidden are not waited for, as they might never finish. While
// another one holds this up, `playing_` stays true and Advance asks again on the next step.
bool Particles::IsPlayedOut() const {
  if (emitting_ || !particles_.empty()) return false;
  return std::ranges::none_of(
      GetNode()->GetComponentsInChildren<Particles>(), [this](const Particles* other) {
        return other != this && other->IsActiveAndEnabled() && other->playing_ && !other->loop;
      });
}

}  // namespace engine
