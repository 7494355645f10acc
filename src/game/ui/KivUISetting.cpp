/*
 * Shows the player's stored profile and the sound switches, and opens the other settings screens
 * on top of itself. InitInfo redraws the profile part from user data and runs both at the start
 * and on each "nknname" update, which the profile dialog sends after saving. The sound manager
 * owns the switch states: this dialog keeps no copy and paints whatever state the manager returns.
 */
#include "game/ui/KivUISetting.h"

#include "engine/ui/Image.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameConfig.h"
#include "game/common/KivGameTools.h"
#include "game/common/KivHeadManager.h"
#include "game/data/KivUserData.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/sound/KivSoundManager.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISetting);

namespace {

constexpr char kUpdateName[] = "nknname";
constexpr char kQuickName[] = "NKN_QUICK";  // the language key of a guest without a nickname

// The avatar of the id, or the first real one when the id has no row.
const KivJsonHeadMeta* PortraitOf(int id) {
  const KivJsonHeadMeta* head = KivHeadManager::Instance()->GetHead(id);
  return head != nullptr ? head : KivHeadManager::Instance()->GetDefHeadId();
}

}  // namespace

void KivUISetting::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btn_music", btn_music);
  fields.Required("btn_voice", btn_voice);
  fields.Required("btn_login", btn_login);
  fields.Required("btn_lan", btn_lan);
  fields.Required("btn_sup", btn_sup);
  fields.Required("btn_name", btn_name);
  fields.Required("version", version);
  fields.Required("lab_pid", lab_pid);
  fields.Required("info", info);
  fields.Value("spriteframe", spriteframe);
}

void KivUISetting::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btn_music, "", [this](KivButtonEvent) { SwitchBGM(); });
  KivUITools::SetButton<KivButton>(btn_voice, "", [this](KivButtonEvent) { SwitchSFX(); });
  KivUITools::SetButton<KivButton>(btn_login, "", [this](KivButtonEvent) { Login(); });
  KivUITools::SetButton<KivButton>(btn_lan, "", [this](KivButtonEvent) { ChangeLan(); });
  KivUITools::SetButton<KivButton>(btn_sup, "", [this](KivButtonEvent) { ChangeSup(); });
  KivUITools::SetButton<KivButton>(btn_name, "", [this](KivButtonEvent) { ChangeName(); });
  // The profile dialog opens over this one, so the new name and portrait have to be drawn while
  // this dialog stays open. Updates carrying another name are ignored.
  KivEvent::On<KivEventUpdateName>(this, [this](const KivEventUpdateName& e) {
    if (e.funcname == kUpdateName) InitInfo();
  });
}

void KivUISetting::OnDestroy() {
  // The subscription made in InitEvent captures this, so it has to end before the dialog is gone.
  KivEvent::Off(this);
  KivDialog::OnDestroy();
}

void KivUISetting::InitUI() {
  InitInfo();
  KivSoundManager* sound = KivSoundManager::Instance();
  // Without a sound manager the switches keep the pictures they came with; the profile part is
  // already filled, as InitInfo runs first.
  if (sound == nullptr) return;
  // The argument is false here and true in the click handlers. In both cases the returned bool is
  // what the button shows.
  SwitchVoice(btn_music, sound->SwitchBGM(false));
  SwitchVoice(btn_voice, sound->SwitchSFX(false));
}

// Keeps nothing between calls and reads each value afresh, so it can be run again at any time.
void KivUISetting::InitInfo() {
  KivGameTools::Text(lab_pid, "", KivUserData::Instance()->Pid());
  const std::string icon = KivUserLogic::Instance()->GetD(KivUserData::Icon);
  KivGameTools::SetCidIcon(KivGameTools::Require(info, "head/name/country_icon"), icon);
  const KivJsonHeadMeta* head =
      PortraitOf(KivGameTools::IntParse(KivGameTools::GetIconInfo(KivGameTools::ICON_URL, icon)));
  // The picture is set only if both the node and a portrait row were found; otherwise the old one
  // stays.
  if (Node* portrait = KivGameTools::Require(info, "head/icon"); portrait != nullptr && head != nullptr)
    KivGameTools::SetHead(portrait, head->path);
  const std::string name = KivUserLogic::Instance()->GetD(KivUserData::NKname);
  // An empty nickname shows the translated guest text. The stored name stays empty, so this text
  // is only for display.
  KivGameTools::Text(info, "head/name/name/name", name.empty() ? KivGameTools::I18ns(kQuickName) : name);
  // The two config values are joined by a dot: "1.4" and "27" show as "1.4.27".
  KivGameTools::Text(version, "id",
                     KivGameConfig::GetString("ver") + "." + KivGameConfig::GetString("buildver"));
}

void KivUISetting::SwitchBGM() {
  if (KivSoundManager* sound = KivSoundManager::Instance()) SwitchVoice(btn_music, sound->SwitchBGM(true));
}

void KivUISetting::SwitchSFX() {
  if (KivSoundManager* sound = KivSoundManager::Instance()) SwitchVoice(btn_voice, sound->SwitchSFX(true));
}

// Picture 0 stands for on and 1 for off. With fewer than two pictures, or a button without an
// Image, nothing changes.
void KivUISetting::SwitchVoice(Node* button, bool on) {
  auto* image = button != nullptr ? button->GetComponent<Image>() : nullptr;
  if (image == nullptr || spriteframe.size() < 2) return;
  image->sprite = spriteframe[on ? 0 : 1];
}

// This and the next three methods hand over this dialog as the parent of the one they open.
void KivUISetting::ChangeName() {
  KivDialogOpenSetName{}.SetParentDialog(this, true).OpenPopDialog();
}

void KivUISetting::ChangeLan() {
  KivDialogOpenSetLanuage{}.SetParentDialog(this, true).OpenPopDialog();
}

void KivUISetting::ChangeSup() {
  KivDialogOpenSetSupport{}.SetParentDialog(this, true).OpenPopDialog();
}

void KivUISetting::Login() {
  KivDialogOpenSetLogin{}.SetParentDialog(this, true).OpenPopDialog();
}

}  // namespace KivFramework
