/*
 * Runs a chaser or trap as a chain of scheduled updates, each of which unschedules itself when its
 * moment comes. Falling runs beside this from `init` until landing. `setType` arms the trigger
 * check, update4 for a chaser or update6 for a trap; the runner entering the trigger column swaps
 * it for the hit check, update5 or update3, which ends with the one hit. Knocking away and
 * clearing cut across this from outside and lead to the same removal.
 */
#include "run/OtherEnemy.h"

#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "presentation/FrameAnimations.h"
#include "run/EnemyRules.h"
#include "run/FigureFall.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/ObjectEffects.h"
#include "run/Player.h"

using namespace engine;

namespace {
constexpr int kBodyZ = 2;
constexpr float kTrapFrameDelay = 1.0f / 24;
enum HurtKind { kTrapHit = 0, kChaserHit = 1 };
}  // namespace

Ptr<OtherEnemy> OtherEnemy::create() {
  return createWith<OtherEnemy>();
}

bool OtherEnemy::init() {
  if (!Human::init()) return false;
  schedule("updateDrop", [this](float dt) { updateDrop(dt); });
  return true;
}

// The list follows from the current type, so the type must not change between listing and
// `onExit`, or the object would be sought in the wrong list.
RunObjectList<OtherEnemy>* OtherEnemy::ownList() const {
  switch (run::enemyKind(enemyType)) {
    case run::EnemyKind::Chaser:
      return chaserList;
    case run::EnemyKind::Trap:
      return trapList;
    default:
      return nullptr;
  }
}

void OtherEnemy::setType(int type) {
  enemyType = type;
  RunObjectList<OtherEnemy>* list = ownList();
  // Also taken when the list itself does not exist yet, so the lists must be made before the maps'
  // objects.
  if (!list) return;  // no body, in no list
  if (run::enemyKind(type) == run::EnemyKind::Chaser) {
    buildChaser();
    schedule("update4", [this](float dt) { update4(dt); });
  } else {
    buildTrap();
    schedule("update6", [this](float dt) { update6(dt); });
  }
  // The flag keeps a second call from listing the object twice.
  if (!listed) {
    list->add(Ptr<OtherEnemy>(this));
    listed = true;
  }
}

void OtherEnemy::buildChaser() {
  Ptr<Armature> figure = Armature::create(run::chaserArmature(enemyType));
  // Without its armature a chaser has no picture but still triggers and hurts.
  if (!figure) return;
  armature = figure.get();
  armature->getAnimation()->play("pao", 0, -1, 1, 0);
  addChild(figure, kBodyZ);
}

void OtherEnemy::buildTrap() {
  const run::TrapLook* look = run::trapLook(enemyType);
  Ptr<Sprite> sprite = Sprite::create();
  body = sprite.get();
  body->setPosition(look->bodyPosition);
  if (look->idleFrames > 0) {
    Ptr<Animation> idle = getAnimationWithPlist(look->plist, look->frameFormat, look->idleFrames, 1,
                                                kTrapFrameDelay, 1);
    Ptr<ActionInterval> once = Animate::create(idle);
    if (look->idleForever)
      body->runAction(RepeatForever::create(once));
    else
      body->runAction(once);
  }
  addChild(sprite, kBodyZ);
}

void OtherEnemy::onExit() {
  // Unlisting here covers every way out of the scene, whether knocked away, cleared or removed
  // along with the map.
  if (listed)
    if (RunObjectList<OtherEnemy>* list = ownList()) list->remove(this);
  listed = false;
  Human::onExit();
}

Vec2 OtherEnemy::getStandPosition() {
  return run::positionInContainer(*this);
}

Rect OtherEnemy::getRect() {
  return run::otherEnemyHitRect(enemyType, getStandPosition());
}

Rect OtherEnemy::getPuDaoRect() {
  return run::triggerColumn(getStandPosition());
}

void OtherEnemy::updateDrop(float) {
  GameLayer* world = GameScene::shareGameLayer();
  // Without a world there is no floor to fall onto; the drop is tried again next frame.
  if (!world) return;
  const run::FallResult fall = run::fallStep(getStandPosition(), getPositionY(), dropSpeed,
                                             canAddSpeed, world->getRectVector());
  setPositionY(fall.y);
  if (fall.landed) {
    onLoad();
    // Landing is final: the floor is not looked at again.
    unschedule("updateDrop");
  }
}

bool OtherEnemy::touchesRunner(const Rect& area) {
  GameLayer* world = GameScene::shareGameLayer();
  Player* runner = Player::sharePlayer();
  return world && runner && !world->getIsInGoldScene() && area.intersectsRect(runner->getRect());
}

void OtherEnemy::update6(float) {
  if (!touchesRunner(getPuDaoRect())) return;
  const run::TrapLook* look = run::trapLook(enemyType);
  // A trap without trigger frames keeps its idle look but is armed all the same.
  if (body && look->triggerFrames > 0) {
    body->stopAllActions();
    body->runAction(Animate::create(getAnimationWithPlist(
        look->plist, look->frameFormat, look->triggerFrames, 1, kTrapFrameDelay, 1)));
  }
  triggered = true;
  unschedule("update6");
  schedule("update3", [this](float dt) { update3(dt); });
}

void OtherEnemy::update3(float) {
  if (!touchesRunner(getRect())) return;
  Player* player = Player::sharePlayer();
  // A runner that cannot be hurt now (falling after a jump, rushing, defending) leaves it live.
  if (!player->isCanBeHurt()) return;
  // Marked spent and unscheduled before the runner is told, so the hit cannot come twice.
  spent = true;
  unschedule("update3");
  player->hurt(kTrapHit, enemyType);
}

void OtherEnemy::update4(float) {
  if (!touchesRunner(getPuDaoRect())) return;
  if (armature) armature->getAnimation()->play("pudao", 0, -1, 0, 0);
  triggered = true;
  unschedule("update4");
  schedule("update5", [this](float dt) { update5(dt); });
}

void OtherEnemy::update5(float) {
  if (!touchesRunner(getRect())) return;
  spent = true;
  unschedule("update5");
  // Unlike a trap, a chaser does not ask first whether the runner can be hurt.
  Player::sharePlayer()->hurt(kChaserHit, enemyType);
}

void OtherEnemy::bow() {
  // Clearing sets this flag too, so a cleared object cannot drop a coin afterwards.
  if (isKnocked) return;
  playSound("music/die.ogg");
  Node* map = getParent();
  removeWithPuff();
  if (map) run::dropGoldCoin(*map, getPosition());
}

void OtherEnemy::die() {
  if (isDying) return;
  // Type 1 is cleared without a sound here, though `bow` plays one for it.
  if (enemyType != 1) playSound("music/die.ogg");
  isDying = true;
  // An object already knocked away has had its puff and is on its way out.
  if (isKnocked) return;
  removeWithPuff();
}

void OtherEnemy::removeWithPuff() {
  isKnocked = true;
  // The puff belongs to the map, so it plays on after the figure is gone.
  if (Node* map = getParent()) run::addPuff(*map, getPosition());
  // Removal as an action waits for the action's turn, so `bow` can still read the position and a
  // sweep's list is not changed while it is being walked.
  runAction(RemoveSelf::create());
}
