// The cells that show what a pack holds, "item0", "item1"... of a layout: each content's icon and its count,
// with minutes for unlimited hearts. The shop's offer cards and the surprise offer fill theirs the same way.
#pragma once

#include "game/Game.h"
#include "game/data/KivAwardMap.h"

namespace KivFramework {

// Shows `contents` in the cells of `layout`, icons `iconSize` across, skipping (and logging) a content whose
// tile is unknown, until the cells run out. Answers the contents that were shown, in order.
KivAwardMap ShowPackCells(Node& layout, const KivAwardMap& contents, int iconSize);

}  // namespace KivFramework
