/*
 * Gathers stateless helpers, most of them thin layers over the engine's camera, input, physics and
 * encoding calls. The camera helpers fall back to an empty or zero result when there is no main
 * camera, while unpacking throws on bad input. Both view-size methods reduce their camera to a
 * distance and a half height and leave the corners to ViewAt.
 */
#include "game/lib/utility/KivToolsUtility.h"

#include <cmath>
#include <stdexcept>

#include "engine/os/Encoding.h"
#include "engine/ui/Pointer.h"
#include "game/common/KivDateTools.h"

namespace KivFramework {

namespace {

// The corners at distance `d` of a view `2w` wide and `2h` high.
KivToolsUtility::CameraViewSize ViewAt(const Camera& camera, float d, float h) {
  const Node& eye = *camera.GetNode();
  const Vec3 right = eye.WorldRotation() * Vec3(1, 0, 0);
  const Vec3 up = eye.WorldRotation() * Vec3(0, 1, 0);
  // The half width follows from the half height by the screen's proportions: h = 5 on a screen of
  // 1920 by 1080 gives w of about 8.89.
  const float w = h * Screen::Width() / Screen::Height();
  KivToolsUtility::CameraViewSize view;
  // Only this corner is computed from the camera; the others are reached from it by walking round
  // the rectangle, so their order matters.
  view.topLeft = eye.WorldPosition() + eye.Forward() * d - right * w + up * h;
  view.topRight = view.topLeft + right * (2 * w);
  view.bottomRight = view.topRight - up * (2 * h);
  view.bottomLeft = view.bottomRight - right * (2 * w);
  return view;
}

}  // namespace

void KivToolsUtility::StateChange(Node* parent, int idx) {
  Node* shown = parent != nullptr ? parent->Child(idx) : nullptr;
  if (shown == nullptr) return Log::Error("out of range");
  // The loop runs over a copy of the child list, so a change to that list during SetActive cannot
  // upset it. The chosen child is switched off as well and then on again.
  for (Node* child : std::vector(parent->Children())) child->SetActive(false);
  shown->SetActive(true);
}

bool KivToolsUtility::IsPointerOverUIObject(Vec2 screenPoint) {
  return Pointer::IsOverUi(screenPoint);
}

int KivToolsUtility::GetCurTime() {
  return KivDateTools::GetCurtm();
}

std::optional<KivHitTestResult> KivToolsUtility::RayHitNode(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  const Vec3 start = camera->ScreenToWorld(Vec3(screenPoint, 0));
  const std::optional<RayHit> hit = Physics::Raycast2D(Vec2(start), Vec2(0, 1));
  if (!hit) return std::nullopt;
  return KivHitTestResult{*hit};
}

std::optional<KivHitTestResult> KivToolsUtility::TouchRayHitNode() {
  // Touches come first: the mouse is looked at only when there is no touch.
  if (Input::TouchCount() > 0) return RayHitNode(Input::Touches().front().position);
  if (Input::MouseDown()) return RayHitNode(Input::MousePosition());
  return std::nullopt;
}

Vec3 KivToolsUtility::CameraPositonToWorld() {
  const Camera* camera = Camera::Main();
  return camera != nullptr ? camera->ScreenToWorld(Vec3(Input::MousePosition(), 0)) : Vec3(0);
}

Vec3 KivToolsUtility::WorldPositionToScreen(const Node* node) {
  const Camera* camera = Camera::Main();
  return camera != nullptr && node != nullptr ? camera->WorldToScreen(node->WorldPosition()) : Vec3(0);
}

bool KivToolsUtility::PointInNode(const Node* node, Vec3 position) {
  const auto* box = node != nullptr ? node->GetComponent<BoxCollider2D>() : nullptr;
  if (box == nullptr) return false;
  // Only x and y are compared; the position's z plays no part.
  const Bounds bounds = box->WorldBounds();
  return position.x >= bounds.min.x && position.x <= bounds.max.x && position.y >= bounds.min.y &&
         position.y <= bounds.max.y;
}

std::map<std::string, std::string> KivToolsUtility::ConvertDict(std::string_view text) {
  std::map<std::string, std::string> pairs;
  for (const std::string& part : Split(text, SPLIT)) {
    const std::vector<std::string> pieces = Split(part, SPLIT3);
    // Of "a=1=2" only the 1 is kept, and a repeated key takes its last value.
    if (pieces.size() >= 2) pairs[pieces[0]] = pieces[1];
  }
  return pairs;
}

KivToolsUtility::CameraViewSize KivToolsUtility::GetOrthorCameraViewSize(const Camera* camera) {
  if (camera == nullptr) camera = Camera::Main();
  if (camera == nullptr) return {};
  // An orthographic view is equally large at every distance, so the camera's size serves directly
  // as the half height.
  return ViewAt(*camera, camera->farPlane, camera->size);
}

std::pair<KivToolsUtility::CameraViewSize, KivToolsUtility::CameraViewSize>
KivToolsUtility::GetCameraViewSize(const Camera& camera) {
  const float aspect = Screen::Width() / Screen::Height();
  // The tangent of half the angle is the half height per unit of distance: 60 degrees gives about
  // 0.577, so 57.7 at a distance of 100.
  const float slope = std::tan(glm::radians(camera.VerticalFieldOfView(aspect)) / 2);
  return {ViewAt(camera, camera.farPlane, slope * camera.farPlane),
          ViewAt(camera, camera.nearPlane, slope * camera.nearPlane)};
}

std::string KivToolsUtility::CompressString(std::string_view text) {
  // Gzip output is binary, and Base64 turns it into plain characters that can travel as text.
  return Base64Encode(Compress(text));
}

std::string KivToolsUtility::DecompressString(std::string_view text) {
  const std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes) throw std::runtime_error("the text is no Base64");
  return Decompress(*bytes);
}

std::string KivToolsUtility::Compress(std::string_view bytes) {
  return GzipCompress(bytes);
}

std::string KivToolsUtility::Decompress(std::string_view bytes) {
  std::optional<std::string> unpacked = GzipDecompress(bytes);
  if (!unpacked) throw std::runtime_error("the bytes are no gzip stream");
  return *std::move(unpacked);
}

}  // namespace KivFramework
