#pragma once
// A piece of furniture in the runner's way (stool, TV bench, cushion, fridge, sofa; types 5–8 have
// no body). It blocks the runner and carries it when the runner stands on top; the rush and the
// gold touch knock it away (it leaves a gold coin), screen clearing flings it off the screen.
// It is listed in `enemyList` from its type on until it leaves the stage.

#include "run/Human.h"

class Enemy : public Human {
 public:
  static engine::Ptr<Enemy> create();
  bool init() override;
  void onExit() override;

  /// Builds the body of furniture `type` and lists the piece in `enemyList`.
  void setType(int type);
  int getEnemyType() const { return enemyType; }
  engine::Size getBodySize() const { return bodySize; }

  /// The position in the map container's coordinates.
  engine::Vec2 getStandPosition() override;
  /// The whole body, in container coordinates.
  engine::Rect getRect() override;
  /// What blocks and carries the runner: the body up to its blocking height; empty without a body.
  engine::Rect getMoveRect();
  /// Furniture does not fall.
  void updateDrop(float) override {}

  /// Knocked away by the runner (rush, gold touch): a puff and a gold coin.
  void bow();
  /// Flung off the screen by screen clearing; no coin.
  void die();
  bool isInDie() const { return isFlung; }
  bool getIsKnocked() const { return isKnocked; }

 private:
  int enemyType = 0;
  engine::Size bodySize;
  bool isFlung = false;
  bool isKnocked = false;
  bool listed = false;
};
