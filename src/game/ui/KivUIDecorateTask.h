// The decoration task dialog, "dialog_decorate": the room's open task on one card (its description, picture,
// cost in fish against the player's fish, its awards) with the way to it (when the fish cover the cost) or to
// the board to earn fish; under the card the room's current stage as a row of cells ending in its gift.
// Opened by the top bar's fish counter, the board's decorate button and the decoration screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/KivJsonHomeDesign.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

class KivUIDecorateTask : public KivDialog {
 public:
  static constexpr float kOpenNextDelay = 0.5f;  // seconds after the card is filled
  static constexpr float kBubbleSeconds = 3;
  static constexpr int kBubbleIconSize = 100;

  // The dialog while it exists.
  static KivUIDecorateTask* Instance() { return instance_->Get(); }

  Ref<Node> item;              // the card, with KivUIDecItem
  Ref<Node> bubble;            // a reward bubble
  Ref<Node> lay_box;           // the stage cells, named "0", "1", ...
  std::vector<int> task_list;  // the tasks already put on the card in this showing
  const KivDialogOpenDecorateTask* param = nullptr;
  std::vector<std::string> list;  // the current stage text split at ":": end, gift, count
  int count = 0;                  // the room's done tasks
  int lastvalue = 0;              // the end of the stage before

  void Show();
  // Fills the stage row.
  void Gift();
  // The state of a stage cell: 0 current, 1 done, 2 to come.
  int Compare(int cell) const;
  // The element's picture, fitted to `size`; an unknown element leaves the image as it is.
  void SetImage(int tileId, Image* image, int size);
  // Shows the gifts of one field of the stage text at the point's height for three seconds.
  void Bubble(Vec3 worldPoint, int fieldIndex);
  void HideBubble();

  void InitEvent() override;
  void InitUI() override;
  void OnShowed() override;
  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Routine Delay();

  TimedCall bubbleTimer_;
  static inline ProcessLocal<Ref<KivUIDecorateTask>> instance_;
};

// The task card.
class KivUIDecItem : public Component {
 public:
  static constexpr int kTaskImageSize = 150;
  static constexpr int kAwardImageSize = 120;
  static constexpr float kBarInset = 6;  // pixels of the frame round the fill
  static constexpr const char* kIconAtlas = "gameres/texture/roomicon";

  Ref<Node> desc;
  Ref<Node> btn_play;  // to the task
  Ref<Node> btn_qi;    // to the board; its button and image on its child "btn_qi"
  Ref<Node> taskimage;
  Ref<Node> exoense;            // the cost
  Ref<Node> text_pro;           // fish against cost
  Ref<Node> bar;                // the fill
  Ref<Node> progress;           // the frame whose width bounds the fill
  std::vector<Ref<Node>> item;  // the award cells: label "expense", image "image"
  const HomeInfo* homeinfo = nullptr;
  const HomeAwd* homeawd = nullptr;
  float pro = 0;                         // fish / cost
  std::vector<std::pair<int, int>> awd;  // tile id and count
  int idx = 0;
  int taskId = 0;

  void Init(int taskId, int position);
  void InitData();
  void Show(float ratio);
  void Play(KivButtonEvent event);
  void ToBoard(KivButtonEvent event);
  Routine ShowGuide();

  void Describe(Fields& fields) override;
};

// One cell of the dialog's stage row.
class KivUIDecGift : public Component {
 public:
  int ID = 0;

  void Init(int cell, bool gift, const std::string& count);
  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
