#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(ClockTest, ManualClockCarriesFractionsAcrossSecondsBothWays) {
  struct Step {
    double advance;
    int64_t seconds, micros;
  };
  // From 100 s + 0 µs, each step applied to the result of the one before.
  const Step steps[] = {
      {0.25, 100, 250000}, {0.75, 101, 0},          {1.0 / 60, 101, 16667}, {-0.5, 100, 516667},
      {-0.516667, 100, 0}, {-0.000001, 99, 999999}, {86400, 86499, 999999},
  };
  ManualClock manual(100);
  for (const Step& s : steps) {
    manual.advance(s.advance);
    EXPECT_EQ(manual.now(), s.seconds) << s.advance;
    EXPECT_EQ(manual.microseconds(), s.micros) << s.advance;
  }
  manual.set(5);
  EXPECT_EQ(manual.now(), 5);
  EXPECT_EQ(manual.microseconds(), 0);
}

TEST(ClockTest, TheInjectedClockServesTimeAndLocalCalendar) {
  setenv("TZ", "UTC", 1);
  tzset();
  auto injected = std::make_shared<ManualClock>(1767225600);  // 2026-01-01 00:00:00 UTC
  setClock(injected);
  setClock(nullptr);  // ignored: the clock is never null
  EXPECT_EQ(engine::clock().now(), 1767225600);
  injected->advance(90061);  // one day, one hour, one minute, one second
  const std::tm local = engine::clock().localTime();
  EXPECT_EQ(local.tm_year + 1900, 2026);
  EXPECT_EQ(local.tm_mon, 0);
  EXPECT_EQ(local.tm_mday, 2);
  EXPECT_EQ(local.tm_hour, 1);
  EXPECT_EQ(local.tm_min, 1);
  EXPECT_EQ(local.tm_sec, 1);
  setClock(std::make_shared<SystemClock>());
  EXPECT_GT(engine::clock().now(), 1767225600 - 366 * 86400);  // this machine's clock is set
}
