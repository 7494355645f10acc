// The tutorial's spotlight: a full-screen overlay whose spotlight material cuts a hole over a target,
// with an optional arrow and tap finger. The overlay takes every touch; its KivEventPermeate hands those on
// the one target through. As a clear blocker it only keeps touches away from everything but one object.
#pragma once

#include <array>
#include <vector>

#include "game/Game.h"
#include "game/data/KivJsonGuide.h"

namespace KivFramework {

class KivEventPermeate;

class KivGuide : public Component {
 public:
  static constexpr float kSmoothTime = 0.3f;  // seconds the hole takes to close in
  static constexpr Color color_shadow{0, 0, 0, 0.7f};
  static constexpr Color color_unshadow{0, 0, 0, 0};

  Ref<Node> target;
  Ref<Canvas> canvas;  // the tutorial's canvas (the overlay's root canvas when not given); the hole is in its
                       // units, from its middle
  Ref<Node> arrow;
  Ref<Node> finger;    // the spotlight's own tap finger
  float diameter = 0;  // the hole's goal radius, canvas units
  float current = 0;   // the hole's radius now
  Vec3 pos_target{};
  std::array<Vec2, 4> corners{};
  KivGuideHighLight highLight;
  bool isShadow = false;    // the radius is being animated
  bool IsMandatory = true;  // OptionalCloseSelf leaves it
  float value = 0;
  float yVelocity = 0;

  // A spotlight on the step's first highlight entry.
  void Init(const GuideDataItem& step);
  // A clear blocker that lets only this object take touches; without one the spotlight closes.
  void Init(Node* object);
  // A clear overlay that OptionalCloseSelf removes; what it lets through stays as it was.
  void OptionalInit();
  // Ends the running step and hides the overlay.
  void CloseSelf();
  void OptionalCloseSelf();

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  // A spotlight on a highlight closes once its target is gone or hidden, say when the player left that
  // screen, since the touch that it waits for could never come.
  bool watchTarget_ = false;
  static bool Reachable(const Node* object);

  Image* Overlay() const;
  KivEventPermeate* Permeate() const;
  void SetOverlayColor(Color color);
  // The bound canvas, else the root canvas of the overlay.
  Canvas* TutorialCanvas() const;
  // A screen point in the canvas's units, from its middle.
  Vec2 ToCanvas(Vec2 screen) const;
  void SetRadius(float radius);
  // Puts the arrow just off the target, on the first side from the step's own that keeps clear of the texts
  // and buttons around it.
  void PlaceArrow(const Node& target, int turns);
  std::vector<Rect> Around(const Node& target) const;
};

}  // namespace KivFramework
