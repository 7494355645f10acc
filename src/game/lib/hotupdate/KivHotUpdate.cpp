#include "game/lib/hotupdate/KivHotUpdate.h"

#include "engine/ui/Label.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/lib/hotupdate/HotPatchManager.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/root/KivLoadProgress.h"
#include "game/root/KivRoot.h"

namespace KivFramework {

REGISTER_COMPONENT(KivHotUpdate);
REGISTER_COMPONENT(KivHotUpdatePanle);

namespace {

HotPatchManager* Manager() {
  return HotPatchManager::Instance();
}

void SetSpeed(KivLoadProgress* panel, const std::string& text) {
  if (panel == nullptr || !panel->speed) return;
  if (auto* label = panel->speed->GetComponentInChildren<Label>()) label->SetText(text);
}

}  // namespace

void KivHotUpdate::Describe(Fields& fields) {
  fields.Optional("m_Panel", m_Panel);
}

void KivHotUpdate::CheckVersion() {
  if (m_Panel) m_Panel->OnCheckVersion();
  Manager()->CheckVersion(Bind([this](bool hot) { OnVersionChecked(hot); }));
}

void KivHotUpdate::OnVersionChecked(bool hot) {
  if (!hot) return StartOnFinish(1);
  const std::string info = KivGameTools::I18ns(
      "download_info", {Manager()->CurVersion(), fmt::format("{:.2f}", Manager()->LoadSumSize / 1024)});
  KivDialogOpenCommonConfirm(KivGameTools::I18ns("download_tile"), info,
                             Bind([this] { OnClickStartDownload(); }), [] { OnClickCancelDownload(); })
      .OpenWarringDialog();
}

void KivHotUpdate::OnClickStartDownload() {
  Hux::Log("OnClickStartDownload  " + Platform::Name());
  if (Platform::IsAndroid() && Platform::IsOnCarrierData()) {
    KivDialogOpenCommonConfirm(KivGameTools::I18ns("sure_download"),
                               KivGameTools::I18ns("sure_download_info"), Bind([this] { StartDownload(); }),
                               [] { OnClickCancelDownload(); })
        .OpenPopDialog();
    return;
  }
  StartDownload();
}

void KivHotUpdate::StartDownload() {
  Hux::Log("StartDownload  ");
  m_SumTime = 0;
  if (m_Panel) m_Panel->OnDownLoadStart();
  Start(Manager()->StartDownLoadAB(nullptr));
}

void KivHotUpdate::OnClickCancelDownload() {
  Platform::Quit();
}

void KivHotUpdate::StartUnPack() {
  Hux::Log("StartUnPack  ");
  if (m_Panel) m_Panel->OnUnPackStart();
}

void KivHotUpdate::EndUpack(float delay) {
  Hux::Log("EndUpack  ");
  if (m_Panel) m_Panel->OnUnPackFinish();
  After(delay, [this] { CheckVersion(); });
}

void KivHotUpdate::StartOnFinish(float delay) {
  if (m_Panel) m_Panel->ProgressTo(1);
  After(delay, [this] {
    if (KivRoot* root = KivRoot::Instance()) root->RootGame();
    if (m_Panel) m_Panel->OnDownLoadFinish();
  });
}

void KivHotUpdate::OnFrame() {
  HotPatchManager* manager = Manager();
  if (manager->StartUnPack) {
    if (m_Panel) m_Panel->ProgressTo(manager->GetUnpackProgress());
    SetSpeed(m_Panel, "");
  }
  if (manager->StartDownload) {
    m_SumTime += Time::Delta();
    if (m_Panel) m_Panel->ProgressTo(manager->GetProgress());
    const float speed = m_SumTime > 0 ? manager->GetLoadSize() / 1024 / m_SumTime : 0;
    SetSpeed(m_Panel, fmt::format("{:.2f} M/S", speed));
  }
}

void KivHotUpdatePanle::Describe(Fields& fields) {
  fields.Required("bar", bar);
  fields.Optional("progressText", progressText);
  fields.Optional("speed", speed);
}

void KivHotUpdatePanle::OnCreate() {
  width = bar->Size().x;
}

void KivHotUpdatePanle::OnStart() {
  ProgressTo(0);
}

void KivHotUpdatePanle::ProgressTo(float fraction) {
  if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
  fraction = std::min(fraction, 1.0f);
  bar->SetSize({fraction * width, bar->Size().y});
  if (progressText) progressText->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

}  // namespace KivFramework
