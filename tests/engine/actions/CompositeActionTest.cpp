/*
 * Checks how actions combine: in sequence, side by side, repeated and nested. The common concern
 * is time: what a finished member does not use must reach the next one within the same frame,
 * otherwise callbacks fire late and repeated cycles drift. Each test adds a node to the running
 * scene, starts one composite on it, steps the frames and reads the node's state or what the
 * callbacks recorded.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

using CompositeActionTest = EngineTest;

TEST_F(CompositeActionTest, ACallbackAfterAMoveFiresInTheFrameTheMoveCompletes) {
  auto node = Node::create();
  scene->addChild(node);
  int firedAt = 0, frameNumber = 0;
  Vec2 positionWhenFired;
  node->runAction(Sequence::create(MoveBy::create(1.2f, {1300, 0}), CallFunc::create([&] {
                                     firedAt = frameNumber;
                                     positionWhenFired = node->getPosition();
                                   })));
  // Counts in the captured variable, so the callback can read the number of the frame it runs in.
  // The move's 1.2 s × 60 gives frame 72.
  for (frameNumber = 1; frameNumber <= 80; ++frameNumber) frame();
  EXPECT_EQ(firedAt, 72);
  EXPECT_EQ(positionWhenFired, (Vec2{1300, 0}));
}

TEST_F(CompositeActionTest, SequencesHandLeftoverTimeToTheNextAction) {
  auto node = Node::create();
  scene->addChild(node);
  // Frames of 0.3 s: the first move ends 0.1 s into the second frame, which the second move uses.
  node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(1, {0, 100})));
  frame(0.3f);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  // At 0.6 s the first move is done and 0.1 s is left over, a tenth of the second move: y = 10.
  frame(0.3f);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
  // 1.5 s in all, exactly 0.5 + 1.
  frames(3, 0.3f);
  EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, AMoveToInASequenceStartsFromWhereThePreviousLeftIt) {
  auto node = Node::create();
  scene->addChild(node);
  // MoveTo must take its start when its turn comes: halfway from 50 to 150 is 100, while a start
  // read at launch, from 0, would give 75.
  node->runAction(Sequence::create(Place::create({50, 0}), MoveTo::create(1, {150, 0})));
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
}

TEST_F(CompositeActionTest, InstantActionsRunInOrderWithinOneFrame) {
  auto node = Node::create();
  scene->addChild(node);
  Log log;
  node->runAction(Sequence::create(CallFunc::create([&] { log.push_back("1"); }),
                                   CallFuncN::create([&](Node* n) {
                                     log.push_back(n == node.get() ? "2 on node" : "2 elsewhere");
                                   }),
                                   Hide::create(), CallFunc::create([&] { log.push_back("3"); })));
  // Instant actions use up no time, so a single frame carries the sequence through all four.
  frame();
  EXPECT_EQ(log, (Log{"1", "2 on node", "3"}));
  EXPECT_FALSE(node->isVisible());
}

TEST_F(CompositeActionTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(Spawn::create(MoveBy::create(0.5f, {30, 0}), FadeOut::create(1)));
  frames(30);
  EXPECT_EQ(node->getPositionX(), 30);
  // The move is over but the fade is not; the spawn counts as one action on the node until its
  // longest member ends.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  frames(30);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatRunsTheShakeBackAndForthExactly) {
  auto node = Node::create();
  node->setPosition(0, 100);
  scene->addChild(node);
  auto shake = Sequence::create(MoveBy::create(0.03f, {0, -20}), MoveBy::create(0.03f, {0, 20}));
  node->runAction(Repeat::create(shake, 5));
  float lowest = 100;
  int framesRun = 0;
  // The limit of 100 frames keeps a repeat that never ends from hanging the test.
  while (node->getNumberOfRunningActions() && framesRun < 100) {
    frame();
    ++framesRun;
    lowest = std::min(lowest, node->getPositionY());
  }
  EXPECT_EQ(framesRun, 18);  // 5 × 0.06 s
  // The lowest points fall at frames 1.8, 5.4, 9, 12.6 and 16.2. Only frame 9 (0.15 s) lands on
  // one exactly, and that is where the 80 is seen.
  EXPECT_NEAR(lowest, 80, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

TEST_F(CompositeActionTest, RepeatOfInstantsAndRepeatForever) {
  auto node = Node::create();
  scene->addChild(node);
  int calls = 0;
  node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
  frame();
  EXPECT_EQ(calls, 3);

  // Forever: a 0.25 s cycle run with frames of 0.1 s hands over what each cycle runs past its end.
  auto spinner = Node::create();
  scene->addChild(spinner);
  int cycles = 0;
  spinner->runAction(RepeatForever::create(
      Sequence::create(RotateBy::create(0.25f, 90), CallFunc::create([&] { ++cycles; }))));
  // Cycles end at 0.25, 0.5, 0.75 and 1 s, between or on frames. Were the leftover dropped, each
  // cycle would take three whole frames and only three would fit into ten.
  frames(10, 0.1f);  // one second: four cycles
  EXPECT_EQ(cycles, 4);
  EXPECT_NEAR(spinner->getRotation(), 360, 1e-2);
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeActionTest, NestedCompositionsKeepExactEnds) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(Sequence::create(
      Spawn::create(EaseBackInOut::create(MoveBy::create(0.2f, {10, 0})), ScaleTo::create(0.1f, 3)),
      Repeat::create(Sequence::create(MoveBy::create(0.1f, {0, 5}), DelayTime::create(0.05f)), 2),
      EaseBounceOut::create(FadeTo::create(0.1f, 9))));
  // The parts last 0.2 s, 2 × 0.15 s and 0.1 s, 36 frames in all, so everything is long over. The
  // y of 10 is the 5 of the inner move made twice.
  frames(120);
  EXPECT_EQ(node->getPosition(), (Vec2{10, 10}));
  EXPECT_EQ(node->getScale(), 3);
  EXPECT_EQ(node->getOpacity(), 9);
}

TEST_F(CompositeActionTest, NullMembersAreLeftOut) {
  auto node = Node::create();
  scene->addChild(node);
  Ptr<MoveBy> missing;
  // The empty pointers stand first and last, so the one move must still start at once and end
  // within its frame.
  node->runAction(Sequence::create(missing, MoveBy::create(kFrame, {1, 0}), missing));
  frame();
  EXPECT_EQ(node->getPositionX(), 1);
  // With nothing to wrap, these return null instead of an action that would fail later.
  EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
}
