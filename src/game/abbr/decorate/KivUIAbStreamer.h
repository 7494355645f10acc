// The style choice panel of the decoration screen: the three style photos of a task. Tapping a photo shows
// that style on the room object; confirming stores it, lets the object play its change, turns the camera
// back to the area's stop and, after a purchase, flies the task's awards to the top bar and the board button
// before the decoration screen decides what comes next.
#pragma once

#include <array>

#include "game/Game.h"
#include "game/data/KivJsonHomeDesign.h"

namespace KivFramework {

class KivUIAbStreamer : public Component {
 public:
  static constexpr int kStyles = 3;
  static constexpr float kPhotoSize = 180;
  static constexpr float kFirstTaskPhotoSize = 120;  // the first task's photos are framed smaller
  static constexpr int kFirstTask = 27;
  // A confirmed change that has not ended after this long (the task's group is missing) is ended here.
  static constexpr float kChangeTimeout = 3;

  Ref<Node> btn_yes;
  std::array<Ref<Node>, kStyles> btn;     // by style 1, 2, 3; the photo is on each one's parent
  std::array<Ref<Node>, kStyles> select;  // the selection marks

  const HomeInfo* homeinfo = nullptr;
  const HomeAwd* homeawd = nullptr;
  int ID = 0;
  int lastIdx = -1;
  int initIdx = -1;
  bool isBuy = false;
  int roomid = 0;
  std::vector<std::string> rwname;

  void Init(int taskId, bool isbuy);
  void Complete() { Close(); }
  // Confirms or cancels; only the first call after Init acts.
  void Close();
  void ChangeState(int style);
  void Broadcast(int style);
  void Changstate(int mark);
  void FlyAwd();
  int CloseRequests() const { return conIdx_; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Changed();
  void Finished();

  int conIdx_ = 0;
  bool changing_ = false;  // a confirmed change is under way
  TimedCall changeTimeout_;
};

}  // namespace KivFramework
