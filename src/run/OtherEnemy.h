#pragma once
// A chasing roommate (types 1–4) or a floor trap (types 21–25). Both fall onto the floor where the
// map put them and wait; the runner coming within 500 points sets them off. A chaser then lunges
// and hurts the runner on contact, whatever the runner does; a trap springs and hurts a runner
// that can be hurt, once. The rush and the gold touch knock them away (a gold coin), screen
// clearing removes them with a puff. Chasers are listed in `chaserList`, traps in `trapList`.

#include "engine/armature/Armature.h"
#include "run/Human.h"
#include "run/RunObjectLists.h"

class OtherEnemy : public Human {
 public:
  static engine::Ptr<OtherEnemy> create();
  bool init() override;
  void onExit() override;

  /// Builds the body of `type`, lists the object and arms its trigger.
  void setType(int type);
  int getEnemyType() const { return enemyType; }

  engine::Vec2 getStandPosition() override;
  /// Where it hurts, in container coordinates.
  engine::Rect getRect() override;
  /// The trigger column 500 points before it.
  engine::Rect getPuDaoRect();
  void updateDrop(float frameTime) override;

  /// Knocked away by the runner (rush, gold touch): a puff and a gold coin.
  void bow();
  /// Removed by screen clearing: a puff, no coin.
  void die();
  bool getIsDying() const { return isDying; }
  bool getIsKnocked() const { return isKnocked; }
  /// Set off by the runner and still able to hurt it.
  bool isTriggered() const { return triggered; }
  /// Has hurt the runner (it does so at most once).
  bool isSpent() const { return spent; }

 private:
  void update3(float frameTime);  ///< a live trap
  void update4(float frameTime);  ///< a waiting chaser
  void update5(float frameTime);  ///< a lunging chaser
  void update6(float frameTime);  ///< an armed trap
  /// Whether the runner's rectangle meets `area`; never during the bonus stage, where nothing
  /// triggers or hurts.
  static bool touchesRunner(const engine::Rect& area);
  void buildChaser();
  void buildTrap();
  void removeWithPuff();
  RunObjectList<OtherEnemy>* ownList() const;

  int enemyType = 0;
  engine::Armature* armature = nullptr;
  engine::Sprite* body = nullptr;
  bool isDying = false;
  bool isKnocked = false;
  bool triggered = false;
  bool spent = false;
  bool listed = false;
};
