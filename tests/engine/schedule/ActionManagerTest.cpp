/*
 * Drives actions through the director's frames and checks when they step, pause and end. Nodes are
 * put on the fixture's scene, given actions, and then advanced by whole frames of a sixtieth of a
 * second, after which position, visibility or a log shows what ran. Several tests change the set
 * of actions while it is being stepped, by stopping one, adding one or destroying the target from
 * inside a callback.
 */
#include "engine/schedule/ActionManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

using ActionManagerTest = EngineTest;

TEST_F(ActionManagerTest, PauseAllReturnsExactlyTheTargetsItPaused) {
  auto moving = Node::create(), alreadyPaused = Node::create(), idle = Node::create();
  for (auto& n : {moving, alreadyPaused, idle}) scene->addChild(n);
  moving->runAction(MoveBy::create(1, {60, 0}));
  moving->runAction(RotateBy::create(1, 60));  // two actions, one target
  alreadyPaused->runAction(MoveBy::create(1, {60, 0}));
  ActionManager& manager = director().getActionManager();
  // Paused by hand beforehand, so it must be missing from the list returned below. Otherwise
  // resuming that list would wake it as well.
  manager.pauseTarget(alreadyPaused);

  std::vector<Ptr<Node>> paused = manager.pauseAllRunningActions();
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_EQ(paused[0].get(), moving.get());
  frames(30);
  EXPECT_EQ(moving->getPositionX(), 0);

  manager.resumeTargets(paused);
  frames(30);
  // Only the 30 frames after resuming count: half a second of 60 per second gives 30.
  EXPECT_NEAR(moving->getPositionX(), 30, 1e-3);
  EXPECT_EQ(alreadyPaused->getPositionX(), 0) << "paused before: stays paused";
}

TEST_F(ActionManagerTest, ActionsStepInTheOrderTheyWereAdded) {
  Log log;
  auto a = Node::create(), b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  // The actions of b are added on both sides of a's, so the expected log tells one overall order
  // from an order grouped by target.
  b->runAction(CallFunc::create([&] { log.push_back("b1"); }));
  a->runAction(CallFunc::create([&] { log.push_back("a1"); }));
  b->runAction(CallFunc::create([&] { log.push_back("b2"); }));
  frame();
  EXPECT_EQ(log, (Log{"b1", "a1", "b2"}));
}

TEST_F(ActionManagerTest, AnEndCallbackMayRemoveAndDestroyItsOwnTarget) {
  bool destroyed = false;
  auto probe = Probe::create(&destroyed);
  Node* raw = probe.get();
  scene->addChild(probe);
  // Captures a raw pointer, because a counted reference held by the node's own action would keep
  // the node alive. The move takes three frames and the callback runs within the third.
  probe->runAction(Sequence::create(MoveBy::create(kFrame * 3, {3, 0}),
                                    CallFunc::create([raw] { raw->removeFromParent(); })));
  probe->runAction(MoveBy::create(1, {0, 5}));  // stopped by the clean-up
  probe = nullptr;
  frames(2);
  EXPECT_FALSE(destroyed);
  frame();
  EXPECT_TRUE(destroyed);
  // Would step anything still registered for the destroyed node.
  frame();
}

TEST_F(ActionManagerTest, RemoveSelfEndsItsSequence) {
  bool destroyed = false;
  auto probe = Probe::create(&destroyed);
  scene->addChild(probe);
  int after = 0;
  // The fade lasts one frame, and the removal follows in that same frame.
  probe->runAction(Sequence::create(FadeOut::create(kFrame), RemoveSelf::create(),
                                    CallFunc::create([&] { ++after; })));
  probe = nullptr;
  frame();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(after, 0) << "clean-up stopped the sequence";
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionManagerTest, ActionsAddedOrStoppedDuringAFrame) {
  auto node = Node::create();
  scene->addChild(node);
  int laterSteps = 0;
  auto later = CallFunc::create([&] { ++laterSteps; });
  Action* victim = node->runAction(MoveBy::create(1, {100, 0}));
  node->runAction(CallFunc::create([&, victim] {
    node->stopAction(victim);  // never steps again, not even this frame
    node->runAction(later);    // first steps next frame
  }));
  frame();
  // The victim was added first, so it took one step of 100 / 60 before the callback stopped it.
  EXPECT_NEAR(node->getPositionX(), 100.0f / 60, 1e-3) << "stepped before it was stopped";
  EXPECT_EQ(laterSteps, 0);
  frame();
  EXPECT_EQ(laterSteps, 1);
  EXPECT_NEAR(node->getPositionX(), 100.0f / 60, 1e-3);
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
  auto node = Node::create();
  scene->addChild(node);
  auto spin = RepeatForever::create(RotateBy::create(1, 360));
  spin->setTag(4);
  node->runAction(spin);
  EXPECT_EQ(node->getActionByTag(4), spin.get());
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  node->stopActionByTag(4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(spin->target(), nullptr) << "an action stopped while idle lets go of its target";
}

TEST_F(ActionManagerTest, ABlinkStoppedHalfwayShowsTheNodeAgain) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(Blink::create(1, 2));
  // Two blinks in one second last half a second each, and five frames, about 0.08 s, fall in a
  // hidden part.
  frames(5);
  ASSERT_FALSE(node->isVisible());
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}
