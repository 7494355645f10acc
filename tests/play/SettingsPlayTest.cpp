// The settings and their sub-screens as a player meets them, by touches from the home view's settings button:
// what the player chooses there stays after the process ends, a support report is sent once a day and only
// counts once the server has it, and a refused account binding shows why.
#include <utility>

#include "support/PlayTest.h"

namespace {

constexpr std::string_view kOpenSettings = R"(
  tap btn_Set
  until btn_music 3
  wait 0.5)";

constexpr std::string_view kOpenSupport = R"(
  tap btn_sup
  until btn_yes 3
  wait 0.5)";

class SettingsPlayTest : public PlayTest {
 protected:
  void SetUp() override { Play(kSavedPlayerPastTheGuides); }
  // Signs in, after the store commands given, and opens the settings.
  void Open(std::string_view prepare = "") {
    if (!prepare.empty()) Play(prepare);
    Play(kSignInAtHome);
    Play(kOpenSettings);
  }

  // Whether a visible node shows exactly this text.
  bool Shows(std::string_view text) {
    const engine::Json nodes = AskJson("nodes");
    for (const engine::Json& node : nodes.Items()) {
      if (node["text"].Or(std::string()) == text) return true;
    }
    return false;
  }
};

TEST_F(SettingsPlayTest, NameLookCountryLanguageAndSoundSurviveARestart) {
  Open();
  EXPECT_TRUE(Shows("Guest"));
  Play("tap btn_music \n wait 0.3 \n tap btn_voice \n wait 0.3");
  Play("tap btn_name \n until btn_confirm 3 \n wait 0.5");
  // One character is not a name yet: the save button does nothing.
  Play("tap inputd \n type J \n tap btn_confirm \n wait 0.5");
  EXPECT_TRUE(IsVisible("dialog_set_name(Clone)"));
  Play(
      "tap inputd \n type uno_7 \n tap item3 \n tap btn_arrow \n wait 0.3 \n tap cInputd \n type de \n wait "
      "0.2");
  EXPECT_TRUE(IsVisible("lay_country/DE"));
  EXPECT_FALSE(IsVisible("lay_country/US"));
  Play("tap lay_country/DE \n wait 0.3 \n tap btn_confirm \n wait 1");
  EXPECT_FALSE(IsVisible("dialog_set_name(Clone)"));
  EXPECT_TRUE(Shows("Juno_7"));  // the settings screen took the change at once
  Play("tap btn_lan \n until lay_lang 3 \n wait 0.5 \n tap lay_lang/jp \n wait 1");
  EXPECT_TRUE(Shows("設定"));

  Restart(60);
  Play(kSignInAtHome);
  EXPECT_EQ(Ask("stored lang"), "jp");
  EXPECT_EQ(Ask("stored music"), "0");
  EXPECT_EQ(Ask("stored sfx"), "0");
  EXPECT_EQ(Ask("record nkname"), "Juno_7");
  EXPECT_EQ(Ask("record icon"), "DE||4");
  Play(kOpenSettings);
  EXPECT_TRUE(Shows("設定"));
  EXPECT_TRUE(Shows("Juno_7"));
  // The profile opens on what was saved.
  Play("tap btn_name \n until btn_confirm 3 \n wait 0.5");
  EXPECT_TRUE(Shows("DE"));
}

// A name with a character that names may not hold is refused, and a tip says which characters they may.
TEST_F(SettingsPlayTest, ARefusedNameSaysWhichCharactersANameMayHold) {
  Open();
  Play(
      "tap btn_name \n until btn_confirm 3 \n wait 0.5 \n tap inputd \n type Jürgen \n tap btn_confirm \n "
      "wait 0.5");
  EXPECT_TRUE(IsVisible("dialog_set_name(Clone)"));
  EXPECT_TRUE(Shows("A name may hold only the letters A to Z, digits, _ and Chinese characters."));
  EXPECT_EQ(Ask("record nkname"), "");
}

// A sub-screen takes the settings' place while it is open, so that two panels, two titles and two close
// buttons never show over each other, and the settings come back as it closes.
TEST_F(SettingsPlayTest, ASubScreenTakesTheSettingsPlaceUntilItCloses) {
  Open();
  const std::pair<std::string, std::string> screens[] = {{"btn_name", "dialog_set_name(Clone)"},
                                                         {"btn_lan", "dialog_set_lanuage(Clone)"},
                                                         {"btn_sup", "dialog_set_support(Clone)"},
                                                         {"btn_login", "dialog_set_login(Clone)"}};
  for (const auto& [button, screen] : screens) {
    Play("tap " + button + "\n wait 1");
    EXPECT_TRUE(IsVisible(screen + "/content/btn_close")) << screen;
    EXPECT_FALSE(IsVisible("dialog_setting(Clone)/content")) << screen;
    Play("tap " + screen + "/content/btn_close \n wait 1");
    EXPECT_FALSE(IsVisible(screen)) << screen;
    EXPECT_TRUE(IsVisible("btn_music")) << screen;
  }
}

// A saved country or portrait that the tables lack shows, and is saved as, the first real one.
TEST_F(SettingsPlayTest, AnUnknownCountryAndPortraitFallBackOnTheFirstOnes) {
  Open("store nknameP Juno \n store iconP ZZ||99");
  Play("tap btn_name \n until btn_confirm 3 \n wait 0.5");
  EXPECT_TRUE(Shows("AR"));
  Play("tap btn_confirm \n wait 1");
  EXPECT_EQ(Ask("record icon"), "AR||1");
}

TEST_F(SettingsPlayTest, AReportIsSentOnceADayAndOnlyCountsWhenTheServerHasIt) {
  Open();
  Play(kOpenSupport);
  Play("tap inputd \n type Cold soup \n tap btn_yes \n wait 0.5");  // nine characters: too few
  EXPECT_TRUE(Shows("Please tell us a little more."));
  EXPECT_TRUE(IsVisible("dialog_set_support(Clone)"));

  Play("tap inputd \n type ! \n tap btn_prop \n net down \n tap btn_yes \n wait 1");
  EXPECT_TRUE(IsVisible("dialog_set_support(Clone)"));
  EXPECT_TRUE(Shows("Cold soup!"));  // the text waits for another try
  EXPECT_EQ(Ask("stored supportTime"), "");

  Play("net up \n tap btn_yes \n wait 1");
  EXPECT_FALSE(IsVisible("dialog_set_support(Clone)"));
  EXPECT_NE(Ask("stored supportTime"), "");
  EXPECT_TRUE(Logged("user/qa?"));
  EXPECT_TRUE(Logged("type=proposal"));

  // The same day, a second report is refused before it is sent.
  Play(kOpenSupport);
  Play("tap inputd \n type The kettle sings too loud \n tap btn_yes \n wait 1");
  EXPECT_TRUE(IsVisible("dialog_set_support(Clone)"));
  EXPECT_TRUE(Shows("You have sent a note today. Thank you! Try again tomorrow."));
}

TEST_F(SettingsPlayTest, ARefusedBindingShowsItsCodeAndMessageAndFreesTheDialog) {
  Open();
  Play("tap btn_login \n until btn_complete 3 \n wait 0.5 \n native hold \n tap btn_complete \n wait 0.3");
  EXPECT_FALSE(IsVisible("dialog_set_login(Clone)/content/btn_close"));  // busy: no way out
  Play("tap btn_complete \n native send KivFramework.sdks.KivSdk_gp,Appret,logined,5,denied \n wait 0.5");
  EXPECT_TRUE(IsVisible("dialog_set_login(Clone)/content/btn_close"));
  EXPECT_TRUE(Shows("5"));
  EXPECT_TRUE(Shows("denied"));
  EXPECT_TRUE(Logged("binding code: 5 ,msg: denied"));
  // The device answers again, and a binding that goes through closes the dialog.
  Play("native answer \n wait 0.5 \n tap btn_complete \n wait 1");
  EXPECT_FALSE(IsVisible("dialog_set_login(Clone)"));
  EXPECT_TRUE(IsVisible("btn_music"));
}

}  // namespace
