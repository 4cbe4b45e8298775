#include "engine/platform/FixedStepper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::FixedStepper;

namespace {

constexpr double kStep = 1.0 / 60;

// What a display refreshing at `hertz` does to the game over `seconds`: the steps of each frame
// after the first. Each wake-up comes late by up to `jitter` seconds, as a vsync'd present does;
// the display reports its rate as a whole number, as SDL does.
std::vector<int> stepsPerFrame(double hertz, double seconds, double jitter) {
  FixedStepper stepper(kStep);
  stepper.setDisplayPeriod(1 / std::round(hertz));
  std::vector<int> steps;
  const int frames = int(std::lround(hertz * seconds));
  for (int frame = 0; frame < frames; ++frame) {
    const double late = jitter * double((frame * 7919 + 5) % 13) / 12;  // spread over [0, jitter]
    const int ran = stepper.stepsFor(1000 + frame / hertz + late);
    if (frame > 0) steps.push_back(ran);
  }
  return steps;
}

int total(const std::vector<int>& steps) {
  int sum = 0;
  for (int s : steps) sum += s;
  return sum;
}

}  // namespace

TEST(FixedStepper, SixtyStepsASecondOnEveryDisplay) {
  struct Case {
    double hertz;
    double jitter;     // seconds
    int fewest, most;  // steps any one frame runs
  };
  const Case cases[] = {
      {60, 0, 1, 1},        {60, 0.003, 1, 1},  // a wake-up a few ms late is still one step
      {59.94, 0.001, 1, 2},                     // now and then a frame runs two, none runs none
      {75, 0.001, 0, 1},    {120, 0.001, 0, 1},
      {144, 0.001, 0, 1},   {30, 0.002, 2, 2},  // a slow display runs two steps a frame
  };
  const double seconds = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hertz);
    const std::vector<int> steps = stepsPerFrame(c.hertz, seconds, c.jitter);
    EXPECT_NEAR(total(steps), 60 * seconds, 2);
    EXPECT_EQ(*std::min_element(steps.begin(), steps.end()), c.fewest);
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), c.most);
  }
}

TEST(FixedStepper, AMissedRefreshIsCaughtUpAtTheNextOne) {
  FixedStepper stepper(kStep);
  stepper.setDisplayPeriod(kStep);
  for (int frame = 0; frame < 10; ++frame) ASSERT_EQ(stepper.stepsFor(frame * kStep), 1);
  EXPECT_EQ(stepper.stepsFor(11 * kStep), 2);  // the refresh of frame 10 was missed
  EXPECT_EQ(stepper.stepsFor(12 * kStep), 1);
}

TEST(FixedStepper, OversleepingDoesNotAddUp) {
  // A loop that sleeps until the next step is due and wakes up 1.5 ms late every time.
  FixedStepper stepper(kStep);
  double now = 50;
  int steps = 0;
  while (now < 70) {
    steps += stepper.stepsFor(now);
    now = std::max(now, stepper.nextDue()) + 0.0015;
  }
  EXPECT_NEAR(steps, 20 * 60, 1);
}

TEST(FixedStepper, AStallCatchesUpAFewStepsThenCarriesOnFromThere) {
  FixedStepper stepper(kStep);
  double now = 0;
  for (int frame = 0; frame < 60; ++frame, now += kStep) ASSERT_EQ(stepper.stepsFor(now), 1);
  now += 0.5;  // the window was dragged for half a second
  EXPECT_EQ(stepper.stepsFor(now), FixedStepper::kDefaultMaxStepsPerFrame);
  EXPECT_NEAR(stepper.nextDue(), now + kStep, 1e-9);
  // No spiral: the frames after it run one step each again.
  for (int frame = 0; frame < 30; ++frame) {
    now += kStep;
    EXPECT_EQ(stepper.stepsFor(now), 1) << frame;
  }
}

TEST(FixedStepper, ALateFrameWithinTheLimitCatchesUpFully) {
  FixedStepper stepper(kStep);
  stepper.stepsFor(0);
  EXPECT_EQ(stepper.stepsFor(3 * kStep), 3);  // steps due at 1, 2 and 3
  EXPECT_EQ(stepper.stepsFor(4 * kStep), 1);
}

TEST(FixedStepper, OneStepPerFrameNeverCatchesUp) {
  FixedStepper stepper(kStep, 1);
  stepper.stepsFor(0);
  EXPECT_EQ(stepper.stepsFor(0.2), 1);
  EXPECT_NEAR(stepper.nextDue(), 0.2 + kStep, 1e-9);
}

TEST(FixedStepper, ANewStepLengthCountsFromTheLastStep) {
  FixedStepper stepper(kStep);
  stepper.stepsFor(10);
  stepper.setStep(0.25);  // a paused game's slow interval
  EXPECT_NEAR(stepper.nextDue(), 10.25, 1e-9);
  EXPECT_EQ(stepper.stepsFor(10.1), 0);
  EXPECT_EQ(stepper.stepsFor(10.25), 1);
}

TEST(FixedStepper, ARestartRunsOneStepAtOnce) {
  FixedStepper stepper(kStep);
  stepper.stepsFor(1);
  stepper.restart();
  EXPECT_EQ(stepper.stepsFor(100), 1);  // however long the loop was stopped
  EXPECT_NEAR(stepper.nextDue(), 100 + kStep, 1e-9);
}
