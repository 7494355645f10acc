/*
 * Opens the game's general dialogs one after another, presses their buttons and checks texts,
 * pictures and callbacks. The fixture first writes small tile and order tables and two pictures,
 * then loads them and builds the interface, so the dialogs find known data. Buttons are pressed by
 * calling their click function directly. References to closed dialogs show whether these are
 * really destroyed once the closing animation is over.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/ui/KivUICommonConfirm.h"
#include "game/ui/KivUINotice.h"
#include "game/ui/KivUISellTileTips.h"
#include "game/ui/KivUITaskAwd.h"
#include "game/ui/KivUITaskCheck.h"
#include "game/ui/KivUIUnNet.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// Two pictures of ratio four to one, one lying and one standing, so that fitting by the wrong side
// would give a visibly different size.
constexpr char kWide[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50"><rect width="200" height="50"/></svg>)";
constexpr char kTall[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="200"><rect width="50" height="200"/></svg>)";

// The shipped dialogs over the interface of a scene, with a tile and an order of their own.
class GeneralDialogsTest : public GameTest {
 protected:
  GeneralDialogsTest() {
    // Tables and pictures must be in place before LoadTables. Only tiles 1001 and 1002 and order 5
    // exist, so 999 and 77 can serve as unknown ids further down.
    WriteAsset("data/merge_tile.json", R"({"datas": [{"id": 1001, "res_id": 101001, "mergeList": -1},
                                                    {"id": 1002, "res_id": 101002, "mergeList": -1}]})");
    WriteAsset("data/task.json", R"({"datas": [{"id": 5, "num": 1, "openlv": 4}]})");
    WriteAsset("art/tiles/1001.svg", kWide);
    WriteAsset("art/tiles/1002.svg", kTall);
    LoadTables();
    MakeInterface();
    Frames();
    // Collects the ids of sounds requested from here on; those of the set-up are not included.
    KivEvent::On<KivEventSound>(this, [this](const KivEventSound& e) { sounds.push_back(e.id); });
  }

  // Calls the handler directly, so neither the button's position nor anything lying over it plays
  // a part.
  static void Click(Node* button) { button->GetComponent<KivButton>()->callFunc(KivButtonEvent::Click); }
  static std::string Text(const Node* node, std::string_view path) { return node->Find<Label>(path)->Text(); }
  // Closed, and gone once its animation has ended.
  static void ExpectGone(const Ref<KivDialog>& dialog) { EXPECT_EQ(dialog, nullptr); }

  std::vector<int> sounds;
};

TEST_F(GeneralDialogsTest, TheNoticeShowsAGoldToFishConversionAndNothingElse) {
  // The text is a small command: the word selects the conversion panel, and the two numbers become
  // the gold and fish amounts.
  auto* notice = Open<KivUINotice>(KivDialogOpenNotice{"gtofish,120,60"});
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gtofish->IsActive());
  EXPECT_EQ(notice->gtofish->Parent(), notice->layout.Get());
  EXPECT_EQ(Text(notice->gtofish, "gold/num"), "x120");
  EXPECT_EQ(Text(notice->gtofish, "fish/num"), "x60");

  auto* plain = Open<KivUINotice>(KivDialogOpenNotice{"welcome back"});
  ASSERT_NE(plain, nullptr);
  // The first notice is still open, so the second must be a dialog of its own, with its panel
  // hidden and its amounts at x0.
  ASSERT_NE(plain, notice);
  EXPECT_FALSE(plain->gtofish->IsActive());
  EXPECT_EQ(Text(plain->gtofish, "gold/num"), "x0");
  // These dialogs open without the dialog sound.
  EXPECT_THAT(sounds, testing::Not(testing::Contains(Sound::kDialogShown)));
}

TEST_F(GeneralDialogsTest, AnswersRunTheirCallbacksWhenThereAreAnyAndClose) {
  // The empty pairs of braces are absent callbacks. Pressing OK must then simply close the dialog
  // instead of calling an empty function. The tags in the title are expected back unchanged from
  // Text.
  auto* confirm =
      Open<KivUICommonConfirm>(KivDialogOpenCommonConfirm{"<b>Update</b>", "Download now?", {}, {}});
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->lab_title->Text(), "<b>Update</b>");
  EXPECT_EQ(confirm->lab_info->Text(), "Download now?");
  Ref<KivDialog> shown = confirm;
  Click(confirm->btn_ok);
  Wait(0.5f);
  ExpectGone(shown);

  int cancelled = 0;
  auto* asked = Open<KivUICommonConfirm>(KivDialogOpenCommonConfirm{"t", "i", {}, [&] { ++cancelled; }});
  shown = asked;
  Click(asked->btn_cancel);
  Wait(0.5f);
  EXPECT_EQ(cancelled, 1);
  ExpectGone(shown);

  auto* sell = Open<KivUISellTileTips>(KivDialogOpenSellTileTips{1001, {}});
  ASSERT_NE(sell, nullptr);
  EXPECT_NE(sell->tileImg->sprite, nullptr);
  // Here the image node takes the picture's own size, 200 by 50, unlike the award cell, which fits
  // it to a box.
  EXPECT_EQ(sell->tileImg->GetNode()->Size(), Vec2(200, 50));
  shown = sell;
  Click(sell->btn_ok);
  Wait(0.5f);
  ExpectGone(shown);

  int sold = 0;
  // A tile the table lacks leaves the picture empty, but the dialog still opens and its answer
  // still works. The callback is checked without a wait, so it has to run within the click.
  auto* unknown = Open<KivUISellTileTips>(KivDialogOpenSellTileTips{999, [&] { ++sold; }});
  EXPECT_EQ(unknown->tileImg->sprite, nullptr);
  Click(unknown->btn_ok);
  EXPECT_EQ(sold, 1);

  int retried = 0;
  auto* unnet = Open<KivUIUnNet>(KivDialogOpenUnNet{[&] { ++retried; }});
  ASSERT_NE(unnet, nullptr);
  shown = unnet;
  Click(unnet->btn_yes);
  Wait(0.5f);
  EXPECT_EQ(retried, 1);
  ExpectGone(shown);
}

TEST_F(GeneralDialogsTest, ALockedOrderTellsItsLevelAndAnUnknownOneKeepsTheTemplateText) {
  auto* known = Open<KivUITaskCheckUnlv>(KivDialogOpenCheckTaskUnlock{5});
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->lab_Openlv->GetComponent<Label>()->Text(), "4");
  // Order 77 is not in the table, so nothing replaces the "?" that the layout starts with.
  auto* unknown = Open<KivUITaskCheckUnlv>(KivDialogOpenCheckTaskUnlock{77});
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->lab_Openlv->GetComponent<Label>()->Text(), "?");
}

// The longer side is brought to 100 and the ratio kept: 200 by 50 is halved to 100 by 25, and 50
// by 200 to 25 by 100.
TEST_F(GeneralDialogsTest, AnAwardCellFitsThePictureIntoItsBox) {
  Node* cells =
      Make(R"({"name": "cells", "children": [{"include": "ui/task_award"}, {"include": "ui/task_award"}]})");
  auto* wide = cells->Child(0)->GetComponent<KivUITaskAwd>();
  auto* tall = cells->Child(1)->GetComponent<KivUITaskAwd>();
  wide->InitInfo(1001, 3, "Pail");
  tall->InitInfo(1002, 12, "Bucket");
  Frames();
  EXPECT_EQ(wide->icon->GetNode()->Size(), Vec2(100, 25));
  EXPECT_EQ(tall->icon->GetNode()->Size(), Vec2(25, 100));
  EXPECT_EQ(Text(wide->GetNode(), "itemName"), "Pail");
  EXPECT_EQ(Text(tall->GetNode(), "slot/num"), "x12");
}

}  // namespace
}  // namespace KivFramework
