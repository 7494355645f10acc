/*
 * Keeps one area marker in step with the camera, the area events and the fish count. Init sets the
 * ID that every handler in OnStart reads, so it has to run first. A tap does not move the camera
 * itself: Open raises KivGameIntoArea, the marker hears its own event, and MoveTo waits the given
 * seconds before moving. The same path therefore serves a tap with no delay and the decoration
 * screen, which sends a delay of 1.
 */
#include "game/abbr/decorate/KivUIAbArea.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivUITools.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAbArea);

void KivUIAbArea::Describe(Fields& fields) {
  fields.Optional("text", text);
  fields.Optional("bubble", bubble);
  fields.Optional("img", img);
  fields.Optional("icon", icon);
  fields.Optional("tips", tips);
  fields.Value("img_list", img_list);
}

void KivUIAbArea::Init(int area, const KivMapAbJsonArea& record) {
  // An area index without a picture in img_list keeps the image of the template.
  if (img && area >= 0 && area < static_cast<int>(img_list.size())) {
    if (Image* image = img->GetComponent<Image>()) image->sprite = img_list[static_cast<std::size_t>(area)];
  }
  GetNode()->name = std::to_string(area);
  ID = area;
  const Vec3 point = TripleAt(record.pos);
  pos = Vec3(point.x, point.y + kRaise, point.z);
  KivDecorateData::Instance()->InitTaskPoint(ID, record);
  if (icon) KivUITools::SetButton<KivButton>(icon, "", Bind([this](KivButtonEvent) { Open(); }));
  GetNode()->SetLocalScale(1);
  GetNode()->SetLocalEuler(Vec3(0));
  ToCanvas();
}

void KivUIAbArea::OnStart() {
  SetTip();
  KivEvent::On<KivGameCameraArea>(this, [this](const KivGameCameraArea& event) {
    // A repeated state only reprojects the marker. On a change, -1 is the one state that may show
    // the icon; any other hides it. The starting value -2 makes a first report of -1 count as a
    // change.
    if (event.state == state) return ToCanvas();
    state = event.state;
    if (state == -1) {
      ToCanvas();
      SetTip();
    } else if (icon && icon->IsActiveSelf()) {
      icon->SetActive(false);
    }
  });
  KivEvent::On<KivGameIntoArea>(this, [this](const KivGameIntoArea& event) {
    if (event.area == ID) Start(MoveTo(event.second));
  });
  KivEvent::On<KivEventGetOrSubFish>(this,
                                     [this](const KivEventGetOrSubFish& event) { SetRed(event.count); });
  SetRed(KivGameTools::IntParse(KivUserLogic::Instance()->GetD("fish")));
}

void KivUIAbArea::OnDestroy() {
  KivEvent::Off(this);
}

void KivUIAbArea::Open() {
  KivGameIntoArea{ID, 0};
}

Routine KivUIAbArea::MoveTo(float second) {
  co_await Seconds(second);
  // Checked after the wait: if the icon is hidden by then, the move is dropped.
  if (icon && icon->IsActiveSelf()) KivDecorateData::Instance()->MoveToTaskPoint(ID);
}

void KivUIAbArea::ToCanvas() {
  KivUIDecorate::ToCanvas(pos, GetNode());
}

void KivUIAbArea::SetTip() {
  areastate = KivDecorateData::Instance()->AreaTaskComplete(ID);
  if (icon) icon->SetActive(areastate != KivDecorateData::kAreaAhead);
}

void KivUIAbArea::SetRed(int fish) {
  KivDecorateData* decoration = KivDecorateData::Instance();
  if (tips) tips->SetActive(decoration->CanCompleteTask(ID, fish));
  // 0 stands for no first task in this area, so the bubble hides and its text is left alone.
  const int first = decoration->GetFirst(ID);
  if (bubble) bubble->SetActive(first != 0);
  if (first != 0 && text) {
    if (Label* label = text->GetComponent<Label>()) {
      label->SetText(KivGameTools::Kmb(fish, true) + "/" + KivUIDecorate::CostText(first));
    }
  }
}

}  // namespace KivFramework
