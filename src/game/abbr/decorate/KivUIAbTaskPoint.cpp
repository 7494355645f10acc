/*
 * Shows one open task as a marker and answers to two masters. The camera events switch btn_icon on
 * and off, while the decoration screen switches or destroys the whole node through the callback
 * that AddFunc registers, so the marker is visible only when both agree. Init fetches the task's
 * data and its world point and has to come before any event can show the marker. A tap turns the
 * camera first and opens the buy bubble when the turn has ended.
 */
#include "game/abbr/decorate/KivUIAbTaskPoint.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAbTaskPoint);

void KivUIAbTaskPoint::Describe(Fields& fields) {
  fields.Optional("btn_icon", btn_icon);
  fields.Optional("icon", icon);
  fields.Optional("red", red);
  fields.Optional("text", text);
  fields.Optional("bubble", bubble);
}

void KivUIAbTaskPoint::Init(int taskId, bool into, int area) {
  GetNode()->name = KivUIDecorate::kMarkerName;
  KivDecorateData* state = KivDecorateData::Instance();
  homeinfo = state->GetHomeInfo(taskId);
  // With homeinfo left null, OnCamera keeps the marker hidden and Open ignores taps.
  if (homeinfo == nullptr) return;
  rwid = homeinfo->id;
  const HomeAwd* award = state->GetHomeAwd(rwid);
  // A task without an award row costs 0, so the red dot shows even for a player with no fish.
  expense = award != nullptr ? award->expense : 0;
  if (btn_icon) KivUITools::SetButton<KivButton>(btn_icon, "", Bind([this](KivButtonEvent) { Open(); }));
  if (icon) KivUITools::Imgs(kIconAtlas, homeinfo->image, icon->GetComponent<Image>(), kIconSize);
  Active(into);
  movingarea = area;
  GetNode()->SetLocalScale(1);
  GetNode()->SetLocalEuler(Vec3(0));
  state->TaskPointLocation(rwid, Bind([this](Vec3 point) { target = point; }));
  // Uses target as it stands now; a point that is delivered later is picked up at the next camera
  // report in state 1 or 2.
  GetTaskPos();
  AddFunc();
}

void KivUIAbTaskPoint::OnStart() {
  KivEvent::On<KivGameCameraArea>(this, [this](const KivGameCameraArea& event) { OnCamera(event.state); });
  KivEvent::On<KivGameIntoArea>(this, [this](const KivGameIntoArea& event) { movingarea = event.area; });
  KivEvent::On<KivEventGetOrSubFish>(this,
                                     [this](const KivEventGetOrSubFish& event) { ShowExpense(event.count); });
  ShowExpense(KivGameTools::IntParse(KivUserLogic::Instance()->GetD("fish")));
}

void KivUIAbTaskPoint::OnDestroy() {
  KivEvent::Off(this);
}

void KivUIAbTaskPoint::OnCamera(int state) {
  if (homeinfo == nullptr || movingarea != homeinfo->area) {
    Active(false);
    return;
  }
  // State 2 updates the position without showing the marker; only state 1 can show it.
  if (state == 1 || state == 2) GetTaskPos();
  // The camera repeats its state every frame; the markers stay down while the style panel is open.
  const KivUIDecorate* screen = KivUIDecorate::Instance();
  Active(state == 1 && (screen == nullptr || !screen->ActiveShow()));
}

void KivUIAbTaskPoint::Active(bool shown) {
  if (btn_icon && btn_icon->IsActiveSelf() != shown) btn_icon->SetActive(shown);
}

void KivUIAbTaskPoint::GetTaskPos() {
  // Copied so that the callback projects the point that was tested, even if target changes in
  // between.
  const Vec3 point = target;
  KivGameTools::CameraPenetrationUI(point,
                                    Bind([this, point] { KivUIDecorate::ToCanvas(point, GetNode()); }));
}

void KivUIAbTaskPoint::AddFunc() {
  KivUIDecorate* screen = KivUIDecorate::Instance();
  if (screen == nullptr) return;
  // Registered under the task id, so ExecuteFunc can reach this marker alone and ShowOrHidetTask
  // reaches it with the rest.
  screen->AddBuyFunc(rwid, Bind([this](int state) {
                       if (state == KivUIDecorate::kMarkerDestroy) {
                         GetNode()->Destroy();
                       } else if (state == KivUIDecorate::kMarkerShow) {
                         GetNode()->SetActive(true);
                         // Placed anew on showing, since the camera may have moved while the node
                         // was inactive.
                         GetTaskPos();
                       } else {
                         GetNode()->SetActive(false);
                       }
                     }));
}

void KivUIAbTaskPoint::Open() {
  KivUIDecorate* screen = KivUIDecorate::Instance();
  if (screen == nullptr || screen->ActiveBuy() || homeinfo == nullptr) return;
  // The callback takes the id by value and finds the screen anew, so it does not depend on this
  // marker still existing when the camera arrives.
  const int task = rwid;
  KivDecorateData::Instance()->LookAt(true, target, Bind([task] {
                                        KivDecorateData::Instance()->OpenNext();
                                        if (KivUIDecorate* decorate = KivUIDecorate::Instance())
                                          decorate->ShowBuy(task);
                                      }),
                                      homeinfo->area);
}

void KivUIAbTaskPoint::ShowExpense(int fish) {
  if (text) {
    if (Label* label = text->GetComponent<Label>()) {
      label->SetText(KivGameTools::Kmb(fish, true) + "/" + KivUIDecorate::CostText(expense));
    }
  }
  // Equality counts: 30 fish against a cost of 30 light the dot.
  if (red) red->SetActive(fish >= expense);
}

void KivUIAbTaskPoint::ShowCost(bool shown) const {
  if (bubble) bubble->SetActive(shown);
}

void KivUIAbTaskPoint::Anim() {
  // isAnim is not reset in this class, so the growth from 0 to full size plays once per marker.
  if (isAnim || !btn_icon) return;
  isAnim = true;
  btn_icon->SetLocalScale(0);
  ScaleTo(btn_icon.Get(), 1.0f, kGrowSeconds);
}

}  // namespace KivFramework
