// What the scripted player sees on the screen, and where a command's TARGET is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

struct VisibleNode {
  engine::Node* node;
  engine::Rect rect;   // screen pixels
  engine::Vec2 point;  // where to touch it: the middle of the part that shows
};

// In drawing order.
std::vector<VisibleNode> VisibleNodes();

// A target is "X,Y", "cell:C,R" (a board cell) or the end of a visible node's path; of several, the one
// drawn on top.
std::optional<engine::Vec2> FindTarget(std::string_view target);
// Throws std::runtime_error when it is not visible.
engine::Vec2 RequireTarget(std::string_view target);

std::string TextOf(const engine::Node& node);  // of its label, or ""
bool IsButton(const engine::Node& node);
bool TakesTouches(const engine::Node& node);  // buttons, tiles and the like
bool HasFocusedField();

}  // namespace drive
