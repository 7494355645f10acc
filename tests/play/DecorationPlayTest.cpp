// The decoration as a player meets it, by touches: the chosen styles of the room stay after the process
// ends, and a restyle starts from the saved style.
#include "support/PlayTest.h"

namespace {

constexpr std::string_view kSignIn = R"(
  until btn_login
  tap btn_login
  until btn_toBoard
  wait 3)";

// Buys the fireplace, the first task of the fireside, and keeps its second style.
constexpr std::string_view kBuyFireplace = R"(
  tap taskAreaPar/3/icon
  until point/btn_icon 4
  tap point/btn_icon
  until buy_btn_get 3
  tap buy_btn_get
  until btn_yes 4
  tap btn_2
  wait 0.5
  tap btn_yes
  until btn_skip 5
  tap btn_skip
  wait 1)";

class DecorationPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    Play(
        "store gp_openId P \n store plot 1 \n store guideP 11111111111111111111111111111111 \n store fishP "
        "40");
  }
};

TEST_F(DecorationPlayTest, StylesSurviveARestart) {
  Play(kSignIn);
  Play(kBuyFireplace);
  EXPECT_TRUE(IsVisible("g27/fireplace_cottage"));
  Restart(60);
  Play(kSignIn);
  EXPECT_EQ(Ask("record fish"), "30");
  EXPECT_TRUE(IsVisible("g27/fireplace_cottage"));
  EXPECT_FALSE(IsVisible("g27/fireplace_worn"));
  EXPECT_FALSE(IsVisible("g27/fireplace_coastal"));
  // Inside the area the panel opens on the saved style; leaving it unchanged stores nothing new.
  Play("tap taskAreaPar/3/icon \n until btn_back 4 \n tap g27/fireplace_cottage \n until btn_yes 3");
  EXPECT_TRUE(IsVisible("select_2"));
  EXPECT_FALSE(IsVisible("select_1"));
  Play("tap btn_yes \n wait 1.5");
  EXPECT_EQ(Ask("record workdata"), "A|z8|3:27:2|1_1");
  EXPECT_TRUE(IsVisible("point/btn_icon"));  // the sofa's marker is back
}

// The fireside's gift costs nothing: its bubble says so, and buying it twice over during the fish flight pays
// and records it once.
TEST_F(DecorationPlayTest, AFreeTaskSaysSoAndIsBoughtOnce) {
  Play("store fishP 3 \n store workdataP A|z8|3:27:1:1:1:2:1:3:1:4:1|1_5_5_6");
  Play(kSignIn);
  Play("tap taskAreaPar/3/icon \n until point/btn_icon 4 \n tap point/btn_icon \n until buy_btn_get 3");
  EXPECT_NE(Ask("nodes").find("\"text\":\"Free\""), std::string::npos);
  EXPECT_FALSE(IsVisible("point/btn_icon/bubble"));  // under the buy bubble
  Play("tap buy_btn_get \n wait 0.3 \n tap buy_btn_get \n until btn_yes 4 \n tap btn_yes \n wait 3");
  EXPECT_EQ(Ask("record fish"), "3");
  EXPECT_EQ(Ask("record workdata"), "A|z8|3:27:1:1:1:2:1:3:1:4:1:5:1|1_6");
}

}  // namespace
