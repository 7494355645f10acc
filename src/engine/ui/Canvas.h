// The top of a tree of interface nodes. A root canvas covers the screen: it centres itself on the UI camera
// at scale 0.01, so that one world unit is 100 canvas units, and is as large as the screen, scaled so that
// the 1920 by 1080 design fits (it sets the camera's size to match). A canvas inside another only gives its
// subtree an order of its own, outside its ancestors' clipping.
//   "Canvas": {}
//   "Canvas": {"order": 10, "camera": "ui_camera", "scaled": false}
//   order    greater is drawn later and touched first; by default 0, or that of the canvas around it
//   camera   by default the orthographic camera drawn last; with none the canvas is centred on the origin
//   scaled   false: one canvas unit is one screen pixel, and the camera is left as it is
#pragma once

#include <optional>

#include "engine/scene/Camera.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas : public UiElement {
 public:
  static constexpr Vec2 kDesignSize{1920, 1080};
  static constexpr float kWorldScale = 0.01f;

  // The outermost canvas at or above the node, or null.
  static Canvas* RootOf(const Node* node);
  // The box around a node's rectangle in screen pixels; empty outside a canvas.
  static Rect ScreenRect(const Node* node);
  // Between screen pixels and the space of a node under a canvas, whose origin is its pivot.
  static Vec2 ScreenToLocal(const Node* node, Vec2 screen);
  static Vec2 LocalToScreen(const Node* node, Vec2 local);

  std::optional<int> order;
  Ref<Camera> camera;
  bool scaled = true;

  bool IsRoot() const { return RootOf(GetNode()) == this; }
  // These are for a root canvas.
  float ScaleFactor() const { return scaleFactor_; }  // screen pixels to a canvas unit
  float PixelsPerWorldUnit() const { return pixelsPerWorldUnit_; }
  Vec2 WorldToScreen(Vec3 world) const { return Vec2(world) * pixelsPerWorldUnit_ + screenOffset_; }
  Rect WorldToScreen(const Rect& world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;  // on the canvas's plane
  // A screen point in the space of a node below this canvas; none when the node is scaled to nothing.
  std::optional<Vec2> Unproject(const Node& node, Vec2 screen) const;

  // Keeps the root canvases on their cameras and at the screen's size.
  static void FitAll();

  void Affect(UiState& state) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // All that a fit depends on.
  struct View {
    Vec2 screen{};
    Vec2 center{};
    float worldHeight = 0;

    bool operator==(const View&) const = default;
  };

  void Fit();

  View fitted_;
  float scaleFactor_ = 1;
  float pixelsPerWorldUnit_ = 1 / kWorldScale;
  Vec2 screenOffset_{};
};

}  // namespace engine
