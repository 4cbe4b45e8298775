/*
 * Checks the easing curves first as plain functions of a time from 0 to 1, then as actions wrapped
 * around a move. An ease passes bent time to its inner action and keeps that action's duration, so
 * the node may run ahead, lag or overshoot on the way but must finish in the same frame and on the
 * same spot as without the ease.
 */
#include "engine/actions/Easing.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

TEST(EasingTest, CurvesAtTheStartTheMiddleAndTheEnd) {
  struct Case {
    const char* name;
    std::function<float(float)> curve;
    // The value at t = 0.5. With rate 2, in gives 0.5² = 0.25 and out gives 0.5^(1/2) = 0.7071.
    // Back and elastic leave the range 0 to 1, so results must not be clamped.
    float middle;
  } cases[] = {
      {"in, rate 2", [](float t) { return easing::in(t, 2); }, 0.25f},
      {"out, rate 2", [](float t) { return easing::out(t, 2); }, 0.70710678f},
      {"in-out, rate 3", [](float t) { return easing::inOut(t, 3); }, 0.5f},
      {"sine in", easing::sineIn, 0.29289322f},
      {"sine out", easing::sineOut, 0.70710678f},
      {"sine in-out", easing::sineInOut, 0.5f},
      {"back in", easing::backIn, -0.0876975f},
      {"back out", easing::backOut, 1.0876975f},
      {"back in-out", easing::backInOut, 0.5f},
      {"bounce in", easing::bounceIn, 0.234375f},
      {"bounce out", easing::bounceOut, 0.765625f},
      {"bounce in-out", easing::bounceInOut, 0.5f},
      {"exponential in", easing::exponentialIn, 0.03125f},
      {"exponential out", easing::exponentialOut, 0.96875f},
      {"elastic in", [](float t) { return easing::elasticIn(t, 0.3f); }, -0.015625f},
      {"elastic out", [](float t) { return easing::elasticOut(t, 0.3f); }, 1.015625f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ends are compared exactly, only the middle with a tolerance. The bare exponential
    // 2^(10(t - 1)) gives about 0.001 at 0, so the exact 0 is not a matter of course.
    EXPECT_EQ(c.curve(0), 0.0f);
    EXPECT_NEAR(c.curve(0.5f), c.middle, 1e-5);
    EXPECT_EQ(c.curve(1), 1.0f);
  }
}

using EaseActionTest = EngineTest;

TEST_F(EaseActionTest, AnEaseBendsTheInnerActionsTimeAndEndsExactly) {
  auto node = Node::create();
  scene->addChild(node);
  node->runAction(EaseIn::create(MoveBy::create(1, {100, 0}), 2));
  frames(30);
  // Half the time squared is a quarter of the way: 0.25 × 100.
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  frames(30);
  EXPECT_EQ(node->getPositionX(), 100);

  auto backer = Node::create();
  scene->addChild(backer);
  backer->runAction(EaseBackIn::create(MoveBy::create(1, {100, 0})));
  // At a quarter of the time the back curve is near its deepest, with x at about -6.
  frames(15);
  EXPECT_LT(backer->getPositionX(), 0) << "pulls back before it goes";
}

TEST_F(EaseActionTest, EveryEaseEndsExactlyOnTheInnerActionsEnd) {
  using Make = std::function<Ptr<ActionInterval>(Ptr<ActionInterval>)>;
  // Failures are reported by index into this list. The last entry also passes a period of its own,
  // while the elastic ease before it uses the default.
  const Make eases[] = {
      [](auto a) { return EaseIn::create(a, 3); },
      [](auto a) { return EaseOut::create(a, 3); },
      [](auto a) { return EaseInOut::create(a, 3); },
      [](auto a) { return EaseSineIn::create(a); },
      [](auto a) { return EaseSineOut::create(a); },
      [](auto a) { return EaseSineInOut::create(a); },
      [](auto a) { return EaseBackIn::create(a); },
      [](auto a) { return EaseBackOut::create(a); },
      [](auto a) { return EaseBackInOut::create(a); },
      [](auto a) { return EaseBounceIn::create(a); },
      [](auto a) { return EaseBounceOut::create(a); },
      [](auto a) { return EaseBounceInOut::create(a); },
      [](auto a) { return EaseExponentialIn::create(a); },
      [](auto a) { return EaseExponentialOut::create(a); },
      [](auto a) { return EaseElasticIn::create(a); },
      [](auto a) { return EaseElasticOut::create(a, 0.45f); },
  };
  for (size_t i = 0; i < std::size(eases); ++i) {
    SCOPED_TRACE(i);
    auto node = Node::create();
    scene->addChild(node);
    Ptr<ActionInterval> ease = eases[i](MoveBy::create(0.5f, {100, 0}));
    ASSERT_TRUE(ease);
    EXPECT_FLOAT_EQ(ease->getDuration(), 0.5f);
    // Runs a clone rather than the ease itself, so the copy must carry over the inner move and the
    // curve.
    node->runAction(ease->clone());
    // 0.5 s is 30 frames: still running after 29, finished after one more.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}
