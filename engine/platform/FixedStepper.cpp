#include "engine/platform/FixedStepper.h"

#include <algorithm>
#include <cmath>

namespace engine {

FixedStepper::FixedStepper(double step, int maxStepsPerFrame)
    : step_(step), maxStepsPerFrame_(std::max(1, maxStepsPerFrame)) {}

namespace {
// How much of a vsync'd frame's measured lateness or earliness is believed at once.
constexpr double kMeasuredShare = 1.0 / 16;
}  // namespace

int FixedStepper::stepsFor(double now) {
  if (!started_) {
    started_ = true;
    nextDue_ = now;
  } else if (displayPeriod_ > 0) {
    const double expected = lastFrame_ + displayPeriod_;
    // A frame more than a quarter period off the beat was a missed refresh or a stall: believed.
    if (std::abs(now - expected) < displayPeriod_ / 4)
      now = expected + (now - expected) * kMeasuredShare;
  }
  lastFrame_ = now;
  const double early = step_ / 2;
  int steps = 0;
  while (nextDue_ - early <= now && steps < maxStepsPerFrame_) {
    nextDue_ += step_;
    ++steps;
  }
  // Still behind after the most a frame may run: what was missed is dropped.
  if (nextDue_ - early <= now) nextDue_ = now + step_;
  return steps;
}

void FixedStepper::setStep(double step) {
  if (step == step_) return;
  nextDue_ += step - step_;
  step_ = step;
}

void FixedStepper::setDisplayPeriod(double seconds) {
  displayPeriod_ = std::max(0.0, seconds);
}

void FixedStepper::restart() {
  started_ = false;
}

}  // namespace engine
