// The boot scene's side of the hot update: the dialogs that ask before a download, and the loading bar that
// follows the unpacking and the download.
#pragma once

#include "game/Game.h"
#include "game/lib/Singleton.h"

namespace engine {
class Label;
}

namespace KivFramework {

class KivLoadProgress;

class KivHotUpdate : public SceneSingleton<KivHotUpdate> {
 public:
  Ref<KivLoadProgress> m_Panel;
  float m_SumTime = 0;  // seconds since the download started

  void CheckVersion();
  void OnClickStartDownload();
  void StartDownload();
  static void OnClickCancelDownload();
  void StartUnPack();
  void EndUpack(float delay);
  // Goes on with the boot after `delay` seconds.
  void StartOnFinish(float delay);

  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  void OnVersionChecked(bool hot);
};

// A progress panel of its own: a bar, a percentage and a speed text. Nothing in the flow uses it.
class KivHotUpdatePanle : public Component {
 public:
  Ref<Node> bar;
  Ref<Label> progressText;
  Ref<Label> speed;
  float width = 0;

  void ProgressTo(float fraction);
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace KivFramework
