#pragma once
// Energy: run starts that come back by themselves, one per ten minutes while fewer than ten are
// held. All state lives in the saved keys "bloodNum" and "preTime"; nothing is kept in memory.
// The clock is the engine's (injectable) wall clock.

#include <cstdint>
#include <ctime>

/// The local calendar time of the current second. Shared storage overwritten by the next call:
/// copy what you need at once.
std::tm* getContentTime();
/// Seconds since 1 January 00:00 local time of the current year.
int getContentSec(int dayOfYear, int hour, int minute, int second);
int getContentSec();

/// Time left on the energy countdown; minutes −1 means no countdown is running.
struct BloodTime {
  int32_t minutes = -1;
  int32_t seconds = 0;
  BloodTime() = default;
  /// Truncates toward zero: −61 gives −1 minutes and −1 seconds.
  explicit BloodTime(int32_t totalSeconds)
      : minutes(totalSeconds / 60), seconds(totalSeconds % 60) {}
};

struct BloodData {
  BloodTime time;
  int32_t count = 0;
};

class BloodTool {
 public:
  static constexpr int kCap = 10;      ///< regeneration only below this
  static constexpr int kPeriod = 600;  ///< seconds per unit

  /// Grants at most one regenerated unit and reports the countdown (called every frame by the
  /// resource bar). The result carries the count and countdown as they were before any grant.
  static BloodData getContentBlood();
  /// Spends one unit and restarts the countdown: 1 when spent, 0 (nothing written) when none held.
  static int deleteBlood();
};
