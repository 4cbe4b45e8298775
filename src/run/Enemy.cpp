/*
 * Gives a furniture piece its body, its place in the shared enemy list and its two ways out, bow
 * and die. The collision rectangles are worked out on request from the current stand position and
 * the body size that setType stored, so they follow the piece as its map moves.
 */
#include "run/Enemy.h"

#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "run/FurnitureShape.h"
#include "run/ObjectEffects.h"
#include "run/RunObjectLists.h"

using namespace engine;

namespace {
constexpr int kBodyZ = 2;
}  // namespace

Ptr<Enemy> Enemy::create() {
  return createWith<Enemy>();
}

bool Enemy::init() {
  if (!Human::init()) return false;
  enemyType = 0;
  bodySize = {};
  isFlung = false;
  isKnocked = false;
  return true;
}

void Enemy::setType(int type) {
  enemyType = type;
  if (const char* frame = run::furnitureFrameName(type)) {
    if (Ptr<Sprite> body = Sprite::createWithSpriteFrameName(frame)) {
      bodySize = body->getContentSize();
      body->setPosition(0, bodySize.height / 2);  // its bottom edge at the piece's y
      addChild(body, kBodyZ);
    }
  }
  // The flag keeps a repeated setType from listing the piece twice.
  if (!listed && enemyList) {
    enemyList->add(Ptr<Enemy>(this));
    listed = true;
  }
}

void Enemy::onExit() {
  if (listed && enemyList) enemyList->remove(this);
  listed = false;
  Human::onExit();
}

Vec2 Enemy::getStandPosition() {
  return run::positionInContainer(*this);
}

// The stand position is the middle of the bottom edge: a body 100 wide at x 500 spans 450 to 550.
Rect Enemy::getRect() {
  const Vec2 at = getStandPosition();
  return {at.x - bodySize.width / 2, at.y, bodySize.width, bodySize.height};
}

Rect Enemy::getMoveRect() {
  return run::furnitureMoveRect(enemyType, getStandPosition(), bodySize);
}

void Enemy::bow() {
  if (isKnocked) return;
  playSound("music/die.ogg");
  isKnocked = true;
  // Puff and coin go to the parent, since children of this piece would vanish with it.
  if (Node* map = getParent()) {
    run::addPuff(*map, getPosition());
    run::dropGoldCoin(*map, getPosition());
  }
  runAction(RemoveSelf::create());
}

void Enemy::die() {
  if (isFlung) return;
  playSound("music/die.ogg");
  isFlung = true;
  canAddSpeed = false;
  run::flingAway(*this, run::flingDraw());
}
