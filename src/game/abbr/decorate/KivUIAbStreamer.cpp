/*
 * Runs the style panel from opening to reward. Init loads a task and previews its style, taps go
 * through Broadcast to the room object, and Close either starts the confirmed change or, for an
 * untouched restyle, just turns the camera back. A confirmed change passes through Changed and
 * then Finished, each step starting in the callback of the one before, and ends in NextTask of the
 * decoration screen. The fields that Init sets for the task, above all ID, isBuy and initIdx, are
 * read throughout that chain.
 */
#include "game/abbr/decorate/KivUIAbStreamer.h"

#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIDecorate.h"
#include "game/common/Hux.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/sound/Sound.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivUITools.h"
#include "game/map/KivUIMap.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIAbStreamer);

void KivUIAbStreamer::Describe(Fields& fields) {
  fields.Optional("btn_yes", btn_yes);
  fields.Optional("btn_1", btn[0]);
  fields.Optional("btn_2", btn[1]);
  fields.Optional("btn_3", btn[2]);
  fields.Optional("select_1", select[0]);
  fields.Optional("select_2", select[1]);
  fields.Optional("select_3", select[2]);
}

void KivUIAbStreamer::OnCreate() {
  if (btn_yes) KivUITools::SetButton<KivButton>(btn_yes, "", Bind([this](KivButtonEvent) { Complete(); }));
  for (int style = 1; style <= kStyles; ++style) {
    if (const Ref<Node>& button = btn[static_cast<std::size_t>(style - 1)]) {
      KivUITools::SetButton<KivButton>(button, "",
                                       Bind([this, style](KivButtonEvent) { ChangeState(style); }));
    }
  }
}

void KivUIAbStreamer::Init(int taskId, bool isbuy) {
  KivDecorateData* state = KivDecorateData::Instance();
  // Both resets are needed because the panel is reused: with -1 the Broadcast below gets through
  // even if the last task ended on the same style, and with conIdx_ at 0 Close acts again.
  lastIdx = -1;
  conIdx_ = 0;
  roomid = state->RoomID();
  homeinfo = state->GetHomeInfo(taskId);
  homeawd = state->GetHomeAwd(taskId);
  isBuy = isbuy;
  rwname = state->GetRwName(taskId);
  const std::string atlas = fmt::format("gameres/texture/photo{}", roomid);
  const float size = taskId == kFirstTask ? kFirstTaskPhotoSize : kPhotoSize;
  for (std::size_t at = 0; at < rwname.size() && at < btn.size(); ++at) {
    Node* frame = btn[at] ? btn[at]->Parent() : nullptr;
    if (Image* photo = frame != nullptr ? frame->GetComponent<Image>() : nullptr) {
      KivUITools::Imgs(atlas, rwname[at], photo, size);
    }
  }
  if (rwname.size() != kStyles) Hux::Error(fmt::format("rw {} photo short", taskId));
  ID = taskId;
  int style = state->GetCurTaskID(ID);
  // A task not done yet has no style and starts on the first one; initIdx then holds 1 as well.
  if (style == -1) style = 1;
  initIdx = style;
  Broadcast(style);
  state->ChangeDecorate(ID, lastIdx);
}

void KivUIAbStreamer::ChangeState(int style) {
  Broadcast(style);
  KivEventSound{Sound::kStyleChosen};
}

void KivUIAbStreamer::Broadcast(int style) {
  // Tapping the style already shown changes nothing in the room.
  if (style == lastIdx) return;
  lastIdx = style;
  if (KivMapAbbr* rooms = KivMapAbbr::Instance()) rooms->ChangeState(ID, style, false, false);
  // Styles count from 1 and marks from 0, so style 2 lights select[1].
  Changstate(style - 1);
}

void KivUIAbStreamer::Changstate(int mark) {
  for (std::size_t at = 0; at < select.size(); ++at) {
    if (select[at]) select[at]->SetActive(static_cast<int>(at) == mark);
  }
}

void KivUIAbStreamer::Close() {
  if (++conIdx_ > 1) return;
  KivEventSound{Sound::kStylePanelClosed};
  KivUIDecorate* screen = KivUIDecorate::Instance();
  KivDecorateData* state = KivDecorateData::Instance();
  KivMapAbbr* rooms = KivMapAbbr::Instance();
  const int area = homeinfo != nullptr ? homeinfo->area : -1;
  // A purchase takes this branch even when the style was left as it was: initIdx 1, lastIdx 1 and
  // isBuy true still play the change and lead to the awards. A restyle from 2 to 2 goes to the
  // other branch.
  if (lastIdx != initIdx || isBuy) {
    if (screen != nullptr) screen->OnlyCloseShow();
    state->ChangeDecorate(ID, lastIdx);
    // A change that never reports back must not leave the screen locked; the first of the two ends it.
    changing_ = true;
    changeTimeout_.Cancel();
    changeTimeout_ = After(kChangeTimeout, [this] { Changed(); });
    if (rooms != nullptr && rooms->FindGroup(ID) != nullptr) {
      rooms->ChangeState(ID, lastIdx, isBuy, true, Bind([this] { Changed(); }));
    } else {
      // Without the task's group no change comes back; the task still completes.
      Changed();
    }
  } else {
    if (screen != nullptr) screen->ActiveShow(false);
    const int task = ID;
    const int first = initIdx;
    // Here lastIdx equals initIdx, so Broadcast returns at once unless the style has changed while
    // the camera was turning.
    state->ResetCamera(false, area, Bind([this, task, first] {
                         Broadcast(first);
                         if (KivUIDecorate* decorate = KivUIDecorate::Instance())
                           decorate->NextTask(task, false);
                       }));
  }
  if (rooms != nullptr) rooms->Recycle(ID);
}

void KivUIAbStreamer::Changed() {
  // The timeout and the room's callback both end here; the exchange lets the first one through and
  // turns the second away, so awards and completion run once.
  if (!std::exchange(changing_, false)) return;  // ended already
  changeTimeout_.Cancel();
  if (KivUIDecorate* screen = KivUIDecorate::Instance()) screen->ActiveShow(false);
  const int area = homeinfo != nullptr ? homeinfo->area : -1;
  KivDecorateData::Instance()->ResetCamera(false, area, Bind([this] { Finished(); }));
}

void KivUIAbStreamer::Finished() {
  KivDecorateData* state = KivDecorateData::Instance();
  FlyAwd();
  KivUIDecorate* screen = KivUIDecorate::Instance();
  // A restyle skips completion, stage gift and the opening of further tasks, and FlyAwd returns
  // early for it too.
  if (isBuy) {
    state->CompleteTime(ID);
    if (screen != nullptr) screen->ActivePro(true);
    state->OpenStageGift(ID);
    state->OpenNext();
  }
  if (screen != nullptr) screen->NextTask(ID, isBuy);
}

void KivUIAbStreamer::FlyAwd() {
  if (!isBuy || homeawd == nullptr || homeawd->awd.empty()) return;
  std::vector<int> tiles;
  const Vec3 from = GetNode()->WorldPosition();
  KivUserLogic* user = KivUserLogic::Instance();
  KivDecorateData::Instance()->GetAwd(ID, [&](const std::string& key, int resId, int count) {
    // -1 means the award has no counter in the top bar; such awards are gathered and fly together
    // to the board button.
    const int bar = KivUserLogic::InToBar(key);
    if (bar == -1) {
      tiles.push_back(resId);
      return;
    }
    const int value = KivGameTools::IntParse(user->GetD(key));
    // The stored value is taken to include the award already, so the counter is first set back and
    // catches up when the icon lands. With 50 stored and an award of 20 it shows 30, then 50.
    KivEventTopbarChange{key, value - count, true};
    KivFly()
        .SetInit(static_cast<KivTopBarIconType>(bar), from, 1, 0)
        .SetFunc([key, value](bool) {
          KivEventTopbarChange{key, value, true};
        })
        .Fly();
  });
  if (tiles.empty()) return;
  const KivUIMap* home = KivUIMap::Instance();
  // Without the home map or its board button the tiles fly to where they started, so the flight
  // still has a target.
  const Vec3 to = home != nullptr && home->btn_toBoard ? home->btn_toBoard->WorldPosition() : from;
  KivFly().SetInit(from, to).FlyForResId(tiles);
}

}  // namespace KivFramework
