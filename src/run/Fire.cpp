/*
 * Drives a thrown missile through its phases from update, once a frame: it waits while the world
 * scrolls, shows its warning, then flies left and tests the runner. The step from warning to
 * flight comes from the warning line's own action sequence, which calls startUpdate. Breaking,
 * leaving past the left edge and the start of the bonus stage all remove the node, and onExit then
 * unlists it and takes down the line.
 */
#include "run/Fire.h"

#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/MissileRules.h"
#include "run/ObjectEffects.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run/RunnerPhysics.h"

using namespace engine;

namespace {

constexpr int kWarningZ = 100;
constexpr int kMissileHit = 2;  ///< the hurt kind of a missile

// The null for an unknown type is also the validity test: initWithType refuses a type without a
// frame.
const char* missileFrame(int type) {
  switch (type) {
    case 1:
      return "item_fork.png";
    case 2:
      return "item_glue.png";
    case 3:
      return "item_pillow.png";
    default:
      return nullptr;
  }
}

// The missile sits in the layer but its hit rectangle is in container coordinates, so the
// container's scroll has to enter the sum.
float containerX() {
  GameLayer* world = GameScene::shareGameLayer();
  return world ? world->getMap()->getPositionX() : 0;
}

}  // namespace

Ptr<Fire> Fire::create(int type, float launchDistance, float height) {
  Ptr<Fire> fire = makeRef<Fire>();
  return fire->initWithType(type, launchDistance, height) ? fire : nullptr;
}

// The type is checked before anything is listed or scheduled, so a refused missile leaves nothing
// behind.
bool Fire::initWithType(int type, float distance, float atHeight) {
  const char* frame = missileFrame(type);
  if (!frame || !Sprite::init()) return false;
  fireType = type;
  launchDistance = distance;
  height = atHeight;
  phase = run::kMissileWaiting;
  hasWarned = false;
  isBroken = false;
  isDeflected = false;
  setSpriteFrame(frame);
  setAnchorPoint({0, 0});
  if (fireList) {
    fireList->add(Ptr<Fire>(this));
    listed = true;
  }
  scheduleUpdate();
  return true;
}

// The line is a child of the missile's parent, not of the missile, so it has to be taken down
// explicitly.
void Fire::onExit() {
  if (listed && fireList) fireList->remove(this);
  listed = false;
  dropWarningLine();
  Sprite::onExit();
}

void Fire::dropWarningLine() {
  if (!warningLine) return;
  Ptr<Fire> keep(this);  // the line's blink holds the last reference to this missile
  // Moved to a local first, so the member is already empty while the removal runs.
  Ptr<Sprite> line = std::move(warningLine);
  warningLine = nullptr;
  line->removeFromParent(true);
}

Rect Fire::getRect() const {
  return run::missileHitRect(getPosition(), containerX());
}

void Fire::update(float) {
  GameLayer* world = GameScene::shareGameLayer();
  if (world && world->getIsInGoldScene()) {
    unscheduleUpdate();
    removeFromParent(true);
    return;
  }
  switch (phase) {
    case run::kMissileWaiting:
      run::countDownToWarning(launchDistance, phase, run::worldStep(mapMoveTime, baseMapMoveTime));
      break;
    case run::kMissileWarningDue:
      showWarning();
      break;
    case run::kMissileFlying:
      fly();
      break;
    default:
      break;  // the warning is showing
  }
}

void Fire::showWarning() {
  if (!hasWarned) {
    playSound("music/warn.ogg");
    hasWarned = true;
  }
  // Set before the line is built, so the next update does not start a second warning.
  phase = run::kMissileWarning;
  Node* layer = getParent();
  Ptr<Sprite> line = Sprite::create("imgs/warning.png");
  if (!layer || !line) {
    startUpdate();  // no line to show: the missile still comes
    return;
  }
  line->setAnchorPoint({0, 0.5f});
  line->setPosition(0, height);
  // The line's action holds the missile and the missile holds the line; this cycle ends when the
  // callback clears warningLine or when dropWarningLine removes the line.
  Ptr<Fire> self(this);
  // The missile is released before the line goes: removing the line stops its actions.
  line->runAction(Sequence::create(Blink::create(run::kWarningSeconds, run::kWarningBlinks),
                                   CallFunc::create([self] {
                                     self->warningLine = nullptr;
                                     self->startUpdate();
                                   }),
                                   RemoveSelf::create()));
  layer->addChild(line, kWarningZ);
  warningLine = line;
}

void Fire::startUpdate() {
  phase = run::kMissileFlying;
}

void Fire::fly() {
  setPositionX(
      run::missileFlightStep(getPositionX(), run::worldStep(mapMoveTime, baseMapMoveTime)));
  if (getPositionX() < run::kMissileGoneX) {
    removeFromParent(true);
    return;
  }
  Player* runner = Player::sharePlayer();
  // During the runner's death neither branch below applies, and the missile flies on through.
  if (isBroken || !runner || !getRect().intersectsRect(runner->getRect())) return;
  if (runner->isInFly()) {
    die();
  } else if (!runner->isInDie()) {
    // Copied first, because die() may free this missile; after it only locals are used.
    const int type = fireType;
    die();
    runner->hurt(kMissileHit, type);
  }
}

// Converts from the layer through world space into the container, so the puff scrolls with the
// map. It needs the parent, so it must run before removal.
void Fire::puffWhereItIs() {
  GameLayer* world = GameScene::shareGameLayer();
  if (!world || !getParent()) return;
  Node* container = world->getMap();
  const Vec2 at =
      container->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition() + Vec2{20, 0}));
  run::addPuff(*container, at);
}

// The flag makes a second call do nothing, and the local reference keeps the object alive until
// the removal has returned.
void Fire::die() {
  if (isBroken) return;
  isBroken = true;
  Ptr<Fire> keep(this);
  puffWhereItIs();
  removeFromParent(true);
}

void Fire::deflect() {
  if (isDeflected || isBroken) return;
  isDeflected = true;
  puffWhereItIs();  // where the defence met it: a knock that reads at full speed
  stopAllActions();
  // This also ends the left-edge and bonus stage checks made in update.
  unscheduleUpdate();  // no longer tests the runner
  runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
  run::flingAway(*this, run::flingDraw());
}
