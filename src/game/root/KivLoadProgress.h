// The boot scene's progress bar: it follows the loading of the next scene, and names the stage of the
// start-up that is under way.
#pragma once

#include "game/Game.h"

namespace engine {
class Label;
}

namespace KivFramework {

class KivLoadProgress : public Component {
 public:
  Ref<Node> barpar;  // the bar's frame
  Ref<Node> bar;     // the filled part, sized horizontally
  Ref<Label> progressText;
  Ref<Node> speed;  // the download speed, shown while downloading
  Ref<Label> info;  // the current stage
  float width = 0;  // design pixels: the full length of `bar`

  // Shows the bar filled to `progress`, from 0 to 1; more counts as 1.
  void ProgressTo(float progress);

  // The stages of an update of the game's files.
  void OnCheckVersion();
  void OnUnPackStart();
  void OnUnPackFinish();
  void OnDownLoadStart();
  void OnDownLoadFinish();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Stage(const char* key, bool showSpeed, float progress);
};

}  // namespace KivFramework
