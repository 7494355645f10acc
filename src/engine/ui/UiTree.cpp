/*
 * Flattens the node trees of the root canvases into one list sorted by order. Each call of Walk
 * gets its own copy of the state, so what a node's elements change reaches its descendants but not
 * its siblings.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/scene/EnabledList.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

void Walk(Node& node, UiState state, std::vector<UiEntry>& entries) {
  const std::size_t first = entries.size();
  for (const auto& component : node.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component.get());
    if (element == nullptr || !element->IsEnabled()) continue;
    element->Affect(state);
    if (const Graphic* graphic = element->AsGraphic()) entries.push_back({&node, graphic});
  }
  if (entries.size() == first) entries.push_back({&node, nullptr});
  // Written only after every component has run, so a graphic also gets what a later component of
  // its node changed.
  for (std::size_t i = first; i < entries.size(); ++i) entries[i].state = state;

  for (Node* child : node.Children()) {
    if (child->IsActive()) Walk(*child, state, entries);
  }
}

}  // namespace

std::vector<UiEntry> WalkUi() {
  std::vector<UiEntry> entries;
  for (const Canvas* canvas : EnabledList<Canvas>::All()) {
    if (canvas->IsRoot()) Walk(*canvas->GetNode(), {.root = canvas}, entries);
  }
  const auto order = [](const UiEntry& entry) { return entry.state.order; };
  if (!std::ranges::is_sorted(entries, {}, order)) std::ranges::stable_sort(entries, {}, order);
  return entries;
}

}  // namespace engine
