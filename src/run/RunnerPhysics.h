#pragma once
// The runner's body as plain data and its movement as plain functions: gravity with the hang near
// the top of a jump, landing, running with blocking, multi-jumps, the catch-up to screen x 420 and
// the two ways of dying by movement. `Player` drives its node with these, and the map checker runs
// the very same steps to prove that a map can be crossed.
//
// Every motion is counted per frame, in design points, in the map container's coordinates; the
// frame time only drives the stun and slowing timers.

#include <span>

#include "engine/base/Geometry.h"

namespace run {

/// Screen x the runner keeps while running; behind it the runner runs 1.5 times as fast.
inline constexpr float kRunnerHomeScreenX = 420;

/// The runner's movement state. `position` is at its feet.
struct RunnerBody {
  engine::Vec2 position{0, 280};
  float dropSpeed = 0;  ///< points per frame; positive moves down
  bool canAddSpeed = true;
  int jumpCount = 0;     ///< presses since the last landing, also those that made no jump
  int maxJumpCount = 2;  ///< 2, or 3 for characters 3 and 4
  int jumpBonus = 0;     ///< added to the first jump's speed (−5 while the shoe works)
  float landTop = -1;    ///< top of the highest surface met by this frame's fall; −1 when none
  float moveStep = 0;    ///< horizontal step of the last running frame
  bool isStunned = false;
  float stunTime = 0;
  bool isSlowed = false;
  float slowTime = 0;
};

/// What the runner's steps read from the world in one frame. Transient: the spans point into the
/// caller's lists and are only read during the call.
struct RunnerWorld {
  float containerX = 0;   ///< the map container's x (turns runner x into screen x)
  float mapMoveTime = 1;  ///< the world's speed multiplier
  int baseMapMoveTime = 1;
  std::span<const engine::Rect> solidRects;      ///< floors and raised surfaces (landed on)
  std::span<const engine::Rect> moveRects;       ///< the world's moving rectangles
  std::span<const engine::Rect> furnitureRects;  ///< blocking rectangles of live furniture; empty
                                                 ///< during the bonus stage
};

/// What one running frame did, for the caller's animations and bookkeeping.
struct RunnerFrameResult {
  bool landed = false;  ///< a real fall ended: do the landing (`Player::onLoad`, which calls
                        ///< `landAndResetJumps`)
  bool died = false;    ///< fell into a gap or was left behind: call `Player::doDie`
};

/// The world's scroll per frame: mapMoveTime × 6 × (1.5 + 0.05 × baseMapMoveTime), 9.3 normally.
double worldStep(float mapMoveTime, int baseMapMoveTime);

/// The body rectangle, 100 × 200, from 33.3 points behind the feet to 66.7 ahead (`getRect`).
engine::Rect runnerRect(engine::Vec2 position);
/// The defence reach (`getFightRect`).
engine::Rect runnerFightRect(engine::Vec2 position);

/// One whole running frame (not rushing, not dead): the slowing timer, the vertical step, then the
/// horizontal step (none while stunned) with the catch-up, then the death test. The landing is the
/// caller's, as in the game the vertical step calls `onLoad`.
RunnerFrameResult stepRunningFrame(RunnerBody& body, const RunnerWorld& world, float frameTime);

/// One rushing frame: the runner moves with the world and neither falls nor is blocked.
void stepRushingFrame(RunnerBody& body, const RunnerWorld& world);

/// The vertical step (`updateDrop`): fall by dropSpeed, land on the highest surface the feet cross,
/// then add gravity. Returns true when a fall faster than 1 point per frame ended; the caller
/// then does the landing (`landAndResetJumps`).
bool updateDrop(RunnerBody& body, const RunnerWorld& world);

/// The horizontal step (`updateMove`): advance by `step` unless a blocker more than 20 points above
/// the feet stands in the way; then the body is put against the blocker's left side.
void updateMove(RunnerBody& body, float step, const RunnerWorld& world);

/// The step of a running frame at this screen x: the world's step, × 1.5 behind screen x 420.
float runningStep(float screenX, const RunnerWorld& world);

/// Fallen into a gap (feet below −200) or pushed off the left edge (screen x below −100).
bool isFallenOrLeftBehind(const RunnerBody& body, float containerX);

/// A jump press (`doJump` after its gates): counts the press and starts the jump it allows.
/// Returns the jump made, 1…3, or 0 when the press was one too many.
int pressJump(RunnerBody& body);

/// A jump release (`jumpEnd`): a three-jump runner that pressed a fourth time falls again from
/// rest.
void releaseJump(RunnerBody& body);

/// The landing's bookkeeping (`onLoad`): returns true when the landing rolls (more than 4 presses)
/// and resets the press count.
bool landAndResetJumps(RunnerBody& body);

}  // namespace run
