/*
 * Checks the state machine that plays clips on a node, and the simpler clip player. Tests describe
 * states as JSON, build a node with an "icon" child from them, then change parameters or call Play
 * and let time pass by frames or by Advance. Events in a clip call a method by name on the node,
 * where a small component records them and may react by hiding or destroying the node in
 * mid-update. Frames are a sixtieth of a second, so 15 of them are a quarter of a second.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct EventTaker : Component {
  void Describe(Fields& fields) override {
    fields.Method("Note", [this](const std::string& word) {
      heard.push_back(word);
      // Runs after the word is stored, so the record is complete even if the reaction hides the
      // node.
      if (reaction) reaction();
    });
  }

  std::vector<std::string> heard;
  std::function<void()> reaction;
};

class AnimatorTest : public EngineTest {
 protected:
  // The text is put in as raw JSON, so it may be an object of states or a quoted path to an asset
  // that holds them.
  static std::string WithStates(const std::string& states) {
    return R"({"children": [{"name": "icon", "pos": [5, 0], "Image": {}}], "Animator": {"states": )" +
           states + "}}";
  }
  // The taker is added before any frame runs, so that an event at time 0 finds its method.
  void Build(const std::string& states) {
    node = Make(WithStates(states));
    icon = node->Find("icon");
    animator = node->GetComponent<Animator>();
    taker = node->AddComponent<EventTaker>();
  }

  // These turn null when their object is destroyed, which lets a test ask whether the node is
  // gone.
  Ref<Node> node, icon;
  Ref<Animator> animator;
  Ref<EventTaker> taker;
};

TEST_F(AnimatorTest, AnIntegerOpensAndClosesADialogOnceEach) {
  WriteAsset("anim/test_grow.json", R"({"ease": "Linear", "tracks": {"icon:scale": [[0, 0], [0.5, 1]]}})");
  WriteAsset("anim/test_dialog.json", R"({"idle": {},
    "open": {"when": "type=1", "clip": "anim/test_grow", "events": [[0.5, "Note", "open"]], "next": "idle"},
    "close": {"when": "type=2", "tracks": {"alpha": [[0, 1], [0.2, 0]]}, "events": [[0.2, "Note", "closed"]]}})");
  Build(R"("anim/test_dialog")");
  animator->SetInteger("type", 1);
  // A quarter of a second into a linear growth from 0 to 1 over 0.5 seconds gives 0.5.
  Frames(15);
  EXPECT_NEAR(icon->LocalScale().x, 0.5f, 0.01);
  // "type" is still 1 after the return to idle, yet the dialog must not open again: one setting of
  // the integer is good for one opening.
  Wait(2);
  EXPECT_EQ(animator->State(), "idle");
  EXPECT_THAT(taker->heard, ElementsAre("open"));

  // The event shares its time with the last key, so alpha must already be 0 when it is heard.
  // Destroying the node here checks that the animator survives losing its node inside its own
  // callback.
  taker->reaction = [this] {
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->alpha, 0);
    node->Destroy();
  };
  animator->SetInteger("type", 2);
  Frames(12);
  EXPECT_FALSE(node);
}

TEST_F(AnimatorTest, TriggersWaitUntilTheyCanBeUsed) {
  Build(R"({"idle": {}, "in": {"when": "go", "length": 1, "finish": true},
            "out": {"when": "leave & !locked", "from": ["in"], "next": "idle"}})");
  // "out" can be entered from "in" alone, so this trigger is of no use yet and has to be kept, not
  // dropped.
  animator->SetTrigger("leave");
  Frames(1);
  EXPECT_EQ(animator->State(), "idle");
  animator->SetTrigger("go");
  // "leave" is still waiting, but "finish" holds the state until its second is over.
  Wait(0.5f);
  EXPECT_EQ(animator->State(), "in");
  animator->SetBool("locked", true);
  // By now 1.5 seconds have passed and the state is finished, so the lock alone holds it back.
  Wait(1);
  EXPECT_EQ(animator->State(), "in");
  animator->SetBool("locked", false);
  Frames(2);
  EXPECT_EQ(animator->State(), "idle");
}

TEST_F(AnimatorTest, NothingIsLeftHalfWay) {
  Build(R"({"idle": {}, "pop": {"tracks": {"icon:scale": [[0, 1], [1, 2]]}},
            "bob": {"loop": true, "ease": "Linear", "tracks": {"icon:offset": [[0, [0, 0]], [1, [0, 10]]]}}})");
  animator->Play("pop");
  animator->Advance(0.5f);
  // Leaving "pop" half way must set the scale to its last key, 2, rather than leave it at 1.5 or
  // so. The loop then stands at half of its third round, which is an offset of 5.
  animator->Play("bob");
  animator->Advance(2.5f);
  EXPECT_EQ(icon->LocalScale().x, 2);
  EXPECT_NEAR(icon->AnchoredPosition().y, 5, 0.01);

  // An offset is added to the node's own position. Moving the node meanwhile changes that base,
  // and leaving the state takes away just the offset.
  icon->SetAnchoredPosition({50, 0});
  animator->Advance(0.1f);
  animator->Play("idle");
  animator->Advance(0);
  EXPECT_EQ(icon->AnchoredPosition(), Vec2(50, 0));
  // Hiding puts back the scale the icon had before any state touched it.
  node->SetActive(false);
  EXPECT_EQ(icon->LocalScale().x, 1);
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventAndAnEventMayHideTheNode) {
  Build(R"({"beat": {"loop": true, "length": 1, "events": [[0, "Note", "a"], [0.5, "Note", 2]]}})");
  // The beats fall at 0, 0.5, 1, 1.5 and 2, all within one frame. The number 2 arrives as the text
  // "2".
  runtime->Frame(2.1f);
  EXPECT_THAT(taker->heard, ElementsAre("a", "2", "a", "2", "a"));
  taker->heard.clear();
  taker->reaction = [this] { node->SetActive(false); };
  // The next event, at 2.5, hides the node, so the rest of the five seconds must bring no more.
  // Shown again, the state starts over and "a" is heard at time 0.
  runtime->Frame(5);
  node->SetActive(true);
  Frames(1);
  EXPECT_THAT(taker->heard, ElementsAre("2", "a"));
}

TEST_F(AnimatorTest, ListenersHearOfStatesAndTheExitSurvivesHiding) {
  Build(R"({"idle": {}, "in": {"length": 1, "next": "idle"}})");
  Frames(1);
  std::vector<std::string> heard;
  animator->Listen(this, [&](const std::string& state, StateChange change) {
    heard.push_back((change == StateChange::Enter ? "+" : "-") + state);
  });
  // This listener belongs to the icon and must go with it; a call after the icon's end fails the
  // test.
  animator->Listen(icon, [](const std::string&, StateChange) { ADD_FAILURE() << "outlived its owner"; });
  icon->Destroy();
  Frames(1);
  animator->speed = 2;
  animator->Play("in");
  // At double speed the state of one second is over in 30 frames.
  Frames(30);
  EXPECT_THAT(heard, ElementsAre("-idle", "+in", "-in", "+idle"));

  animator->Play("in");
  Frames(1);
  heard.clear();
  // Hiding cuts "in" short, but its listener is still told of the exit, and the animator starts
  // again from idle.
  node->SetActive(false);
  node->SetActive(true);
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("-in", "+idle"));
}

TEST_F(AnimatorTest, ClipPlayerSetsEveryKindOfProperty) {
  node = Make(R"({"Image": {"material": {"shader": "spotlight"}}, "children": [{"name": "glow"}],
    "ClipPlayer": {"play": "in", "clips": {"in": {"ease": "Linear", "tracks": {
      "pos": [[0, [0, 0]], [1, [10, 20]]], "rot": [[0, 0], [1, 90]], "size": [40, 30], "alpha": 0.5,
      "color": [[0, "#000000"], [1, "#FF0000"]], "fill": [[0, 1], [1, 0]], "material._Silder": [[0, 0], [1, 8]],
      "sprite": [[0, "art/ui/star"], [0.5, "art/ui/dot"]], "glow:active": [[0, false], [0.6, true]],
      "absent?:scale": 2}}}}})");
  // Half way, numbers and colours are blended, while sprites and the active flag switch at their
  // keys: the sprite's at 0.5 has been reached, the flag's at 0.6 has not. The question mark after
  // "absent" keeps a missing node from being reported.
  runtime->Frame(0.5f);
  const auto* image = node->GetComponent<Image>();
  EXPECT_NEAR(node->AnchoredPosition().y, 10, 0.01);
  EXPECT_NEAR(node->LocalEuler().z, 45, 0.01);
  EXPECT_EQ(node->Size(), Vec2(40, 30));
  EXPECT_NEAR(image->color.r, 0.5f, 0.01);
  EXPECT_NEAR(image->fillAmount, 0.5f, 0.01);
  EXPECT_NEAR(image->material->GetFloat("_Silder"), 4, 0.01);
  EXPECT_EQ(image->sprite, Sprite::Load("art/ui/dot"));
  EXPECT_FALSE(node->Find("glow")->IsActiveSelf());
  runtime->Frame(0.5f);
  EXPECT_TRUE(node->Find("glow")->IsActive());
  EXPECT_FALSE(node->GetComponent<ClipPlayer>()->IsPlaying());
  EXPECT_FALSE(Logged("absent"));
}

TEST_F(AnimatorTest, BadDataIsReportedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("anim/nowhere")", "anim/nowhere"},
      {R"({"a": {"next": "b"}})", R"(no state "b")"},
      {R"({"a": {"when": "type=x"}})", "type=x"},
      {R"({"a": {"tracks": {"icon:wobble": 1}}})", "icon:wobble"},
      {R"({"a": {"tracks": {"x": [[1, 0], [0, 1]]}}})", "time order"},
      {R"({"a": {"loop": true}})", "needs a length"},
      {R"({"a": {"length": 1, "events": [[2, "Note"]]}})", "last event"},
  };
  for (const auto& [states, message] : cases) {
    // These faults show in the template itself, before a node is made. A track for a child that
    // isn't there, as in the case below, is logged when the animator runs.
    EXPECT_THAT(Template::Parse("bad", WithStates(states))->Check(), HasSubstr(message));
  }
  Build(R"({"a": {"tracks": {"ghost:x": 1}}})");
  Frames(1);
  EXPECT_TRUE(Logged("ghost"));
}

}  // namespace
}  // namespace engine
