// The decoration screen over the room: the area and task markers, the buy bubble of a task, the style panel,
// the back button out of an area, the room's progress layer and a pool of star effects. It keeps the in-area
// flag that the decoration, the room camera and the main scene read, sells the task in the bubble (fish
// check, fish flight, commit), and decides after the style panel what the player sees next.
#pragma once

#include "game/Game.h"
#include "game/lib/KivNodePool.h"
#include "game/lib/Singleton.h"

namespace KivFramework {

class KivUIDecorate : public SceneSingleton<KivUIDecorate> {
 public:
  // What a task marker is told: show and re-place itself, hide, or destroy itself.
  static constexpr int kMarkerShow = 1;
  static constexpr int kMarkerHide = -1;
  static constexpr int kMarkerDestroy = 0;
  static constexpr int kFlyingFish = 5;                // icons that fly to the bubble when a task is bought
  static constexpr float kPanelGap = 72;               // canvas units between a task's point and its panel
  static constexpr char kMarkerName[] = "point";       // every task marker
  static constexpr char kFreeKey[] = "decorate.free";  // the cost shown for a free task

  // Where a panel goes beside a task's point so that it stays on the screen: below it, where the room's
  // layout leaves the task's object above the point, pushed up onto the screen near the bottom edge; above
  // the point only when more than half of it would be below the screen; and pushed in from a side edge.
  // Values in canvas units round the centre.
  struct Placement {
    Vec2 position{0};
    bool flipped = false;
    bool clamped = false;
  };
  static Placement Place(Vec2 point, Vec2 panelSize, Vec2 halfScreen);
  // Puts a node of a canvas where a world point of the room is seen; false when there is no room camera.
  static bool ToCanvas(Vec3 world, Node* node);
  // The text of a task's cost: the number, or the text of "free".
  static std::string CostText(int cost);

  Ref<Node> decorate_show;  // the style panel
  TemplatePtr task_decorate;
  Ref<Node> decorate_buy;  // the buy bubble
  Ref<Node> buy_btn_get, buy_icon, buy_item_name, buy_expense;
  TemplatePtr taskArea;
  Ref<Node> taskAreaPar;  // parent of the area markers
  Ref<Node> btn_back;
  Ref<Node> showcenter, buycenter;  // carry the panel and the bubble to the task
  Ref<Node> layer_effect;
  TemplatePtr effecct_star;
  Ref<Node> layer_pro;

  Vec3 offset{0, 50, 0};                            // of the bubble from the task's point
  std::map<int, std::function<void(int)>> buyfunc;  // each task marker's state callback
  std::map<int, Ref<Node>> arealist;                // the area markers
  std::vector<int> task_list;                       // tasks that have had a marker since the room loaded
  int rwId = -1;                                    // the task in the buy bubble or the style panel
  Vec3 localPos{0};

  bool Into() const { return into_; }
  // Entering or leaving an area closes the bubble and the panel.
  void Into(bool value);
  bool ActiveShow() const;
  void ActiveShow(bool shown);
  bool ActiveBuy() const;
  void ActiveBuy(bool shown);
  void ActieArea(bool shown);
  void ActieBtnBack(bool shown);
  void ActivePro(bool shown);
  int CurArea() const { return curArea_; }
  KivNodePool& EffectStartPool() { return effectStarPool_; }
  // A purchase or a restyle is under way: from the buy button, or the style panel's opening, until what
  // follows the panel has been settled (NextTask).
  bool GetBuying() const { return buying_; }
  // The screen's share of the end of a stay (KivDecorateData::LeaveArea).
  void LeaveArea();

  // Opens the buy bubble at a task; a marker calls it after its turn.
  void ShowBuy(int taskId);
  void CompleteBuy();
  // Opens the style panel: after a purchase, or for a restyle.
  void ShowDecorate(int taskId, bool isBuy);
  // Closes the style panel as its confirm button does.
  void CloseBuy();
  void OnlyCloseShow();
  // What follows the style panel.
  void NextTask(int taskId, bool isbuy);
  // The first registration of a task wins.
  void AddBuyFunc(int taskId, std::function<void(int)> callback) {
    buyfunc.try_emplace(taskId, std::move(callback));
  }
  void ShowOrHidetTask(int state);
  void ExecuteFunc(int taskId, int state, const std::function<void()>& then = {});
  // Markers for the open tasks that have had none.
  void CurTask(bool into, int area);
  void AddTask(int taskId, bool into, int area);
  void TaskArea();
  // The room layout has loaded.
  void LoadData();
  // Hides the back button and shows the marker of the task last in the bubble again.
  void GOBack();
  // Removes every marker before a room switch.
  void SwitchRoom();
  void PlayEffectStarPool(Vec3 point);
  void CloseShow();
  void AddNewTask(int taskId, int style, bool buystate, const std::function<void()>& callback);
  void OpenPage(bool active);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BuySuccess();
  void SetLock();
  void ShowMap(bool show);
  // Places a panel under its anchor beside the task's projected point.
  void ResetPos(Node* panel, Node* center, Vec3 projected);
  Vec2 HalfScreen() const;

  bool into_ = false;
  int curArea_ = -1;  // the area of the last KivGameIntoArea
  int conIdx_ = 0;    // close requests since the bubble was last shown
  bool buying_ = false;
  KivNodePool effectStarPool_;
};

}  // namespace KivFramework
