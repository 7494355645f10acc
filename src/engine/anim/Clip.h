// A keyframe clip: values over time for a node and its descendants, and named events. In JSON:
//
//   {"tracks": {"panel:scale": [[0, 0.8], [0.3, 1, "OutBack"]],
//               "alpha": [[0, 0], [0.2, 1]],
//               "glow:active": true},
//    "events": [[0.3, "OnOpenAnimOver"]]}
//
//   tracks  "path:property", or "property" for the animated node itself. The path may also be the name of any
//           descendant; ending it in "?" allows the node to be missing. Keys are [seconds, value] or
//           [seconds, value, ease], with the ease that leads up to that key. A bare value holds throughout.
//   events  [seconds, method] or [seconds, method, argument]: Node::Call on the animated node
//   ease    for keys without one; "InOutSine" by default
//   length  seconds; by default up to the last key or event
//   loop    false by default
//   clip    the path of a clip file to start from: members here replace its members
//
// Properties:
//   pos, x, y      the anchored position, as "pos" in a template
//   offset         [x, y] or [x, y, z], added to wherever the node otherwise is
//   rot, scale, size   as in a template; angles may go past 360
//   color          of the node's graphic or world sprite
//   alpha          of the node with everything under it
//   active         true or false
//   fill, sprite   of the node's image
//   material.NAME  a float of the material of the node's mesh or graphic
//
// A clip leaves its last values behind, also when it is cut short. A looping one puts back what it found.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Json.h"

namespace engine {

enum class Property {
  Pos,
  X,
  Y,
  Offset,
  Rot,
  Scale,
  Size,
  Color,
  Alpha,
  Active,
  Fill,
  Sprite,
  MaterialFloat
};

struct KeyValue {
  Vec4 numbers{0};
  SpritePtr sprite;
};

struct Key {
  float time = 0;
  KeyValue value;
  Ease ease = Ease::Linear;
};

struct Track {
  std::string path;
  bool optional = false;
  Property property = Property::Pos;
  std::string materialFloat;
  std::vector<Key> keys;  // at least one, by time

  KeyValue At(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string method;
  std::string argument;
};

struct Clip {
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;  // by time
  float length = 0;
  bool loop = false;
};

void FromJson(const Json& json, Clip& clip);

// The JSON of the packaged file at `path`, such as "anim/dialog". Throws JsonError.
const Json& AnimationFile(const std::string& path);

}  // namespace engine
