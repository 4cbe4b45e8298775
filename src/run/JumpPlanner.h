#pragma once
// Plans the jump presses of a runner that plays by itself (--autoplay, benchmarks, soaks): the
// map checker's search, over the solid rectangles that lie ahead. From the runner's state every
// choice of pressing jump or not is followed frame by frame with the game's own runner physics,
// idling first, until a run of presses keeps the runner alive over the horizon and leaves it on
// its feet or with a jump in hand. Where it can, the way found also keeps clear of the chasers
// and traps that would hurt the runner; where it cannot, it takes the hit rather than a fall.
// The plan found is kept and followed while the world and the runner do what it foresaw; anything
// unforeseen (a new map, a hit, a knock-back, a hazard gone) plans again.

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "run/EnemyRules.h"
#include "run/RunnerPhysics.h"

namespace run {

class JumpPlanner {
 public:
  /// Frames looked ahead (two seconds: longer than any fall into a gap).
  static constexpr int kHorizon = 120;
  /// Runner frames one search may simulate at most; past it the furthest plan found is kept.
  static constexpr int kStepBudget = 20000;

  /// Whether to press jump before this frame. `body` and `world` are the runner and its world as
  /// the coming frame will find them, before the world's scroll; `worldVersion` changes whenever
  /// the world's rectangles do (a new map). `hazards` are the chasers and traps still able to hurt.
  bool shouldPress(const RunnerBody& body, const RunnerWorld& world, int worldVersion,
                   std::span<const StandingHazard> hazards = {});

  /// Plans made so far, and how many of them found no way through.
  int plansMade() const { return plansMade_; }
  int plansFailed() const { return plansFailed_; }
  /// Whether the plan being followed keeps clear of every hazard it was given.
  bool keepsClearOfHazards() const { return keepsClear_; }

 private:
  struct Frame {
    bool press;
    RunnerBody before;  ///< the runner as this frame meets it
  };

  bool planFrom(const RunnerBody& body, const RunnerWorld& world,
                std::span<const StandingHazard> hazards);
  /// Depth-first over the frames from `depth` on; true when a way through was found (written to
  /// `path_` from `depth` on).
  bool search(const RunnerBody& body, int depth);
  /// One frame of the plan's world: the press (if any), the scroll, the runner's step.
  bool stepOnce(RunnerBody& body, bool press, int depth) const;
  bool foresaw(const RunnerBody& body) const;
  /// Whether a hazard the search keeps clear of would hurt `body`.
  bool isHurt(const RunnerBody& body) const;

  // The world of the plan, copied (the caller's spans do not outlive the call).
  std::vector<engine::Rect> solids_, moves_, furniture_;
  std::vector<StandingHazard> hazards_;  ///< those within the horizon's reach
  std::size_t hazardCount_ = 0;          ///< all of them, when the plan was made
  bool avoidHazards_ = true;
  bool keepsClear_ = true;
  float containerX_ = 0;
  float lowestTop_ = 0;  ///< the lowest surface of the world
  bool avoidGaps_ = true;
  double scroll_ = 0;
  RunnerWorld planWorld_;

  std::vector<Frame> plan_;  ///< the plan being followed
  std::size_t next_ = 0;     ///< its frame for the coming call
  int worldVersion_ = -1;
  std::vector<Frame> path_;  ///< the search's current path
  std::vector<Frame> furthest_;
  std::unordered_set<uint64_t> seen_;
  int steps_ = 0;
  int plansMade_ = 0;
  int plansFailed_ = 0;
};

}  // namespace run
