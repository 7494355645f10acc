/*
 * Opens three settings dialogs by request and checks how each reacts to its input: login log
 * events, a language choice and typed support text. The fixture builds the interface first, and
 * each test then opens its own dialog over it. Events and direct calls must take effect at once,
 * since the checks follow with no frame in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/common/KivGameTools.h"
#include "game/gameevent/KivEvents.h"
#include "game/lib/ui/KivDialogRequests.h"
#include "game/ui/KivUISetLanuage.h"
#include "game/ui/KivUISetLogin.h"
#include "game/ui/KivUISetSupport.h"
#include "support/GameTest.h"

namespace KivFramework {
namespace {

// The shipped settings sub-screens over the interface of a scene.
class SettingsDialogsTest : public GameTest {
 protected:
  SettingsDialogsTest() {
    Frames(2);
    MakeInterface();
    Frames();
  }
};

TEST_F(SettingsDialogsTest, TheAccountDialogFollowsOnlyTheBindingStages) {
  auto* login = Open<KivUISetLogin>(KivDialogOpenSetLogin{});
  ASSERT_NE(login, nullptr);
  Node* code = login->lab_layout->Find("fail_code");
  Node* message = login->lab_layout->Find("fail_msg");
  EXPECT_FALSE(code->IsActiveSelf());
  const struct {
    const char* log;
    bool busy;
  } cases[] = {{"binding:open_auth", true}, {"binding:sving", true},
               {"login error:5", true},     {"binding:auth_fail:5,denied", false},
               {"binding:open_auth", true}, {"binding:sv_fail", false},
               {"binding:done", false},     {"binding:relogin_fail", false}};
  // The steps share one dialog, so each starts from the state the last one left. The line without
  // the binding prefix must leave it busy, and open_auth comes again so that sv_fail has a busy
  // state to end.
  for (const auto& step : cases) {
    KivGameLoginLog{step.log};
    EXPECT_EQ(login->logining, step.busy) << step.log;
    EXPECT_EQ(login->closeButton->GetNode()->IsActiveSelf(), !step.busy) << step.log;
  }
  // The detail is split at the comma: 5 goes to the code label and denied to the message label.
  KivGameLoginLog{"binding:auth_fail:5,denied"};
  EXPECT_TRUE(code->IsActiveSelf());
  EXPECT_EQ(code->GetComponent<Label>()->Text(), "5");
  EXPECT_EQ(message->GetComponent<Label>()->Text(), "denied");
  KivGameLoginLog{"binding:open_auth"};
  EXPECT_FALSE(code->IsActiveSelf());  // a stage without detail clears the last failure
}

TEST_F(SettingsDialogsTest, TheLanguageDialogTicksTheCurrentLanguageAndStoresTheChosenOne) {
  KivGameTools::SetLanuage("de");
  auto* language = Open<KivUISetLanuage>(KivDialogOpenSetLanuage{});
  ASSERT_NE(language, nullptr);
  // There is a single tick node, which moves under the button of the current language.
  EXPECT_EQ(language->tickn->Parent(), language->btn_de->Find("tick"));
  int refreshed = 0;
  KivEvent::On<KivGameLocalizedLabel>(this, [&] { ++refreshed; });
  language->LanguageKO();
  EXPECT_EQ(language->tickn->Parent(), language->btn_ko->Find("tick"));
  EXPECT_EQ(Store::GetString("lang"), "ko");
  EXPECT_EQ(KivGameTools::GetLanguage(), "ko");
  EXPECT_EQ(refreshed, 1);  // once for the change
  EXPECT_TRUE(language->IsClosed());
}

TEST_F(SettingsDialogsTest, ASupportTextIsCutToItsWidthAndWideCharactersCountTwice) {
  auto* support = Open<KivUISetSupport>(KivDialogOpenSetSupport{});
  ASSERT_NE(support, nullptr);
  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "\xC3\xA9";  // é: its low byte is 0xE9
  support->inputd->SetText(wide);
  // At two columns each, 300 letters are 600 wide, and 500 / 2 leaves 250. The check counts UTF-16
  // units because each of these letters takes two bytes in UTF-8.
  EXPECT_EQ(ToUtf16(support->inputd->Text()).size(), 250u);
  support->inputd->SetText(std::string(600, 'a'));
  EXPECT_EQ(support->inputd->Text().size(), 500u);
  support->Propsal();
  EXPECT_EQ(support->Category(), "proposal");
  support->Bug();
  EXPECT_EQ(support->Category(), "bug");
}

}  // namespace
}  // namespace KivFramework
