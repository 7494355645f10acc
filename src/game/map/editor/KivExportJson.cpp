/*
 * Derives geometry in units from the pixel fields of an export record, and an id from its name.
 */
#include "game/map/editor/KivExportJson.h"

namespace KivFramework {

void KivExportJsonNode::Init() {
  if (std::exchange(isInited, true)) return;
  pivot = {w * anchorX, h * anchorY};
  if (scaleX != 0 && scaleY != 0) scale = {scaleX, scaleY, 1};
  const Vec2 corner = (Vec2(x, y) - pivot) / kPixelsPerUnit;
  rect = {corner.x, corner.y, w / kPixelsPerUnit, h / kPixelsPerUnit};
  position = Vec3(x, y, 0) / kPixelsPerUnit;
}

void KivExportJsonRW::Init() {
  KivExportJsonNode::Init();
  const auto from = [this](std::size_t start) { return name.substr(std::min(start, name.size())); };
  // "role7" gives "7_role" and "rw12" gives "12"; from clamps the start, as substr throws beyond
  // the end.
  id = Contains(name, "role") ? from(4) + "_role" : from(2);
}

}  // namespace KivFramework
