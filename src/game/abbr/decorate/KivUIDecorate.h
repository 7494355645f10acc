// The decoration screen over the room: the area and task markers, the back button out of an area, and the
// in-area flag that the decoration, the room camera and the main scene read. The buy bubble and the style
// panel join it here.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivUIDecorate : public SceneSingleton<KivUIDecorate> {
 public:
  // What a task marker is told: show and re-place itself, hide, or destroy itself.
  static constexpr int kMarkerShow = 1;
  static constexpr int kMarkerHide = -1;
  static constexpr int kMarkerDestroy = 0;

  Ref<Node> taskAreaPar;  // parent of the area markers
  Ref<Node> btn_back;

  std::map<int, std::function<void(int)>> buyfunc;  // each task marker's state callback
  std::map<int, Ref<Node>> arealist;                // the area markers
  std::vector<int> task_list;                       // tasks that have had a marker since the room loaded
  int rwId = -1;                                    // the task in the buy bubble or the style panel

  bool Into() const { return into_; }
  void Into(bool value) { into_ = value; }
  int CurArea() const { return curArea_; }
  void ActieArea(bool shown);
  void ActieBtnBack(bool shown);

  // The first registration of a task wins.
  void AddBuyFunc(int taskId, std::function<void(int)> callback) {
    buyfunc.try_emplace(taskId, std::move(callback));
  }
  void ShowOrHidetTask(int state);
  void ExecuteFunc(int taskId, int state, const std::function<void()>& then = {});
  // The room layout has loaded.
  void LoadData() {}
  // Closes the style panel as its confirm button does.
  void CloseBuy() {}
  // Hides the back button and shows the marker of the task last in the bubble again.
  void GOBack();
  // Removes every marker before a room switch.
  void SwitchRoom();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool into_ = false;
  int curArea_ = -1;  // the area of the last KivGameIntoArea
};

}  // namespace KivFramework
