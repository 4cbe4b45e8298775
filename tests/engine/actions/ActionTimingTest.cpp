/*
 * Runs single actions at 60 frames per second and checks when they end and what they leave behind.
 * A table of actions is played one at a time on identically prepared nodes: each must still be
 * running one frame before its duration and be gone, with the exact end look, one frame later. The
 * other tests cover states part-way, movement added from outside, nodes not yet in the scene, and
 * clones. Time passes only through the fixture's frame() and frames(), and a node must be under
 * the running scene for its actions to advance.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Holds every property the table's actions change. Comparing the whole set also catches an action
// that disturbs a property it has no business with.
struct Look {
  Vec2 position;
  float scaleX, scaleY, rotation;
  uint8_t opacity;
  Color3B color;
  bool visible;
};

// The values are matched to the fields of Look by position, so both lists must keep the same
// order.
Look lookOf(const Node& n) {
  return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
          n.getOpacity(),  n.getColor(),  n.isVisible()};
}

// Compares with EXPECT_EQ rather than a tolerance: an action has to land on its end value itself,
// not on a sum of rounded steps.
void expectLook(const Look& actual, const Look& expected) {
  EXPECT_EQ(actual.position, expected.position);
  EXPECT_EQ(actual.scaleX, expected.scaleX);
  EXPECT_EQ(actual.scaleY, expected.scaleY);
  EXPECT_EQ(actual.rotation, expected.rotation);
  EXPECT_EQ(actual.opacity, expected.opacity);
  EXPECT_EQ(actual.color, expected.color);
  EXPECT_EQ(actual.visible, expected.visible);
}

// Every node starts at (100, 100), scale 2, rotation 350°, opacity 200, white, visible.
Ptr<Node> startingNode() {
  auto n = Node::create();
  n->setPosition(100, 100);
  n->setScale(2);
  // From 350° the short way to RotateTo's 10° is 20° forward across the full turn, and the angle
  // must then read 10, not 370.
  n->setRotation(350);
  n->setOpacity(200);
  return n;
}

}  // namespace

using ActionTimingTest = EngineTest;

TEST_F(ActionTimingTest, EachActionEndsExactlyInTheFrameItsDurationIsReached) {
  // Repeats the values of startingNode() by hand. The expected ends are built from this look, so
  // the two must be changed together.
  const Look start{{100, 100}, 2, 2, 350, 200, Color3B::white(), true};
  auto with = [&](auto change) {
    Look l = start;
    change(l);
    return l;
  };
  struct Case {
    const char* what;
    std::function<Ptr<Action>()> make;
    // This is the duration × 60, so 1.2 s gives 72. Instant actions have 1, which makes the wait
    // of frames - 1 below run no frame at all.
    int frames;  // to completion at 60 frames per second
    Look end;
  } cases[] = {
      {"MoveTo",
       [] {
         return MoveTo::create(1.2f, {7, -3});
       },
       72, with([](Look& l) {
         l.position = {7, -3};
       })},
      {"MoveBy",
       [] {
         return MoveBy::create(0.5f, {10, -20});
       },
       30, with([](Look& l) {
         l.position = {110, 80};
       })},
      {"ScaleTo", [] { return ScaleTo::create(0.25f, 0.5f, -1); }, 15,
       with([](Look& l) { l.scaleX = 0.5f, l.scaleY = -1; })},
      {"ScaleBy", [] { return ScaleBy::create(0.25f, 3); }, 15,
       with([](Look& l) { l.scaleX = l.scaleY = 6; })},
      {"RotateTo the short way", [] { return RotateTo::create(0.1f, 10); }, 6,
       with([](Look& l) { l.rotation = 10; })},
      {"RotateBy", [] { return RotateBy::create(0.1f, -720); }, 6,
       with([](Look& l) { l.rotation = -370; })},
      {"FadeIn", [] { return FadeIn::create(0.2f); }, 12, with([](Look& l) { l.opacity = 255; })},
      {"FadeOut", [] { return FadeOut::create(0.2f); }, 12, with([](Look& l) { l.opacity = 0; })},
      {"FadeTo", [] { return FadeTo::create(0.2f, 77); }, 12,
       with([](Look& l) { l.opacity = 77; })},
      {"TintTo", [] { return TintTo::create(0.2f, 10, 20, 30); }, 12, with([](Look& l) {
         l.color = {10, 20, 30};
       })},
      {"Blink ends as visible as it began", [] { return Blink::create(1, 5); }, 60, start},
      {"JumpBy",
       [] {
         // The height and the three hops leave no trace at the end: (100, 100) + (50, 0) = (150,
         // 100).
         return JumpBy::create(0.5f, {50, 0}, 80, 3);
       },
       30, with([](Look& l) {
         l.position = {150, 100};
       })},
      {"JumpTo",
       [] {
         return JumpTo::create(0.5f, {0, 0}, 80, 1);
       },
       30, with([](Look& l) {
         l.position = {0, 0};
       })},
      {"BezierBy",
       [] {
         // The third point is the end, relative to the start: (100, 100) + (100, 0) = (200, 100).
         // BezierTo below takes its points as absolute positions and ends on (3, 4).
         return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {100, 0}});
       },
       30, with([](Look& l) {
         l.position = {200, 100};
       })},
      {"BezierTo",
       [] {
         return BezierTo::create(0.5f, {{0, 100}, {100, 100}, {3, 4}});
       },
       30, with([](Look& l) {
         l.position = {3, 4};
       })},
      {"DelayTime", [] { return DelayTime::create(0.3f); }, 18, start},
      {"Place",
       [] {
         return Place::create({5, 6});
       },
       1, with([](Look& l) {
         l.position = {5, 6};
       })},
      {"Hide", [] { return Hide::create(); }, 1, with([](Look& l) { l.visible = false; })},
      {"Show", [] { return Show::create(); }, 1, start},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new node for each case, taken out again at the end, so that no case starts from what
    // another left.
    auto node = startingNode();
    scene->addChild(node);
    node->runAction(c.make());
    frames(c.frames - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "still running one frame before the end";
    frame();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    expectLook(lookOf(*node), c.end);
    node->removeFromParent();
  }
}

TEST_F(ActionTimingTest, InBetweenStates) {
  auto node = startingNode();
  scene->addChild(node);
  node->runAction(MoveBy::create(1, {60, 0}));
  node->runAction(FadeTo::create(1, 0));
  frames(30);
  EXPECT_NEAR(node->getPositionX(), 130, 1e-3);
  // Halfway from 200 to 0 is 100; opacity is a whole number, so a rounding step of 1 is allowed.
  EXPECT_NEAR(node->getOpacity(), 100, 1);

  auto jumper = Node::create();
  scene->addChild(jumper);
  // Two hops in 60 frames make 30 frames a hop, with the top at frame 15 and the landing at frame
  // 30.
  jumper->runAction(JumpBy::create(1, {0, 0}, 80, 2));
  frames(15);  // a quarter: the top of the first hop
  EXPECT_NEAR(jumper->getPositionY(), 80, 1e-3);
  frames(15);  // half: back on the ground between the hops
  EXPECT_NEAR(jumper->getPositionY(), 0, 1e-3);

  auto blinker = Node::create();
  scene->addChild(blinker);
  blinker->runAction(Blink::create(1, 2));  // hidden, shown, hidden, shown by quarters
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    // Looks at frames 7, 22, 37 and 52, near the middle of each 15-frame quarter, so that rounding
    // at the switches cannot change the answer.
    frames(7);
    seen.push_back(blinker->isVisible());
    frames(8);
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ActionTimingTest, MovesStackWithOtherMovement) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(MoveBy::create(0.5f, {0, -20}));
  for (int i = 0; i < 30; ++i) {
    // The move must add its own step to wherever the node is now. If it wrote start + progress
    // instead, its x of 0 would undo the scrolling, and the total of 30 × -9.3 = -279 would be
    // lost.
    node->setPositionX(node->getPositionX() - 9.3f);  // the world scrolls meanwhile
    frame();
  }
  EXPECT_NEAR(node->getPositionX(), -279, 1e-3);
  EXPECT_FLOAT_EQ(node->getPositionY(), -20);
}

TEST_F(ActionTimingTest, ActionsOnANodeOffStageWaitUntilItEnters) {
  auto node = Node::create();
  node->runAction(MoveBy::create(kFrame * 2, {10, 0}));
  // Five frames are more than the move's two, so an action whose clock ran off stage would be over
  // before the node enters.
  frames(5);
  EXPECT_EQ(node->getPositionX(), 0);
  scene->addChild(node);
  frames(2);
  EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTimingTest, CloneIsAFreshCopyWithTheTag) {
  auto move = MoveBy::create(kFrame, {1, 0});
  move->setTag(9);
  auto a = Node::create(), b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  a->runAction(move);
  // The tag lookup shows that the clone carries tag 9, and the inequality that it is an object of
  // its own. Both nodes then move by 1 in the same frame, each driven by its own action.
  b->runAction(move->clone());
  EXPECT_NE(b->getActionByTag(9), nullptr);
  EXPECT_NE(b->getActionByTag(9), a->getActionByTag(9));
  frame();
  EXPECT_EQ(a->getPositionX(), 1);
  EXPECT_EQ(b->getPositionX(), 1);
}
