// The kinds of packaged resources; the numbers are those of the resource table's column "type".
#pragma once

namespace KivFramework {

enum class KivResourceType {
  Unknown = -1,
  Json = 0,
  Sprite = 1,
  Atlas = 2,
  Node = 3,     // a template
  ResNode = 4,  // a template known only by name; loads nothing
  Sound = 6,
  Texture = 7,
  Material = 8,
  LightData = 9,  // has no loader
};

}  // namespace KivFramework
