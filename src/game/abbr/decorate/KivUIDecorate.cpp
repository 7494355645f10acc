#include "game/abbr/decorate/KivUIDecorate.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/KivEvent.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIDecorate);

void KivUIDecorate::Describe(Fields& fields) {
  fields.Optional("taskAreaPar", taskAreaPar);
  fields.Optional("btn_back", btn_back);
}

void KivUIDecorate::OnCreate() {
  SceneSingleton::OnCreate();
  if (btn_back) {
    KivUITools::SetButton<KivButton>(btn_back, "",
                                     [](KivButtonEvent) { KivDecorateData::Instance()->DoGoBack(); });
  }
  KivEvent::On<KivGameIntoArea>(this, [this](const KivGameIntoArea& event) { curArea_ = event.area; });
  KivDecorateData::Instance()->Into(false);
}

void KivUIDecorate::OnDestroy() {
  rwId = 0;
  buyfunc.clear();
  task_list.clear();
  KivEvent::Off(this);
}

void KivUIDecorate::ActieArea(bool shown) {
  if (taskAreaPar) taskAreaPar->SetActive(shown);
}

void KivUIDecorate::ActieBtnBack(bool shown) {
  if (btn_back) btn_back->SetActive(shown);
}

void KivUIDecorate::ShowOrHidetTask(int state) {
  // A callback may destroy its marker and so change the table; walk a copy.
  const auto callbacks = buyfunc;
  for (const auto& [task, callback] : callbacks) {
    if (callback) callback(state);
  }
}

void KivUIDecorate::ExecuteFunc(int taskId, int state, const std::function<void()>& then) {
  const auto found = buyfunc.find(taskId);
  if (found == buyfunc.end()) return;
  if (found->second) found->second(state);
  if (then) then();
}

void KivUIDecorate::GOBack() {
  ActieBtnBack(false);
  ExecuteFunc(rwId, kMarkerShow);
}

void KivUIDecorate::SwitchRoom() {
  ShowOrHidetTask(kMarkerDestroy);
  buyfunc.clear();
  task_list.clear();
  for (auto& [area, marker] : arealist) {
    if (marker) marker->Destroy();
  }
  arealist.clear();
}

}  // namespace KivFramework
