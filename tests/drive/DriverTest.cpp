// The scripted player's own commands, on a small scene in place of the game's.
#include <gmock/gmock.h>

#include "engine/ui/Pointer.h"
#include "support/PlayTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Writes down in the store what reaches it.
class Probe : public Component, public PressHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override {
    fields.Method("Message", [this](const std::string& line) { Note(line); });
  }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  // The drop note holds the x of the release point and not the y, so a drag to 1800,100 reads
  // "drop@1800".
  void OnEndDrag(const PointerEvent& event) override { Note(fmt::format("drop@{}", event.position.x)); }

 private:
  void OnPause(bool paused) override {
    // The other probes stay silent here, else one pause would put a line in the store for each of
    // them. The stamp shows what the clock said at the moment of the call.
    if (GetNode()->name == "KivSDKCallBack") Note(fmt::format("{}@{}", paused, Clock::UnixSeconds()));
  }
  // All probes append to one string, so it keeps the order of events across nodes. An entry reads
  // "cover:click;".
  void Note(const std::string& what) {
    Store::SetString("seen", Store::GetString("seen") + GetNode()->name + ":" + what + ";");
  }
};
REGISTER_COMPONENT(Probe);

class DriverTest : public PlayTest {
 protected:
  DriverTest() {
    // The clock starts at a round number so that the stamps expected below can be worked out by
    // hand.
    options.now = 1000;
    // "under" and "cover" share a centre, and the later and larger "cover" lies on top. "half"
    // reaches from 20 to 120 above the centre of a list that ends at 50, so its own centre is cut
    // off but a strip of 30 can still be touched. "clipped" starts at 150 and is wholly outside.
    WriteAsset("scenes/root.json", R"({"children": [
      {"name": "KivSDKCallBack", "Probe": {}},
      {"name": "ui", "Canvas": {}, "children": [
        {"name": "under", "pos": [-400, 0], "size": [100, 100], "Image": {}, "Probe": {}},
        {"name": "cover", "pos": [-400, 0], "size": [200, 200], "Image": {}, "Probe": {},
         "children": [{"name": "title", "size": [200, 50], "Label": {"text": "Hello"}}]},
        {"name": "list", "size": [100, 100], "RectClip": {}, "children": [
          {"name": "half", "pos": [0, 70], "size": [100, 100], "Image": {}, "Probe": {}},
          {"name": "clipped", "pos": [0, 200], "size": [100, 100], "Image": {}}]},
        {"name": "hidden", "active": false, "size": [100, 100], "Image": {}},
        {"name": "field", "pos": [400, 0], "size": [400, 90], "Image": {}, "InputField": {},
         "children": [{"name": "label", "margin": 8, "Label": {}}]}]}]})");
  }

  // Reads the record and then empties it, so that a call returns what has happened since the one
  // before. The order matters: clearing first would lose the record.
  std::string Seen() {
    std::string seen = Ask("stored seen");
    Play("store seen");
    return seen;
  }
  Json NodeAt(const std::string& path) {
    const Json nodes = AskJson("nodes");
    for (const Json& node : nodes.Items()) {
      if (node["path"].Or("") == path) return node;
    }
    // A path that isn't listed gives an empty Json, whose fields then fall back to the value
    // passed to Or.
    return {};
  }
};

TEST_F(DriverTest, TouchesGoThroughTheRealHitTest) {
  // Line breaks part the commands. The until has to come first because the scene is not there
  // before the first frame. The tap aimed at "under" is expected to reach "cover", which lies over
  // it.
  Play("until ui/under \n tap under \n tap half \n drag cover 1800,100");
  EXPECT_EQ(Seen(), "cover:click;half:click;cover:drop@1800;");
  Play("tap field \n type Juniper  O.");
  EXPECT_EQ(NodeAt("ui/field/label")["text"].Or(""), "Juniper  O.");
  // The rect is in screen units from a corner: on a picture of 1920x1080 the centre is at (960 -
  // 400, 540), and half of 200 taken off both gives 460,440.
  EXPECT_EQ(NodeAt("ui/cover").Dump(), R"({"path":"ui/cover","rect":[460,440,200,200],"button":true})");
}

TEST_F(DriverTest, BadCommandsAreAnsweredAndRunNothing) {
  // Half a second is 30 frames, the count that the refused commands below must leave as it is.
  Play("wait 0.5");
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "error there is no command jump"},
      {"wait", "usage: wait SECONDS"},
      {"wait -1", "-1 is not a number from 0"},
      {"wait nan", "nan is not a number"},
      {"wait 1 2", "2 is too much"},
      {"monkey 1.5", "not a whole number"},
      {"net sideways", "usage: net up|down"},
      {"tap hidden", "hidden is not visible"},
      {"tap clipped", "clipped is not visible"},
      {"tap over", "over is not visible"},
      {"drag cover 5000,0", "5000,0 is not visible"},
      {"type x", "no field has the focus"},
      {"shot /proc/none/x.png", "cannot write"},
  };
  for (const auto& [command, reason] : cases) EXPECT_THAT(Try(command).Line(), HasSubstr(reason));
  EXPECT_EQ(AskJson("stats")["frames"], Json(30));
  // A failed until does use up its time: the second it waits for the inactive node adds 60 frames
  // to the 30.
  EXPECT_FALSE(Try("until hidden 1").ok);
  EXPECT_EQ(AskJson("stats")["frames"], Json(90));
  Platform::Quit();
  EXPECT_EQ(Try("wait 1").Line(), "error the game has quit");
}

TEST_F(DriverTest, TimingCountsTheFramesSinceTheLastAndMemoryReadsTheProcess) {
  Play("wait 0.5");
  const Json first = AskJson("timing");
  EXPECT_EQ(first["frames"], Json(29));
  EXPECT_EQ(first["sceneChanges"], Json(1)) << "the first frame opens the boot scene";
  // If both fields were missing this would pass as -1 against -1; the next check, whose fallback
  // is 0, catches that.
  EXPECT_GE(first["worst"].Or(-1.0), first["p99"].Or(-1.0));
  EXPECT_GT(first["p99"].Or(0.0), 0);
  // Asking also starts the count afresh, so a second question with no frame between finds nothing.
  EXPECT_EQ(AskJson("timing")["frames"], Json(0));
  const Json memory = AskJson("memory");
  // The fallbacks are chosen to fail: a missing pair would compare 0 with 1.
  EXPECT_GE(memory["peak"].Or(0.0), memory["resident"].Or(1.0));
  EXPECT_GT(memory["resident"].Or(0.0), 1);
}

TEST_F(DriverTest, TheClockTheStoreAndTheDeviceFollowTheCommands) {
  Play("store name two words");
  EXPECT_EQ(AskJson("stats")["nodes"], Json(0)) << "the boot scene waits for the first frame";
  // The wait takes the clock from 1000 to 1002, where the pause is noted. Being away for -500
  // seconds sets it back, so the return is noted at 502. The message keeps its commas and spaces.
  Play("wait 2 \n away -500 \n native send a,b, c");
  EXPECT_EQ(Seen(), "KivSDKCallBack:true@1002;KivSDKCallBack:false@502;KivSDKCallBack:a,b, c;");

  // While held, the reply to the share call is kept back, even over a second of frames; "native
  // answer" lets it through.
  Play("native hold");
  NativeBridge::Call("JGooglePlay", "share");
  Play("wait 1");
  EXPECT_EQ(Seen(), "");
  Play("native answer \n wait 1");
  EXPECT_THAT(Seen(), HasSubstr("shareed,0"));

  // The clock stood at 502, the two waits of a second made it 504, and the restart adds 100. The
  // store outlives the restart.
  Restart(100);
  EXPECT_EQ(Ask("stored name"), "two words");
  EXPECT_EQ(Clock::UnixSeconds(), 604);
}

TEST_F(DriverTest, TheLocalServerAnswersInTheNextFrameUnlessTheNetworkIsDown) {
  // Down comes first, so the second round also shows that the network can be brought back. The
  // request finishes either way; what differs is whether the picture is in the reply.
  for (const bool up : {false, true}) {
    Play(up ? "net up" : "net down");
    const HttpRequest picture = Http::Get(this, Platform::LaunchSetting("server") + "/share/jov_6.jpg");
    Driver().Frames(2);
    EXPECT_TRUE(picture.IsDone());
    EXPECT_EQ(Contains(picture.Reply().body, "<svg"), up);
  }
}

TEST_F(DriverTest, AConfiguredServerReplacesTheLocalOne) {
  // The setting has to be written before Driver() is first called, since the choice of server is
  // checked right after it. With an address configured, no database is made for the local server.
  WriteAsset("data/config.json", R"({"svip": "https://game.example"})");
  Driver();
  EXPECT_EQ(Platform::LaunchSetting("server"), "");
  EXPECT_FALSE(Files::Exists(options.data / "server.db"));
}

}  // namespace
