#pragma once
// The daily sign-in's calendar: how today relates to the date of the last claim, and the reward of
// each day of the seven-day cycle. Dates are local calendar dates (year, month 1–12, day 1–31).

#include <string>

struct CalendarDate {
  int year = 0, month = 0, day = 0;
};

enum class SignDay {
  kFirstEver,  ///< nothing claimed yet
  kSetBack,    ///< today is before the last claim: the clock went back
  kClaimed,    ///< already claimed today
  kNextDay,    ///< the day after the last claim: the streak goes on
  kMissed,     ///< a day or more was missed: the streak starts again
};

SignDay classifySignDay(const CalendarDate& today, const CalendarDate& lastClaim);

/// Today's local date from the game's clock.
CalendarDate todayFromClock();

struct SignReward {
  std::string key;
  int amount = 0;
};
/// The reward for a claim with `streak` days already claimed in a row (cycle day streak mod 7).
SignReward signRewardFor(int streak);
