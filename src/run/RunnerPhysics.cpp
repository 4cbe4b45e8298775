#include "run/RunnerPhysics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace run {
namespace {

constexpr float kLeftBehindScreenX = -100;
constexpr float kFallenFeetY = -200;
/// A blocker whose top is at most this far above the feet is stepped onto, not run into.
constexpr int kStepHeight = 20;
/// Timers finish once they pass their limit by more than this.
constexpr double kTimerTolerance = 1e-7;

bool timerDone(float& elapsed, float frameTime, double limit) {
  elapsed += frameTime;
  if (elapsed - limit > kTimerTolerance) {
    elapsed = 0;
    return true;
  }
  return false;
}

/// Raises `top` to the truncated top of every rectangle the probe column touches.
void findLandingTop(std::span<const engine::Rect> rects, const engine::Rect& probe,
                    std::optional<int>& top) {
  for (const engine::Rect& s : rects) {
    if (!s.intersectsRect(probe)) continue;
    int t = static_cast<int>(s.maxY());
    top = top ? std::max(*top, t) : t;
  }
}

/// The wall among the blockers in the way of the moved body `m`, counted while the body's left edge
/// is still before the blocker's middle; of several, the largest left edge.
void findWall(std::span<const engine::Rect> blockers, const engine::Rect& m,
              std::optional<int>& wall) {
  for (const engine::Rect& b : blockers) {
    if (!b.intersectsRect(m)) continue;
    if (static_cast<int>(b.maxY() - m.minY()) <= kStepHeight) continue;
    if (!(m.minX() < b.midX())) continue;
    int left = static_cast<int>(b.minX());
    wall = wall ? std::max(*wall, left) : left;
  }
}

}  // namespace

double worldStep(float mapMoveTime, int baseMapMoveTime) {
  return static_cast<double>(mapMoveTime) * 6 * (0.05 * baseMapMoveTime + 1.5);
}

engine::Rect runnerRect(engine::Vec2 position) {
  float left = static_cast<float>(static_cast<double>(position.x) - 100.0 / 3.0);
  return {left, position.y, 100, 200};
}

engine::Rect runnerFightRect(engine::Vec2 position) {
  return {position.x, position.y - 200, 200, 400};
}

RunnerFrameResult stepRunningFrame(RunnerBody& body, const RunnerWorld& world, float frameTime) {
  RunnerFrameResult result;
  if (body.isSlowed && timerDone(body.slowTime, frameTime, 2.0)) body.isSlowed = false;
  result.landed = updateDrop(body, world);
  if (body.isStunned) {
    if (timerDone(body.stunTime, frameTime, 0.5)) body.isStunned = false;
  } else {
    body.moveStep = runningStep(body.position.x + world.containerX, world);
    updateMove(body, body.isSlowed ? body.moveStep * 0.8f : body.moveStep, world);
  }
  result.died = isFallenOrLeftBehind(body, world.containerX);
  return result;
}

void stepRushingFrame(RunnerBody& body, const RunnerWorld& world) {
  body.position.x =
      static_cast<float>(body.position.x + worldStep(world.mapMoveTime, world.baseMapMoveTime));
}

bool updateDrop(RunnerBody& body, const RunnerWorld& world) {
  engine::Vec2 feet = body.position;
  feet.y -= body.dropSpeed;
  // A one-point column from the new feet up to the old ones: whatever it crosses is landed on.
  engine::Rect probe(feet.x, feet.y, 1, body.dropSpeed);
  std::optional<int> top;
  if (body.dropSpeed > 0) {
    findLandingTop(world.solidRects, probe, top);
    findLandingTop(world.moveRects, probe, top);
    findLandingTop(world.furnitureRects, probe, top);
  }
  bool landed = false;
  body.landTop = top ? static_cast<float>(*top) : -1;
  if (!top) {
    body.position.y = feet.y;
  } else {
    float fallSpeed = body.dropSpeed;
    body.dropSpeed = 0;
    body.position.y = body.landTop;
    // Standing still gains 0.4 a frame and is set back here: that is no landing.
    landed = fallSpeed > 1;
  }
  if (body.canAddSpeed) {
    // Gravity is lighter while the speed is small: the runner hangs near the top of a jump.
    if (std::fabs(body.dropSpeed) < 1.2)
      body.dropSpeed += 0.4;
    else
      body.dropSpeed += 1.0;
  }
  return landed;
}

void updateMove(RunnerBody& body, float step, const RunnerWorld& world) {
  engine::Rect r = runnerRect(body.position);
  float offset = body.position.x - r.maxX();
  engine::Rect moved(r.minX() + step, r.minY() + body.dropSpeed, r.size.width, r.size.height);
  std::optional<int> wall;
  findWall(world.moveRects, moved, wall);
  findWall(world.furnitureRects, moved, wall);
  // Held by a wall, the body rests against its left side and drifts back with the world.
  body.position.x = wall ? static_cast<float>(*wall) + offset : moved.maxX() + offset;
}

float runningStep(float screenX, const RunnerWorld& world) {
  double base = worldStep(world.mapMoveTime, world.baseMapMoveTime);
  return static_cast<float>(screenX < kRunnerHomeScreenX ? base * 1.5 : base);
}

bool isFallenOrLeftBehind(const RunnerBody& body, float containerX) {
  return body.position.x + containerX < kLeftBehindScreenX || body.position.y < kFallenFeetY;
}

int pressJump(RunnerBody& body) {
  ++body.jumpCount;
  if (body.jumpCount > body.maxJumpCount) return 0;
  // Later presses replace the speed, so their height adds to wherever the runner is.
  switch (body.jumpCount) {
    case 1:
      body.dropSpeed = static_cast<float>(body.jumpBonus - 20);
      break;
    case 2:
      body.dropSpeed = -16;
      break;
    default:
      body.dropSpeed = -12;
      break;
  }
  return body.jumpCount;
}

void releaseJump(RunnerBody& body) {
  if (body.jumpCount == 4 && body.maxJumpCount == 3) body.dropSpeed = 0;
}

bool landAndResetJumps(RunnerBody& body) {
  bool rolls = body.jumpCount > 4;
  body.jumpCount = 0;
  return rolls;
}

}  // namespace run
