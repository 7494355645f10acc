/*
 * Reads clips from JSON and samples their tracks. A clip may name a file, whose members its own
 * then override; after that come the tracks, the events and the length drawn from both. Reading
 * ensures that each track has at least one key and that keys are in time order, and Track::At
 * relies on both. Errors pass through Json::ThrowInside with the name of the track or file they
 * arose in.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

constexpr std::string_view kMaterialPrefix = "material.";

// Parsed files by path. Adding to a std::map leaves its other entries in place, so AnimationFile
// can hand out references.
ProcessLocal<std::map<std::string, Json>> files;

Vec4 ReadVec3(const Json& json, Vec3 value) {
  FromJson(json, value);
  return Vec4(value, 0);
}

KeyValue ReadValue(const Json& json, Property property) {
  switch (property) {
    case Property::Pos:
    case Property::Offset:
      return {ReadVec3(json, Vec3(0))};
    case Property::Scale:
      return {ReadVec3(json, Vec3(1))};
    case Property::Rot:
      // A single number turns about z: 90 becomes (0, 0, 90).
      return {json.IsNumber() ? Vec4(0, 0, json.As<float>(), 0) : ReadVec3(json, Vec3(0))};
    case Property::Size:
      return {Vec4(json.As<Vec2>(), 0, 0)};
    case Property::Color: {
      const auto color = json.As<Color>();
      return {Vec4(color.r, color.g, color.b, color.a)};
    }
    case Property::Active:
      return {Vec4(json.As<bool>() ? 1 : 0)};
    case Property::Sprite:
      return {.sprite = json.As<SpritePtr>()};
    default:
      return {Vec4(json.As<float>())};
  }
}

void ReadTarget(const std::string& target, Track& track) {
  // The last colon splits the target: "door?:alpha" gives the path "door", marked optional, and
  // the property alpha. Without a colon, npos + 1 wraps to 0, so the whole text is the property
  // and the path stays as it was.
  const size_t colon = target.rfind(':');
  const std::string property = target.substr(colon + 1);
  if (colon != std::string::npos) track.path = target.substr(0, colon);
  track.optional = track.path.ends_with('?');
  if (track.optional) track.path.pop_back();
  if (property.starts_with(kMaterialPrefix)) {
    track.property = Property::MaterialFloat;
    track.materialFloat = property.substr(kMaterialPrefix.size());
  } else {
    EnumFromJson(
        property, track.property,
        {"pos", "x", "y", "offset", "rot", "scale", "size", "color", "alpha", "active", "fill", "sprite"});
  }
}

Track ReadTrack(const std::string& target, const Json& keys, Ease ease) {
  Track track;
  ReadTarget(target, track);
  // A bare value such as 5 or [1, 2, 3] does not start with an array, and becomes the track's
  // single key. [[0, 0], [4, -360]] does, and is read as a list of keys.
  if (keys.Items().empty() || !keys.Items().front().IsArray()) {
    track.keys.push_back({.value = ReadValue(keys, track.property)});
    return track;
  }
  // Visibility and sprites have no values in between, so their keys always step and an ease given
  // with them is ignored.
  const bool jumps = track.property == Property::Active || track.property == Property::Sprite;
  for (const Json& item : keys.Items()) {
    Key key{item[size_t{0}].As<float>(), ReadValue(item[1], track.property), jumps ? Ease::Step : ease};
    if (!item[2].IsNull() && !jumps) FromJson(item[2], key.ease);
    // Equal times are allowed and make a jump: from that moment At uses the later key.
    if (!track.keys.empty() && key.time < track.keys.back().time)
      throw JsonError("keys must be in time order");
    track.keys.push_back(std::move(key));
  }
  return track;
}

Json WithClipFile(const Json& json) {
  if (!json.Has("clip")) return json;
  Json merged = AnimationFile(json["clip"].As<std::string>());
  // Set after the file's members, so the clip's own win. A "clip" member inside the file is not
  // followed.
  for (const auto& [name, value] : json.Members()) merged.Set(name, value);
  return merged;
}

}  // namespace

KeyValue Track::At(float time) const {
  // Finds the first key later than time. With keys 0 at 0 s and -360 at 4 s and a linear ease, 1 s
  // gives progress 0.25 and the value -90.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  // The ease belongs to the key being approached, so a Step key holds the previous value until its
  // own time. After the last key its value stays.
  if (next == keys.end() || next->ease == Ease::Step) return last.value;
  // The divisor is above zero, since last.time <= time < next->time.
  const float progress = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return {Lerp(last.value.numbers, next->value.numbers, progress)};
}

void FromJson(const Json& json, ClipEvent& event) {
  const Json& argument = json[2];
  event = {json[size_t{0}].As<float>(), json[1].As<std::string>(),
           argument.IsNumber() ? argument.Dump() : argument.Or("")};
}

void FromJson(const Json& json, Clip& clip) {
  const Json source = WithClipFile(json);
  Ease ease = Ease::InOutSine;
  clip = {};
  // The ease is read before the tracks, which take it for keys that name none.
  source.Read("ease", ease).Read("loop", clip.loop).Read("events", clip.events);
  if (source.Has("tracks") && !source["tracks"].IsObject())
    source["tracks"].ThrowExpected("an object of tracks");
  for (const auto& [target, keys] : source["tracks"].Members()) {
    try {
      clip.tracks.push_back(ReadTrack(target, keys, ease));
    } catch (const std::runtime_error& error) {
      Json::ThrowInside(target, JsonError(error.what()));
    }
    clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
  }
  // Stable, so events at the same time keep the order they were written in.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
  clip.length = std::max(clip.length, lastEvent);
  // A written length replaces the derived one and may cut tracks short, but not events. With keys
  // up to 2 s and an event at 3 s the length is 3; writing 2.5 throws.
  source.Read("length", clip.length);
  if (clip.length < lastEvent) throw JsonError("the length must reach the last event");
  if (clip.loop && clip.length < 0.001f) throw JsonError("a looping clip needs a length");
}

const Json& AnimationFile(const std::string& path) {
  if (const auto known = files->find(path); known != files->end()) return known->second;
  const std::optional<std::string> text = Assets::ReadText(path);
  if (!text) throw JsonError("there is no animation file \"" + path + "\"");
  try {
    // Parsing comes before the insertion, so a file that fails leaves no entry and is read again
    // on the next request.
    return files->emplace(path, Json::Parse(*text)).first->second;
  } catch (const JsonError& error) {
    Json::ThrowInside(path, error);
  }
}

}  // namespace engine
