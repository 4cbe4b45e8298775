#include "run/JumpPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace run {
namespace {

constexpr float kFrameTime = 1.0f / 60;
/// Feet this far below the lowest surface of the world are falling into a gap.
constexpr float kGapDepth = 8;
/// Hazards further ahead than this (container x from the runner) lie beyond any plan's reach.
constexpr float kHazardReach = 2000;

/// On the ground with every jump at hand: gravity's first step since the last landing test.
bool isStanding(const RunnerBody& body) {
  return body.jumpCount == 0 && body.dropSpeed <= 0.4f;
}

/// Runners alike to within two points across and one down, at the same frame, are one.
uint64_t stateKey(const RunnerBody& body, int depth) {
  const auto x = static_cast<int64_t>(std::floor(body.position.x / 2));
  const auto y = static_cast<int64_t>(std::floor(body.position.y));
  const auto speed = static_cast<int64_t>(std::lround(body.dropSpeed * 10));
  uint64_t key = static_cast<uint64_t>(depth);
  for (int64_t part : {x, y, speed, static_cast<int64_t>(body.jumpCount)})
    key = key * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(part);
  return key;
}

bool sameBody(const RunnerBody& a, const RunnerBody& b) {
  return std::fabs(a.position.x - b.position.x) < 0.01f &&
         std::fabs(a.position.y - b.position.y) < 0.01f &&
         std::fabs(a.dropSpeed - b.dropSpeed) < 0.001f && a.jumpCount == b.jumpCount &&
         a.isStunned == b.isStunned && a.isSlowed == b.isSlowed && a.jumpBonus == b.jumpBonus;
}

}  // namespace

bool JumpPlanner::shouldPress(const RunnerBody& body, const RunnerWorld& world, int worldVersion,
                              std::span<const StandingHazard> hazards) {
  const bool followable = worldVersion == worldVersion_ && next_ < plan_.size() &&
                          plan_.size() - next_ > kHorizon / 2 && foresaw(body) &&
                          world.mapMoveTime == planWorld_.mapMoveTime &&
                          hazards.size() == hazardCount_;
  if (!followable) {
    worldVersion_ = worldVersion;
    planFrom(body, world, hazards);
  }
  if (next_ >= plan_.size()) return false;
  return plan_[next_++].press;
}

bool JumpPlanner::foresaw(const RunnerBody& body) const {
  return sameBody(plan_[next_].before, body);
}

bool JumpPlanner::isHurt(const RunnerBody& body) const {
  const engine::Rect runner = runnerRect(body.position);
  for (const StandingHazard& hazard : hazards_)
    if (hazardHurts(hazard, runner, body.jumpCount, body.dropSpeed)) return true;
  return false;
}

bool JumpPlanner::planFrom(const RunnerBody& body, const RunnerWorld& world,
                           std::span<const StandingHazard> hazards) {
  hazardCount_ = hazards.size();
  hazards_.clear();
  for (const StandingHazard& hazard : hazards)
    if (hazard.hit.maxX() >= body.position.x - 100 &&
        hazard.hit.minX() <= body.position.x + kHazardReach)
      hazards_.push_back(hazard);
  solids_.assign(world.solidRects.begin(), world.solidRects.end());
  moves_.assign(world.moveRects.begin(), world.moveRects.end());
  furniture_.assign(world.furnitureRects.begin(), world.furnitureRects.end());
  planWorld_ = world;
  planWorld_.solidRects = solids_;
  planWorld_.moveRects = moves_;
  planWorld_.furnitureRects = furniture_;
  containerX_ = world.containerX;
  scroll_ = worldStep(world.mapMoveTime, world.baseMapMoveTime);
  lowestTop_ = 0;
  for (std::size_t i = 0; i < solids_.size(); ++i)
    lowestTop_ = i == 0 ? solids_[i].maxY() : std::min(lowestTop_, solids_[i].maxY());
  ++plansMade_;
  // A player keeps clear of what hurts and out of the gaps. Where no such way exists the runner
  // drops into a gap and jumps out of it from below; only where even that leaves none does it take
  // the hit.
  bool found = false;
  for (bool avoidHazards : {true, false}) {
    if (!avoidHazards && hazards_.empty()) break;  // the same search again
    for (bool avoidGaps : {true, false}) {
      avoidHazards_ = avoidHazards;
      avoidGaps_ = avoidGaps;
      seen_.clear();
      steps_ = 0;
      path_.assign(kHorizon, Frame{false, body});
      furthest_.clear();
      found = search(body, 0);
      if (found) break;
    }
    if (found) break;
  }
  if (!found) ++plansFailed_;
  keepsClear_ = found && avoidHazards_;
  plan_ = found ? path_ : furthest_;
  next_ = 0;
  return found;
}

bool JumpPlanner::stepOnce(RunnerBody& body, bool press, int depth) const {
  if (press) pressJump(body);
  RunnerWorld at = planWorld_;
  // The world scrolls before the runner moves, every frame of the plan by the same step.
  at.containerX = static_cast<float>(containerX_ - scroll_ * (depth + 1));
  const RunnerFrameResult result = stepRunningFrame(body, at, kFrameTime);
  if (result.landed) landAndResetJumps(body);
  return !result.died;
}

bool JumpPlanner::search(const RunnerBody& body, int depth) {
  if (depth == kHorizon) return isStanding(body) || body.jumpCount < body.maxJumpCount;
  if (static_cast<std::size_t>(depth) > furthest_.size())
    furthest_.assign(path_.begin(), path_.begin() + depth);
  if (avoidGaps_ && body.dropSpeed > 0 && body.position.y < lowestTop_ - kGapDepth) return false;
  if (steps_ >= kStepBudget || !seen_.insert(stateKey(body, depth)).second) return false;
  for (bool press : {false, true}) {
    if (press && body.jumpCount >= body.maxJumpCount) break;  // it would change nothing
    RunnerBody next = body;
    ++steps_;
    path_[depth] = Frame{press, body};
    if (stepOnce(next, press, depth) && !(avoidHazards_ && isHurt(next)) && search(next, depth + 1))
      return true;
  }
  return false;
}

}  // namespace run
