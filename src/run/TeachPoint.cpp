#include "run/TeachPoint.h"

#include "run/Player.h"

using namespace engine;

Ptr<TeachPoint> TeachPoint::create() {
  return createWith<TeachPoint>();
}

bool TeachPoint::init() {
  if (!Node::init()) return false;
  scheduleUpdate();
  return true;
}

void TeachPoint::update(float) {
  Player* runner = Player::sharePlayer();
  if (!runner || !getParent()) return;
  // Container coordinates: this point's x within its map plus the map's x.
  const float x = getPositionX() + getParent()->getPositionX();
  const Rect area(x - 32, getPositionY(), 65, 50);
  if (!area.intersectsRect(runner->getRect())) return;
  // STAND-IN(tutorial overlay): the lesson board belongs here; the run goes on.
  unscheduleUpdate();
  reached = true;
}
