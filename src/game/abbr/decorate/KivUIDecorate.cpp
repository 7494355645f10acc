/*
 * Leads the player through a decoration purchase and owns the two panels and the markers around
 * it. ShowBuy opens the bubble, CompleteBuy checks the fish, BuySuccess records the purchase once
 * the flight ends and ShowDecorate opens the style panel; that panel reports back through
 * NextTask, which decides between the same area, the next one and a finished room. rwId names the
 * task in hand, buying_ blocks a second purchase until NextTask or LeaveArea clears it, and into_
 * says whether the player is in the decoration. Markers are steered through buyfunc, keyed by
 * task.
 */
#include "game/abbr/decorate/KivUIDecorate.h"

#include "game/abbr/KivMapAbbr.h"
#include "game/abbr/KivRoomCamera.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/abbr/decorate/KivUIAbArea.h"
#include "game/abbr/decorate/KivUIAbStreamer.h"
#include "game/abbr/decorate/KivUIAbTaskPoint.h"
#include "game/common/Hux.h"
#include "game/common/KivEvent.h"
#include "game/common/KivLanguageManagers.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivFly.h"
#include "game/lib/ui/KivTopbar.h"
#include "game/lib/ui/KivUITools.h"
#include "game/lib/utility/KivToolsUtility.h"
#include "game/lib/view/KivParticleBase.h"
#include "game/main/KivMain.h"
#include "game/ui/KivUIDecPro.h"
#include "game/ui/KivUIPlot.h"

namespace KivFramework {

REGISTER_COMPONENT(KivUIDecorate);

namespace {

constexpr int kStarsMadeEarly = 2;

void SetLabel(Node* node, const std::string& text) {
  if (node == nullptr) return;
  if (Label* label = node->GetComponent<Label>()) label->SetText(text);
}

}  // namespace

void KivUIDecorate::Describe(Fields& fields) {
  fields.Optional("decorate_show", decorate_show);
  fields.Value("task_decorate", task_decorate);
  fields.Optional("decorate_buy", decorate_buy);
  fields.Optional("buy_btn_get", buy_btn_get);
  fields.Optional("buy_icon", buy_icon);
  fields.Optional("buy_item_name", buy_item_name);
  fields.Optional("buy_expense", buy_expense);
  fields.Value("taskArea", taskArea);
  fields.Optional("taskAreaPar", taskAreaPar);
  fields.Optional("btn_back", btn_back);
  fields.Optional("showcenter", showcenter);
  fields.Optional("buycenter", buycenter);
  fields.Optional("layer_effect", layer_effect);
  fields.Value("effecct_star", effecct_star);
  fields.Optional("layer_pro", layer_pro);
}

void KivUIDecorate::OnCreate() {
  SceneSingleton::OnCreate();
  if (buy_btn_get)
    KivUITools::SetButton<KivButton>(buy_btn_get, "", Bind([this](KivButtonEvent) { CompleteBuy(); }));
  if (btn_back) {
    KivUITools::SetButton<KivButton>(btn_back, "",
                                     [](KivButtonEvent) { KivDecorateData::Instance()->DoGoBack(); });
  }
  // Kept as the fallback for when the task in hand has no home info to name its area.
  KivEvent::On<KivGameIntoArea>(this, [this](const KivGameIntoArea& event) { curArea_ = event.area; });
  KivDecorateData::Instance()->Into(false);
  if (effecct_star) {
    effectStarPool_.SetTemplate(effecct_star);
    effectStarPool_.SetParent(layer_effect ? layer_effect.Get() : GetNode());
    effectStarPool_.InitPoolFromTemplate(kStarsMadeEarly);
  }
}

void KivUIDecorate::OnDestroy() {
  rwId = 0;
  localPos = Vec3(0);
  buyfunc.clear();
  task_list.clear();
  KivEvent::Off(this);
}

// ---- the panels ----

void KivUIDecorate::Into(bool value) {
  // Closed while the flag still says where they were opened, so that what they hid comes back.
  ActiveShow(false);
  ActiveBuy(false);
  into_ = value;
}

bool KivUIDecorate::ActiveShow() const {
  return decorate_show && decorate_show->IsActiveSelf();
}

void KivUIDecorate::ActiveShow(bool shown) {
  // The node is switched first because SetLock reads the panels' active state.
  if (decorate_show) decorate_show->SetActive(shown);
  ShowMap(shown);
  SetLock();
}

bool KivUIDecorate::ActiveBuy() const {
  return decorate_buy && decorate_buy->IsActiveSelf();
}

void KivUIDecorate::ActiveBuy(bool shown) {
  if (decorate_buy) decorate_buy->SetActive(shown);
  // The cost bubble of the task's own marker would stand under the buy bubble.
  for (Node* child : GetNode()->Children()) {
    if (const KivUIAbTaskPoint* marker = child->GetComponent<KivUIAbTaskPoint>()) {
      // Opening the bubble for task 6 hides the cost on marker 6 and leaves it on marker 3;
      // closing shows both again. rwId must therefore be set before the bubble opens.
      marker->ShowCost(!shown || marker->rwid != rwId);
    }
  }
  // Every opening of the bubble lets CloseShow act once more.
  if (shown) conIdx_ = 0;
  SetLock();
}

void KivUIDecorate::ActieArea(bool shown) {
  if (taskAreaPar) taskAreaPar->SetActive(shown);
}

void KivUIDecorate::ActieBtnBack(bool shown) {
  if (btn_back) btn_back->SetActive(shown);
}

void KivUIDecorate::LeaveArea() {
  // Also calls off a purchase whose fish are still flying: the flight's callback finds buying_
  // cleared and returns before anything is recorded.
  buying_ = false;
  ActieBtnBack(false);
}

void KivUIDecorate::ActivePro(bool shown) {
  if (!layer_pro) return;
  layer_pro->SetActive(shown);
  if (KivUIDecPro* stages = layer_pro->GetComponent<KivUIDecPro>(); stages != nullptr && shown)
    stages->InitData();
}

void KivUIDecorate::SetLock() {
  // The camera is held while either panel is open, so closing the bubble beneath an open style
  // panel does not release it.
  if (KivRoomCamera* camera = KivRoomCamera::Instance()) camera->Hold(ActiveShow() || ActiveBuy());
}

void KivUIDecorate::ShowMap(bool show) {
  // Outside the decoration the top bar and the home are left as they are.
  if (!into_) return;
  if (KivTopbar* topbar = KivTopbar::Instance()) topbar->ShowItem(!show);
  // The home's buttons too: leaving while a style is chosen would leave the purchase half done.
  if (KivMain* main = KivMain::Instance(); main != nullptr && main->IsInMap() && main->game)
    main->game->SetActive(!show);
}

// ---- placing ----

bool KivUIDecorate::ToCanvas(Vec3 world, Node* node) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr || node == nullptr) return false;
  const Vec2 screen = Vec2(camera->WorldToScreen(world));
  const Node* parent = node->Parent();
  if (parent == nullptr) return false;
  // Z is set to 0, so the node lies flat in its parent's plane. Each early return leaves the node
  // where it was and reports false.
  node->SetLocalPosition(Vec3(Canvas::ScreenToLocal(parent, screen), 0));
  return true;
}

KivUIDecorate::Placement KivUIDecorate::Place(Vec2 point, Vec2 panelSize, Vec2 halfScreen) {
  Placement placed{point};
  // Distance from the point to the panel's centre. Take a gap of 20, a panel 300 by 200 and a half
  // screen of 540 by 960: down is 120, and a point at y 0 puts the centre at -120.
  const float down = kPanelGap + panelSize.y / 2;
  placed.position.y = point.y - down;
  // In the same example a point at y -900 gives -1020, below -960, and the panel flips to -780. A
  // point at -800 gives -920, which stays below its point but is raised to -860 so that the lower
  // edge meets the screen's.
  if (placed.position.y < -halfScreen.y) {
    // More than half the panel would hang below the screen: above the point it covers less of the room.
    placed.position.y = std::min(point.y + down, halfScreen.y - panelSize.y / 2);
    placed.flipped = true;
  } else {
    // Pushed up onto the screen: the task's object stands above its point, clear of the panel.
    placed.position.y = std::max(placed.position.y, panelSize.y / 2 - halfScreen.y);
  }
  const float half = panelSize.x / 2;
  // The gap counts in the test but not in the result: a panel that comes too near a side is set
  // flush against it. With the numbers above, a point at x -400 reaches -570, past -540, and the
  // centre goes to -390.
  if (point.x - half - kPanelGap < -halfScreen.x) {
    placed.position.x = half - halfScreen.x;
    placed.clamped = true;
  } else if (point.x + half + kPanelGap > halfScreen.x) {
    placed.position.x = halfScreen.x - half;
    placed.clamped = true;
  }
  return placed;
}

Vec2 KivUIDecorate::HalfScreen() const {
  const Vec2 size = GetNode()->Size();
  // Until the node has a size, half the design size stands in, as a zero half screen would push
  // every panel to the middle.
  return size.x > 0 && size.y > 0 ? size / 2.0f : Canvas::kDesignSize / 2.0f;
}

void KivUIDecorate::ResetPos(Node* panel, Node* center, Vec3 projected) {
  // Reads localPos as the wanted point and overwrites it with the fitted position, so the caller
  // has to set it afresh before each call. The panel's size is scaled because Place compares it
  // with screen units.
  const Placement placed = Place(Vec2(localPos), panel->Size() * Vec2(panel->LocalScale()), HalfScreen());
  localPos = Vec3(placed.position, 0);
  center->SetLocalPosition(localPos);
  if (Node* state = panel->Find("center/state")) {
    KivToolsUtility::StateChange(state, placed.flipped ? 1 : 0);
    if (placed.clamped) {
      Vec3 at = state->WorldPosition();
      // The panel was pushed sideways, so its pointer is moved back over the object. projected has
      // to be read before the centre is moved, or it would already hold the shifted place.
      at.x = projected.x;
      state->SetWorldPosition(at);
    } else {
      // Undoes the sideways shift left by an earlier task whose panel was clamped.
      state->SetLocalPosition(Vec3(0, state->LocalPosition().y, 0));
    }
  }
}

std::string KivUIDecorate::CostText(int cost) {
  // A free task shows a word in place of a number; if the language has no entry for it the label
  // is empty.
  if (cost == KivDecorateData::kFreeTask)
    return KivLanguageManagers::Instance()->SetText(kFreeKey).value_or("");
  return std::to_string(cost);
}

// ---- buying ----

void KivUIDecorate::ShowBuy(int taskId) {
  // A repeated request for the task in hand is ignored while one of its panels is open; another
  // task takes the bubble over.
  if (taskId == rwId && (ActiveBuy() || ActiveShow())) return;
  // Set before ActiveBuy, which compares it with each marker to find the cost bubble to hide.
  rwId = taskId;
  ActiveShow(false);
  ActiveBuy(true);
  KivDecorateData::Instance()->TaskPointLocation(
      taskId, Bind([this, taskId](Vec3 point) {
        if (!buycenter || !decorate_buy) return;
        ToCanvas(point, buycenter.Get());
        // Taken between projecting and fitting: the pointer must aim at the object itself, without
        // the offset added in the next line.
        const Vec3 projected = buycenter->WorldPosition();
        localPos = buycenter->LocalPosition() + offset;
        ResetPos(decorate_buy.Get(), buycenter.Get(), projected);
        KivDecorateData* state = KivDecorateData::Instance();
        if (const HomeInfo* info = state->GetHomeInfo(taskId)) {
          SetLabel(buy_item_name.Get(),
                   KivLanguageManagers::Instance()->SetText(info->name).value_or(info->name));
        }
        if (const HomeAwd* award = state->GetHomeAwd(taskId))
          SetLabel(buy_expense.Get(), CostText(award->expense));
      }));
}

void KivUIDecorate::CompleteBuy() {
  // Copied, so the check concerns the task that was in hand at the tap.
  const int task = rwId;
  KivDecorateData::Instance()->EnoughFish(task, Bind([this](bool shortOfFish) {
                                            if (shortOfFish) {
                                              KivDialogOpenDecorateTask().OpenDialog();
                                              return;
                                            }
                                            BuySuccess();
                                          }));
}

void KivUIDecorate::BuySuccess() {
  // Further taps during the flight would otherwise start a second purchase of the same task.
  if (buying_) return;
  buying_ = true;
  const int task = rwId;
  const HomeAwd* row = KivDecorateData::Instance()->GetHomeAwd(task);
  // Without an award row the task counts as free, and the flight still runs because the purchase
  // is completed in its callback.
  const int cost = row != nullptr ? row->expense : KivDecorateData::kFreeTask;
  // The counters stay while the fish leave theirs; they step aside when the style panel opens.
  ActieBtnBack(false);
  const Vec3 to = buy_icon ? buy_icon->WorldPosition() : GetNode()->WorldPosition();
  KivFly()
      .TopToWhere(KivTopBarIconType::Fish, to, kFlyingFish)
      .SetFunc(Bind([this, task, cost](bool last) {
        if (!last || !buying_) return;  // the stay ended meanwhile, and nothing was bought
        KivDecorateData* state = KivDecorateData::Instance();
        // The panel opens before the task is completed. Completion passes style 1, so the purchase
        // has a style even if the player never confirms; the panel hands the chosen one to
        // ChangeDecorate later.
        ShowDecorate(task, true);
        state->GetAwd(task);
        state->ChangeDecorate(task, 1);
        state->CompleteTask(task, cost, 1);
        // The task's story is told after the style is confirmed; kept with the purchase, a game that starts
        // again before that still tells it.
        if (const HomeInfo* info = state->GetHomeInfo(task); info != nullptr && !info->plot.empty())
          KivPlotPending::Add(info->plot);
        // The callback has to run before its entry is erased, since ExecuteFunc does nothing for a
        // task it cannot find and the marker would stay on screen.
        ExecuteFunc(task, kMarkerDestroy);
        buyfunc.erase(task);
      }))
      .Fly();
}

// ---- the style panel ----

void KivUIDecorate::ShowDecorate(int taskId, bool isBuy) {
  // Nothing opens outside the decoration or over an open style panel, so a choice under way is not
  // reset by a second Init.
  if (!into_ || ActiveShow()) return;
  buying_ = true;  // a restyle too, until what follows the panel
  ShowOrHidetTask(kMarkerHide);
  ActiveShow(true);
  ActiveBuy(false);
  ActieBtnBack(false);
  if (decorate_show) {
    if (KivUIAbStreamer* panel = decorate_show->GetComponent<KivUIAbStreamer>()) panel->Init(taskId, isBuy);
  }
  KivDecorateData::Instance()->TaskPointLocation(taskId, Bind([this](Vec3 point) {
                                                   if (!showcenter || !decorate_show) return;
                                                   ToCanvas(point, showcenter.Get());
                                                   const Vec3 projected = showcenter->WorldPosition();
                                                   // The style panel is fitted around the bare point,
                                                   // whereas the buy bubble adds an offset first.
                                                   localPos = showcenter->LocalPosition();
                                                   ResetPos(decorate_show.Get(), showcenter.Get(), projected);
                                                 }));
}

void KivUIDecorate::CloseBuy() {
  // Acts on the style panel, not on the buy bubble: it runs the same path as the confirm button,
  // so an open purchase is finished with the style now shown.
  if (!ActiveShow() || !decorate_show) return;
  if (KivUIAbStreamer* panel = decorate_show->GetComponent<KivUIAbStreamer>()) panel->Close();
}

void KivUIDecorate::OnlyCloseShow() {
  // Bypasses ActiveShow on purpose of effect: the top bar stays hidden and the camera held while
  // the room object plays its change. The ActiveShow(false) in KivUIAbStreamer::Changed brings
  // both back.
  if (decorate_show) decorate_show->SetActive(false);
}

void KivUIDecorate::NextTask(int taskId, bool isbuy) {
  buying_ = false;
  // Shown for the case of staying in the area; the branches below that send the camera back hide
  // it again.
  ActieBtnBack(true);
  if (!isbuy) {
    ShowOrHidetTask(kMarkerShow);
    return;
  }
  // The markers that the style panel hid come back: a task opened earlier in another area, such as the next
  // area's first while this area's last was still to buy, has no other way to show again. Each marker still
  // shows only while the camera rests in its own area.
  ShowOrHidetTask(kMarkerShow);
  KivDecorateData* state = KivDecorateData::Instance();
  // Yields kStayInArea, kRoomFinished or else the index of the area to go to.
  const int next = state->ComparArea(taskId);
  if (const HomeInfo* info = state->GetHomeInfo(taskId); info != nullptr && !info->plot.empty()) {
    KivDialogOpenPlot2(info->plot).OpenDialog();
  }
  if (next == KivDecorateData::kStayInArea) {
    Hux::Log("同一区域");
    const HomeInfo* bought = state->GetHomeInfo(rwId);
    // Gives the newly opened tasks their markers and passes the area the camera is in, so that
    // they count as belonging to the current stop.
    CurTask(into_, bought != nullptr ? bought->area : curArea_);
    return;
  }
  KivRoomCamera* camera = KivRoomCamera::Instance();
  if (next == KivDecorateData::kRoomFinished) {
    Hux::Log("当前房间已全部解锁");
    if (camera != nullptr) camera->DoGoBack();
    ActieBtnBack(false);
    KivDialogOpenMSG("unlock.room", {}, 2).OpenWarringDialog();
    return;
  }
  Hux::Log(fmt::format("下一个区域：{}", next));
  // The new markers start hidden, as the camera is not in that area yet, and show once it comes to
  // rest there.
  CurTask(false, next);
  if (camera != nullptr) camera->DoGoBack();
  ActieBtnBack(false);
  // Sent after the camera has been told to go back. The 1 is the wait in seconds before the area
  // marker moves on, which it does only if its icon is showing by then.
  KivGameIntoArea{next, 1};
}

// ---- markers ----

void KivUIDecorate::ShowOrHidetTask(int state) {
  // A callback may destroy its marker and so change the table; walk a copy.
  const auto callbacks = buyfunc;
  for (const auto& [task, callback] : callbacks) {
    if (callback) callback(state);
  }
}

void KivUIDecorate::ExecuteFunc(int taskId, int state, const std::function<void()>& then) {
  const auto found = buyfunc.find(taskId);
  // For a task without an entry the follow-up in `then` is not run either.
  if (found == buyfunc.end()) return;
  if (found->second) found->second(state);
  if (then) then();
}

void KivUIDecorate::CurTask(bool into, int area) {
  KivDecorateData::Instance()->CurTask([this, into, area](int task) {
    // task_list keeps bought tasks too, so a task is given a marker at most once until SwitchRoom
    // or OnDestroy clears the list.
    if (std::find(task_list.begin(), task_list.end(), task) != task_list.end()) return;
    AddTask(task, into, area);
    task_list.push_back(task);
  });
}

void KivUIDecorate::AddTask(int taskId, bool into, int area) {
  // A task without home info gets no marker, though CurTask still lists it and does not try again.
  if (!task_decorate || KivDecorateData::Instance()->GetHomeInfo(taskId) == nullptr) return;
  Node* marker = task_decorate->Instantiate(GetNode());
  // Under the panels and the back button, which come later in the template.
  marker->SetSiblingIndex(taskAreaPar ? taskAreaPar->SiblingIndex() + 1 : 0);
  if (KivUIAbTaskPoint* point = marker->GetComponent<KivUIAbTaskPoint>()) point->Init(taskId, into, area);
}

void KivUIDecorate::TaskArea() {
  arealist.clear();
  if (!taskArea || !taskAreaPar) return;
  const KivMapAbbr* rooms = KivMapAbbr::Instance();
  if (rooms == nullptr) return;
  const auto& areas = rooms->GetAreaPos();
  // The last entry of the layout gets no marker: five entries give areas 0 to 3, and one entry or
  // none gives no marker at all.
  for (int area = 0; area + 1 < static_cast<int>(areas.size()); ++area) {
    Node* marker = taskArea->Instantiate(taskAreaPar.Get());
    if (KivUIAbArea* component = marker->GetComponent<KivUIAbArea>()) {
      component->Init(area, areas[static_cast<std::size_t>(area)]);
    }
    arealist[area] = marker;
  }
}

void KivUIDecorate::LoadData() {
  // With -1 as the area the markers match no stop until a KivGameIntoArea names one.
  CurTask(into_, -1);
  TaskArea();
}

void KivUIDecorate::GOBack() {
  ActieBtnBack(false);
  // Brings back the marker of the task in hand. After a purchase its entry is gone and this does
  // nothing.
  ExecuteFunc(rwId, kMarkerShow);
}

void KivUIDecorate::SwitchRoom() {
  // Has to come before the tables are cleared, because the callbacks in buyfunc are the means by
  // which the markers are destroyed.
  ShowOrHidetTask(kMarkerDestroy);
  buyfunc.clear();
  task_list.clear();
  for (auto& [area, marker] : arealist) {
    if (marker) marker->Destroy();
  }
  arealist.clear();
}

void KivUIDecorate::PlayEffectStarPool(Vec3 point) {
  Node* star = effectStarPool_.Get();
  if (star == nullptr) return;
  // Parent, scale and position are set while preparing the star, before it is activated, so a
  // reused one does not appear at its former place.
  star->SetParent(layer_effect ? layer_effect.Get() : GetNode());
  star->SetLocalScale(1);
  star->SetWorldPosition(point);
  Log::Info(fmt::format("pos: ({}, {}, {})", point.x, point.y, point.z));
  star->SetActive(true);
  if (KivParticleBase* particle = star->GetComponent<KivParticleBase>()) {
    const Ref<Node> played = star;
    particle->Play(Bind([this, played] {
      // The star may have been destroyed during the effect; then there is nothing to hand back to
      // the pool.
      if (!played) return;
      played->SetActive(false);
      effectStarPool_.Add(played.Get());
    }));
  }
}

// ---- not reached by any control ----

void KivUIDecorate::CloseShow() {
  ++conIdx_;
  // Ignored while a purchase or restyle is under way, and after the first call until the buy
  // bubble opens again and resets the count.
  if (conIdx_ > 1 || buying_) return;
  ActiveShow(false);
  ActiveBuy(false);
  ExecuteFunc(rwId, kMarkerShow);
  const HomeInfo* info = KivDecorateData::Instance()->GetHomeInfo(rwId);
  KivDecorateData::Instance()->ResetCamera(true, info != nullptr ? info->area : curArea_);
}

void KivUIDecorate::AddNewTask(int /*taskId*/, int /*style*/, bool buystate,
                               const std::function<void()>& callback) {
  // With buystate true nothing happens at all, and the callback is not run.
  if (buystate) return;
  ActiveShow(false);
  ShowOrHidetTask(kMarkerShow);
  if (callback) callback();
}

void KivUIDecorate::OpenPage(bool active) {
  // Leaves one of the two panels open: the style panel for true, the buy bubble for false.
  ActiveShow(active);
  ActiveBuy(!active);
}

}  // namespace KivFramework
