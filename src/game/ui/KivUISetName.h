// The profile dialog: the nickname, a portrait from the avatar table and a country from the country table,
// with a filter over the country codes. Confirming saves the nickname into "nkname" and the portrait and
// country into "icon", and announces the change. KivSetItem is one cell of either list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivSetItem : public Component {
 public:
  std::vector<SpritePtr> sprites;  // the cell's frame: normal, selected
  Ref<Node> parent;                // the list layout
  Ref<Image> frame;
  Ref<Node> tick;
  int headIdx = 0;
  std::function<void()> headFunc;
  std::function<void()> countryFunc;
  std::string locate;

  // A portrait cell, named "item{index}".
  void InitHead(int index, std::function<void()> callback);
  // Selects this portrait cell and clears the frames and ticks of its siblings.
  void PitchOnHead();
  // A country cell, named by its code.
  void InitCountry(const std::string& code, std::function<void()> callback);
  void PitchOnCountry();

  void Describe(Fields& fields) override;
};

class KivUISetName : public KivDialog {
 public:
  static constexpr int kMinName = 2;  // UTF-16 units

  Ref<Node> btn_confirm;
  Ref<Node> btn_arrow;
  Ref<InputField> inputd;
  Ref<InputField> cInputd;
  Ref<Node> selectn;  // the country list panel
  Ref<Node> badage;   // the country button, with the child "label"
  Ref<Node> head_item;
  Ref<Node> country_item;
  Ref<Node> lay_head;
  Ref<Node> lay_country;
  Ref<Image> myhead;
  Ref<Image> myCountry;
  Ref<Label> selectCT;
  std::vector<SpritePtr> confirm_sprites;  // inactive, active
  bool changing = false;
  int headid = 0;
  std::string badgeid;
  std::string headurl;  // not used

  void InitEvent() override;
  void OnShowed() override;
  void InitUI() override;
  void TextChange(const std::string& filter);
  void NameChange(const std::string& name);
  void IsConfirm();
  void SetUpdate();
  void RefreshMyHead(const std::string& path);
  void RefreshNowBadge(const std::string& path, const std::string& code);
  void SelectBadge();
  void IsSelectBadge();

  void Describe(Fields& fields) override;
};

}  // namespace KivFramework
