#pragma once
// The player's runner: runs, multi-jumps, lands on the maps' surfaces, is held by furniture and
// dies when it falls into a gap or is left behind. The movement itself is the plain code of
// RunnerPhysics; this node feeds it the world of the current frame and shows the result.
//
// Besides moving it defends against missiles, takes hits, dies and comes back (relive, death
// rush), rushes, and carries the timed power-ups: shield, gold touch, bounce. The tutorial freezes
// it. Every other part of the run reaches it through sharePlayer().

#include <deque>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "run/Human.h"
#include "run/RunnerPhysics.h"
#include "run/RunnerState.h"

class Player : public Human {
 public:
  static engine::Ptr<Player> create();
  /// Seconds of the rush a blessing gives: 4, 8 or 15 for blessings 1, 2, 3 (at the start) and
  /// 4, 5, 6 (at the first death); 0 for the others.
  static int blessingRushSeconds(int blessing);
  bool init() override;
  ~Player() override;

  /// The current runner, reached by every other part of the run; null outside a run.
  static Player* sharePlayer();
  void setFoucs();
  bool isFoucs() const;

  void update(float frameTime) override;
  void updateMove(float step);
  void updateDrop(float frameTime) override;
  void onLoad() override;

  /// A jump press and its release (HUD buttons, keys, the tutorial).
  void doJump();
  void jumpEnd();
  void doRun();
  void doRoll();
  /// Glides back to screen x 420 over 0.4 s.
  void setPlayerPosition();

  // --- actions and states -----------------------------------------------------------------------
  /// A defence press: deflects every missile within reach (getFightRect) at this moment.
  void doDefense();
  /// A hit of `kind` (0 trap, 2 missile) and its `subtype`: spends a raised shield, or costs 10
  /// (kind 0, 1) or 15 (kind 2) stamina, or kills when the stamina is not above the damage.
  void hurt(int kind, int subtype);
  /// Dies, unless dead or frozen already, the level is won, a relive rush runs, or a death
  /// blessing or death rush postpones it. Opens the relive offer (through the HUD).
  void doDie();
  /// Back to life after death: full speed, a one-second rush, the screen cleared.
  void doRelive();
  /// The death rush bought at death: a last rush that ends in death (the argument is ignored).
  void doDieFly(int ignored);
  /// A rush of `seconds` (truncated to whole seconds for the wind and the timer); ignored while
  /// one runs.
  void doFly(float seconds);
  /// Raises the shield; the caller has set its own flag (shieldFromButton / shieldFromItem) to 1.
  void doInProtect();
  /// The gold touch: for the skill's seconds everything within 500 points ahead is knocked away.
  /// A second one restarts its time.
  void doInChangeIntoGold(int ignored);
  /// The bounce: the first jump starts 5 points per frame faster for the skill's seconds.
  void doTanTiao(int ignored);
  /// The ring-and-star burst around the runner (bonus stage start and end).
  void createBalkBowEffect();
  /// Puts the runner on its feet on a floor whose top is at `floorY`: what is left of a rush's
  /// rise and drift and of a jump is dropped and it runs on (the bonus stage's start, under the
  /// whitest moment of its flash).
  void standOnFloor(float floorY);
  /// Freezes the runner, the world, the HUD and every running action (a tutorial step).
  void doPause();
  /// Ends the freeze.
  void doResume();
  /// A teach point is near: a running rush ends now, without its follow-up.
  void gotoTeach();
  /// What the end of a rush or power-up does to the world: clears the screen.
  void toolDoneAndStart();

  bool isInDie() const { return inDie; }
  bool isInFly() const { return runnerState == RunnerState::kRushing; }
  bool isInDefence() const { return runnerState == RunnerState::kDefending; }
  /// Never true: the flag is set on creation and at every landing and nothing clears it.
  bool isInUpJump() const { return upJump; }
  /// Traps hurt the runner unless it is falling after a jump, rushing or defending.
  bool isCanBeHurt() const;
  /// Set by the world once the level is won: the runner can no longer die.
  void setLevelPassed() { isLevelPassed = true; }
  bool getLevelPassed() const { return isLevelPassed; }
  bool getIsReliving() const { return isReliving; }
  int getRunnerState() const { return runnerState; }

  /// The state members follow 0 none, 1 running (or raised), 2 done (or spent).
  void setShieldFromButton(int state) { shieldFromButton = state; }
  void setShieldFromItem(int state) { shieldFromItem = state; }
  void setRushFromButton(int state) { rushFromButton = state; }
  void setStartBlessingState(int state) { startBlessingState = state; }
  int getShieldFromButton() const { return shieldFromButton; }
  int getShieldFromItem() const { return shieldFromItem; }
  int getRushFromButton() const { return rushFromButton; }
  int getStartBlessingState() const { return startBlessingState; }
  int getDeathBlessingState() const { return deathBlessingState; }
  int getDeathRushState() const { return deathRushState; }
  int getReliveRushState() const { return reliveRushState; }
  float getFlyTime() const { return flyTime; }
  int getFlyDuration() const { return flyDuration; }
  int getGoldTouchFrames() const { return goldTouchFrames; }
  /// The kind of the last hit that got through (0 trap, 1 chaser, 2 missile; -1 none yet).
  int getLastHurtKind() const { return lastHurtKind; }
  /// What the running gold touch has knocked away or broken so far (0 while none runs).
  int getGoldTouchKnocks() const { return goldTouchKnocks; }
  int getGoldTouchDuration() const { return goldTouchDuration; }
  int getJumpBonus() const { return body.jumpBonus; }
  bool getIsStunned() const { return body.isStunned; }
  bool getIsSlowed() const { return body.isSlowed; }
  engine::Sprite* getShieldSprite() const { return shieldSprite; }

  engine::Rect getRect() override;
  engine::Rect getFightRect();

  void setDropSpeed(float speed) override { body.dropSpeed = speed; }
  float getDropSpeed() const override { return body.dropSpeed; }
  void setIsCanAddSpeed(bool on) override { body.canAddSpeed = on; }
  int getJumpCount() const { return body.jumpCount; }
  int getMaxJumpCount() const { return body.maxJumpCount; }
  engine::Armature* getArmature() const { return armature; }
  /// The runner's body as its physics sees it, at the node's position.
  run::RunnerBody getBody() const {
    run::RunnerBody now = body;
    now.position = getPosition();
    return now;
  }
  /// The world as the runner's steps see it this frame. Transient: the spans point into the
  /// world's lists.
  run::RunnerWorld currentWorld() const;

  void armatureCallBack(engine::Armature* armature, engine::MovementEventType type,
                        const std::string& movementID);

 private:
  void initBody();
  /// Plays movements one after the other (each once); a movement event handler that plays
  /// something else drops the rest.
  void playInSequence(std::deque<std::string> names);
  /// A sprite in the runner's parent that plays numbered frames once, then removes itself.
  void playFrameEffect(const char* format, int frames, float delay, engine::Vec2 at,
                       engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
  /// The puff where the runner fell.
  void doBow();
  void puffDust();
  /// The armature's movement events reach armatureCallBack (again).
  void registerMovementEvents();
  /// A frame animation played once as a child of the runner (hit effects).
  void playHurtFrames(const char* format, int frames, float delay, engine::Vec2 at);
  void doHurtEffect(int kind, int subtype);
  /// A missile was deflected by a defence: 100 points and the defence task's count.
  void scoreDeflection();
  void createFlyEffect();
  /// The rush timer, every frame while rushing.
  void isFlyDone(float frameTime);
  /// The end of a rush itself: back on the ground speed with a first jump.
  void endRush();
  /// What follows the end of a rush, by what started it.
  void afterRush();
  void isChangeIntoGoldDone(float frameTime);
  void playBalkBow(float frameTime);
  void removeBalkBowEffect();
  void isTanTiaoDone(float frameTime);
  /// Dying mid-rush ends the rush: no wind over the fallen runner, no timer waking it later.
  void stopRushForDeath();
  float armatureHeight() const;
  float armatureWidth() const;

  run::RunnerBody body;
  /// The standing furniture's blocking rectangles of this frame (currentWorld lends them out).
  mutable std::vector<engine::Rect> furnitureRects;
  engine::Armature* armature = nullptr;
  int runnerState = RunnerState::kRunning;
  bool inDie = false;  ///< dead, or frozen by the tutorial
  bool isLevelPassed = false;
  bool isReliving = false;  ///< from a relive until its rush ends
  bool upJump = false;      ///< set false on creation and at every landing; nothing sets it true
  std::deque<std::string> queuedMovements;
  int runLoopCount = 1;  ///< strides of "run", for the dust puff

  int shieldFromButton = 0, shieldFromItem = 0;
  engine::Sprite* shieldSprite = nullptr;
  float flyTime = 0;    ///< seconds the current rush has lasted
  int flyDuration = 0;  ///< whole seconds it lasts
  int rushFromButton = 0;
  int deathRushState = 0;
  int startBlessingState = 0;
  int deathBlessingState = 0;
  int reliveRushState = 0;
  engine::Sprite* burstRing = nullptr;
  engine::Sprite* burstStar = nullptr;
  int starFrameCounter = 0;
  int goldTouchFrames = 0;
  int goldTouchKnocks = 0;
  int lastHurtKind = -1;
  int goldTouchDuration = 0;
  float savedMapMoveTime = 0;
  std::vector<engine::Ptr<engine::Node>> pausedTargets;

 public:
  static constexpr int kEffectZ = 1024;
  static constexpr int kHitEffectZ = 99;
  static constexpr int kFlyEffectZ = 1021;
  static constexpr int kFlyEffectTag = 133;
  static constexpr int kRushMoveTag = 134;  ///< the rush's rise and its drift forward and back
  static constexpr int kDeathY = 128;
  static constexpr float kRushHeight = 300;
};
