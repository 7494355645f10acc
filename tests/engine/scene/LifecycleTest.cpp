/*
 * Checks when component hooks, routines and timed calls run and when they stop. The hooks of a
 * probe and the fixture's routines write words into one shared trace, and a test advances frames,
 * then takes the trace and compares it with the expected order. Destroying, hiding and restarting
 * happen between frames or from inside the running calls themselves.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

 protected:
  void OnCreate() override { trace_.push_back("create"); }
  void OnEnable() override { trace_.push_back("enable"); }
  void OnStart() override { trace_.push_back("start"); }
  void OnFrame() override { trace_.push_back("frame"); }
  void OnDisable() override { trace_.push_back("disable"); }
  void OnDestroy() override { trace_.push_back("destroy"); }

 private:
  Trace& trace_;
};

class LifecycleTest : public EngineTest {
 protected:
  // Members of this class are destroyed before those of the base, so a runtime left to the base
  // would run the probes' last hooks on a dead trace.
  ~LifecycleTest() override { runtime.reset(); }  // while the trace still exists

  Trace Take() { return std::exchange(trace, {}); }
  Component* Plain() { return Node::Create("plain")->AddComponent<Component>(); }

  Routine Steps() {
    trace.push_back("first step");
    co_await NextFrame();
    trace.push_back("routine");
    co_await EndOfFrame();
    trace.push_back("end of frame");
  }
  // The word is pushed after the action, so it also shows that a routine whose owner has just
  // ended still runs on to its next wait.
  Routine Tick(std::function<void()> action) {
    for (;;) {
      co_await NextFrame();
      action();
      trace.push_back("tick");
    }
  }
  static Routine Fail() {
    co_await Seconds(0.5);
    throw std::runtime_error("failed");
  }
  // The flag comes by pointer because a coroutine copies its parameters, and the test changes the
  // flag later. The exception from the last nested routine passes through its co_await and ends
  // this one too.
  Routine Outer(const bool* open) {
    co_await Until([&] { return *open; });
    co_await Steps();
    trace.push_back("back");
    co_await Fail();
    trace.push_back("not reached");
  }

  Trace trace;
};

TEST_F(LifecycleTest, HooksWaitForTheFirstActivationAndDestructionForTheFramesEnd) {
  Node* parent = Node::Create("parent");
  parent->SetActive(false);
  const Ref<Component> probe = Node::Create("child", parent)->AddComponent(std::make_unique<Probe>(trace));
  Frames();
  EXPECT_THAT(Take(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("create", "enable"));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("start", "frame", "frame"));

  parent->SetActive(false);
  Frames();
  parent->SetActive(true);
  // Destruction waits for the end of the frame, so the reference still holds and the probe gets
  // one more frame hook. There is no second "start", since that hook runs once and not at every
  // activation.
  parent->Destroy();
  EXPECT_TRUE(probe);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "frame", "disable", "destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->GetNode(), std::logic_error);
}

TEST_F(LifecycleTest, AFrameRunsItsStagesInOrder) {
  Component* probe = Node::Create("node")->AddComponent(std::make_unique<Probe>(trace));
  // A routine runs at once up to its first wait, which puts "first step" before the frame's own
  // stages.
  probe->Start(Steps());
  probe->After(0, [this] { trace.push_back("timed"); });
  probe->GetNode()->Destroy();
  Frames();
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "first step", "timed", "start", "frame", "routine",
                                  "end of frame", "disable", "destroy"));
}

TEST_F(LifecycleTest, AnOwnerMayEndItselfInsideItsOwnRoutineOrTimedCall) {
  Component* destroyed = Plain();
  destroyed->Start(Tick([destroyed] { destroyed->GetNode()->Destroy(); }));
  Component* hidden = Plain();
  hidden->Start(Tick([hidden] { hidden->GetNode()->SetActive(false); }));
  // The owner here is a bare object that is deleted on the spot, while its routine is still inside
  // the action.
  auto plain = std::make_unique<Object>();
  Routines::Start(plain.get(), Tick([&plain] { plain.reset(); }));
  Component* repeating = Plain();
  repeating->Every(0, 0, [this, repeating] {
    repeating->Destroy();
    trace.push_back("call");
  });
  const std::function<void()> bound = repeating->Bind([this] { trace.push_back("bound"); });

  Frames(2);
  // Showing the node again does not revive the routine that hiding it ended, so the trace holds
  // one tick for each of the three routines.
  hidden->GetNode()->SetActive(true);
  Frames(2);
  // The owner is gone by now, so the bound function does nothing.
  bound();
  EXPECT_THAT(Take(), ElementsAre("call", "tick", "tick", "tick"));
}

TEST_F(LifecycleTest, RoutinesNestAndAnExceptionEndsOnlyItsOwnRoutine) {
  bool open = false;
  const RoutineHandle handle = Plain()->Start(Outer(&open));
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  open = true;
  // Two frames bring the routine through its steps to the half-second wait; 29 more leave it one
  // frame short of the end.
  Frames(2 + 29);
  EXPECT_TRUE(handle.IsRunning());
  Plain()->Start(Tick([] {}));
  Frames();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(Take(), ElementsAre("first step", "routine", "end of frame", "back", "tick"));
  EXPECT_EQ(TakeExceptions(), 1);
}

TEST_F(LifecycleTest, TimedCallsKeepTheirPaceWhileHidden) {
  Component* owner = Plain();
  int calls = 0;
  const TimedCall call = owner->Every(1, 1, [&calls] { ++calls; });
  owner->GetNode()->SetActive(false);
  Wait(100);
  EXPECT_EQ(calls, 100);
  call.Cancel();
  Wait(2);
  EXPECT_EQ(calls, 100);
}

TEST_F(LifecycleTest, ProcessStateEndsWithTheRuntime) {
  static ProcessLocal<int> counter;
  *counter = 7;
  const Ref<Node> node = Node::Create("node");
  Restart();
  EXPECT_EQ(*counter, 0);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace engine
