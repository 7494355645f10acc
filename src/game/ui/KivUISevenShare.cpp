/*
 * Runs the share dialog on a local copy of the activity logic's state: isTodayShare and sharedDays
 * are read on showing and again when the day changes. The cards are drawn from that copy, with
 * sharedDays doubling as the index of the next card to sign. A share result arrives through the
 * SDK callback or through KivEventOnShared, and both end in Shared. There the logic decides
 * whether the share counts before the card is signed and the reward shown.
 */
#include "game/ui/KivUISevenShare.h"

#include "engine/anim/Tweens.h"
#include "game/act/KivActSevenShareLogic.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/net/KivHttpRequest.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIAward.h"
#include "game/lib/ui/KivUITools.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUISevenShare);

void KivUISevenShare::Describe(Fields& fields) {
  KivDialog::Describe(fields);
  fields.Required("btnShare", btnShare);
  fields.Required("btnOpenShare", btnOpenShare);
  fields.Required("layoutAwd", layoutAwd);
  fields.Value("spriteBtn", spriteBtn);
  fields.Value("spriteAwdBk", spriteAwdBk);
  fields.Required("nodeLight", nodeLight);
  fields.Required("labShareDay", labShareDay);
  fields.Required("time", time);
  fields.Required("nodeShare", nodeShare);
  fields.Required("ImgShare", ImgShare);
  fields.Required("loading", loading);
}

void KivUISevenShare::InitEvent() {
  KivDialog::InitEvent();
  KivUITools::SetButton<KivButton>(btnOpenShare, "", [this](KivButtonEvent) { OpenShare(); });
  KivUITools::SetButton<KivButton>(btnShare, "", [this](KivButtonEvent) { Share(); });
  KivEvent::On<KivEventOnShared>(this, [this](const KivEventOnShared& e) { Shared(e.code); });
  // A dialog left open across midnight offers the new day's share; the activity service has brought the logic
  // up to date by then.
  KivEvent::On<KivEventOnTime>(this, [this] {
    const KivActSevenShareLogic* logic = KivActSevenShareLogic::Instance();
    // The copies must be renewed before FillCards, because SetAwd compares each card's index with
    // sharedDays.
    isTodayShare = logic->isTodayShare;
    sharedDays = logic->shareDays;
    todayAwds.clear();  // the next share's gift is the next card's
    Start(FillCards());
    SetButton();
    labShareDay->SetText(std::to_string(sharedDays));
  });
}

void KivUISevenShare::OnDestroy() {
  KivEvent::Off(this);
  KivDialog::OnDestroy();
}

void KivUISevenShare::OnShowed() {
  loading->SetActive(true);
  nodeShare->SetActive(false);
  // The number is drawn before LoadPicture, which builds the address from it. The bound is one
  // above kPictures because the later cast to int drops the fraction: 6.4 still means picture 6.
  r = KivGameTools::GetRandom(1, kPictures + 1);
  LoadPicture();
  const KivActSevenShareLogic* logic = KivActSevenShareLogic::Instance();
  isTodayShare = logic->isTodayShare;
  sharedDays = logic->shareDays;
  Start(FillCards());
  SetButton();
  labShareDay->SetText(std::to_string(sharedDays));
  if (logic->actdata) time->SetText(Period(logic->actdata->start, logic->actdata->end));
}

std::string KivUISevenShare::Period(const std::string& start, const std::string& end) {
  return Join(Split(start, "-"), ".") + " -- " + Join(Split(end, "-"), ".");
}

void KivUISevenShare::LoadPicture() {
  KivActSevenShareLogic* logic = KivActSevenShareLogic::Instance();
  // A picture loaded earlier is kept on the activity logic, so reopening the dialog shows it at
  // once without another download.
  if (logic->shareImg) {
    loading->SetActive(false);
    ImgShare->sprite = logic->shareImg;
    return;
  }
  const std::string url =
      fmt::format("{}/share/jov_{}.jpg", KivHttpRequest::StaticServer(), static_cast<int>(r));
  Http::Get(this, url, [this](const HttpReply& reply) {
    // The loading mark goes away on any reply; after a failure the image simply keeps the sprite
    // it had.
    loading->SetActive(false);
    if (!reply.Ok()) return Hux::Log("share picture not loaded: " + reply.error);
    SpritePtr sprite = Sprite::Create(Texture::Decode(reply.body));
    if (!sprite) return Hux::Error("share picture unreadable");
    ImgShare->sprite = sprite;
    KivActSevenShareLogic::Instance()->shareImg = sprite;
  });
}

// Draws one card per frame to spread the work of building the rewards. sharedDays is read anew for
// each card, and a missing award list ends the routine before any card is touched.
Routine KivUISevenShare::FillCards() {
  try {
    meta = KivJsonAward::GetAwdByName(kAwardList);
  } catch (const std::out_of_range&) {
    Hux::Error("no award list sevenShare");
    co_return;
  }
  for (int i = 0; i < KivActSevenShareLogic::kDays; ++i) {
    SetAwd(i, i < sharedDays);
    co_await NextFrame();
  }
}

// Draws one card and, for the next card to sign, also collects its reward. With sharedDays at 2,
// cards 0 and 1 are signed, card 2 gets the light and the second background, and its label says
// day 3. Once sharedDays reaches the number of cards none matches, and the light isn't moved.
void KivUISevenShare::SetAwd(int index, bool shared) {
  if (meta == nullptr || index >= static_cast<int>(meta->data.size())) return;
  const KivGameTools::Awards awards = KivGameTools::CompareAwd(meta->data[index].awd);
  Node* card = layoutAwd->Require("awd" + std::to_string(index));
  if (card == nullptr) return;
  // The empty test makes this happen once until todayAwds is cleared, so redrawing the card after
  // a share leaves the light and the collected reward as they are.
  if (index == sharedDays && todayAwds.empty()) {
    todayAwds = awards;
    nodeLight->SetWorldPosition(card->WorldPosition());
    nodeLight->SetActive(true);
  }
  const std::size_t look = index == sharedDays ? 1 : 0;
  if (Image* bk = card->Require<Image>("bk"); bk != nullptr && look < spriteAwdBk.size())
    bk->sprite = spriteAwdBk[look];
  if (Node* sign = card->Require("signed")) sign->SetActive(shared);
  KivGameTools::Textp(card, "day", "share.day", {std::to_string(index + 1)});
  // All reward cells are hidden first, up to the first missing name, so a redraw leaves none over
  // from before. The loop below then shows one per reward and stops when the cells run out;
  // rewards without a cell still stay in todayAwds.
  for (int k = 0; Node* cell = card->Find("item" + std::to_string(k)); ++k) cell->SetActive(false);
  int k = 0;
  for (const auto& [key, count] : awards) {
    Node* cell = card->Find("item" + std::to_string(k));
    if (cell == nullptr) break;
    cell->SetActive(true);
    // The first reward fills the card; the others sit small in its corner.
    if (KivUIAward* award = cell->GetComponent<KivUIAward>())
      award->InitAwd(key, count, k == 0 ? kAwardIconSize : kCornerIconSize);
    ++k;
  }
}

// Changes only the picture and text. The button still takes clicks after a share, and OpenShare
// then explains the refusal.
void KivUISevenShare::SetButton() {
  const std::size_t look = isTodayShare ? 1 : 0;
  if (Image* image = btnOpenShare->GetComponent<Image>(); image != nullptr && look < spriteBtn.size())
    image->sprite = spriteBtn[look];
  KivGameTools::Textp(btnOpenShare.Get(), "lab", isTodayShare ? "share.shared" : "share.share");
}

void KivUISevenShare::Refuse(const std::string& why) {
  const KivActSevenShareLogic* logic = KivActSevenShareLogic::Instance();
  // Only "share.locked" is given a value, the level from the activity data; other texts, or a
  // missing activity, go without arguments.
  const std::vector<std::string> args = why == "share.locked" && logic->actdata
                                            ? std::vector{std::to_string(logic->actdata->level)}
                                            : std::vector<std::string>{};
  KivDialogOpenMSG(why, args, kTipSeconds).OpenWarringDialog();
}

void KivUISevenShare::OpenShare() {
  // The logic's word, not the dialog's copy: the day may have turned, or the event ended, since it opened.
  if (const std::string why = KivActSevenShareLogic::Instance()->Refusal(); !why.empty()) return Refuse(why);
  nodeShare->SetActive(true);
  // The turn loops forever, so it is started once and left running; a second one would add its
  // rotation to the first.
  if (spinning) return;
  spinning = true;
  RotateBy(loading.Get(), {0, 0, 360}, kSpinSeconds).SetLoops(kForever, LoopType::Restart);
}

void KivUISevenShare::Share() {
  nodeShare->SetActive(false);
  ShareData data;
  data.Image = fmt::format("jov_{}", static_cast<int>(r));
  // The panel is already closed at this point, and the outcome is handled in Shared.
  KivSdkIns::Share(data, Bind([this](const std::string& code) { Shared(code); }));
}

void KivUISevenShare::Shared(const std::string& code) {
  if (code != "0") return;
  // Both routes may report the same share, and a day has one share: the logic counts it or refuses.
  if (isTodayShare) return;
  // Refusal may have no reason to give even though OnShared said no; the tip then falls back to
  // the text for a day already shared.
  KivActSevenShareLogic* logic = KivActSevenShareLogic::Instance();
  if (!logic->OnShared()) {
    const std::string why = logic->Refusal();
    return Refuse(why.empty() ? "share.tips_hasShared" : why);
  }
  // sharedDays still equals i while the card is redrawn, so the card is signed and keeps its today
  // background. SetAwd also has to come before GetAwd: if FillCards hasn't reached this card yet,
  // it is this call that fills todayAwds. The count goes up only afterwards.
  const int i = sharedDays;
  isTodayShare = true;
  SetAwd(i, true);
  GetAwd();
  SetButton();
  sharedDays = sharedDays + 1;
  labShareDay->SetText(std::to_string(sharedDays));
}

void KivUISevenShare::GetAwd() {
  // Without a collected reward, for instance when the award list is missing, no reward dialog
  // opens.
  if (todayAwds.empty()) return;
  KivDialogOpenAwd(todayAwds, kReason).OpenPopDialog();
}

}  // namespace KivFramework
