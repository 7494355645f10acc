/*
 * Fits root canvases to the screen and their camera, and converts between screen pixels, world
 * units and node space. Fit stores one scale and one offset, and all the conversions use these, so
 * they are right only as of the last fit. The static helpers first find the root canvas above the
 * node, and give zeros if there is none.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/EnabledList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {
namespace {

Camera* LastOrthographicCamera() {
  Camera* last = nullptr;
  for (Camera* camera : Camera::All()) {
    if (camera->orthographic) last = camera;
  }
  return last;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

// Goes on to the top of the tree instead of stopping at the first canvas, so an inner canvas
// yields to the outermost.
Canvas* Canvas::RootOf(const Node* node) {
  Canvas* root = nullptr;
  for (; node != nullptr; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

Rect Canvas::ScreenRect(const Node* node) {
  const Canvas* root = RootOf(node);
  return root != nullptr ? root->WorldToScreen(node->WorldRect()) : Rect{};
}

Vec2 Canvas::ScreenToLocal(const Node* node, Vec2 screen) {
  const Canvas* root = RootOf(node);
  return root != nullptr ? root->Unproject(*node, screen).value_or(Vec2(0)) : Vec2(0);
}

Vec2 Canvas::LocalToScreen(const Node* node, Vec2 local) {
  const Canvas* root = RootOf(node);
  return root != nullptr ? root->WorldToScreen(node->LocalToWorld(Vec3(local, 0))) : Vec2(0);
}

Rect Canvas::WorldToScreen(const Rect& world) const {
  return Rect::FromCorners(WorldToScreen(Vec3(world.Min(), 0)), WorldToScreen(Vec3(world.Max(), 0)));
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  return {(screen - screenOffset_) / pixelsPerWorldUnit_, GetNode()->WorldPosition().z};
}

// In two dimensions only, so that neither a node's depth nor a z scale of 0 matters.
std::optional<Vec2> Canvas::Unproject(const Node& node, Vec2 screen) const {
  const Mat4& world = node.WorldMatrix();
  const glm::mat2 axes(world);
  // The determinant is 0 when the node is flattened on an axis, and the matrix then has no
  // inverse.
  if (glm::determinant(axes) == 0) return std::nullopt;
  return glm::inverse(axes) * (Vec2(ScreenToWorld(screen)) - Vec2(world[3]));
}

void Canvas::FitAll() {
  for (Canvas* canvas : EnabledList<Canvas>::All()) canvas->Fit();
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  const Vec2 screen = Screen::Size();
  // The smaller ratio lets the whole design fit. A 960 by 1080 screen gives min(0.5, 1) = 0.5, a
  // canvas of 1920 by 2160 and a world height of 21.6, so there are 50 pixels to a world unit.
  scaleFactor_ = scaled ? std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y) : 1;
  const Vec2 size = screen / scaleFactor_;

  View view{screen, Vec2(0), size.y * kWorldScale};
  // Looked up only while there is no camera, so a camera once found is kept until it is gone.
  if (!camera) camera = LastOrthographicCamera();
  if (camera) {
    // A scaled canvas imposes its height on the camera, and an unscaled one takes the camera's.
    // This runs before the early return, so a size changed elsewhere is put back even when the
    // view is the same.
    if (scaled) camera->size = view.worldHeight / 2;
    view.worldHeight = camera->size * 2;
    view.center = Vec2(camera->GetNode()->WorldPosition());
  }
  if (view == fitted_) return;

  fitted_ = view;
  pixelsPerWorldUnit_ = screen.y / view.worldHeight;
  screenOffset_ = screen / 2.0f - view.center * pixelsPerWorldUnit_;
  Node& node = *GetNode();
  // With the pivot in the middle, the position set below is that of the canvas's centre.
  node.SetPivot(Vec2(0.5f));
  node.SetSize(size);
  node.SetLocalScale(view.worldHeight / size.y);
  node.SetWorldPosition({view.center, node.WorldPosition().z});
}

void Canvas::Affect(UiState& state) const {
  if (!order) return;
  state.order = *order;
  // A nested canvas with an order escapes its ancestors' clipping. Without an order it changes
  // nothing.
  if (state.root != this) state.clip.reset();
}

void Canvas::Describe(Fields& fields) {
  fields.Value("order", order);
  fields.Value("scaled", scaled);
  fields.Optional("camera", camera);
}

void Canvas::OnEnable() {
  EnabledList<Canvas>::Add(this);
  // FitAll reaches only enabled canvases, so the screen or camera may have changed since the last
  // fit.
  Fit();
}

void Canvas::OnDisable() {
  EnabledList<Canvas>::Remove(this);
}

}  // namespace engine
