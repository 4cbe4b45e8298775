// The "reduce flashes and shaking" switch: off in a new save, and what it does to a flash's timing.

#include "app/ReduceFlashes.h"

#include "tests/game/support/GameTestEnvironment.h"

namespace {

class ReduceFlashesTest : public GameTestEnvironment {};

TEST_F(ReduceFlashesTest, IsOffUntilThePlayerTurnsItOnAndIsKept) {
  EXPECT_FALSE(reducesFlashes());
  setReducesFlashes(true);
  EXPECT_TRUE(store().getBoolForKey("reduceFlashes"));
  EXPECT_TRUE(reducesFlashes());
  setReducesFlashes(false);
  EXPECT_FALSE(reducesFlashes());
}

TEST(FlashTiming, ReducedFlashesAreHalfWhiteAndAFifthOfASecondAtMost) {
  struct Case {
    float in, out;
    bool reduced;
    FlashTiming expected;
  } cases[] = {
      {0.15f, 0.3f, false, {0.15f, 0.3f, 255}},        // off: as designed
      {0.15f, 0.3f, true, {0.2f / 3, 0.4f / 3, 128}},  // shortened alike, the shape kept
      {0.05f, 0.1f, true, {0.05f, 0.1f, 128}},         // already short: only dimmer
      {0.1f, 0.1f, true, {0.1f, 0.1f, 128}},           // exactly the longest
      {0, 0.5f, true, {0, 0.2f, 128}},                 // a flash that only fades out
      {-1, 0.1f, true, {0, 0.1f, 128}},                // a negative fade is none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in << " + " << c.out << (c.reduced ? " reduced" : ""));
    const FlashTiming t = flashTiming(c.in, c.out, c.reduced);
    EXPECT_NEAR(t.in, c.expected.in, 1e-6);
    EXPECT_NEAR(t.out, c.expected.out, 1e-6);
    EXPECT_EQ(t.peak, c.expected.peak);
    if (c.reduced) {
      EXPECT_LE(t.in + t.out, 0.2f + 1e-6);
    }
  }
}

}  // namespace
