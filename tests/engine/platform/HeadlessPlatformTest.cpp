/*
 * Drives the headless platform with a small application and checks how ticks, frames and pictures
 * relate: ticks go on while the Director's animation is stopped, and drawing happens just for the
 * ticks whose picture the observer wants. Each test prepares the observer, calls run once and
 * compares the exit code with what was recorded. The Director is shared by the whole process, so
 * the fixture resets it around each test.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platformtest::RecordingObserver;
using platformtest::TestApp;

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { Director::reset(); }
  void TearDown() override { Director::reset(); }
  HeadlessPlatform platform{{320, 192, 1.0 / 60}};
  TestApp app;
  RecordingObserver observer;
};

TEST_F(HeadlessPlatformTest, FixedStepTicksAndPicturesOnlyWhenWanted) {
  observer.lastTick = 5;
  observer.pictureTicks = {2, 5};
  ASSERT_EQ(platform.run(app, observer), 0);
  EXPECT_EQ(observer.ticks, (std::vector<uint64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(observer.steps, std::vector<double>(5, 1.0 / 60));
  EXPECT_EQ(Director::instance().getTotalFrames(), 5u);
  EXPECT_EQ(observer.pictures, (std::vector<uint64_t>{2, 5}));
  EXPECT_EQ(app.counter->draws, 2);  // the other frames are never drawn
}

TEST_F(HeadlessPlatformTest, StoppedLoopKeepsTickingWithoutFrames) {
  observer.lastTick = 6;
  observer.pictureTicks = {4};
  // onTick runs before the frame of its own tick: stopping at 3 already costs tick 3 its frame,
  // and starting at 5 gives tick 5 one back, so 6 ticks less 3 and 4 leave 4 frames.
  observer.onTick = [](uint64_t tick) {
    if (tick == 3) Director::instance().stopAnimation();
    if (tick == 5) Director::instance().startAnimation();
  };
  ASSERT_EQ(platform.run(app, observer), 0);
  EXPECT_EQ(observer.ticks.size(), 6u);
  EXPECT_EQ(Director::instance().getTotalFrames(), 4u);    // ticks 1, 2, 5 and 6
  EXPECT_EQ(observer.pictures, std::vector<uint64_t>{4});  // drawn though no frame ran
  EXPECT_EQ(app.counter->draws, 1);
}

TEST_F(HeadlessPlatformTest, DirectorEndLeavesTheLoop) {
  observer.lastTick = 1000;
  observer.onTick = [](uint64_t tick) {
    if (tick == 3) Director::instance().end();
  };
  ASSERT_EQ(platform.run(app, observer), 0);
  EXPECT_EQ(observer.ticks.size(), 3u);
}

TEST_F(HeadlessPlatformTest, ApplicationThatDoesNotLaunchEndsWithExitCodeOne) {
  app.launches = false;
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform.run(app, observer), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("did not launch"), std::string::npos);
  EXPECT_TRUE(observer.ticks.empty());
}
