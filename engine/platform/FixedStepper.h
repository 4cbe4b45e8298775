#pragma once
// Decides how many fixed logic steps each display frame runs, from the real time of the frame.
// Steps are scheduled from their due time, never from the moment the loop woke up, so oversleeping
// does not add up: over any stretch the game advances one step per step length of real time. A
// display that refreshes at a rate of its own (59.94, 75, 144 Hz) gets 0, 1 or 2 steps per frame
// and the latest state is drawn each time. After a stall the frame catches up a few steps at most
// and the schedule starts again from then, so a slow machine slows the game down rather than
// spiralling into ever longer frames.

namespace engine {

class FixedStepper {
 public:
  /// `step` in seconds; a frame runs at most `maxStepsPerFrame` steps (at least 1).
  explicit FixedStepper(double step, int maxStepsPerFrame = kDefaultMaxStepsPerFrame);

  /// The frame at real time `now` (seconds, any origin, never going back): the number of steps it
  /// runs. A step counts as due half a step early, so a display whose refresh matches the step
  /// runs exactly one per frame however its wake-ups jitter.
  int stepsFor(double now);
  /// When the next step falls due (seconds, same origin as `now`); sleep until then.
  double nextDue() const { return nextDue_; }
  /// A new step length: the next step falls due one new step after the last one ran.
  void setStep(double step);
  double step() const { return step_; }
  /// The refresh period of a display that paces the frames (vsync), 0 when none does. Each frame
  /// is then taken to come one period after the one before, drawn slowly towards the measured
  /// time: the jitter of the wake-ups would otherwise, whenever a step falls due close to a
  /// refresh, run two steps in one frame and none in the next.
  void setDisplayPeriod(double seconds);
  /// Forgets the schedule: the next frame runs one step at once (the loop was stopped).
  void restart();

  static constexpr int kDefaultMaxStepsPerFrame = 4;

 private:
  double step_;
  int maxStepsPerFrame_;
  double displayPeriod_ = 0;
  bool started_ = false;
  double nextDue_ = 0;
  double lastFrame_ = 0;  // the time the last frame was taken to come at
};

}  // namespace engine
