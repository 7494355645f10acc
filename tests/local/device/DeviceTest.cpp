/*
 * Calls the device by class and method name through the native bridge and checks the text lines it
 * sends back to the KivSDKCallBack node. Answers arrive over later frames, so the tests pump both
 * the device and the engine before they look. Booting again on the same store folder plays a
 * restart of the game, which shows what the device remembers about purchases.
 */
#include "local/device/Device.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace local {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Receiver : Component {
  void Describe(engine::Fields& fields) override {
    fields.Method("Message", [this](const std::string& line) { lines.push_back(line); });
  }

  std::vector<std::string> lines;
};

class DeviceTest : public EngineTest {
 protected:
  DeviceTest() { Boot(); }

  // The store is opened before the device is built, on the same folder each time, so purchases
  // outlive a boot. The receiver is made anew because the restart comes first.
  void Boot() {
    Restart();
    Store::Open(folder.Path());
    device.emplace();
    receiver = Node::Create("KivSDKCallBack")->AddComponent<Receiver>();
  }

  std::vector<std::string> Answers() {
    for (int i = 0; i < 20; ++i) {
      device->OnFrame();
      Frames();
    }
    // Hands over the lines and leaves the list empty, so each call returns only what came since
    // the last.
    return std::exchange(receiver->lines, {});
  }

  // The key and text of the store's one answer.
  std::string AskStore(const char* method, const char* argument = "") {
    NativeBridge::Call("JGooglePlay", method, argument);
    return ReplaceAll(Join(Answers(), "\n"), "KivFramework.sdks.KivSdk_gp,Appret,", "");
  }

  std::optional<Device> device;
  Ref<Receiver> receiver;
};

TEST_F(DeviceTest, APurchaseIsStuckOnlyUntilItsAnswerArrives) {
  EXPECT_EQ(AskStore("pay", "piggy"), "payed,0,LOCAL-1");
  device->Hold(true);
  EXPECT_EQ(AskStore("pay", "newbie"), "");
  Boot();
  receiver->GetNode()->SetActive(false);
  EXPECT_EQ(AskStore("pay", "gold_12"), "");
  EXPECT_TRUE(Logged("A native message found no KivSDKCallBack"));

  Boot();
  // The piggy purchase is absent because its answer arrived. The other two were billed, but one
  // answer was held and the other found its receiver inactive.
  EXPECT_EQ(AskStore("stuckOrder"), "stuckOrdered,0,newbie,gold_12,");
  // No frames run before the boot, so this repair's answer is lost and both orders must still be
  // stuck below.
  NativeBridge::Call("JGooglePlay", "repairOrder");
  Boot();
  // Three purchases came before, so the number goes on to 4 across the boots. This answer arrives,
  // so newbie is not listed a second time.
  EXPECT_EQ(AskStore("pay", "newbie"), "payed,0,LOCAL-4");
  EXPECT_EQ(AskStore("stuckOrder"), "stuckOrdered,0,newbie,gold_12,");
  EXPECT_EQ(AskStore("repairOrder"), "repairOrdered,0,ok");
  EXPECT_EQ(AskStore("repairOrder"), "repairOrdered,1,Nothing to restore");
  Boot();
  EXPECT_EQ(AskStore("stuckOrder"), "stuckOrdered,1,");
}

TEST_F(DeviceTest, HeldAnswersComeLaterInOrder) {
  device->Hold(true);
  NativeBridge::Call("ad.JexAd", "showRewardAd", "piggy");
  NativeBridge::Call("JGooglePlay", "share", "{}");
  EXPECT_THAT(Answers(), IsEmpty());
  device->Hold(false);
  EXPECT_THAT(Answers(), ElementsAre("KivFramework.sdks.KivAds,OnStart,started,0",
                                     "KivFramework.sdks.KivAds,OnFinish,finished,0",
                                     "KivFramework.sdks.KivSdk_gp,Appret,shareed,0"));
}

TEST_F(DeviceTest, OnlyKnownClassesAndMethodsCanBeCalled) {
  NativeBridge::Call("log.JLog", "onLevelUp", "2");
  EXPECT_THAT(device->Analytics().Reports(), ElementsAre("onLevelUp 2"));
  for (const char* name : {"JGooglePlay", "ad.JexAd", "log.JLog", "SDKWrapper"}) {
    EXPECT_THROW(NativeBridge::Call(name, "nothing"), std::runtime_error) << name;
  }
}

}  // namespace
}  // namespace local
