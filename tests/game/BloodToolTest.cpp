/*
 * Pins down how a stock of up to ten regenerating units is counted, granted and spent against a
 * clock that the tests move by hand. A test writes the stored count and countdown start, shifts
 * the clock, calls BloodTool, then compares both the returned values and what the store now holds.
 * Reading the stock is itself what grants a unit, so the number and order of the getContentBlood
 * calls matter. Times are seconds since 1 January, which is why the turn of the year and a clock
 * set back get tests of their own.
 */
#include "app/BloodTool.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// Energy with the wall clock under the test's control, in UTC so that the clock value is plain.
class BloodToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed TZ here, before a test converts a time.
    tzset();
    engine::setClock(clock);
    // Midday in June leaves room to subtract minutes or an hour without crossing into another
    // year.
    at(2026, 6, 1, 12, 0, 0);
  }
  void TearDown() override {
    engine::setClock(std::make_shared<engine::SystemClock>());
    unsetenv("TZ");
    tzset();
  }
  /// Moves the wall clock to a UTC date and time.
  void at(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so June 2026 is stored as 126 and 5.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    clock->set(timegm(&t));
  }
  // A negative number moves the clock back.
  void later(int seconds) { clock->advance(seconds); }
  // Writes the store directly, past BloodTool's own rules, so a test can start from states such as
  // 15 units held. preTime is the clock value at which the countdown began.
  void hold(int count, int preTime) {
    store().setIntegerForKey("bloodNum", count);
    store().setIntegerForKey("preTime", preTime);
  }
  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static int count() { return store().getIntegerForKey("bloodNum"); }
  static int preTime() { return store().getIntegerForKey("preTime"); }

  // Shared with the engine through setClock, so moving it here changes the time the tested code
  // reads.
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
};

// Minutes of -1 mean that no countdown is running.
void expectCountdown(const BloodData& d, int count, int minutes, int seconds) {
  EXPECT_EQ(d.count, count);
  EXPECT_EQ(d.time.minutes, minutes);
  if (minutes != -1) {  // without a countdown the seconds mean nothing
    EXPECT_EQ(d.time.seconds, seconds);
  }
}

TEST(BloodTime, TruncatesTowardZero) {
  EXPECT_EQ(BloodTime().minutes, -1);
  struct Case {
    // Quotient and remainder both round toward zero: -61 gives -1 minute and -1 second, while -1
    // gives 0 minutes and -1 second.
    int total, minutes, seconds;
  } cases[] = {{599, 9, 59}, {0, 0, 0}, {-1, 0, -1}, {-61, -1, -1}, {600, 10, 0}};
  for (const Case& c : cases) {
    BloodTime t(c.total);
    EXPECT_EQ(t.minutes, c.minutes) << c.total;
    EXPECT_EQ(t.seconds, c.seconds) << c.total;
  }
}

TEST_F(BloodToolTest, ClockValueCountsFromTheFirstOfJanuary) {
  EXPECT_EQ(getContentSec(0, 0, 0, 0), 0);
  EXPECT_EQ(getContentSec(1, 2, 3, 4), ((24 + 2) * 60 + 3) * 60 + 4);
  at(2026, 1, 2, 0, 0, 1);
  EXPECT_EQ(getContentSec(), 86401);
  // tm_yday starts at 0, so 2 January is day 1.
  EXPECT_EQ(getContentTime()->tm_yday, 1);
}

TEST_F(BloodToolTest, TenOrMoreHeldReportsTenAndWritesNothing) {
  for (int held : {10, 15}) {
    hold(held, 5);
    expectCountdown(BloodTool::getContentBlood(), 10, -1, 0);
    EXPECT_EQ(count(), held);
    EXPECT_EQ(preTime(), 5);
  }
}

TEST_F(BloodToolTest, AUnitComesBackOnceSixHundredSecondsHavePassed) {
  int now = getContentSec();
  hold(9, now - 599);
  // The countdown shows 599 minus the seconds passed: 0:00 after 599, and -1 after 600, which is
  // when the unit is granted.
  expectCountdown(BloodTool::getContentBlood(), 9, 0, 0);
  EXPECT_EQ(count(), 9);
  later(1);
  expectCountdown(BloodTool::getContentBlood(), 9, 0, -1);  // the values before the grant
  EXPECT_EQ(count(), 10);
  EXPECT_EQ(preTime(), now + 1);
  expectCountdown(BloodTool::getContentBlood(), 10, -1, 0);
}

// 21600 seconds would cover 36 countdowns, yet one read grants one unit and moves the start to
// now; the time beyond the first 600 seconds is not carried over.
TEST_F(BloodToolTest, HoursAwayGrantOneUnitAndStartAFreshCountdown) {
  hold(3, getContentSec());
  later(6 * 3600);
  BloodTool::getContentBlood();
  EXPECT_EQ(count(), 4);
  expectCountdown(BloodTool::getContentBlood(), 4, 9, 59);
  EXPECT_EQ(count(), 4);
}

TEST_F(BloodToolTest, SpendingRestartsTheCountdown) {
  struct Case {
    int held, secondsAgo;
  } cases[] = {{5, 360}, {10, 0}};  // 4 minutes left on a countdown; a full stock
  for (const Case& c : cases) {
    hold(c.held, getContentSec() - c.secondsAgo);
    EXPECT_EQ(BloodTool::deleteBlood(), 1);
    EXPECT_EQ(count(), c.held - 1);
    EXPECT_EQ(preTime(), getContentSec());
    expectCountdown(BloodTool::getContentBlood(), c.held - 1, 9, 59);
  }
}

// A refused spend must leave the countdown's start alone, or repeated tries at zero would keep
// putting off the next unit.
TEST_F(BloodToolTest, SpendingWithNothingHeldChangesNothing) {
  hold(0, 1234);
  EXPECT_EQ(BloodTool::deleteBlood(), 0);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(preTime(), 1234);
}

// The clock value restarts on 1 January: a countdown started in December lies "ahead" of now.
// It starts again from now instead of blocking regeneration until the next spend (which a player
// with no units could never make).
TEST_F(BloodToolTest, TheTurnOfTheYearRestartsTheCountdown) {
  for (int held : {0, 5}) {
    SCOPED_TRACE(held);
    // This is clock value 31535700, and six minutes later it is 60, so the time passed comes out
    // negative.
    at(2026, 12, 31, 23, 55, 0);
    hold(held, getContentSec());
    at(2027, 1, 1, 0, 1, 0);
    expectCountdown(BloodTool::getContentBlood(), held, 9, 59);
    EXPECT_EQ(preTime(), 60);
    later(600);
    BloodTool::getContentBlood();
    EXPECT_EQ(count(), held + 1);
  }
}

// The check for ten or more comes before the one for a start that lies ahead, so neither stored
// value is rewritten.
TEST_F(BloodToolTest, MoreThanTenHeldAtTheTurnOfTheYearStaysUntouched) {
  at(2026, 12, 31, 23, 0, 0);
  int december = getContentSec();
  hold(12, december);
  at(2027, 1, 1, 0, 0, 30);
  expectCountdown(BloodTool::getContentBlood(), 10, -1, 0);
  EXPECT_EQ(count(), 12);
  EXPECT_EQ(preTime(), december);
}

TEST_F(BloodToolTest, AClockSetBackRestartsTheCountdownToo) {
  hold(2, getContentSec());
  later(-3600);
  expectCountdown(BloodTool::getContentBlood(), 2, 9, 59);
  EXPECT_EQ(preTime(), getContentSec());
}

}  // namespace
