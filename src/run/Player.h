#pragma once
// The player's runner: runs, multi-jumps, lands on the maps' surfaces, is held by furniture and
// dies when it falls into a gap or is left behind. The movement itself is the plain code of
// RunnerPhysics; this node feeds it the world of the current frame and shows the result.

#include <deque>
#include <string>

#include "engine/armature/Armature.h"
#include "run/Human.h"
#include "run/RunnerPhysics.h"
#include "run/RunnerState.h"

class Player : public Human {
 public:
  static engine::Ptr<Player> create();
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
  void doDie();

  engine::Rect getRect() override;
  engine::Rect getFightRect();

  bool isInDie() const { return inDie; }
  bool isInFly() const { return runnerState == RunnerState::kRushing; }
  bool isInDefence() const { return runnerState == RunnerState::kDefending; }
  /// Set by the world once the level is won: the runner can no longer die.
  void setLevelPassed() { isLevelPassed = true; }
  bool getLevelPassed() const { return isLevelPassed; }

  void setDropSpeed(float speed) override { body.dropSpeed = speed; }
  float getDropSpeed() const override { return body.dropSpeed; }
  void setIsCanAddSpeed(bool on) override { body.canAddSpeed = on; }
  int getJumpCount() const { return body.jumpCount; }
  int getMaxJumpCount() const { return body.maxJumpCount; }
  engine::Armature* getArmature() const { return armature; }

  void armatureCallBack(engine::Armature* armature, engine::MovementEventType type,
                        const std::string& movementID);

 private:
  void initBody();
  /// The world as the runner's steps see it this frame.
  run::RunnerWorld currentWorld() const;
  /// Plays movements one after the other (each once); a movement event handler that plays
  /// something else drops the rest.
  void playInSequence(std::deque<std::string> names);
  /// A sprite in the runner's parent that plays numbered frames once, then removes itself.
  void playFrameEffect(const char* format, int frames, float delay, engine::Vec2 at,
                       engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
  /// The puff where the runner fell.
  void doBow();
  void puffDust();

  run::RunnerBody body;
  engine::Armature* armature = nullptr;
  int runnerState = RunnerState::kRunning;
  bool inDie = false;
  bool isLevelPassed = false;
  std::deque<std::string> queuedMovements;
  int runLoopCount = 1;  ///< strides of "run", for the dust puff

  static constexpr float kSecondsBeforeRunOver = 2.0f;
  static constexpr int kEffectZ = 1024;
};
