/*
 * Takes pictures of single models with a camera, a light and a subject node of its own. The
 * constructor makes these once, and each Photograph call swaps the model and materials on the same
 * subject, fits the camera to it, renders, and then adds an outline to the finished bitmap.
 * Framing has to come before rendering, since the camera still fits the previous model until then.
 */
#include "room/Studio.h"

namespace room {

using namespace engine;

namespace {

constexpr int kOutlineWidth = 3;  // pixels
constexpr Pixel kOutlineColor{0x5B, 0x3A, 0x29};

// The greatest alpha within the outline's width of a pixel.
std::uint8_t NearbyAlpha(const Bitmap& photo, int x, int y) {
  std::uint8_t most = 0;
  for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
    for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
      // The added 1 makes the disc rounder: the limit is 10, so the offset (3, 1) counts and (3,
      // 2), at 13, does not.
      if (dx * dx + dy * dy > kOutlineWidth * kOutlineWidth + 1) continue;
      // Beyond the border the nearest edge pixel stands in, which keeps the lookup inside the
      // bitmap.
      const int nearX = std::clamp(x + dx, 0, photo.width - 1),
                nearY = std::clamp(y + dy, 0, photo.height - 1);
      most = std::max(most, photo.At(nearX, nearY).a);
    }
  }
  return most;
}

// Outlines the subject as the tiles are, so that white furniture shows on a cream panel.
Bitmap Outlined(const Bitmap& photo) {
  // The outline is written to a copy while NearbyAlpha reads the untouched photo. In a single
  // bitmap, new outline pixels would feed their neighbours and the outline would spread.
  Bitmap result = photo;
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      Pixel& pixel = result.At(x, y);
      if (pixel.a == 255) continue;
      const auto over = [&](std::uint8_t own, std::uint8_t outline) {
        // Lays the pixel over the outline colour by its alpha: 200 over 91 at alpha 128 gives (200
        // * 128 + 91 * 127) / 255 = 145. The old alpha is still in place, as the new pixel is
        // complete before it is assigned.
        return static_cast<std::uint8_t>((own * pixel.a + outline * (255 - pixel.a)) / 255);
      };
      pixel = {over(pixel.r, kOutlineColor.r), over(pixel.g, kOutlineColor.g), over(pixel.b, kOutlineColor.b),
               NearbyAlpha(photo, x, y)};
    }
  }
  return result;
}

}  // namespace

Studio::Studio(Renderer& renderer)
    : renderer_(renderer),
      camera_(Node::Create("camera")->AddComponent<Camera>()),
      light_(Node::Create("light")->AddComponent<Light>()),
      subject_(Node::Create("subject")->AddComponent<MeshRenderer>()) {
  camera_->orthographic = true;
  light_->GetNode()->SetLocalEuler({42, 40, 0});
  light_->sky = {0.78f, 0.79f, 0.82f};
  light_->ground = {0.72f, 0.67f, 0.62f};
  // Shadows, drawn anew for every picture, would slow the build and hardly show at this size.
  subject_->castShadows = false;
}

Bitmap Studio::Photograph(const ModelPtr& model, const std::vector<MaterialPtr>& materials, int side) {
  subject_->model = model;
  subject_->materials = materials;
  Frame(*model);
  return Outlined(renderer_.Photograph(*camera_, side, side));
}

void Studio::Frame(const Model& model) {
  constexpr float kMargin = 1.07f;
  constexpr float kDistance = 20;
  const Vec3 size = model.GetBounds().Size();
  // Low, deep things such as a rug are seen from higher up: at 0.1 high and 2 deep, 0.1 is below
  // 0.5, so the camera tilts 52 degrees instead of 22.
  const bool liesFlat = size.y < 0.25f * size.z;
  const Quat turn = FromEuler({liesFlat ? 52 : 22, 25, 0});
  const glm::mat3 toView = glm::mat3_cast(glm::inverse(turn));
  // The box starts as a single point and grows by each vertex as the camera sees it, which fits
  // more tightly than turning the model's own box.
  Bounds seen = Bounds::Around(toView * model.GetBounds().Center(), Vec3(0));
  for (const MeshVertex& vertex : model.GetMesh().vertices) seen.Include(toView * vertex.position);
  // The size is half the picture's extent: a model seen as 2 wide and 1 high gets 2 / 2 * 1.07 =
  // 1.07.
  camera_->size = std::max(seen.Size().x, seen.Size().y) / 2 * kMargin;
  camera_->GetNode()->SetWorldRotation(turn);
  // The centre is in view space, so the step back is taken there and the result turned into world
  // space. In an orthographic view the distance does not change the scale.
  camera_->GetNode()->SetWorldPosition(turn * (seen.Center() - Vec3(0, 0, kDistance)));
}

}  // namespace room
