// A 3D object described as a list of coloured, placed parts, which merge into one mesh.
//
//   {"color": "oak", "parts": [
//     {"box": [1.2, 0.08, 0.7], "at": [0, 0.7, 0]},
//     {"cylinder": [0.04, 0.7], "at": [0.5, 0, 0.25], "mirror": "xz"},
//     {"use": "models/cup", "at": [-0.3, 0.78, 0], "repeat": [3, 0.3, 0, 0], "color": ["sea", "#FFFFFF"]}]}
//
// A model is itself a part. A part has one shape:
//   box       [width, height, depth], standing on the origin; "bevel" rounds its edges (by default a little)
//   cylinder  [radius, height] or [radius, height, top radius], standing on the origin
//   sphere    a radius, or three
//   torus     [radius, thickness], lying flat
//   lathe     [radius, height, radius, height, ...] from the bottom up, swept about y
//   extrude   [x, y, x, y, ...], an outline made "depth" thick
//   rod       [x, y, z, x, y, z, ...], a bar of that "radius" through the points
//   use       the path of another model
//   parts     a list of parts
// Round shapes take "sides", and "arc" (degrees from +x towards +z). Then, in this order:
//   scale, turn (Euler angles), at
//   repeat    [count, dx, dy, dz]
//   ring      that many copies about the y axis; on a shape that is not round, spread over its "arc"
//   mirror    "x", "z" or "xz": adds the mirror images
// These hold for the part and for whatever inside it does not say otherwise:
//   color     "#RRGGBB" or a name from models/palette; of a list, each copy takes the next
//   glow      true: shines in its own colour
//   worn      true: greyed and dulled
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Mesh.h"
#include "engine/core/Json.h"

namespace engine {

class Model;
using ModelPtr = std::shared_ptr<const Model>;

class Model {
 public:
  // `name` stands for it in messages.
  Model(std::string name, Json description) : name_(std::move(name)), description_(std::move(description)) {}
  // The packaged model, shared by all who load it. Throws JsonError when it is missing or is not JSON.
  static ModelPtr Load(std::string_view path);

  // Built on first use, so a game that is not drawn does not pay for it. A malformed description is
  // reported in the log and gives an empty mesh.
  const Mesh& GetMesh() const;
  const Bounds& GetBounds() const;
  const Json& Description() const { return description_; }

 private:
  std::string name_;
  Json description_;
  mutable std::optional<Mesh> mesh_;
  mutable Bounds bounds_;
};

// A model's path, or the model written in place.
void FromJson(const Json& json, ModelPtr& value);

}  // namespace engine
