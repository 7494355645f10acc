// The camera of the home view. On the overview and at an area's stop the player turns it by dragging and
// zooms by pinching, within the limits of the pose it rests at. The decoration flies it along an area's
// curved path to the stop and back, turns it toward an object and back, and sweeps it round the room once.
// Every frame that it rests it tells the home whether the player is inside an area (KivGameCameraArea 1) or
// not (-1). Its flights and turns are its own: others start and end them through its calls and read how it
// stands, and touches are frozen (freezeLock) while it turns or sweeps and while a panel holds it.
#pragma once

#include "game/Game.h"
#include "game/abbr/KivCameraData.h"

namespace KivFramework {

class KivTaskPoint;

class KivRoomCamera : public KivTouchControl {
 public:
  static constexpr float kLookSeconds = 0.8f;
  static constexpr float kResetSeconds = 0.6f;
  // The sweep round the room: to the overview, to a yaw of 100, a hold, to 150, and back.
  static constexpr float kSweepYawFrom = 100;
  static constexpr float kSweepYawTo = 150;
  static constexpr std::array kSweepSeconds{0.8f, 0.8f, 0.3f, 1.8f, 1.2f};

  // A turn of Euler angles spread over a time.
  struct ToVectorData {
    Vec3 to{0};
    Vec3 step{0};  // degrees a millisecond on each axis
    Vec3 curr{0};
    float time = 0;   // seconds
    float delta = 0;  // seconds gone
  };

  // The room camera while it exists.
  static KivRoomCamera* Instance() { return instance_->Get(); }
  // Degrees a millisecond from a to b over `ms`, the shorter way round; at exactly 180 against the sign of
  // b - a.
  static float GetRotationStep(float a, float b, float ms);
  static ToVectorData GetToVector(Vec3 from, Vec3 to, float seconds);

  KivCameraData data;        // the overview
  bool isEditor = false;     // in the authoring scene: no camera-area events, no reports to the decoration
  float moveingtime = 1.6f;  // seconds a flight takes
  std::vector<Vec3> taskPointPath;  // the path of the last flight
  ToVectorData moveTo;

  // Takes the overview from a layout's last area, puts the camera there and turns it within its limits.
  void Init(const KivMapAbJsonArea& overview);
  const KivCameraData& currentData() const { return mCurrentData; }
  void currentData(const KivCameraData& pose);
  // Flies through `path` to the pose; a path without points starts nothing.
  void MoveTo(const KivCameraData& pose, const std::vector<Vec3>& path);
  void MoveTo(const KivTaskPoint& stop, const std::vector<Vec3>& path);
  // Flies back along the last path; nothing while frozen, before any flight, or when the camera is at the
  // overview or already on its way there.
  void DoGoBack();
  // Ends a flight or a turn toward an object where it is, without its callbacks, and puts the camera at the
  // overview at once: for leaving the home while the camera is anywhere.
  void Rest();
  // A flight is under way.
  bool Moving() const { return moving_; }
  // A panel over the room (the buy bubble, the style panel) holds the camera still while it shows.
  void Hold(bool held);
  // A turn toward an object or back to a stop is under way (not the sweep round the room, which is made on
  // the overview and carries nothing of a purchase).
  bool Turning() const { return turn_.IsActive(); }
  void LookAt(bool buy, Vec3 target, std::function<void()> done, int area);
  void Reset(bool buy, Vec3 target, std::function<void()> done, std::function<void()> complete);
  void LookAround(std::function<void()> done);
  void GoBack();
  void SetDefaultData();
  void SetSensivityX(float value) { sensitivityX = value; }
  void SetSensivityY(float value) { sensitivityY = value; }
  Camera* MainCamera();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Fly(const KivCameraData& pose, const std::vector<Vec3>& path);
  void DoMoveTo(float seconds);
  void EndTurn(const std::function<void()>& done, const std::function<void()>& complete);
  // Touches wait while the camera turns or sweeps, or a panel holds it.
  void Freeze();

  static inline ProcessLocal<Ref<KivRoomCamera>> instance_;
  Ref<Camera> m_Camera;
  KivCameraData mCurrentData;
  std::optional<KivCameraData> next_;  // the pose of the flight under way
  bool moving_ = false;                // a flight is under way
  bool look_ = false;                  // a turn for a purchase is under way
  bool held_ = false;                  // by a panel
  bool turning_ = false;               // toward an object, back to a stop, or round the room
  bool atOverview_ = true;             // resting at the overview, or flying back to it
  Tween flight_, zoom_, turn_;         // the flight under way, its zoom, and a turn toward an object
};

}  // namespace KivFramework
