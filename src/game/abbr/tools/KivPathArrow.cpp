/*
 * Walks the main camera over a graph of arrows. On start each arrow enters itself in the previews
 * of its nexts, and the root arrow takes the camera at the end of that frame; later a tap moves it
 * through InPos. InPos first hides the ring round the shared curPath, and Arrive then records the
 * new arrow there and shows its ring.
 */
#include "game/abbr/tools/KivPathArrow.h"

namespace KivFramework {

REGISTER_COMPONENT(KivPathArrow);

void KivPathArrow::Describe(Fields& fields) {
  fields.List("nexts", nexts);
  fields.Value("isRootPath", isRootPath);
}

void KivPathArrow::OnStart() {
  for (const auto& next : nexts)
    if (next) next->previews.push_back(this);
  if (isRootPath) {
    Start(DelayInPos());
  } else {
    GetNode()->SetActive(false);
  }
}

Routine KivPathArrow::DelayInPos() {
  // Lets arrows that start in the same frame fill previews and hide themselves first; a later
  // start could otherwise hide a neighbour that Arrive had just shown.
  co_await EndOfFrame();
  InPos(true);
}

void KivPathArrow::OnFrame() {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  GetNode()->LookAt(camera->GetNode()->WorldPosition());
  const Vec3 angles = GetNode()->WorldEuler();
  GetNode()->SetWorldEuler({0, angles.y - 90, angles.z - 10});
}

void KivPathArrow::OnPointerClick(const PointerEvent& /*event*/) {
  InPos(false);
}

void KivPathArrow::InPos(bool now) {
  if (curPath) {
    ShowOrHideRound(curPath, false);
    curPath = nullptr;
  }
  Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  Node* eye = camera->GetNode();
  const Vec3 here = GetNode()->WorldPosition();
  // The camera keeps its own height: an arrow at (3, 0, 5) and an eye at y 1.6 give (3, 1.6, 5).
  const Vec3 target{here.x, eye->WorldPosition().y, here.z};
  if (now) {
    eye->SetWorldPosition(target);
    Arrive();
    return;
  }
  MoveTo(eye, target, kMoveSeconds).OnComplete(Bind([this] {
    auto arrive = Bind([this] {
      Arrive();
      Log::Info("Done");
    });
    // The pause is a tween of a counter that nothing reads.
    ValueTo(Owner(this), 0, 100, kPauseSeconds, [](float) {}).OnComplete(std::move(arrive));
  }));
}

void KivPathArrow::Arrive() {
  curPath = this;
  ShowOrHideRound(this, true);
}

void KivPathArrow::ShowOrHideRound(KivPathArrow* cur, bool show) {
  if (cur == nullptr) return;
  for (const auto& arrow : cur->nexts)
    if (arrow) arrow->GetNode()->SetActive(show);
  for (const auto& arrow : cur->previews)
    if (arrow) arrow->GetNode()->SetActive(show);
  // Hidden for either value of show, since the camera stands at this arrow or its whole ring is
  // being put away.
  cur->GetNode()->SetActive(false);
}

}  // namespace KivFramework
