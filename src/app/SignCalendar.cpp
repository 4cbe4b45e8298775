#include "app/SignCalendar.h"

#include "app/SavedKeys.h"
#include "engine/base/Clock.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (no time zone, no daylight saving: plain
// calendar arithmetic, so the turn of a month or a year is one day like any other).
long daysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

SignDay classifySignDay(const CalendarDate& today, const CalendarDate& lastClaim) {
  if (lastClaim.year == 0 || lastClaim.month == 0 || lastClaim.day == 0) return SignDay::kFirstEver;
  const long gap = daysFromCivil(today.year, today.month, today.day) -
                   daysFromCivil(lastClaim.year, lastClaim.month, lastClaim.day);
  if (gap < 0) return SignDay::kSetBack;
  if (gap == 0) return SignDay::kClaimed;
  if (gap == 1) return SignDay::kNextDay;
  return SignDay::kMissed;
}

CalendarDate todayFromClock() {
  const std::tm local = engine::clock().localTime();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

SignReward signRewardFor(int streak) {
  static const SignReward kCycle[7] = {
      {keys::currentMoney, 500},  {keys::shopCount(0), 2}, {keys::currentDiamond, 5},
      {keys::currentMoney, 2000}, {keys::shopCount(1), 2}, {keys::shopCount(2), 2},
      {keys::currentDiamond, 10},
  };
  const int day = streak % 7;
  return kCycle[day < 0 ? day + 7 : day];
}
