/*
 * Turns the current scene into a list of places that can be touched, and finds a command's target
 * in it. World nodes are listed first and interface nodes after them, so FindTarget searches from
 * the back to meet the topmost match first. Points and board cells are resolved without the list.
 * The list is built anew for each lookup by name, so a moving node is found where it is at that
 * moment.
 */
#include "drive/Targets.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/scene/Colliders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/board/KivUIMergeMap.h"

namespace drive {
namespace {

using namespace engine;

Rect WholeScreen() {
  return Rect::FromCorners({}, Screen::Size());
}

// The whole rectangle is stored, but the point to touch comes from the part inside the window: a
// node spanning x 700 to 900 on a screen 800 wide is touched at x 750. A rectangle without area
// has no such part, so its centre is tested instead.
void AddIfShown(std::vector<VisibleNode>& nodes, Node* node, const Rect& rect, const Rect& window) {
  const Rect shown = rect.Intersection(window);
  if (shown.width > 0 && shown.height > 0) {
    nodes.push_back({node, rect, shown.Center()});
  } else if ((rect.width == 0 || rect.height == 0) && window.Contains(rect.Center())) {
    nodes.push_back({node, rect, rect.Center()});  // a node with no size, such as a group
  }
}

// None when part of the box is behind the camera.
std::optional<Rect> Project(const Camera& camera, const Bounds& box) {
  // The limits start inside out, so the first corner replaces both.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec3 corner : box.Corners()) {
    const Vec3 point = camera.WorldToScreen(corner);
    // Perspective division mirrors a point behind the camera, which would make the rectangle
    // meaningless, so the whole node is left out.
    if (point.z <= 0) return std::nullopt;
    low = glm::min(low, Vec2(point));
    high = glm::max(high, Vec2(point));
  }
  return Rect::FromCorners(low, high);
}

// Of the 3D world the player sees what can be touched: the nodes with a collider.
void AddWorldNodes(std::vector<VisibleNode>& nodes) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const Node* top : Scenes::TopNodes()) {
    for (const BoxCollider* collider : top->GetComponentsInChildren<BoxCollider>()) {
      Node* node = collider->GetNode();
      if (!collider->IsActiveAndEnabled() || !camera->Sees(node->layer)) continue;
      if (const auto rect = Project(*camera, collider->WorldBounds()))
        AddIfShown(nodes, node, *rect, WholeScreen());
    }
  }
}

void AddInterfaceNodes(std::vector<VisibleNode>& nodes) {
  for (const UiEntry& entry : WalkUi()) {
    const Vec3 scale = entry.node->WorldScale();
    // This compares with the last listed node alone, so it drops repeats that directly follow each
    // other in the walk.
    const bool isListed = !nodes.empty() && nodes.back().node == entry.node;
    if (isListed || entry.state.alpha <= 0 || scale.x == 0 || scale.y == 0) continue;
    // An entry without a clip may show anywhere on the screen.
    const Rect window = WholeScreen().Intersection(entry.state.clip.value_or(WholeScreen()));
    AddIfShown(nodes, entry.node, Canvas::ScreenRect(entry.node), window);
  }
}

// An empty result means that the text is not two numbers, and FindTarget then tries the other
// forms.
std::optional<Vec2> ParsePoint(std::string_view target) {
  const std::vector<std::string> numbers = Split(target, ",");
  if (numbers.size() != 2) return std::nullopt;
  const auto x = ParseFloat(numbers[0]);
  const auto y = ParseFloat(numbers[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool PathEndsWith(const Node& node, std::string_view end) {
  // A slash goes before both texts so that a match starts at a whole name: "Row/Tile" fits
  // "Board/Row/Tile" but not "Board/BigRow/Tile". The first test is the cheaper one and spares
  // most nodes the building of a path.
  return end.ends_with(node.name) && ("/" + node.Path()).ends_with("/" + std::string(end));
}

template <class Handler>
bool HasEnabled(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
  });
}

// "cell:C,R": the middle of a board cell, while the board shows.
std::optional<Vec2> CellPoint(std::string_view target) {
  // FindTarget has already checked the prefix, whose five characters are cut off here.
  const std::vector<std::string> numbers = Split(target.substr(5), ",");
  if (numbers.size() != 2) return std::nullopt;
  const auto c = ParseInt(numbers[0]);
  const auto r = ParseInt(numbers[1]);
  KivFramework::KivUIMergeMap* board = KivFramework::KivUIMergeMap::Instance();
  if (!c || !r || board == nullptr) return std::nullopt;
  return board->CellScreenPoint(*c, *r);
}

}  // namespace

std::vector<VisibleNode> VisibleNodes() {
  std::vector<VisibleNode> nodes;
  AddWorldNodes(nodes);
  AddInterfaceNodes(nodes);
  return nodes;
}

std::optional<Vec2> FindTarget(std::string_view target) {
  // Two numbers are final: a point off the screen gives nothing and is not tried as a name.
  if (const auto point = ParsePoint(target)) return WholeScreen().Contains(*point) ? point : std::nullopt;
  if (target.starts_with("cell:")) return CellPoint(target);
  const std::vector<VisibleNode> nodes = VisibleNodes();
  for (const VisibleNode& visible : nodes | std::views::reverse) {
    if (PathEndsWith(*visible.node, target)) return visible.point;
  }
  return std::nullopt;
}

Vec2 RequireTarget(std::string_view target) {
  if (const auto point = FindTarget(target)) return *point;
  throw std::runtime_error(std::string(target) + " is not visible");
}

std::string TextOf(const Node& node) {
  const Label* label = node.GetComponent<Label>();
  // A disabled label reads the same as none at all or one with no text.
  return label && label->IsActiveAndEnabled() ? label->Text() : "";
}

bool IsButton(const Node& node) {
  return HasEnabled<PressHandler>(node);
}

bool TakesTouches(const Node& node) {
  return IsButton(node) || HasEnabled<DragHandler>(node);
}

bool HasFocusedField() {
  return InputField::Focused() != nullptr;
}

}  // namespace drive
