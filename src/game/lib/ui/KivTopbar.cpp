/*
 * Draws the player's level, experience, hearts, currencies and fish, and turns taps on them into
 * shops and dialogs. OnCreate finds the nodes, then Init wires buttons and events and calls Showed
 * for a first full draw. Later changes come in as events and go through Refrush, RefrushHeart or
 * CheckCanDeco, each of which redraws its own part. Experience, level rules and unlimited hearts
 * are read from KivUserLogic at that moment, so the bar keeps no economy values of its own.
 */
#include "game/lib/ui/KivTopbar.h"

#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivLocalDB.h"
#include "game/data/KivUserLogic.h"
#include "game/gameevent/KivEvents.h"
#include "game/guide/KivUIGuideMgr.h"
#include "game/lib/ui/KivButton.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUITools.h"
#include "game/main/KivMain.h"
#include "game/shop/KivShopLogic.h"

namespace KivFramework {

REGISTER_COMPONENT(KivTopbar);

namespace {

// Hearts, and the seconds to the next one, as the economy has them now.
HeartStruct Hearts() {
  return KivUserLogic::Instance()->GetHeart();
}

// Accepts null, so callers can pass nodes that were not found.
void Show(Node* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

}  // namespace

void KivTopbar::Describe(Fields& fields) {
  SceneSingleton::Describe(fields);
  fields.Required("objHeart", objHeart);
  fields.Required("objLev", objLev);
  fields.Required("objGold", objGold);
  fields.Required("objDiamond", objDiamond);
  fields.Required("objFish", objFish);
}

// Looks inside the five groups, which the template must already have set through Describe. Nothing
// is drawn or wired until Init.
void KivTopbar::OnCreate() {
  SceneSingleton::OnCreate();
  lab_diamond = KivGameTools::Require(objDiamond, "diamond");
  lab_gold = KivGameTools::Require(objGold, "gold");
  lab_heart = KivGameTools::Require(objHeart, "layout/heart");
  lab_heart_tm = KivGameTools::Require(objHeart, "layout/cd");
  lab_unheart_tm = KivGameTools::Require(objHeart, "layout/unheart_cd");
  lab_level = KivGameTools::Require(objLev, "level");
  btn_addgold = KivGameTools::Require(objGold, "add");
  btn_adddiamond = KivGameTools::Require(objDiamond, "add");
  btn_heart = KivGameTools::Require(objHeart, "add");
  exp = KivGameTools::Require(objLev, "bk/mask");
  tips = KivGameTools::Require<Animator>(objFish, "tips");
  lab_fish = KivGameTools::Require(objFish, "bk/num");
}

void KivTopbar::OnDestroy() {
  // The handlers of Init capture this bar and are registered under it; they must go before it
  // does.
  KivEvent::Off(this);
}

void KivTopbar::Init() {
  KivUITools::SetButton<KivButton>(btn_addgold, "", [this](KivButtonEvent e) { OpenGoldShop(e); });
  KivUITools::SetButton<KivButton>(btn_adddiamond, "", [this](KivButtonEvent e) { OpenDiamondShop(e); });
  // This is the same node as btn_heart, the "add" child of the heart group.
  KivUITools::SetButton<KivButton>(objHeart, "add", [this](KivButtonEvent e) { OpenShop(e); });
  KivUITools::SetButton<KivButton>(objLev, "", [this](KivButtonEvent e) { OpenLevelUp(e); });
  KivUITools::SetButton<KivButton>(objFish, "btn", [this](KivButtonEvent e) { OpenTask(e); });

  // Hearts have their own path because their event also carries the time for the countdown.
  KivEvent::On<KivEventTopbarChange>(this, [this](const KivEventTopbarChange& e) {
    if (e.name == "heart") {
      RefrushHeart(e.value, e.tm, e.isAdd);
    } else {
      Refrush(e.name, e.value, e.isAdd);
    }
  });
  KivEvent::On<KivEventOnAppReActive>(this, [this] { RefrushHeart(); });
  KivEvent::On<KivEventGetOrSubFish>(this, [this](const KivEventGetOrSubFish& e) { CheckCanDeco(e.count); });
  // Drawn last, so that the bar shows the present values without waiting for a first event.
  Showed();
}

void KivTopbar::Showed() {
  KivUserLogic* logic = KivUserLogic::Instance();
  // Passing false throughout sets the experience bar at once and keeps a mere redraw at level 7
  // from opening the offer.
  Refrush("diamond", logic->Diamond(), false);
  Refrush("gold", logic->Gold(), false);
  Refrush("exp", logic->GetExp(), false);
  Refrush("lev", logic->GetLevel(), false);
  // Must follow "lev": ShowAdd may show the heart's add button at any heart count, and this hides
  // it again when the hearts are full.
  RefrushHeart();
  CheckCanDeco(logic->Fish());
}

// Names other than these four are ignored, hearts included.
void KivTopbar::Refrush(const std::string& name, int value, bool add) {
  if (name == "diamond") {
    KivGameTools::Text(lab_diamond, "", KivGameTools::Kmb(value, true));
  } else if (name == "gold") {
    KivGameTools::Text(lab_gold, "", KivGameTools::Kmb(value, true));
  } else if (name == "lev") {
    KivGameTools::Text(lab_level, "", KivGameTools::Kmb(value, true));
    ShowAdd(value, add);
  } else if (name == "exp") {
    // `value` is not used here: the bar is drawn from the present experience and level.
    KivUserLogic* logic = KivUserLogic::Instance();
    const int max = logic->GetMaxExp(logic->GetLevel());
    if (max == -1 || exp == nullptr) return;
    // With 30 of 120 the width is 0.25 * 356 = 89. Experience beyond the maximum still gives 356,
    // and a maximum of 0 is divided as 1, giving an empty bar.
    const float target = static_cast<float>(std::min(max, logic->GetExp())) /
                         static_cast<float>(std::max(max, 1)) * expMaxWidth;
    // Stopped first, or a growth still running would go on writing its own widths over the new
    // one.
    expTween_.Kill();
    if (!add) {
      SetExpWidth(target);
      return CheckLightRing();
    }
    // Starts from the width now shown, so a gain that interrupts another carries on from where the
    // bar stood.
    expTween_ = ValueTo(this, exp->Size().x, target, kExpSeconds, [this](float width) {
                  SetExpWidth(width);
                }).OnComplete([this] { ExpGrown(); });
  }
}

void KivTopbar::ExpGrown() {
  // The first level-up is taught where the player is, once the badge shows: inside a decoration area the
  // bar's items are hidden, and a guide pointing at nothing would wait for ever. It comes with the next
  // experience then.
  const KivUserLogic* logic = KivUserLogic::Instance();
  // Reached only when an animated gain finishes; a plain redraw never starts the guide.
  if (logic->IsExpFull() && logic->GetLevel() == 1 && objLev && objLev->IsActive()) {
    const KivMain* main = KivMain::Instance();
    KivUIGuideMgr::Run(main == nullptr || main->IsInMap() ? kLevelUpGuideHome : kLevelUpGuideBoard);
  }
  CheckLightRing();
}

void KivTopbar::SetExpWidth(float width) {
  if (exp != nullptr) exp->SetSize({width, expMaxHeight});
}

void KivTopbar::CheckLightRing() {
  // Follows the economy, not the drawn width. After a gain it is called once the bar has finished
  // growing, so the ring does not light early.
  Show(KivGameTools::Require(objLev, "effect_light_ring"), KivUserLogic::Instance()->IsExpFull());
}

void KivTopbar::RefrushHeart() {
  const HeartStruct hearts = Hearts();
  RefrushHeart(hearts.heart, hearts.sup_sum_tm, false);
}

// Draws one of three states. Unlimited shows its own sign and countdown and hides icon, number and
// add button; full shows icon and number; below the maximum the add button and the countdown to
// the next heart join them. With a maximum of 5, 3 hearts show all four and 5 hearts just the
// first two.
void KivTopbar::RefrushHeart(int value, int tm, bool add) {
  KivUserLogic* logic = KivUserLogic::Instance();
  // Nonzero while unlimited hearts last; it also serves as the seconds of their countdown.
  const int unlimited = logic->GetUnlimitedSuptm();
  const bool full = unlimited != 0 || value >= logic->Max_heart();
  Show(KivGameTools::Require(objHeart, "unheart"), unlimited != 0);
  Show(KivGameTools::Require(objHeart, "add"), !full);
  Show(lab_heart_tm, !full);
  Show(lab_heart, unlimited == 0);
  Show(KivGameTools::Require(objHeart, "icon"), unlimited == 0);
  Show(lab_unheart_tm, unlimited != 0);

  // Either end draws the hearts again, as they are then.
  auto again = Bind([this, add] {
    // Read afresh, since the value and time captured at the start are out of date when a countdown
    // ends. This starts the next heart's countdown, or returns to counted hearts when the
    // unlimited time is over.
    const HeartStruct hearts = Hearts();
    RefrushHeart(hearts.heart, hearts.sup_sum_tm, add);
  });
  if (unlimited == 0) {
    // When full, a regeneration countdown that still runs goes on, hidden.
    if (!full) KivGameTools::Cd(lab_heart_tm, tm, again, "", true, true, false, true);
    KivGameTools::Text(lab_heart, "", KivGameTools::Kmb(value, true));
  } else {
    KivGameTools::Cd(lab_unheart_tm, unlimited, again, "", true, true, false, true);
  }
}

void KivTopbar::CheckCanDeco(int fish) {
  KivGameTools::Text(lab_fish, "", KivGameTools::Kmb(fish, true));
  // The number is drawn before this test, so a bar without the hint still shows the fish.
  if (tips == nullptr) return;
  // The hint plays while the fish buy an open decoration task, and stands still otherwise.
  KivDecorateData::Instance()->UnlockTask(fish, Bind([this](bool affordable) {
                                            if (tips) tips->speed = affordable ? 1.0f : 0.0f;
                                          }));
}

void KivTopbar::ShowAdd(int level, bool add) {
  if (level == kSurpriseLevel && add) {
    // The stored mark makes the offer open once, even if level 7 is announced again; GetSurprised
    // below runs each time.
    if (KivLocalDB::JRead(KivLocalDB::SURPRISE).empty()) {
      KivDialogOpenShopSur().OpenDialog();
      KivLocalDB::JSave(KivLocalDB::SURPRISE, "1");
    }
    KivShopLogic::Instance()->GetSurprised();
  }
  const bool shown = level >= kShopLevel;
  // The diamond button stands for all three. Once it shows, later levels leave the heart's add
  // button as RefrushHeart set it, so going from 4 to 5 with full hearts does not bring it back.
  if (shown && btn_adddiamond != nullptr && btn_adddiamond->IsActiveSelf()) return;
  Show(btn_adddiamond, shown);
  Show(btn_addgold, shown);
  Show(btn_heart, shown);
}

// `position` is written on failure too, so a value the caller put there is not kept.
bool KivTopbar::GetIconPosition(KivTopBarIconType type, Vec3& position) const {
  Node* node = nullptr;
  switch (type) {
    case KivTopBarIconType::Level:
      node = objLev;
      break;
    case KivTopBarIconType::Heart:
      node = objHeart;
      break;
    case KivTopBarIconType::Gold:
      node = objGold;
      break;
    case KivTopBarIconType::Diamond:
      node = objDiamond;
      break;
    case KivTopBarIconType::Fish:
      // The fish icon lies under the hint's node, not directly under the fish group.
      node = tips != nullptr ? tips->GetNode() : nullptr;
      break;
    case KivTopBarIconType::None:
      break;
  }
  const Node* icon = KivGameTools::Find(node, "icon");
  position = icon != nullptr ? icon->WorldPosition() : Vec3(0);
  return icon != nullptr;
}

void KivTopbar::ShowItem(bool show) {
  // The heart group stands for all five, which therefore have to be switched together, through
  // here.
  if (objHeart == nullptr || objHeart->IsActiveSelf() == show) return;
  for (Node* node : {objHeart.Get(), objDiamond.Get(), objGold.Get(), objLev.Get(), objFish.Get()})
    Show(node, show);
}

void KivTopbar::OpenGoldShop(KivButtonEvent /*event*/) {
  // The three shop buttons differ in the second argument: here it depends on NewBie, for diamonds
  // it is true, for hearts false.
  KivShopLogic::OpenShop("", !KivShopLogic::Instance()->NewBie(), nullptr);
}

void KivTopbar::OpenDiamondShop(KivButtonEvent /*event*/) {
  KivShopLogic::OpenShop("", true, nullptr);
}

void KivTopbar::OpenShop(KivButtonEvent /*event*/) {
  // Hearts cannot run out while they are unlimited, so the tap does nothing.
  if (KivUserLogic::Instance()->IsInuUnlimitedHeartState()) return;
  KivShopLogic::OpenShop("", false, nullptr);
}

void KivTopbar::OpenLevelUp(KivButtonEvent /*event*/) {
  KivDialogOpenLevelUp().OpenDialog();
  // Sent after the dialog has been requested, so a listener that reacts to the tap comes second.
  KivEventCheckListenEvent{"KivTopbar", "OpenLevelUp", "0"};
}

void KivTopbar::OpenTask(KivButtonEvent /*event*/) {
  KivDecorateData* decorate = KivDecorateData::Instance();
  // Taps are dropped while the decoration is moving. With every task done a message takes the
  // place of the task list.
  if (decorate->IsMoving()) return;
  if (decorate->AllComplete()) return KivDialogOpenMSG("unlock.room", {}, 2).OpenWarringDialog();
  KivDialogOpenDecorateTask().OpenDialog();
}

}  // namespace KivFramework
