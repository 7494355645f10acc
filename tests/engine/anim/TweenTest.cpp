/*
 * Checks tweens: single moves, sequences, loops, paths, turns and typed text. A tween is started
 * by a call that names its target or owner, is shaped by chained setters, and then runs as the
 * runtime's frames pass. Callbacks add words to a list, whose order shows which ran and how often.
 * Long frames are used on purpose, since one of them must give the same callbacks as many short
 * ones.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return node->LocalPosition().x; }
  // Linear, so that positions inside a sequence can be worked out in the head.
  Tween Slide(float x, float seconds) { return LocalMoveXTo(node, x, seconds).SetEase(Ease::Linear); }
  std::function<void()> Note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }

  Ref<Node> node = Node::Create("node");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutAndEndsOnItsLastFrameWhileHidden) {
  const Tween tween = LocalMoveTo(node, {100, 0, 0}, 0.5f).OnComplete(Note("done"));
  node->SetActive(false);
  Frames(15);
  // The default ease slows towards the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
  EXPECT_NEAR(X(), 75, 0.01);
  Frames(14);
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_EQ(X(), 100);
  EXPECT_FALSE(tween.IsActive());
  // Completing a tween that has ended does nothing, so "done" is noted once.
  tween.Complete();
  Frames(5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, EveryEaseIsContinuous) {
  // Step is the bound and is not tested, as its jump would break the limit. A change of 0.02 in a
  // thousandth of the time allows a slope of 20.
  for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
    for (float t = 0; t < 1; t += 0.001f) {
      ASSERT_NEAR(Eased(Ease(i), t), Eased(Ease(i), t + 0.001f), 0.02) << "ease " << i << " at " << t;
    }
  }
}

TEST_F(TweenTest, SequencePartsStartFromWhereTheLastOnesEnded) {
  Sequence(node)
      .Append(Slide(10, 1))
      .AppendInterval(1)
      .Append(Slide(30, 1))
      .Join(ScaleTo(node, 3, 2).SetEase(Ease::Linear))
      .Insert(0.5f, Delay(node, 0).OnComplete(Note("inserted")))
      .OnComplete(Note("done"));
  // The slide ends at 1 and the pause at 2. The second slide then runs from 2 to 3 and starts from
  // 10, where the first one ended, and the joined scaling runs from 2 to 4.
  runtime->Frame(1.5f);
  EXPECT_EQ(X(), 10);
  // At 2.5 the slide is half way from 10 to 30, and the scale a quarter of the way from 1 to 3.
  runtime->Frame(1);
  EXPECT_NEAR(X(), 20, 0.01);
  EXPECT_NEAR(node->LocalScale().x, 1.5f, 0.01);
  EXPECT_THAT(notes, ElementsAre("inserted"));
  runtime->Frame(1.5f);
  EXPECT_THAT(notes, ElementsAre("inserted", "done"));
}

TEST_F(TweenTest, LoopsKeepTheirStartValuesAndSkipNoCallback) {
  const Tween yoyo =
      Sequence(node).Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(kForever, LoopType::Yoyo);
  // The first step is half a second and the others a whole one, so samples fall in the middle of a
  // slide. At 2.5 the loop is on its way back and passes 20 again.
  for (const float x : {5, 20, 20, 5, 5, 20}) {
    runtime->Frame(X() == 0 ? 0.5f : 1);
    EXPECT_NEAR(X(), x, 0.01);
  }
  yoyo.Kill();

  Sequence(node)
      .Append(Slide(40, 1))
      .AppendCallback(Note("lap"))
      .SetLoops(3)
      .SetDelay(1)
      .OnComplete(Note("done"));
  // After the delay of 1 this is 2.5 laps in. Laps start again from 20, where the killed loop left
  // the node, so half way to 40 is 30.
  runtime->Frame(3.5f);
  EXPECT_NEAR(X(), 30, 0.01);
  runtime->Frame(10);
  EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap", "done"));
}

TEST_F(TweenTest, EndlessLoopOfNoLengthDoesNotHang) {
  const Tween tween = Sequence(node).AppendCallback([] {}).SetLoops(kForever);
  Frames(2);
  // An endless loop has no end to jump to, so it stays active.
  tween.Complete();
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, GoesWithItsOwnerEvenInTheMiddleOfACallback) {
  // The sequence belongs to the fixture but its slide moves the node. When the node is destroyed
  // at 0.1, the slide goes without its notice and the sequence still completes.
  Sequence(this).Append(Slide(10, 1).OnComplete(Note("part"))).OnComplete(Note("sequence"));
  Delay(node, 0.1f).OnComplete([this] { node->Destroy(); });
  auto plain = std::make_unique<Object>();
  Sequence(plain.get())
      .AppendCallback([&] { plain.reset(); })
      .AppendCallback(Note("late"))
      .OnComplete(Note("late"));
  EXPECT_FALSE(MoveTo(nullptr, {}, 1).OnComplete(Note("null")).IsActive());
  Wait(2);
  EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, CallbacksMayKillCompleteStartAndThrow) {
  Tween killed, completed;
  Delay(this, 0).OnComplete([&] {
    // The victim is due in this same frame but comes later, so it must be skipped.
    KillTweens("victim");
    // Adds many tweens while the runtime is going through them. Those started here have their turn
    // in the next frame.
    for (int i = 0; i < 100; ++i) Delay(this, 0);
    Delay(this, 0).OnComplete(Note("next frame"));
    throw std::runtime_error("broken callback");
  });
  Delay(this, 0).SetId("victim").OnComplete(Note("victim"));
  // The callback captures the variable, not its value. It runs at the next frame, by when the
  // variable holds the sequence.
  killed = Sequence(this).AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("killed"));
  completed = Sequence(this).AppendCallback([&] { completed.Complete(); }).Append(Slide(7, 9));
  completed.OnComplete(Note("completed"));
  Frames(1);
  EXPECT_EQ(X(), 7);
  EXPECT_THAT(notes, ElementsAre("completed"));
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("completed", "next frame"));
  EXPECT_EQ(TakeExceptions(), 1);
}

TEST_F(TweenTest, PathIsWalkedAtAnEvenPaceWhateverTheSpacing) {
  FollowPath(node, {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
  FollowPath(Node::Create("still"), {}, 1);
  runtime->Frame(0.5f);
  // Half of the whole length of 10 is 5, although the middle point lies at 2. The empty path on
  // the other node must do no harm.
  EXPECT_NEAR(X(), 5, 0.05);
  runtime->Frame(0.5f);
  EXPECT_EQ(node->WorldPosition(), Vec3(10, 0, 0));
}

TEST_F(TweenTest, TurnsTakeTheShorterWay) {
  node->SetWorldEuler({0, 350, 0});
  RotateTo(node, {0, 30, 0}, 1).SetEase(Ease::Linear);
  // From 350 to 30 the short way is 40 degrees through zero, so half way is 370, which is 10. The
  // long way would pass 190.
  runtime->Frame(0.5f);
  EXPECT_NEAR(node->WorldEuler().y, 10, 0.01);
  KillTweens(node);
  TurnToward(node, {3, -4, 0}, 1).Complete();
  EXPECT_LT(glm::distance(node->Forward(), Vec3(0.6f, -0.8f, 0)), 0.001f);
}

TEST_F(TweenTest, TypingThatIsCutShortShowsTheWholeText) {
  auto* label = node->AddComponent<Label>();
  const Tween typing = TypeText(label, "<b>Ahoy</b>", 2);
  runtime->Frame(0.5f);
  EXPECT_NEAR(label->revealed, 0.25f, 0.01);
  typing.Kill();
  // The kill leaves a quarter of the text shown; setting the text, even to the same words, reveals
  // it all.
  label->SetText("<b>Ahoy</b>");
  EXPECT_EQ(label->revealed, 1);
}

}  // namespace
}  // namespace engine
