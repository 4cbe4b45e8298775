/*
 * Gets the time from the system or from a hand-moved counter, and keeps the process's shared clock
 * in a function-local static, made on first use.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::tm Clock::localTime() const {
  std::time_t t = static_cast<std::time_t>(now());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

int64_t SystemClock::now() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::microseconds() const {
  using namespace std::chrono;
  return duration_cast<std::chrono::microseconds>(system_clock::now().time_since_epoch()).count() %
         1000000;
}

void ManualClock::advance(double seconds) {
  int64_t total = micros_ + static_cast<int64_t>(std::llround(seconds * 1e6));
  seconds_ += total / 1000000;
  micros_ = total % 1000000;
  // Remainders keep the sign of the total: at 0 s and 200000 us, advance(-0.5) gives -300000,
  // which becomes second -1 plus 700000 us.
  if (micros_ < 0) {
    micros_ += 1000000;
    --seconds_;
  }
}

namespace {
std::shared_ptr<Clock>& current() {
  static std::shared_ptr<Clock> c = std::make_shared<SystemClock>();
  return c;
}
}  // namespace

Clock& clock() {
  return *current();
}
void setClock(std::shared_ptr<Clock> c) {
  // Ignoring null keeps clock() valid to dereference.
  if (c) current() = std::move(c);
}

}  // namespace engine
