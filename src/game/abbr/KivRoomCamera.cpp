#include "game/abbr/KivRoomCamera.h"

#include "game/abbr/KivTaskPoint.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/utility/KivToolsUtility.h"

namespace KivFramework {

REGISTER_COMPONENT(KivRoomCamera);

float KivRoomCamera::GetRotationStep(float a, float b, float ms) {
  const float d = b - a;
  const float w = std::abs(std::min(a, b) + 360 - std::max(a, b));
  if (w > std::abs(d)) return d / ms;
  return d < 0 ? w / ms : -w / ms;
}

KivRoomCamera::ToVectorData KivRoomCamera::GetToVector(Vec3 from, Vec3 to, float seconds) {
  const float ms = seconds * 1000;
  return {to,
          Vec3(GetRotationStep(from.x, to.x, ms), GetRotationStep(from.y, to.y, ms),
               GetRotationStep(from.z, to.z, ms)),
          from, seconds, 0};
}

void KivRoomCamera::OnCreate() {
  *instance_ = this;
}

void KivRoomCamera::OnDestroy() {
  if (Instance() == this) *instance_ = nullptr;
  KillTweens(this);
}

void KivRoomCamera::OnStart() {
  KivTouchControl::OnStart();
  GetNode()->SetWorldPosition(data.cameraPosition);
  GetNode()->SetLocalEuler(data.cameraRotation);
  m_Camera = Camera::Main();
  currentData(data);
}

Camera* KivRoomCamera::MainCamera() {
  if (!m_Camera) m_Camera = Camera::Main();
  return m_Camera;
}

void KivRoomCamera::Init(const KivMapAbJsonArea& overview) {
  data = KivCameraData::FromLayout(overview.point);
  GetNode()->SetWorldPosition(data.cameraPosition);
  GetNode()->SetLocalEuler(data.cameraRotation);
  // The camera now rests at the new overview, so it turns within the overview's limits, not those of the
  // pose it rested at before (another room's, or the defaults it started with).
  if (!next_) currentData(data);
}

void KivRoomCamera::currentData(const KivCameraData& pose) {
  mCurrentData = pose;
  minimumX = pose.minRotationX;
  maximumX = pose.maxRotationX;
  minimumY = pose.minRotationY;
  maximumY = pose.maxRotationY;
}

void KivRoomCamera::MoveTo(const KivCameraData& pose, const std::vector<Vec3>& path) {
  if (path.empty()) return;
  atOverview_ = false;
  Fly(pose, path);
  if (!isEditor) KivDecorateData::Instance()->EndMove(1, moveingtime);
}

void KivRoomCamera::MoveTo(const KivTaskPoint& stop, const std::vector<Vec3>& path) {
  MoveTo(stop.data, path);
}

void KivRoomCamera::Fly(const KivCameraData& pose, const std::vector<Vec3>& path) {
  moving_ = true;
  next_ = pose;
  taskPointPath = path;
  if (Camera* camera = MainCamera()) {
    zoom_ = ValueTo(this, camera->fieldOfView, pose.minScale, moveingtime, Bind([this](float fov) {
                      if (Camera* main = MainCamera()) main->fieldOfView = fov;
                    }))
                .SetEase(Ease::Linear);
  }
  moveTo = GetToVector(GetNode()->LocalEuler(), pose.cameraRotation, moveingtime);
  flight_ = FollowPath(GetNode(), path, moveingtime).SetEase(Ease::Linear).OnComplete(Bind([this] {
    if (next_) currentData(*next_);
    next_.reset();
    moving_ = false;
    GetNode()->SetLocalEuler(mCurrentData.cameraRotation);
    if (!isEditor) KivDecorateData::Instance()->FlightEnded();
  }));
}

void KivRoomCamera::DoGoBack() {
  // From the overview the last path reversed would lead back into the area, turned as on the overview. A
  // panel's hold does not keep the camera in: leaving the area closes the panel.
  if (turning_ || taskPointPath.empty() || atOverview_) return;
  atOverview_ = true;
  // The way back reports only that it leaves the area: reporting the arrival in one first would show the
  // area's markers and back button for the length of a flight that is leaving it.
  Fly(data, std::vector<Vec3>(taskPointPath.rbegin(), taskPointPath.rend()));
  if (!isEditor) KivDecorateData::Instance()->EndMove(-1, moveingtime);
}

void KivRoomCamera::Rest() {
  const bool away = !atOverview_ || moving_;
  flight_.Kill();
  zoom_.Kill();
  if (turn_.IsActive()) {
    turn_.Kill();
    look_ = false;
    turning_ = false;
  }
  held_ = false;
  Freeze();
  next_.reset();
  moving_ = false;
  atOverview_ = true;
  if (!away) return;
  GetNode()->SetWorldPosition(data.cameraPosition);
  GetNode()->SetLocalEuler(data.cameraRotation);
  if (Camera* camera = MainCamera()) camera->fieldOfView = data.minScale;
  currentData(data);
}

void KivRoomCamera::Hold(bool held) {
  held_ = held;
  Freeze();
}

void KivRoomCamera::Freeze() {
  freezeLock = held_ || turning_;
}

void KivRoomCamera::EndTurn(const std::function<void()>& done, const std::function<void()>& complete) {
  turning_ = false;
  look_ = false;
  Freeze();
  if (done) done();
  if (complete) complete();
}

void KivRoomCamera::LookAt(bool buy, Vec3 target, std::function<void()> done, int /*area*/) {
  turning_ = true;
  look_ = buy;
  Freeze();
  turn_ = TurnToward(GetNode(), target, kLookSeconds).OnComplete(Bind([this, done = std::move(done)] {
    EndTurn(done, {});
  }));
}

void KivRoomCamera::Reset(bool buy, Vec3 target, std::function<void()> done, std::function<void()> complete) {
  turning_ = true;
  look_ = buy;
  Freeze();
  turn_ = RotateTo(GetNode(), target, kResetSeconds)
              .OnComplete(Bind([this, done = std::move(done), complete = std::move(complete)] {
                EndTurn(done, complete);
              }));
}

void KivRoomCamera::LookAround(std::function<void()> done) {
  turning_ = true;
  Freeze();
  // A new player's first guide starts the sweep before the room's layout has set the overview, so each step
  // turns toward the overview's angles as they are on the frame it shows; with angles taken at the start the
  // camera would end level with the horizon, above the room. The steps are this camera's own tweens, gone
  // with it.
  const auto turn = [this](std::optional<float> yaw, float seconds) {
    return Tween::Create(this, seconds, [this, yaw] {
      const Vec3 start = GetNode()->WorldEuler();
      return Tween::Show([this, yaw, start](float progress) {
        Vec3 end = data.cameraRotation;
        if (yaw) end.y = *yaw;
        const Vec3 delta(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
        GetNode()->SetWorldEuler(start + delta * progress);
      });
    });
  };
  Sequence(this)
      .Append(turn(std::nullopt, kSweepSeconds[0]))
      .Append(turn(kSweepYawFrom, kSweepSeconds[1]))
      .Append(turn(kSweepYawFrom, kSweepSeconds[2]))
      .Append(turn(kSweepYawTo, kSweepSeconds[3]))
      .Append(turn(std::nullopt, kSweepSeconds[4]))
      .OnComplete(Bind([this, done = std::move(done)] {
        if (done) done();
        turning_ = false;
        Freeze();
      }));
}

void KivRoomCamera::GoBack() {
  if (Camera* camera = MainCamera()) data.SetCamera(*camera);
  currentData(data);
}

void KivRoomCamera::SetDefaultData() {
  if (Camera* camera = MainCamera()) data.SetData(*camera);
}

void KivRoomCamera::DoMoveTo(float seconds) {
  moveTo.delta += seconds;
  if (moveTo.delta < moveTo.time) {
    moveTo.curr += seconds * 1000 * moveTo.step;
    GetNode()->SetLocalEuler(moveTo.curr);
  } else {
    GetNode()->SetLocalEuler(moveTo.to);
  }
}

void KivRoomCamera::OnFrame() {
  if (look_) KivGameCameraArea{1};
  if (next_) return DoMoveTo(Time::Delta());
  if (KivToolsUtility::IsPointerOverUIObject(Input::MousePosition())) return;
  KivTouchControl::OnFrame();
  const auto& touches = Input::Touches();
  // A touch that has just begun is no drag yet, whatever the touch camera has noted of it.
  if (!touches.empty() && touches[0].phase == TouchPhase::Began) return;
  if (!isEditor) KivGameCameraArea{KivDecorateData::Instance()->Into() ? 1 : -1};
}

void KivRoomCamera::Describe(Fields& fields) {
  KivTouchControl::Describe(fields);
  fields.Value("data", data);
  fields.Value("isEditor", isEditor);
  fields.Value("moveingtime", moveingtime);
}

}  // namespace KivFramework
