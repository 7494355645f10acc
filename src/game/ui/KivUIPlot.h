// The story dialogs over the story table. KivUIPlot ("dialog_plot") adds one chat bubble a tap; KivUIPlot2
// ("dialog_plot2") shows one line at a time between two speakers' portraits, typing it. Both publish their
// runEnd listen event with the story id when they end, which tutorial steps wait for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "game/data/KivJsonPlot.h"
#include "game/lib/ui/KivDialog.h"
#include "game/lib/ui/KivDialogRequests.h"

namespace KivFramework {

// One chat bubble.
class KivUIPlotItem : public Component {
 public:
  static constexpr float kMinHeight = 300;
  static constexpr float kGrowSeconds = 0.5f;

  Ref<Node> text;
  Ref<Node> pname;
  Ref<Node> bk_chat;
  bool isLeft = true;

  void Init(const PlotDataItem& line);
  void Describe(Fields& fields) override;

 private:
  Routine FitHeight();
};

class KivUIPlot : public KivDialog {
 public:
  Ref<Node> layout_chat;
  Ref<Node> temp_chat_l;
  Ref<Node> temp_chat_r;
  Ref<Node> btn_skip;
  const KivDialogOpenPlot* param = nullptr;
  int plotIdx = 0;
  const KivJsonPlotMeta* meta = nullptr;
  std::string plotName;

  void Skip();
  void ClickBackground();
  void runEnd();

  void OnShowed() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void AddLine();
};

// The stories owed and not yet told, in the player's local store: their ids in the order they were owed. A
// decoration's story is owed from the payment (KivUIDecorate), which is its one writer; a guide's story
// belongs to its guide's step and is not kept.
class KivPlotPending {
 public:
  static void Add(const std::string& id);  // an id already there stays where it is
  static void Remove(const std::string& id);
  static std::vector<std::string> List();
};

class KivUIPlot2 : public KivDialog {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kTypeSeconds = 2;
  static constexpr float kInactiveScale = 0.95f;

  const KivDialogOpenPlot2* param = nullptr;
  Ref<Node> btn_skip;
  int plotIdx = 0;
  const KivJsonPlotMeta* meta = nullptr;
  std::string plotName;
  Ref<Image> left_npc;
  Ref<Image> right_npc;
  Ref<Node> left_name;  // a plate with the label "name"
  Ref<Node> right_name;
  bool isLeft = true;
  bool isLastLeft = true;
  bool allFull = false;  // the last line was narration and the portraits are hidden
  Ref<Label> text;
  Color forword = Color::White();
  Color back{0.5f, 0.5f, 0.5f, 1};
  bool isTextFinish = true;
  std::map<std::string, SpritePtr> dic_img;  // portraits by resource id text
  Tween quence;                              // the latest portrait animation
  PlotDataItem data;
  std::string textChat;

  // Opens again, in their order, the stories that a game ended before they were told.
  static void OfferPending();

  void Skip();
  void ClickBackground();
  void Side() {}
  void runEnd();

  void OnShowed() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ShowLine();
  void SetPortrait(Image* image, bool active, const std::string& id);
  Tween typing_;
  bool first_ = true;
};

}  // namespace KivFramework
