/*
 * Checks how long particles live and when their emitter says that it has stopped. Emitters are
 * built under a canvas, so their particles can be counted in the draw list, and a shared counter
 * takes the stop notices. The notice must come once, after the last particle has died.
 */
#include "engine/ui/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  Particles* Build(std::string_view json) {
    auto* particles = Make(json, Make(R"({"Canvas": {}})"))->GetComponent<Particles>();
    particles->OnStopped(this, [this] { ++stops; });
    return particles;
  }

  int stops = 0;
};

TEST_F(ParticlesTest, ABurstIsDrawnAndReportsOnceItsChildrenAreDone) {
  Particles* particles = Build(R"({"Particles": {"burst": 5, "life": 0.5, "speed": 100},
    "children": [{"Particles": {"burst": 2, "life": 1}}, {"Particles": {"loop": true}}]})");
  particles->Play();
  Frames(2);
  DrawList list;
  CollectUi(list);
  // Five from the parent and two from its first child.
  EXPECT_EQ(list.items.size(), 7u);
  Wait(0.8f);
  // The parent's particles are gone after 0.5 seconds, but the child's last a full second and hold
  // the notice back.
  EXPECT_EQ(stops, 0);
  Wait(2);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedAndThenDiesDown) {
  Particles* particles = Build(R"({"Particles": {"rate": 20, "life": 0.5, "loop": true}})");
  Wait(5);
  // At 20 a second, each living half a second, about 10 are alive at once.
  EXPECT_NEAR(particles->Count(), 10, 1);
  particles->Stop();
  // Those born just before the stop have 0.3 seconds left here, and are gone after the next wait.
  Wait(0.2f);
  EXPECT_EQ(stops, 0);
  Wait(0.4f);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, HidingDoesNotLoseTheStopNotice) {
  Particles* particles = Build(R"({"Particles": {"burst": 3, "life": 0.2, "playOnShow": false}})");
  particles->Play();
  Frames(2);
  particles->GetNode()->SetActive(false);
  Wait(1);
  particles->GetNode()->SetActive(true);
  Wait(1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace engine
