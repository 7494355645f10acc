// The decoration's dialogs over the shipped tables: the task card and the stage row, the stage bar's gift,
// the room switch, the story dialogs, and the home view's side buttons and the decorate-button hint.
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/abbr/decorate/KivDecorateData.h"
#include "game/common/KivEvent.h"
#include "game/common/KivGameTools.h"
#include "game/data/KivUserData.h"
#include "game/data/KivWorkData.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/lib/ui/KivUIManger.h"
#include "game/map/KivUIMap.h"
#include "game/ui/KivUIAwd.h"
#include "game/ui/KivUIBtnDeco.h"
#include "game/ui/KivUIDecPro.h"
#include "game/ui/KivUIDecorateTask.h"
#include "game/ui/KivUIPlot.h"
#include "game/ui/KivUISwitchRoom.h"
#include "support/GameTest.h"
#include "support/Rects.h"

namespace KivFramework {
namespace {

// Story s1 walks one speaker through every change the two-speaker dialog must handle: the same
// speaker twice, a line with no speaker at all, then the speaker again with empty right-hand
// fields. Story "one" has a single line with a right speaker only.
constexpr char kStories[] = R"({"datas": [
  {"id": "s1", "data": [
    {"text": "room.title_0", "leftName": "Juniper", "leftImg": "3999"},
    {"text": "room.desc_0", "leftName": "Juniper", "leftImg": "3999"},
    {"text": "room.title_1"},
    {"text": "room.desc_1", "leftName": "Juniper", "leftImg": "3999", "rightName": "", "rightImg": ""}]},
  {"id": "one", "data": [{"text": "room.title_0", "rightName": "Pia", "rightImg": "4001"}]}]})";

// Fixture for tests that set the player's progress as raw stored strings, open a dialog and read
// its nodes. The pointers Open returns belong to the interface, so a test must not use them after
// the dialog has closed and time has passed.
class DecorationDialogsTest : public GameTest {
 protected:
  // The story asset has to be written before LoadTables, or the table would be read without it.
  // The listener is registered last, so listened holds only what the tests themselves cause.
  DecorationDialogsTest() {
    WriteAsset("data/plot.json", kStories);
    Clock::Simulate(1800000000);
    SignIn();
    KivUserData::Instance()->ReadUserDataFromLc();
    LoadTables();
    KivUserData::Instance()->InitAllPlugin();
    MakeInterface();
    Frames();
    KivEvent::On<KivEventCheckListenEvent>(this, [this](const KivEventCheckListenEvent& e) {
      listened.push_back(e.className + "|" + e.methodsName + "|" + e.param);
    });
  }

  // The room's open tasks (room 1), done styles and fish.
  static void Progress(const std::string& open, const std::string& styles, int fish) {
    // Both strings are written before Init, which rereads them; without that call the decoration
    // data would keep its previous state. In open the first number is the room and the rest are
    // tasks, so 1_3 is task 3 of room 1. In styles a leading number is followed by pairs:
    // 3:27:1:1:2 holds the pairs 27:1 and 1:2, hence two done. An underscore starts a further
    // group.
    KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_DEC_TASK, open);
    KivWorkData::Instance()->SetD(KivWorkData::WD_DATA_DEC, styles);
    KivUserData::Instance()->Save(KivUserData::Fish, std::to_string(fish));
    KivDecorateData::Instance()->Init();
  }
  // An empty path reads the label on the node itself. The node must exist and carry a Label, as
  // neither is checked here.
  static std::string Text(const Node* node, std::string_view path = "") {
    return (path.empty() ? node : node->Find(path))->GetComponent<Label>()->Text();
  }
  // The names of a stage cell's shown children, but its background.
  static std::string Shown(const Node* cell) {
    // Names are joined without a separator, so a cell that wrongly showed two states at once would
    // give "01" and fail a comparison with "0". IsActiveSelf looks at the child's own flag, so a
    // hidden parent does not matter.
    std::string shown;
    for (const Node* child : cell->Children()) {
      if (child->IsActiveSelf() && child->name != "bk") shown += child->name;
    }
    return shown;
  }

  // Every check-listen event since the fixture was built, as class|method|param, in order of
  // arrival. Tests that reuse an expected entry must clear it first.
  std::vector<std::string> listened;
};

// Four cases cover exactly enough fish, more than enough, too few, and a free task. In 1_2_3_2 the
// last number repeats task 2, so the card is expected to pick task 3, the last one not listed
// before; 1_3 therefore gives the same description.
TEST_F(DecorationDialogsTest, TheCardShowsTheLastNewOpenTaskItsPriceAndTheWayThere) {
  struct Case {
    std::string open;
    int fish;
    std::string desc, progress, cost;
    bool play;
    float fill;  // of the bar's width
  };
  for (const Case& c : {Case{"1_2_3_2", 30, "decor.hearth_rug.desc", "30/30", "x30", true, 1},
                        Case{"1_3", 130, "decor.hearth_rug.desc", "130/30", "x30", true, 1},
                        Case{"1_1", 5, "decor.sofa.desc", "5/15", "x15", false, 1.0f / 3},
                        Case{"1_5", 10, "decor.picture.desc", "Free", "Free", false, 0}}) {
    SCOPED_TRACE(c.open);
    Progress(c.open, "", c.fish);
    auto* dialog = Open<KivUIDecorateTask>(KivDialogOpenDecorateTask());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(KivUIDecorateTask::Instance(), dialog);
    auto* card = dialog->item->GetComponent<KivUIDecItem>();
    // The repeat stays in rwid: 1_2_3_2 becomes "1,2,3,2" and, without its first two characters,
    // "2,3,2". Cutting two characters works because the room number has one digit.
    EXPECT_EQ(dialog->param->rwid, Join(Split(c.open, "_"), ",").substr(2));
    EXPECT_EQ(Text(card->desc), KivGameTools::I18ns(c.desc));
    EXPECT_EQ(Text(card->text_pro), c.progress);
    EXPECT_EQ(Text(card->exoense), c.cost);
    EXPECT_EQ(card->btn_play->IsActiveSelf(), c.play);
    // Exactly one of the two buttons shows. The free task expects btn_qi, although the player has
    // fish.
    EXPECT_EQ(card->btn_qi->IsActiveSelf(), !c.play);
    // The bar's full width is six less than that of its frame. The text may run past the price, as
    // in 130/30, but the bar stops at full; 5 of 15 fish fills a third.
    EXPECT_NEAR(card->bar->Size().x, (card->progress->Size().x - 6) * c.fill, 0.01f);
    EXPECT_TRUE(card->item[0]->IsActiveSelf());
    Wait(0.6f);
    // The event is only looked for after the wait, since it need not arrive in the frame that
    // opens the dialog. The list is then cleared so that the next case cannot pass on this one's
    // entry.
    EXPECT_THAT(listened, testing::Contains("KivShopLogic|OpenNext|0"));
    listened.clear();
    dialog->CloseDialog();
    Wait(0.5f);
    // Instance must be empty again before the next case opens a dialog of its own.
    EXPECT_EQ(KivUIDecorateTask::Instance(), nullptr);
  }
}

// In a cell, child 1 means done, 0 current, 2 still to come and 3 the gift. With two of six done
// that gives two 1s, one 0, two 2s and the gift in the sixth cell; the row has eight cells, so the
// last two are hidden.
TEST_F(DecorationDialogsTest, TheStageRowMarksDoneCurrentAndComingCellsAndEndsInTheGift) {
  Progress("1_1", "3:27:1:1:2", 0);  // two done; the first stage ends at six
  auto* dialog = Open<KivUIDecorateTask>(KivDialogOpenDecorateTask());
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> cells;
  for (const Node* cell : dialog->lay_box->Children())
    cells.push_back(cell->IsActiveSelf() ? Shown(cell) : "-");
  EXPECT_THAT(cells, testing::ElementsAre("1", "1", "0", "2", "2", "3", "-", "-"));
  EXPECT_EQ(Text(dialog->lay_box->Child(5), "3/text"), "x10");
  // A coming cell's background is tinted, while the current one keeps plain white.
  EXPECT_NE(dialog->lay_box->Child(3)->Find<Image>("bk")->color, Color::White());
  EXPECT_EQ(dialog->lay_box->Child(2)->Find<Image>("bk")->color, Color::White());
}

// The stage bar shows the stage that the last purchase has reached; the gift of a stage that a purchase
// ends is the decoration's, the gift of the stage just begun, and the first stage has none.
TEST_F(DecorationDialogsTest, TheStageBarShowsTheStageJustBegunAndItsGiftIsTheDecorations) {
  EXPECT_THAT(KivDecorateData::StageGift(1, 6),
              testing::Optional(testing::ElementsAre(testing::Pair("diamond", 10))));
  // Six is the only count here that ends a stage. Five and seven lie on either side of it, so a
  // gift paid one purchase early or late would show up.
  for (const int done : {0, 2, 5, 7}) EXPECT_EQ(KivDecorateData::StageGift(1, done), std::nullopt) << done;
  // The bar is built directly under the interface instead of being opened as a dialog, which is
  // why the size of dialogList can tell whether showing it opened anything.
  Node* bar = Make(R"({"name": "bar", "include": "ui/deco_progress"})", KivUIManger::Instance()->GetNode());
  auto* progress = bar->GetComponent<KivUIDecPro>();
  Progress("1_6", "3:27:1:1:2:2:1:3:1:4:1:5:1", 0);  // six done: the second stage has begun
  const std::size_t before = KivUIManger::Instance()->dialogList.size();
  // InitData takes the progress as it stands at the call, so it must follow Progress each time the
  // test changes the numbers.
  progress->InitData();
  Frames(2);
  EXPECT_EQ(KivUIManger::Instance()->dialogList.size(), before);  // showing the bar grants nothing
  EXPECT_EQ(Shown(progress->lay_box->Find("0/state")), "0");
  EXPECT_EQ(Text(progress->lay_box->Find("4"), "state/3/text"), "10");  // the count alone
  // The bar hides itself after a while, so the next part has to switch it on again before reusing
  // it.
  Wait(2.1f);
  EXPECT_FALSE(bar->IsActiveSelf());

  bar->SetActive(true);
  Progress("1_2", "3:27:1:1:2", 0);
  progress->InitData();
  Frames(2);
  EXPECT_TRUE(progress->lay_box->Find("5")->IsActiveSelf());  // the first stage has six cells

  // Back in the shorter second stage, the first stage's gift cell does not stay behind.
  Progress("1_7", "3:27:1:1:2:2:1:3:1:4:1:5:1_2:6:1", 0);
  // Seven done are the six of the first stage plus one of the second: cell 0 is done and cell 1 is
  // current. The second stage ends in its gift at index 4, so index 5, used a moment ago, must be
  // hidden again.
  progress->InitData();
  EXPECT_FALSE(progress->lay_box->Find("5")->IsActiveSelf());
  EXPECT_EQ(Shown(progress->lay_box->Find("1/state")), "0");
  EXPECT_EQ(Shown(progress->lay_box->Find("4/state")), "3");
}

// The list reports the centred card to the dialog, which follows with its idx, title and lock
// state. The test moves the centre by hand through the list's own methods, so no drag is needed.
TEST_F(DecorationDialogsTest, TheRoomSwitchOffersRoomOneAndShowsTheTerraceAsComingSoon) {
  Progress("1_1", "", 0);
  auto* dialog = Open<KivUISwitchRoom>(KivDialogOpenSwitchRoom());
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  KivUIScrCenter* list = dialog->scrcenter.Get();
  ASSERT_EQ(dialog->layout->ChildCount(), 2);
  Node* terrace = dialog->layout->Find("1");
  EXPECT_TRUE(terrace->Find("soon")->IsActiveSelf());
  EXPECT_FALSE(dialog->layout->Find("0/soon")->IsActiveSelf());
  // Room 1 is centred first and can be chosen.
  EXPECT_EQ(dialog->idx, 0);
  EXPECT_TRUE(dialog->bk_show->Find("unlock")->IsActiveSelf());
  EXPECT_EQ(Text(dialog->title, "label"), KivGameTools::I18ns("room.title_0"));
  ASSERT_EQ(list->childrenPos.size(), 2u);
  int index = 0;
  // Exactly halfway between two cards the distances are equal, and the tie goes to the lower
  // index.
  const float middle = (list->childrenPos[0] + list->childrenPos[1]) / 2;
  EXPECT_EQ(list->FindClosestChildPos(middle, index), list->childrenPos[0]);
  EXPECT_EQ(index, 0);
  // The second argument is written by reference, so passing the list's own curCenterChildIndex is
  // what moves the centre to card 1. SetCellScale then has to run for the dialog to take up the
  // new index.
  list->FindClosestChildPos(list->childrenPos[1] - 1, list->curCenterChildIndex);
  list->SetCellScale(0);
  EXPECT_EQ(dialog->idx, 1);
  EXPECT_TRUE(dialog->bk_show->Find("lock")->IsActiveSelf());
  EXPECT_FALSE(dialog->bk_show->Find("unlock")->IsActiveSelf());
  // The scales are animated, so they are read only after they have settled: 0.9 for the card at
  // the side, 1 for the centred one.
  Wait(1.1f);
  EXPECT_NEAR(dialog->layout->Find("0")->LocalScale().x, 0.9f, 1e-3);
  EXPECT_NEAR(terrace->LocalScale().x, 1, 1e-3);

  // Confirming the room the home shows only closes.
  list->curCenterChildIndex = 0;
  list->SetCellScale(0);
  // The centre was put back on room 1, the room already in use, so the dialog closes and RoomID
  // stays 1.
  dialog->SwitchRoom();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(KivDecorateData::Instance()->RoomID(), 1);
}

// While room 1 is centred the terrace only peeks in at the side; its coming-soon tag still shows whole there.
TEST_F(DecorationDialogsTest, TheComingSoonTagShowsWholeWhileItsCardPeeksIn) {
  Progress("1_1", "", 0);
  auto* dialog = Open<KivUISwitchRoom>(KivDialogOpenSwitchRoom());
  ASSERT_NE(dialog, nullptr);
  Wait(1.1f);
  ASSERT_EQ(dialog->idx, 0);
  // Both rectangles are taken on screen, so the list's scroll position and the smaller scale of
  // the side card count in the comparison.
  const Rect shown = Canvas::ScreenRect(dialog->scrcenter->GetNode());
  const Rect tag = Canvas::ScreenRect(dialog->layout->Find("1/soon/pill"));
  EXPECT_TRUE(Inside(tag, shown, 0));
}

TEST_F(DecorationDialogsTest, EachNotchOfTheWheelCentresTheNextRoomOrTheOneBefore) {
  Progress("1_1", "", 0);
  auto* dialog = Open<KivUISwitchRoom>(KivDialogOpenSwitchRoom());
  ASSERT_NE(dialog, nullptr);
  Wait(0.5f);
  const KivUIScrCenter& list = *dialog->scrcenter;
  // The pointer is put over the list first, because the wheel acts on what lies under it. After
  // the scroll has come to rest, the layout must stand at the position of the card that idx names,
  // so index and picture are checked together.
  const auto turn = [&](float notches) {
    Input::MoveFinger(Input::kMouseFinger, Canvas::ScreenRect(list.GetNode()).Center());
    Input::TurnWheel(notches);
    Wait(1);
    EXPECT_NEAR(dialog->layout->LocalPosition().x, list.childrenPos[static_cast<std::size_t>(dialog->idx)],
                1);
    return dialog->idx;
  };
  EXPECT_EQ(turn(-1), 1);  // toward the player: the next
  // A notch past the last card must not be saved up. If it were, the two halves below would merely
  // cancel it and the index would stay at 1.
  EXPECT_EQ(turn(-1), 1);  // there is none after the last
  EXPECT_EQ(turn(0.5f), 1);
  EXPECT_EQ(turn(0.5f), 0);  // two halves make a notch
}

// A click on a line still being typed completes it, and a click on a finished line goes to the
// next. The waits of 2.1 seconds let a line finish by itself, so that the following click
// advances.
TEST_F(DecorationDialogsTest, TheTwoSpeakerStoryChangesPortraitsOnlyWhenTheSpeakerChanges) {
  auto* story = Open<KivUIPlot2>(KivDialogOpenPlot2("s1"));
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->left_npc->GetNode()->IsActiveSelf());
  EXPECT_FALSE(story->right_npc->GetNode()->IsActiveSelf());
  EXPECT_TRUE(story->left_name->IsActiveSelf());
  EXPECT_EQ(Text(story->left_name, "name"), "Juniper");
  EXPECT_FALSE(story->isTextFinish);
  story->ClickBackground();  // completes the line
  EXPECT_TRUE(story->isTextFinish);
  EXPECT_EQ(story->text->Text(), KivGameTools::I18ns("room.title_0"));
  // plotIdx is one past the line on show: 1 during the first line and 2 once the second has begun.
  EXPECT_EQ(story->plotIdx, 1);
  story->ClickBackground();  // the same speaker again
  EXPECT_EQ(story->plotIdx, 2);
  EXPECT_FALSE(story->allFull);
  Wait(2.1f);
  story->ClickBackground();  // narration hides both
  EXPECT_TRUE(story->allFull);
  EXPECT_FALSE(story->left_npc->GetNode()->IsActiveSelf());
  EXPECT_FALSE(story->left_name->IsActiveSelf());
  Wait(2.1f);
  story->ClickBackground();
  EXPECT_TRUE(story->left_npc->GetNode()->IsActiveSelf());
  Wait(2.1f);
  // The fourth line was the last, so this click closes the dialog and reports runEnd with the
  // story's id. Skip, below, reports the same event without going through the lines.
  story->ClickBackground();
  EXPECT_TRUE(story->IsClosed());
  EXPECT_THAT(listened, testing::Contains("KivUIPlot2|runEnd|s1"));

  auto* one = Open<KivUIPlot2>(KivDialogOpenPlot2("one"));
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->right_name->IsActiveSelf());
  one->Skip();
  EXPECT_THAT(listened, testing::Contains("KivUIPlot2|runEnd|one"));

  auto* chat = Open<KivUIPlot>(KivDialogOpenPlot("s1"));
  ASSERT_NE(chat, nullptr);
  // In the chat dialog each tap adds a line without a wait between taps. The first line is there
  // from the start, so three taps make four cells, and the next tap ends the story.
  for (int tap = 0; tap < 3; ++tap) chat->ClickBackground();
  Frames(2);
  EXPECT_EQ(chat->layout_chat->ChildCount(), 4);
  EXPECT_GE(chat->layout_chat->Child(0)->Size().y, KivUIPlotItem::kMinHeight);
  chat->ClickBackground();
  EXPECT_THAT(listened, testing::Contains("KivUIPlot|runEnd|s1"));

  // A story the table lacks closes as it shows, and a step that waits for its end goes on.
  KivDialogOpenPlot2("missing").OpenPopDialog();
  KivDialogOpenPlot("missing").OpenPopDialog();
  Frames(2);
  EXPECT_THAT(listened, testing::IsSupersetOf({"KivUIPlot2|runEnd|missing", "KivUIPlot|runEnd|missing"}));
  // The list may still hold empty references or dialogs that are closing; either is fine, as long
  // as none is open.
  for (const Ref<KivDialog>& shown : KivUIManger::Instance()->dialogList)
    EXPECT_TRUE(!shown || shown->IsClosed());
}

// Creating a KivEventChangeIcon is enough to send it: the checks right after it already see the
// changed button. The button is named by its path below the layer.
TEST_F(DecorationDialogsTest, SideButtonsFollowTheirStateAndTheHintPulsesUntilHidden) {
  Node* layer = Make(R"({"name": "game", "anchor": "fill", "KivUIMap": {"btn_minshop": "right/btn_minshop"},
    "children": [{"name": "btn_toBoard", "include": "ui/button_round"},
      {"name": "right", "children": [{"name": "btn_minshop", "include": "ui/side_button"}]}]})",
                     KivUIManger::Instance()->GetNode());
  Frames();
  Node* shop = layer->Find("right/btn_minshop");
  // A path that leads to no button must be ignored without harm.
  KivEventChangeIcon{"right/nothing", IconData{.isShow = true}};
  KivEventChangeIcon{"right/btn_minshop", IconData{.isShow = true, .title = "Sale", .isTips = true}};
  EXPECT_TRUE(shop->Find("tip")->IsActiveSelf());
  EXPECT_EQ(Text(shop, "title/label"), "Sale");
  EXPECT_FALSE(shop->Find("cd")->IsActiveSelf());
  int ended = 0;
  // With a countdown and no title, the countdown takes the title's place. When its two seconds are
  // over, func runs exactly once and the button hides itself.
  KivEventChangeIcon{"right/btn_minshop", IconData{.isShow = true, .cd = 2, .func = [&] { ++ended; }}};
  EXPECT_FALSE(shop->Find("title")->IsActiveSelf());
  EXPECT_TRUE(shop->Find("cd")->IsActiveSelf());
  Wait(3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(shop->IsActiveSelf());
  KivEventChangeIcon{"right/btn_minshop", IconData{.isShow = false}};
  EXPECT_FALSE(shop->IsActiveSelf());

  Node* button =
      Make(R"({"name": "deco", "KivUIBtnDeco": {"img": "img", "tips": "tips", "outline": "outline"},
    "children": [{"name": "img"}, {"name": "tips", "scale": 0}, {"name": "outline", "active": false}]})");
  auto* hint = button->GetComponent<KivUIBtnDeco>();
  hint->ShowTips();
  // A second call while the hint runs must not stack, since the single HideTips below has to end
  // it completely.
  hint->ShowTips();
  EXPECT_TRUE(hint->Hinting());
  EXPECT_TRUE(hint->outline->IsActiveSelf());
  Wait(0.4f);
  EXPECT_GT(hint->img->LocalScale().x, 1);
  // The picture's scale and the outline return to normal at once, while the tips node shrinks over
  // time. It stays active and only its scale reaches zero, so the check needs the wait.
  hint->HideTips();
  EXPECT_FALSE(hint->Hinting());
  EXPECT_EQ(hint->img->LocalScale(), Vec3(1));
  EXPECT_FALSE(hint->outline->IsActiveSelf());
  Wait(0.6f);
  EXPECT_TRUE(hint->tips->IsActiveSelf());
  EXPECT_NEAR(hint->tips->LocalScale().x, 0, 1e-3);
}

}  // namespace
}  // namespace KivFramework
