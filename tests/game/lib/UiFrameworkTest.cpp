/*
 * Exercises the shared UI layer: dialogs and their queue, buttons, tips, touch overlays, safe
 * areas, layouts that follow the screen's shape, scene loading and reward icons. Templates are
 * written as small JSON assets, opened through a request type or built directly under a canvas,
 * and then observed after a set number of frames or seconds. Queued dialogs wait in dialogOpenList
 * until they are closed, while dialogList holds those on show, and many checks compare the two.
 * Most effects need at least one frame, so a test that looks straight after a call is checking
 * what happens at once.
 */
#include <gmock/gmock.h>

#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivEventPermeate.h"
#include "game/lib/ui/KivUIAnchor.h"
#include "game/lib/ui/KivUIMSG.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/lib/ui/KivUITools.h"
#include "game/shop/KivShopMaxC.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// A request for a template that only the test has.
struct TestRequest final : KivDialogRequest<TestRequest> {
  // The name is also the template's file name under dialog/, so a name without an asset, such as
  // dialog_missing, stands for a dialog that cannot load.
  explicit TestRequest(std::string name) { dialogName = std::move(name); }
};

class UiFrameworkTest : public GameTest {
 protected:
  // The centre of a 1920 by 1080 screen, where a node without a position of its own sits.
  static constexpr Vec2 kMiddle{960, 540};

  UiFrameworkTest() {
    // Four templates that differ only in their mode. The doubled braces come out of fmt as single
    // ones, and isClickBgClose is what lets a tap beside the panel close the dialog.
    for (const char* mode : {"Normal", "Pop", "Warring", "FullScreen"}) {
      WriteAsset(fmt::format("dialog/dialog_{}.json", mode), fmt::format(R"({{"include": "ui/dialog_frame",
                                 "KivDialog": {{"mode": "{}", "closeButton": "btn_close", "isClickBgClose": true}}}})",
                                                                         mode));
    }
    canvas = Make(R"({"name": "canvas", "Canvas": {}, "children": [{"include": "ui/ui_manager"}]})");
    Frames();
    KivEvent::On<KivEventSound>(this, [this](const KivEventSound& e) { sounds.push_back(e.id); });
  }

  static KivUIManger& Ui() { return *KivUIManger::Instance(); }
  // The dialogs in a layer, by name.
  std::vector<std::string> In(const std::string& layer) const {
    std::vector<std::string> names;
    // Instances carry the template's name with "(Clone)" added. The " hidden" mark lets one
    // matcher check presence, order and visibility together.
    for (const Node* child : Ui().layerDialog->Find(layer)->Children())
      names.push_back(child->name + (child->IsActive() ? "" : " hidden"));
    return names;
  }
  // The layer must hold more than index dialogs; callers check that, or run a frame, first.
  static KivDialog* Shown(const std::string& layer, int index = 0) {
    return Ui().layerDialog->Find(layer)->Child(index)->GetComponent<KivDialog>();
  }

  Node* canvas = nullptr;
  std::vector<int> sounds;
};

TEST_F(UiFrameworkTest, NormalDialogsShowOneAtATimeAndOnlyTheHeadsCloseMovesTheQueue) {
  TestRequest{"dialog_Normal"}.OpenDialog();
  TestRequest{"dialog_missing"}.OpenDialog();
  TestRequest{"dialog_FullScreen"}.OpenDialog();
  // All three count as queued, the missing one too: its template is not looked for until its turn
  // comes.
  EXPECT_EQ(Ui().dialogOpenList.size(), 3u);
  Frames();
  ASSERT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone)"));
  KivDialog* first = Shown("layerNormal");
  // The dialog can read back the request that opened it, in the request's own type.
  EXPECT_EQ(first->Param<TestRequest>()->dialogName, "dialog_Normal");
  // A single sound, so only the head of the queue has been shown.
  EXPECT_THAT(sounds, testing::ElementsAre(Sound::kDialogShown));

  // A dialog opened at once, in the layer of its own mode: its close leaves the queue alone. It is there
  // from its request until its close animation has ended, as is one that waits in the queue.
  const auto there = [](std::string name) {
    return Ui().HasDialog([&](const KivDialogOpenEvent& request) { return request.dialogName == name; });
  };
  EXPECT_TRUE(there("dialog_FullScreen"));
  EXPECT_FALSE(there("dialog_Pop"));
  TestRequest{"dialog_Pop"}.OpenPopDialog();
  EXPECT_TRUE(there("dialog_Pop"));
  Frames();
  ASSERT_THAT(In("layerPop"), testing::ElementsAre("dialog_Pop(Clone)"));
  // Two dialogs are on show while the queue keeps its three requests: one opened at once never
  // enters dialogOpenList.
  EXPECT_EQ(Ui().dialogList.size(), 2u);
  Shown("layerPop")->CloseDialog();
  // One frame into the close the dialog still counts as there; the half second below outlasts the
  // animation.
  Frames();
  EXPECT_TRUE(there("dialog_Pop"));
  Wait(0.5f);
  EXPECT_FALSE(there("dialog_Pop"));
  EXPECT_THAT(In("layerPop"), testing::IsEmpty());
  EXPECT_EQ(Ui().dialogOpenList.size(), 3u);
  EXPECT_EQ(Ui().dialogList.size(), 1u);

  // A second close of the same dialog counts for nothing; the missing template is logged and dropped.
  first->CloseDialog();
  first->CloseDialog();
  Wait(0.5f);
  EXPECT_TRUE(Logged("dialog \"dialog_missing\" is not shown"));
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_FullScreen(Clone)"));
  // From three requests the first was closed and the missing one dropped, which leaves the
  // full-screen dialog as head. Had the second close counted, that one would have been dropped as
  // well.
  EXPECT_EQ(Ui().dialogOpenList.size(), 1u);
  Shown("layerNormal")->CloseDialog();
  Wait(0.5f);
  EXPECT_THAT(In("layerNormal"), testing::IsEmpty());
  EXPECT_TRUE(Ui().dialogOpenList.empty());
  EXPECT_TRUE(Ui().dialogList.empty());
}

TEST_F(UiFrameworkTest, AChildHidesItsParentOnlyWhenAskedAndShowsItAgainOnClose) {
  TestRequest{"dialog_Normal"}.OpenDialog();
  // This second request waits behind the parent for the whole test, so the two entries at the end
  // show that no child's close moved the queue.
  TestRequest{"dialog_Normal"}.OpenDialog();
  Frames();
  KivDialog* parent = Shown("layerNormal");

  // The true asks for the parent to be hidden while the child is open.
  TestRequest{"dialog_Pop"}.SetParentDialog(parent, true).OpenPopDialog();
  Frames();
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone) hidden"));
  Shown("layerPop")->CloseDialog();
  Wait(0.5f);
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone)"));

  // A child that cannot load gives its parent back.
  TestRequest{"dialog_missing"}.SetParentDialog(parent, true).OpenPopDialog();
  // The parent is hidden as soon as the request is made, before any frame. The failed load in the
  // next frame has to undo that, or the parent would stay hidden with no child left to close.
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone) hidden"));
  Frames();
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone)"));

  // Here the same flag does not keep the parent hidden: it is on show while the dialog in
  // layerWarring is open.
  TestRequest{"dialog_Warring"}.SetParentDialog(parent, true).OpenWarringDialog();
  Frames();
  EXPECT_THAT(In("layerNormal"), testing::ElementsAre("dialog_Normal(Clone)"));
  Shown("layerWarring")->CloseDialog();
  Wait(0.5f);
  EXPECT_THAT(In("layerWarring"), testing::IsEmpty());
  EXPECT_EQ(Ui().dialogOpenList.size(), 2u);
}

TEST_F(UiFrameworkTest, ATapOnTheBackdropClosesTheDialogOnce) {
  TestRequest{"dialog_Normal"}.OpenDialog();
  // Lets the dialog finish opening; clearing the sounds then leaves only those made by the taps.
  Wait(0.5f);
  sounds.clear();
  const Vec2 corner{40, 40};  // outside the panel
  // The second tap arrives while the dialog is already closing and must not sound or close again.
  Tap(corner);
  Tap(corner);
  EXPECT_THAT(sounds, testing::ElementsAre(Sound::kClick));
  Wait(0.5f);
  EXPECT_THAT(In("layerNormal"), testing::IsEmpty());
  // Closing by the backdrop also takes the request off the queue, as the close button would.
  EXPECT_TRUE(Ui().dialogOpenList.empty());
}

// A dialog that is hidden or destroyed while it plays its close animation no longer counts as there: the
// tutorial, which hides while any dialog is there, would otherwise stay hidden for good. One shown again
// plays the rest of its close and then goes.
TEST_F(UiFrameworkTest, ADialogHiddenOrDestroyedWhileClosingIsNoLongerThere) {
  const auto there = [] {
    return Ui().HasDialog(
        [](const KivDialogOpenEvent& request) { return request.dialogName == "dialog_Pop"; });
  };
  // Either step may be empty; the loop calls only those that are set.
  struct Way {
    const char* name;
    std::function<void(KivDialog*)> before;  // before the close
    std::function<void(KivDialog*)> after;   // in the same frame as the close
  };
  const auto hide = [](KivDialog* dialog) { dialog->GetNode()->SetActive(false); };
  const std::vector<Way> ways{
      {"hidden", {}, hide},
      {"its layer hidden", {}, [](KivDialog*) { Ui().layerDialog->Find("layerPop")->SetActive(false); }},
      {"closed while hidden", hide, {}},
      {"destroyed", {}, [](KivDialog* dialog) { dialog->GetNode()->Destroy(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TestRequest{"dialog_Pop"}.OpenPopDialog();
    Frames();
    KivDialog* dialog = Shown("layerPop");
    if (way.before) way.before(dialog);
    dialog->CloseDialog();
    if (way.after) way.after(dialog);
    // One frame is enough for the request to stop counting, well before a close animation could
    // have ended.
    Frames();
    EXPECT_FALSE(there());
    // Waiting longer shows that the request does not come back while the dialog is still hidden.
    Wait(1);
    EXPECT_FALSE(there());
    // Shown again, it ends its close.
    Node* layer = Ui().layerDialog->Find("layerPop");
    // Both the layer and its children are switched on, since the ways hide one or the other. For
    // the destroyed dialog there is no child left and the loop does nothing.
    layer->SetActive(true);
    for (Node* left : layer->Children()) left->SetActive(true);
    Wait(0.5f);
    EXPECT_FALSE(there());
    // The next way depends on this too: it takes the first child of the layer as its dialog.
    EXPECT_THAT(In("layerPop"), testing::IsEmpty());
  }
}

TEST_F(UiFrameworkTest, ButtonsCoolDownAndTheirLockAndDisabledStatesStopWhatTheyShould) {
  Node* node = Make(R"({"name": "btn", "include": "ui/button"})", canvas);
  Frames();
  std::vector<KivButtonEvent> clicks;
  int ups = 0;
  auto* button = KivUITools::SetButton(node, "", [&](KivButtonEvent e) { clicks.push_back(e); });
  button->SetOnPointUpFunc([&] { ++ups; });
  // Reads the animator's state, which the tests below look at while the finger is still down.
  const auto action = [&] { return node->GetComponent<Animator>()->GetInteger("btn_action"); };

  Tap(kMiddle);
  // Falls within the cooldown: no second click and no second sound, yet the release is reported,
  // so ups reaches 2.
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_THAT(sounds, testing::ElementsAre(Sound::kClick));
  EXPECT_EQ(ups, 2);
  Wait(1);
  // A sound of 0 makes the click silent, so the list stays at one entry while the clicks go on to
  // two.
  button->sound = 0;
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 2u);
  EXPECT_EQ(sounds.size(), 1u);

  // Disabled: no click, no press animation, but the release is still reported.
  Wait(1);
  KivUITools::Unbtn(node, "");
  EXPECT_EQ(node->GetComponent<Image>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  // Press and release are split by a frame, unlike in Tap, so that the animator can be read in
  // between.
  Input::PressFinger(0, kMiddle);
  Frames();
  EXPECT_EQ(action(), 2);
  Input::ReleaseFinger(0, kMiddle);
  Frames();
  EXPECT_EQ(clicks.size(), 2u);
  // Two releases from the first pair of taps, one from the silent tap and one from the disabled
  // button.
  EXPECT_EQ(ups, 4);

  // Locked: no press animation and no release report, but the click still runs.
  KivUITools::Inbtn(node, "");
  button->SetState(KivButtonState::Lock);
  Input::PressFinger(0, kMiddle);
  Frames();
  EXPECT_EQ(action(), 2);
  Input::ReleaseFinger(0, kMiddle);
  Frames();
  EXPECT_EQ(clicks.size(), 3u);
  // Still 4: the locked release ran the click but was not reported.
  EXPECT_EQ(ups, 4);

  // A check button reports each toggle.
  button->SetState(KivButtonState::Normal);
  button->mode = KivButtonMode::Check;
  // Called directly, so the touch and its cooldown play no part; both calls get through back to
  // back.
  button->OnClick();
  button->OnClick();
  // The first three entries are the clicks made so far, so the toggles start at index 3.
  EXPECT_THAT(std::vector(clicks.begin() + 3, clicks.end()),
              testing::ElementsAre(KivButtonEvent::Checked, KivButtonEvent::Uncheck));
  // Still cooling down from the locked click; hidden and shown again, it clicks at once.
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 5u);
  button->SetActive(false);
  // The hide gets a frame of its own before the button is shown again, and no time is waited that
  // could have ended the cooldown by itself.
  Frames();
  button->SetActive(true);
  Tap(kMiddle);
  EXPECT_EQ(clicks.size(), 6u);
}

TEST_F(UiFrameworkTest, ResetImgSizeFitsTheLongerSide) {
  WriteAsset("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50"/>)");
  WriteAsset("tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="200"/>)");
  auto* image = Make(R"({"Image": {}})", canvas)->GetComponent<Image>();
  // The longer side becomes the given size and the other keeps the ratio: 200 by 50 at 100 is
  // halved to 100 by 25. A size of 0 keeps the sprite's own measures.
  const std::vector<std::tuple<std::string, float, Vec2>> cases{
      {"wide", 100, {100, 25}}, {"tall", 100, {25, 100}}, {"wide", 0, {200, 50}}};
  for (const auto& [sprite, size, expected] : cases) {
    KivUITools::ResetImgSize(Sprite::Load(sprite), image, size);
    EXPECT_EQ(image->GetNode()->Size(), expected) << sprite << " " << size;
  }
}

TEST_F(UiFrameworkTest, ATipStaysItsSecondsAndGoesBackToItsPool) {
  KivNodePool pool;
  pool.SetTemplate(Template::Load("ui/tip"));
  pool.SetParent(canvas);
  // The host decides where tips appear: it takes a node from the pool, moves it to the effect
  // layer and tells the view which pool to go back to.
  KivUIMSG::SetTipsHost(this, [&](const std::string& msg, const KivUIMSG::Args& args, int delay) {
    Node* tip = pool.Get();
    tip->SetParent(Ui().layerEffect);
    auto* view = tip->GetComponent<KivUIMSG>();
    view->SetPool(this, &pool);
    view->Show(msg, args, delay);
  });
  // The message is a key into this table, and {0} is replaced by the first argument.
  WriteAsset("data/LanguageTable.json", R"({"English": {"got": "Got {0} fish"}})");
  // The last value is how many seconds the tip stays.
  KivDialogOpenMSG{"got", {"5"}, 5}.OpenWarringDialog();
  Frames();
  ASSERT_EQ(Ui().layerEffect->ChildCount(), 1);
  Node* tip = Ui().layerEffect->Child(0);
  EXPECT_EQ(tip->Find<Label>("label")->Text(), "Got 5 fish");
  EXPECT_EQ(tip->GetComponent<Animator>()->State(), "anim_msg_tip");
  // With the frame already run this is about 4.92 seconds, just short of the five; the next wait
  // goes just past them.
  Wait(4.9f);
  EXPECT_TRUE(tip->IsActive());
  Wait(0.2f);
  // Tests the tip's own flag, so the hiding must have been done to the tip itself.
  EXPECT_FALSE(tip->IsActiveSelf());
  EXPECT_EQ(pool.Count(), 1);
  // Going back means more than hiding: the node leaves the effect layer for the parent given to
  // the pool.
  EXPECT_EQ(tip->Parent(), canvas);
}

TEST_F(UiFrameworkTest, AnOverlayPassesTouchesOnlyToItsTargetUnderThePointer) {
  Node* button = Make(R"({"name": "btn", "include": "ui/button", "pos": [300, 0]})", canvas);
  Node* other = Make(R"({"name": "other", "include": "ui/button", "pos": [-300, 0]})", canvas);
  // Made after both buttons, so it lies over them and gets every touch first.
  auto* overlay = Make(R"({"name": "overlay", "anchor": "fill", "Image": {"color": "#00000080"},
                           "KivEventPermeate": {}})",
                       canvas)
                      ->GetComponent<KivEventPermeate>();
  Frames();
  int clicks = 0;
  int reached = 0;
  KivUITools::SetButton(button, "", [&](KivButtonEvent) { ++clicks; });
  // Adds 100 so that a touch leaking through to the wrong button would stand out in the total.
  KivUITools::SetButton(other, "", [&](KivButtonEvent) { clicks += 100; });
  overlay->Init(button, [&] { ++reached; });

  Tap(kMiddle + Vec2(-300, 0));
  EXPECT_EQ(clicks, 0);
  // A tap beside the target leaves the callback in place for a later one.
  EXPECT_TRUE(overlay->clickFunc);
  Tap(kMiddle + Vec2(300, 0));
  // Outlasts the target's click cooldown, so the second tap can click again.
  Wait(1);
  Tap(kMiddle + Vec2(300, 0));
  EXPECT_EQ(clicks, 2);
  // Both taps clicked the target, but the overlay's own callback ran for the first one only.
  EXPECT_EQ(reached, 1);
}

TEST_F(UiFrameworkTest, TheCameraIsTheScenesMainOne) {
  // The fixture's scene has no camera yet, and the answer is null rather than an error.
  EXPECT_EQ(KivUIManger::GetCamera(), nullptr);
  const Node* camera = Make(R"({"name": "room_camera", "tag": "MainCamera", "Camera": {}})");
  Frames();
  EXPECT_EQ(KivUIManger::GetCamera(), camera->GetComponent<Camera>());
}

TEST_F(UiFrameworkTest, MeasuresTheSafeAreaAndKeepsAnchoredNodesOutOfItsMargins) {
  // Each entry holds the screen size, an optional safe area and the expected scale. The scale is
  // the width over 1920 divided by the height over 1080, never below 1: 2400 gives 1.25, while
  // 1440 would give 0.75 and stays at 1. The last entry's 0 is not read, as its branch works the
  // value out.
  const std::vector<std::tuple<Vec2, std::optional<Rect>, float>> screens{
      {{2400, 1080}, std::nullopt, 1.25f},
      {{1440, 1080}, std::nullopt, 1},
      {{2400, 1080}, Rect{80, 0, 2240, 1060}, 0}};
  for (const auto& [size, safe, fitScale] : screens) {
    Screen::SetSize(size);
    if (safe) Screen::SetSafeArea(*safe);
    // The screen and its safe area are set and the canvas fitted before the manager is made,
    // because it measures them as it starts.
    Canvas::FitAll();
    Node* ui = Make(R"({"anchor": "fill", "KivUIManger": {},
                        "children": [{"name": "corner", "anchor": "top-left", "pos": [40, -10], "size": [20, 20],
                                      "KivUIAnchor": {"left": true, "top": true}},
                                     {"name": "twin", "anchor": "top-left", "pos": [40, -10], "size": [20, 20]}]})",
                    canvas);
    Frames();
    // Taken from the node just made, since the fixture's canvas already holds another manager.
    const KivUIManger& manager = *ui->GetComponent<KivUIManger>();
    if (safe) {
      EXPECT_EQ(manager.safeL, 80);
      // 2400 - 80 - 2240 leaves 80 on the right. The area's y counts from the bottom, so 1080 -
      // 1060 leaves 20 at the top.
      EXPECT_EQ(manager.safeR, 80);
      EXPECT_EQ(manager.safeT, 20);
      EXPECT_NEAR(manager.FitScale(), 2240.0f / 1920 * 1080 / 1060, 1e-4);
      // The twin has the same place but no KivUIAnchor, so the difference is exactly the shift
      // made by the margins: right by the left one and down by the top one.
      const Vec2 moved = Canvas::LocalToScreen(ui->Find("corner"), Vec2(0)) -
                         Canvas::LocalToScreen(ui->Find("twin"), Vec2(0));
      EXPECT_NEAR(moved.x, 80, 0.01f);
      EXPECT_NEAR(moved.y, -20, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(manager.FitScale(), fitScale) << size.x;
      EXPECT_EQ(ui->Find("corner")->AnchoredPosition(), Vec2(40, -10));
    }
    // Removed, with a frame to take effect, so that each screen is measured with a manager of its
    // own.
    ui->Destroy();
    Frames();
  }
}

// Margins for an upright phone on a node stretched over its panel; the template's come back on a wide screen.
TEST_F(UiFrameworkTest, AStretchedNodeTakesItsUprightMarginsAndGivesThemBack) {
  Screen::SetSize({720, 1560});
  // Margins run left, top, right, bottom. Upright, the page is 1000 - 50 - 90 = 860 wide and 800 -
  // 60 - 100 = 640 high; on a wide screen it is 960 by 740.
  Node* panel = Make(R"({"name": "panel", "size": [1000, 800], "children": [
      {"name": "page", "margin": [10, 20, 30, 40], "KivTallLayout": {"margin": [50, 60, 90, 100], "scale": 2}}]})",
                     canvas);
  Node* page = panel->Find("page");
  struct Look {
    Vec2 screen, size, position;
    float scale;
  };
  // Centred, the position is half the difference of the left and right and of the bottom and top margins.
  for (const Look& look :
       {Look{{720, 1560}, {860, 640}, {-20, 20}, 2}, Look{{1920, 1080}, {960, 740}, {-10, 10}, 1},
        Look{{720, 1560}, {860, 640}, {-20, 20}, 2}}) {
    // The same page is kept through all three screens, and the last repeats the first, so a value
    // that is not restored or not applied again shows up.
    Screen::SetSize(look.screen);
    Frames();
    EXPECT_EQ(page->Size(), look.size);
    EXPECT_EQ(page->AnchoredPosition(), look.position);
    EXPECT_EQ(page->LocalScale().x, look.scale);
  }
}

// A strip of a card and a grid of two runs across a wide screen and down an upright one, and turns back.
TEST_F(UiFrameworkTest, AStripRunsDownAnUprightScreenAndAcrossAWideOne) {
  Screen::SetSize({720, 1560});
  // A 0 in a size marks the side its fitter works out. Upright, the one-column grid is 200 high
  // and the strip is 100 + 10 + 200 = 310; on a wide screen the same sums run across.
  Node* strip = Make(R"({"name": "strip", "size": [0, 100], "RowLayout": {"spacing": 10},
      "SizeFitter": {"axis": "horizontal"}, "KivTallLayout": {"axis": "vertical", "size": [100, 0]}, "children": [
        {"name": "card", "size": [100, 100]},
        {"name": "grid", "size": [0, 100], "GridLayout": {"cell": [100, 100], "rows": 1},
         "SizeFitter": {"axis": "horizontal"}, "KivTallLayout": {"axis": "vertical", "columns": 1, "size": [100, 0]},
         "children": [{"name": "a", "size": [100, 100]}, {"name": "b", "size": [100, 100]}]}]})",
                     canvas);
  struct Look {
    Vec2 screen, strip, grid;
  };
  for (const Look& look :
       {Look{{720, 1560}, {100, 310}, {100, 200}}, Look{{1920, 1080}, {310, 100}, {200, 100}},
        Look{{720, 1560}, {100, 310}, {100, 200}}}) {
    Screen::SetSize(look.screen);
    Frames(2);
    EXPECT_EQ(strip->Size(), look.strip);
    EXPECT_EQ(strip->Find("grid")->Size(), look.grid);
  }
}

// A dialog opened on a phone held upright grows, as far as its panel's width allows or by what its template
// names, and still covers the screen edge to edge; when the screen turns it follows, both ways.
TEST_F(UiFrameworkTest, ADialogsUprightGrowthFollowsEveryTurnOfTheScreen) {
  // This template names no growth, so the room around its 1200-wide panel decides: it grows to
  // 1720, about 1.43 times. The other names 2 and gets exactly that.
  WriteAsset("dialog/dialog_wide.json", R"({"include": "ui/dialog_frame", "KivDialog": {"mode": "Pop"},
                                            "set": {"content": {"size": [1200, 700]}}})");
  WriteAsset("dialog/dialog_grown.json", R"({"include": "ui/dialog_frame", "KivDialog": {"mode": "Pop"},
                                             "KivTallLayout": {"grow": 2}})");
  struct Case {
    const char* dialog;
    float upright;  // the scale on a phone held upright
  };
  for (const Case& shown : {Case{"dialog_wide", 1720.0f / 1200}, Case{"dialog_grown", 2}}) {
    SCOPED_TRACE(shown.dialog);
    Screen::SetSize({720, 1560});
    Canvas::FitAll();
    Frames();
    TestRequest{shown.dialog}.OpenPopDialog();
    Wait(0.5f);
    ASSERT_EQ(In("layerPop").size(), 1u);
    // The dialog stays open through every turn, so the loop tests that it follows the screen, not
    // only that it opens correctly.
    const Node* root = Ui().layerDialog->Find("layerPop")->Child(0);
    for (const Vec2 screen : {Vec2(720, 1560), Vec2(1920, 1080), Vec2(2400, 1080), Vec2(720, 1560)}) {
      Screen::SetSize(screen);
      Canvas::FitAll();
      Frames(2);
      EXPECT_NEAR(root->LocalScale().x, screen.y > screen.x ? shown.upright : 1, 1e-4) << screen.x;
      // The root must cover the screen whatever its scale, so at a scale of 2 its own size has to
      // be half of what it covers.
      const Rect covered = Canvas::ScreenRect(root);
      EXPECT_NEAR(covered.x, 0, 0.5f) << screen.x;
      EXPECT_NEAR(covered.y, 0, 0.5f) << screen.x;
      EXPECT_NEAR(covered.width, screen.x, 0.5f) << screen.x;
      EXPECT_NEAR(covered.height, screen.y, 0.5f) << screen.x;
    }
    // Each case must leave the layer empty, as the next one expects exactly one dialog there.
    Shown("layerPop")->CloseDialog();
    Wait(0.5f);
  }
}

TEST_F(UiFrameworkTest, ASceneLoadWithItsBarOpensOnlyWhenTheBarIsFull) {
  WriteAsset("scenes/next.json", R"({"children": [{"name": "next_marker"}]})");
  std::vector<float> bars;
  KivEvent::On<KivEventAsyncSceneBar>(this, [&](const KivEventAsyncSceneBar& e) { bars.push_back(e.bar); });
  Ui().LoadScene("next", true);
  // One event is sent each frame, in steps of 0.005. By plain sums the 200th would reach 1, but
  // the float value is still just below it, so the scene must not have opened yet.
  Frames(200);
  EXPECT_EQ(Scenes::CurrentName(), "");
  Frames(3);
  EXPECT_EQ(Scenes::CurrentName(), "next");
  // The 201st event fills the bar. Three more frames ran, so none is sent once it is full.
  ASSERT_EQ(bars.size(), 201u);
  EXPECT_FLOAT_EQ(bars.front(), 0.005f);
  EXPECT_LT(bars[199], 1);
  EXPECT_GE(bars.back(), 1);
}

TEST_F(UiFrameworkTest, ARewardIconWithAnMShowsTheTilesChainOrHowLongUnlimitedHeartsLast) {
  WriteAsset("dialog/dialog_merge_list.json",
             R"({"include": "ui/dialog_frame", "KivDialog": {"mode": "Pop", "closeButton": "btn_close"}})");
  std::vector<std::string> tips;
  KivUIMSG::SetTipsHost(this, [&](const std::string& msg, const KivUIMSG::Args& args, int delay) {
    tips.push_back(fmt::format("{} {} {}", msg, Join(args, ","), delay));
  });
  Node* bare = Make(R"({"name": "bare"})", canvas);
  Node* icon = Make(R"({"name": "icon", "children": [{"name": "m", "include": "ui/button"}]})", canvas);
  // Looks up the button's function on each tap, so it runs whichever one ShowMergeList set last.
  // Calling it directly also skips the cooldown between the two taps.
  const auto tap = [icon] { icon->Find("m")->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click); };
  KivGameTools::ShowMergeList(bare, "1001", 0);
  // A node without a child named m is left as it was, with no component added.
  EXPECT_EQ(bare->GetComponent<KivShopMaxC>(), nullptr);

  KivGameTools::ShowMergeList(icon, "1001", 3);
  tap();
  Frames();
  EXPECT_EQ(In("layerPop"), std::vector<std::string>{"dialog_merge_list(Clone)"});
  // The id arrives as text and is kept as a number.
  EXPECT_EQ(icon->GetComponent<KivShopMaxC>()->resId, 1001);

  // For this id the number is the minutes of unlimited hearts, passed to a five-second tip. The
  // layer still holds one dialog, so the tap no longer opens the merge list.
  KivGameTools::ShowMergeList(icon, "unheart", 30);
  tap();
  EXPECT_EQ(tips, std::vector<std::string>{"unlimheart 30 5"});
  EXPECT_EQ(In("layerPop").size(), 1u);
}

}  // namespace
}  // namespace KivFramework
