/*
 * Turns a chain of markers into world points and moves the main camera through them at an even
 * pace. Each update turns the camera along the step it has just made.
 */
#include "game/abbr/KivCameraMove.h"

namespace KivFramework {

REGISTER_COMPONENT(KivCameraMove);

void KivCameraMove::Describe(Fields& fields) {
  fields.List("paths", paths);
  fields.Value("patnId", patnId);
  fields.Value("times", times);
}

void KivCameraMove::Move() {
  if (patnId < 0 || patnId >= std::ssize(paths) || !paths[patnId]) return;
  std::vector<Vec3> points;
  for (const Node* marker : paths[patnId]->Children()) points.push_back(marker->WorldPosition());
  Moveing(points);
}

void KivCameraMove::Moveing(const std::vector<Vec3>& path, std::function<void()> done) {
  Camera* camera = Camera::Main();
  // Nothing starts here, so `done` is not called either.
  if (path.empty() || camera == nullptr) return;
  Node* eye = camera->GetNode();
  auto last = std::make_shared<Vec3>(eye->WorldPosition());
  FollowPath(eye, path, times)
      .SetEase(Ease::Linear)
      .OnUpdate([eye = Ref<Node>(eye), last] {
        if (!eye) return;
        const Vec3 at = eye->WorldPosition();
        // A step from z 0 to z 1 looks at z 2; a tiny step has no usable direction and keeps the
        // old one.
        if (glm::distance(at, *last) > 1e-4f) eye->LookAt(at + (at - *last));
        *last = at;
      })
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

}  // namespace KivFramework
