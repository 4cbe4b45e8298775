#pragma once
// Plays the run on screen by itself, through the same way in as a player: it taps the HUD's
// buttons (touches at their centres, queued before the frame that delivers them). Jumps are
// planned with JumpPlanner over the solid rectangles ahead. Used by --autoplay, the benchmarks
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
  const run::JumpPlanner& planner() const { return planner_; }

  /// The touch id the autoplayer's taps use (fingers of a touch screen start at 1).
  static constexpr int kTouchId = 90;

 private:
  /// A tap on the HUD widget `name`: down and up in the same frame.
  void tap(const std::string& name);

  /// Whether to jump now: for a drink or phone floating near, else for the ground ahead.
  bool shouldJump(const Player& runner, const GameLayer& world);

  run::JumpPlanner planner_;
  GiftReach reach_;
  int jumpsPressed_ = 0;
};
