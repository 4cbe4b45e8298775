#pragma once
// Plays the run on screen by itself, through the same way in as a player: it taps the HUD's
// buttons (touches at their centres, queued before the frame that delivers them). Jumps are
// planned with JumpPlanner over the solid rectangles ahead, clear of the chasers and traps where
// it can; the defence goes up for a missile within its reach, and for a trap about to be met where
// no jump keeps clear of it; in the bonus stage it taps the screen as fast as a keen thumb would.
// Used by --autoplay, the benchmarks and the soak runs. One instance follows one run after
// another.

#include <string>
#include <vector>

#include "run/EnemyRules.h"
#include "run/JumpPlanner.h"
#include "run_ui/GiftReach.h"

class GameLayer;
class Player;

class AutoPlayer {
 public:
  /// Before each frame: looks at the run (if one is on screen and running) and presses.
  void beforeFrame();

  /// Plays each life for at most `seconds` of running, then leaves the runner to itself, so that
  /// runs end; 0 (the default) plays every life for as long as it can.
  void setLifeSeconds(int seconds) { lifeFrameLimit_ = seconds * 60; }

  int jumpsPressed() const { return jumpsPressed_; }
  int defencesPressed() const { return defencesPressed_; }
  int pillowTaps() const { return pillowTaps_; }
  const run::JumpPlanner& planner() const { return planner_; }

  /// The touch id the autoplayer's taps use (fingers of a touch screen start at 1).
  static constexpr int kTouchId = 90;
  /// Frames from one tap to the next in the bonus stage: ten throws a second.
  static constexpr int kFramesBetweenThrows = 6;

 private:
  /// A tap on the HUD widget `name`: down and up in the same frame.
  void tap(const std::string& name);
  /// Whether to defend before this frame: a flying missile the defence would turn away, or, where
  /// the jumps planned do not keep clear, a live trap the runner is about to run into.
  bool isDefenceDue(const Player& runner) const;
  /// The bonus stage: pelts the boss, a tap on the screen every few frames.
  void throwPillows();

  /// Counts the frames the runner has lived since it was last dead (or since this world began);
  /// true once they pass the life's limit.
  bool isLifeOver(const GameLayer& world, const Player& runner);
  /// Whether to jump now: for a drink or phone floating near, else for the ground ahead.
  bool shouldJump(const Player& runner, const GameLayer& world);

  run::JumpPlanner planner_;
  std::vector<run::StandingHazard> hazards_;
  GiftReach reach_;
  int jumpsPressed_ = 0;
  int defencesPressed_ = 0;
  int lifeFrameLimit_ = 0;
  int lifeFrames_ = 0;
  const GameLayer* lifeWorld_ = nullptr;
  int pillowTaps_ = 0;
  int framesToNextThrow_ = 0;
};
