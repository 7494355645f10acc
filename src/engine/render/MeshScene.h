// Everything that decides how the meshes look to one camera, as plain values: while two of these are equal,
// so are their pictures.
#pragma once

#include <vector>

#include "engine/assets/Model.h"
#include "engine/assets/Texture.h"

namespace engine {

class Camera;

struct PlacedModel {
  ModelPtr model;
  Mat4 world{1};

  bool operator==(const PlacedModel&) const = default;
};

struct MeshLook {
  Color color;
  TexturePtr texture;
  int revision = 0;  // the texture's

  bool operator==(const MeshLook&) const = default;
};

struct MeshItem {
  PlacedModel placed;
  MeshLook look;
  MeshLook oldLook;
  float blend = 1;  // from the old look to the new
  float tiling = 1;
  bool lit = true;

  bool operator==(const MeshItem&) const = default;
};

// What shadows depend on.
struct ShadowScene {
  std::vector<PlacedModel> casters;
  Vec3 center{0};
  Vec3 direction{0.48f, -0.8f, 0.36f};
  float range = 12;

  bool operator==(const ShadowScene&) const = default;
};

struct MeshScene {
  static MeshScene Gather(const Camera& camera, float aspect, Color background);

  std::vector<MeshItem> items;  // those in view, in drawing order
  ShadowScene shadows;
  Mat4 viewProjection{1};
  Color key, sky, ground;
  Color background;

  bool operator==(const MeshScene&) const = default;
};

}  // namespace engine
