#pragma once
// Plays the run on screen by itself, through the same way in as a player: it taps the HUD's
// buttons (touches at their centres, queued before the frame that delivers them). Jumps are
// planned with JumpPlanner over the solid rectangles ahead; in the bonus stage it taps the screen
// as fast as a keen thumb would. Used by --autoplay, the benchmarks
// and the soak runs. One instance follows one run after another.

#include <string>

#include "run/JumpPlanner.h"
#include "run_ui/GiftReach.h"

class GameLayer;
class Player;

class AutoPlayer {
 public:
  /// Before each frame: looks at the run (if one is on screen and running) and presses.
  void beforeFrame();

  int jumpsPressed() const { return jumpsPressed_; }
  int pillowTaps() const { return pillowTaps_; }
  const run::JumpPlanner& planner() const { return planner_; }

  /// The touch id the autoplayer's taps use (fingers of a touch screen start at 1).
  static constexpr int kTouchId = 90;
  /// Frames from one tap to the next in the bonus stage: ten throws a second.
  static constexpr int kFramesBetweenThrows = 6;

 private:
  /// A tap on the HUD widget `name`: down and up in the same frame.
  void tap(const std::string& name);
  /// The bonus stage: pelts the boss, a tap on the screen every few frames.
  void throwPillows();

  /// Whether to jump now: for a drink or phone floating near, else for the ground ahead.
  bool shouldJump(const Player& runner, const GameLayer& world);

  run::JumpPlanner planner_;
  GiftReach reach_;
  int jumpsPressed_ = 0;
  int pillowTaps_ = 0;
  int framesToNextThrow_ = 0;
};
