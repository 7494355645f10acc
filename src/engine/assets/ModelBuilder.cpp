/*
 * Walks a model's description recursively and merges its parts into one coloured mesh. For each
 * part, BuildPart makes one body per paint, places copies of the bodies in turn, then adds mirror
 * images of the whole. BuildBody either makes a shape and paints it or goes back into BuildPart
 * through BuildInside, handing the paint down. Errors travel up as JsonError, gaining the name of
 * each enclosing part on the way.
 */
#include "engine/assets/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Model.h"
#include "engine/assets/Primitives.h"

namespace engine {
namespace {

// Loaded as a model but used only for its description, so no mesh is ever built from it.
constexpr std::string_view kPalette = "models/palette";
constexpr int kMaxDepth = 16;  // only a model that uses itself goes deeper
constexpr int kMaxCount = 256;
constexpr std::size_t kMaxVertices = 1'000'000;

struct Paint {
  Color color;
  bool glow = false;
  bool worn = false;
};

// The fallback doubles as the place that Read writes to.
template <class T>
T Member(const Json& part, std::string_view name, T fallback) {
  part.Read(name, fallback);
  return fallback;
}

// Checks before the cast, which drops any fraction: 2.9 counts as 2. Both limits are allowed
// values.
int Count(float value, std::string_view name, int least) {
  if (value < least || value > kMaxCount) throw JsonError(std::string(name) + " is out of range");
  return static_cast<int>(value);
}

std::vector<float> Numbers(const Json& part, std::string_view name, std::size_t least) {
  auto numbers = Member<std::vector<float>>(part, name, {});
  if (numbers.size() < least) throw JsonError(std::string(name) + " has too few numbers");
  return numbers;
}

template <class Point>
std::vector<Point> Points(const Json& part, std::string_view name) {
  const std::size_t size = Point::length();
  // At least two points. For Vec2, six numbers make three points, with numbers[3] going to
  // points[1][1]; seven are refused below.
  const auto numbers = Numbers(part, name, 2 * size);
  if (numbers.size() % size != 0) throw JsonError(std::string(name) + " ends in the middle of a point");
  std::vector<Point> points(numbers.size() / size);
  for (std::size_t i = 0; i < numbers.size(); ++i) points[i / size][static_cast<int>(i % size)] = numbers[i];
  return points;
}

// Small things get few sides.
int Sides(const Json& part, float radius) {
  // A radius on a boundary takes the larger count: 0.05 gives 8 sides and 0.32 gives 18.
  const int usual = radius < 0.05f ? 5 : radius < 0.13f ? 8 : radius < 0.32f ? 12 : 18;
  return Count(Member<float>(part, "sides", usual), "sides", 3);
}

float Arc(const Json& part) {
  return std::clamp(Member(part, "arc", 360.f), 1.f, 360.f);
}

// None when the part is not round. BuildPart needs to know that as well as the mesh, because "arc"
// then belongs to the ring instead of the shape.
std::optional<Mesh> RoundShape(const Json& part) {
  if (part.Has("cylinder")) {
    const auto size = Numbers(part, "cylinder", 2);
    const float top = size.size() > 2 ? size[2] : size[0];
    return primitives::Cylinder(size[0], size[1], top, Sides(part, std::max(size[0], top)), Arc(part));
  }
  if (part.Has("sphere")) {
    const Vec3 radii = Member(part, "sphere", Vec3(1));
    Mesh mesh;
    // A unit ball stretched by Append, which corrects the normals for unequal radii. The sides
    // follow the mean radius: 0.1, 0.2 and 0.3 give 0.2, so 12.
    mesh.Append(primitives::Sphere(1, Sides(part, (radii.x + radii.y + radii.z) / 3), Arc(part)),
                glm::scale(Mat4(1), radii));
    return mesh;
  }
  if (part.Has("torus")) {
    const auto size = Numbers(part, "torus", 2);
    return primitives::Torus(size[0], size[1], Sides(part, size[0] * 1.5f), Arc(part));
  }
  if (part.Has("lathe")) {
    const auto profile = Points<Vec2>(part, "lathe");
    // The widest point of the profile decides the number of sides.
    return primitives::Lathe(profile, Sides(part, std::ranges::max(profile, {}, &Vec2::x).x), Arc(part));
  }
  return std::nullopt;
}

Mesh StraightShape(const Json& part) {
  if (part.Has("box")) {
    constexpr float kUsualBevel = 0.02f;
    const Vec3 size = Member(part, "box", Vec3(1));
    // A box with any side under 0.08 stays sharp unless it asks for a bevel.
    const bool thin = std::min({size.x, size.y, size.z}) < 4 * kUsualBevel;
    return primitives::Box(size, Member(part, "bevel", thin ? 0 : kUsualBevel));
  }
  if (part.Has("extrude"))
    return primitives::Extrude(Points<Vec2>(part, "extrude"), Member(part, "depth", 0.f));
  if (part.Has("rod")) {
    const float radius = Member(part, "radius", 0.f);
    return primitives::Rod(Points<Vec3>(part, "rod"), radius, Sides(part, radius));
  }
  throw JsonError("it has no shape");
}

Color ReadColor(const Json& json) {
  const std::string name = json.Or("#");
  // Only a name without "#" opens the palette, so a model that gives its colours in hex does not
  // need it.
  if (name.starts_with('#')) return json.As<Color>();
  const Json& named = Model::Load(kPalette)->Description()[name];
  if (named.IsNull()) throw JsonError("the palette has no colour " + name);
  return named.As<Color>();
}

// One paint for each colour that the part lists.
std::vector<Paint> Paints(const Json& part, Paint paint) {
  // Read before the colours, so that every listed colour carries this part's glow and worn.
  part.Read("glow", paint.glow).Read("worn", paint.worn);
  const Json& colors = part["color"];
  std::vector<Paint> paints;
  for (const Json& color : colors.Items()) paints.push_back({ReadColor(color), paint.glow, paint.worn});
  if (colors.IsString()) paint.color = ReadColor(colors);
  // No list of colours: one paint, with the part's own colour or the inherited one. The result is
  // thus never empty, which BuildPart needs for its remainder.
  if (paints.empty()) paints.push_back(paint);
  return paints;
}

void Apply(const Paint& paint, Mesh& mesh) {
  Vec3 color(paint.color.r, paint.color.g, paint.color.b);
  if (paint.worn) {
    const float grey = glm::dot(color, Vec3(0.3f, 0.55f, 0.15f));
    // Keeps 30% of the colour's distance from grey, then narrows the range: white becomes 0.84,
    // stored as 214, and black becomes 0.06, stored as 15.
    color = glm::mix(Vec3(grey), color, 0.3f) * 0.78f + 0.06f;
  }
  // The conversion cuts off fractions, so adding 0.5 rounds to the nearest.
  const glm::u8vec3 bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.color = {bytes.r, bytes.g, bytes.b};
    vertex.glow = paint.glow && !paint.worn ? 255 : 0;
  }
}

// Where the copies of a part go, but for their mirror images.
std::vector<Mat4> Placements(const Json& part, bool round) {
  // Matrices act from right to left: scale, then turn, then at.
  const Mat4 placed = glm::translate(Mat4(1), Member(part, "at", Vec3(0))) *
                      glm::mat4_cast(FromEuler(Member(part, "turn", Vec3(0)))) *
                      glm::scale(Mat4(1), Member(part, "scale", Vec3(1)));
  const Vec4 repeat = Member(part, "repeat", Vec4(1, 0, 0, 0));
  const int ring = Count(Member(part, "ring", 1.f), "ring", 1);
  // A full ring has no copy at 360 degrees, since that would cover the first: 4 copies stand 90
  // apart. An arc has copies at both ends: 4 over 90 degrees stand at 0, 30, 60 and 90. The max
  // keeps a ring of one from dividing by zero.
  const float ringStep = round || !part.Has("arc") ? 360.f / ring : Arc(part) / std::max(1, ring - 1);
  std::vector<Mat4> placements;
  for (int turn = 0; turn < ring; ++turn) {
    // Negative, so that copies go from +x towards +z as "arc" does.
    const Mat4 turned = glm::mat4_cast(FromEuler({0, -ringStep * turn, 0}));
    for (int step = 0; step < Count(repeat[0], "repeat", 1); ++step) {
      const Vec3 shift = Vec3(repeat[1], repeat[2], repeat[3]) * static_cast<float>(step);
      // The repeat shift comes before the ring's turn, so each place in the ring holds a whole
      // row, turned with it. Colours run along a row first, then on to the next.
      placements.push_back(turned * glm::translate(Mat4(1), shift) * placed);
    }
  }
  return placements;
}

void AddMirrorImages(Mesh& mesh, const std::string& axes) {
  if (!axes.empty() && axes != "x" && axes != "z" && axes != "xz")
    throw JsonError("mirror is not x, z or xz");
  for (const char axis : axes) {
    // Append gets a copy because it cannot read from the vectors it is growing. With "xz" the
    // second pass mirrors the result of the first, making four images in all.
    mesh.Append(Mesh(mesh), glm::scale(Mat4(1), axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)));
  }
}

// Checks before appending, since nested repeats multiply quickly: three levels of 256 copies would
// already be over 16 million.
void AddWithinLimit(Mesh& mesh, const Mesh& more, const Mat4& transform) {
  if (mesh.vertices.size() + more.vertices.size() > kMaxVertices) throw JsonError("it has too many vertices");
  mesh.Append(more, transform);
}

Mesh BuildPart(const Json& part, const Paint& inherited, int depth);

Mesh BuildInside(const std::string& place, const Json& part, const Paint& paint, int depth) {
  try {
    return BuildPart(part, paint, depth + 1);
  } catch (const JsonError& error) {
    Json::ThrowInside(place, error);
  }
}

// One copy of a part, at the origin.
Mesh BuildBody(const Json& part, const std::optional<Mesh>& round, const Paint& paint, int depth) {
  if (part.Has("use")) {
    const auto path = Member<std::string>(part, "use", "");
    // Builds from the description, not from the shared mesh of GetMesh, so that this part's paint
    // reaches inside and errors are thrown instead of logged.
    return BuildInside(path, Model::Load(path)->Description(), paint, depth);
  }
  Mesh mesh;
  if (part.Has("parts")) {
    int number = 0;
    for (const Json& inner : Member<std::vector<Json>>(part, "parts", {})) {
      AddWithinLimit(mesh, BuildInside("item " + std::to_string(number++), inner, paint, depth), Mat4(1));
    }
  } else {
    mesh = round ? *round : StraightShape(part);
    Apply(paint, mesh);
  }
  return mesh;
}

Mesh BuildPart(const Json& part, const Paint& inherited, int depth) {
  if (depth > kMaxDepth) throw JsonError("it is nested too deeply");
  const std::optional<Mesh> round = RoundShape(part);
  std::vector<Mesh> bodies;
  // Each body is built once however many copies it has. With two colours and three copies, the
  // third takes the first colour again.
  for (const Paint& paint : Paints(part, inherited)) bodies.push_back(BuildBody(part, round, paint, depth));
  Mesh mesh;
  std::size_t copy = 0;
  for (const Mat4& placement : Placements(part, round.has_value())) {
    AddWithinLimit(mesh, bodies[copy++ % bodies.size()], placement);
  }
  AddMirrorImages(mesh, Member<std::string>(part, "mirror", ""));
  return mesh;
}

}  // namespace

Mesh BuildMesh(const Json& description) {
  return BuildPart(description, {}, 0);
}

}  // namespace engine
