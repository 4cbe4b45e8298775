#pragma once
// The wall clock behind one injectable interface. The game asks it for the time of day and the
// local calendar; the host may replace it (--clock) so that runs are deterministic.

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the Unix epoch.
  virtual int64_t now() const = 0;
  /// Local calendar time of now() (struct tm as localtime_r gives it).
  std::tm localTime() const;
  /// Microseconds within the current second (for the time of day with sub-second part).
  virtual int64_t microseconds() const { return 0; }
};

/// The real clock.
class SystemClock : public Clock {
 public:
  int64_t now() const override;
  int64_t microseconds() const override;
};

/// A clock that starts at a fixed time and moves only when told to (tests, --clock).
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t start = 0) : seconds_(start) {}
  int64_t now() const override { return seconds_; }
  int64_t microseconds() const override { return micros_; }
  void set(int64_t seconds) {
    seconds_ = seconds;
    micros_ = 0;
  }
  /// Moves on by a fraction of seconds.
  void advance(double seconds);

 private:
  int64_t seconds_;
  int64_t micros_ = 0;
};

/// The process-wide clock (a SystemClock until replaced). Never null.
Clock& clock();
void setClock(std::shared_ptr<Clock> c);

}  // namespace engine
