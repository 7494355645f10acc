// The settings dialog: the player's id, flag, portrait, nickname and the game's version, music and sound
// switches, and the ways into the profile, language, support and account screens.
#pragma once

#include <vector>

#include "game/lib/ui/KivDialog.h"

namespace KivFramework {

class KivUISetting : public KivDialog {
 public:
  Ref<Node> btn_music;
  Ref<Node> btn_voice;
  Ref<Node> btn_login;
  Ref<Node> btn_lan;
  Ref<Node> btn_sup;
  Ref<Node> btn_name;
  Ref<Node> version;  // holds the label "id"
  Ref<Node> lab_pid;
  Ref<Node> info;                      // "head/name/country_icon", "head/name/name/name", "head/icon"
  std::vector<SpritePtr> spriteframe;  // switch pictures: on, off

  void InitEvent() override;
  void InitUI() override;
  void InitInfo();
  void SwitchBGM();
  void SwitchSFX();
  void SwitchVoice(Node* button, bool on);
  void ChangeName();
  void ChangeLan();
  void ChangeSup();
  void Login();

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;
};

}  // namespace KivFramework
