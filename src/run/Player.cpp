#include "run/Player.h"

#include "app/Global.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "presentation/AnimationData.h"
#include "presentation/FrameAnimations.h"
#include "run/FrontGroundLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/RunGlobals.h"

using namespace engine;

namespace {
Player* focusedPlayer = nullptr;
constexpr int kArmatureZ = 2;
}  // namespace

Ptr<Player> Player::create() {
  return createWith<Player>();
}

Player::~Player() {
  if (focusedPlayer == this) focusedPlayer = nullptr;
}

bool Player::init() {
  if (!Human::init()) return false;
  body = run::RunnerBody{};
  runnerState = RunnerState::kRunning;
  inDie = false;
  isLevelPassed = false;
  isChangeIntoGold = false;
  initBody();
  setPosition(body.position);
  scheduleUpdate();
  return true;
}

void Player::initBody() {
  const int role = Global::instance().currentRole;
  body.maxJumpCount = role >= 3 ? 3 : 2;
  runnerState = RunnerState::kRunning;
  Ptr<Armature> built = AnimationData::getPlayerArmature(role);
  if (!built) return;  // the armature data was not loaded: the runner runs unseen
  armature = built.get();
  armature->getAnimation()->play("run", 0, -1, 1);
  armature->getAnimation()->setMovementEventCallFunc(
      [this](Armature* a, MovementEventType type, const std::string& id) {
        armatureCallBack(a, type, id);
      });
  addChild(built, kArmatureZ);
}

Player* Player::sharePlayer() {
  return focusedPlayer;
}
void Player::setFoucs() {
  focusedPlayer = this;
}
bool Player::isFoucs() const {
  return focusedPlayer == this;
}

run::RunnerWorld Player::currentWorld() const {
  run::RunnerWorld world;
  world.mapMoveTime = mapMoveTime;
  world.baseMapMoveTime = baseMapMoveTime;
  if (GameLayer* layer = GameScene::shareGameLayer()) {
    world.containerX = layer->getMap()->getPositionX();
    world.solidRects = layer->getRectVector();
    world.moveRects = layer->getMoveRectVector();
    // STAND-IN(furniture): the world has no furniture yet to block and carry the runner
    // (enemyList).
  }
  return world;
}

void Player::update(float frameTime) {
  if (inDie) return;
  body.position = getPosition();
  const run::RunnerWorld world = currentWorld();
  if (runnerState == RunnerState::kRushing) {
    run::stepRushingFrame(body, world);
    setPosition(body.position);
    return;
  }
  run::RunnerFrameResult result = run::stepRunningFrame(body, world, frameTime);
  setPosition(body.position);
  if (result.landed) onLoad();
  if (result.died) doDie();
}

void Player::updateMove(float step) {
  body.position = getPosition();
  run::updateMove(body, step, currentWorld());
  setPosition(body.position);
}

void Player::updateDrop(float) {
  body.position = getPosition();
  const bool landed = run::updateDrop(body, currentWorld());
  setPosition(body.position);
  if (landed) onLoad();
}

void Player::onLoad() {
  Human::onLoad();  // the landing's squash and dust
  if (run::landAndResetJumps(body))
    doRoll();
  else
    doRun();
}

void Player::doJump() {
  GameLayer* layer = GameScene::shareGameLayer();
  if (runnerState == RunnerState::kRushing || inDie || Director::instance().isPaused() || !layer ||
      layer->getCartoonState() != GameLayer::kRunning)
    return;
  if (!isFoucs()) {
    ++body.jumpCount;
    return;
  }
  switch (run::pressJump(body)) {
    case 1:
      stretchForTakeOff();
      playInSequence({"jump1A", "downpublic"});
      playSound("music/r_jump.ogg");
      playFrameEffect("jump1Effect_0%d.png", 3, 0.07f, getPosition() + Vec2{-15, 10});
      break;
    case 2:
    case 3:
      stretchForTakeOff();
      playInSequence({"jump2C", "downpublic"});
      playFrameEffect("jump_light%d.png", 7, 0.1f, getPosition());
      break;
    default:
      break;  // one press too many: counted, no jump
  }
}

void Player::jumpEnd() {
  run::releaseJump(body);
}

void Player::doRun() {
  runnerState = RunnerState::kRunning;
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("run", 0, -1, 1);
}

void Player::doRoll() {
  runnerState = RunnerState::kRunning;
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("run", 0, -1, -1);
}

void Player::playInSequence(std::deque<std::string> names) {
  if (!armature || names.empty()) return;
  std::string first = names.front();
  names.pop_front();
  queuedMovements = std::move(names);
  armature->getAnimation()->play(first, 0, -1, 0);
}

void Player::playFrameEffect(const char* format, int frames, float delay, Vec2 at, Vec2 anchor,
                             int z) {
  Node* parent = getParent();
  if (!parent) return;
  Ptr<Sprite> effect = Sprite::create();
  effect->setPosition(at);
  effect->setAnchorPoint(anchor);
  effect->runAction(Sequence::create(getAnimate(format, frames, delay), RemoveSelf::create()));
  parent->addChild(effect, z);
}

void Player::setPlayerPosition() {
  float containerX = 0;
  if (GameLayer* layer = GameScene::shareGameLayer()) containerX = layer->getMap()->getPositionX();
  runAction(MoveBy::create(0.4f, {run::kRunnerHomeScreenX - (getPositionX() + containerX), 0}));
}

void Player::doDie() {
  if (inDie || !isFoucs() || isLevelPassed) return;
  playSound("music/hurt.ogg");
  playSound("music/bow.ogg");
  inDie = true;
  showDeath();  // a puff and a shake where it happened, the trail stopped
  mapMoveTime = 0;
  if (FrontGroundLayer* front = GameScene::shareFrontGroundLayer())
    front->pauseSchedulerAndActions();
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("death", 0, -1, 0);
  runAction(MoveTo::create(0.4f, {getPositionX(), 128}));
  // STAND-IN(relive board): the run ends for the results a moment after the fall, as when the
  // player closes the relive board that belongs here.
  scheduleOnce(
      "runOver",
      [](float) {
        if (GameScene* scene = GameScene::shareGameScene()) scene->gameOver();
      },
      kSecondsBeforeRunOver);
}

void Player::doBow() {
  playFrameEffect("enemy1Bow0%d.png", 4, 0.07f, getPosition(), {0.5f, 0.2f}, kEffectZ);
}

void Player::puffDust() {
  Node* parent = getParent();
  if (!parent) return;
  Ptr<Sprite> dust = Sprite::create();
  dust->setPosition(getPosition());
  dust->runAction(getAnimate("runEffect_0%d.png", 3, 0.1f, true));
  dust->runAction(Sequence::create(MoveBy::create(0.5f, {-200, 0}), RemoveSelf::create()));
  parent->addChild(dust, getZOrder());
}

Rect Player::getRect() {
  return run::runnerRect(getPosition());
}
Rect Player::getFightRect() {
  return run::runnerFightRect(getPosition());
}

void Player::armatureCallBack(Armature*, MovementEventType type, const std::string& movementID) {
  if (type == MovementEventType::Start) return;
  if (movementID == "rundefense1" || movementID == "jump1A" || movementID == "injured") {
    doRun();  // "jump1A" ending switches to running even in the air
    return;
  }
  if (type == MovementEventType::Complete && movementID == "death") {
    doBow();
    if (armature) armature->getAnimation()->setMovementEventCallFunc(nullptr);
    return;
  }
  if (type == MovementEventType::LoopComplete && movementID == "run") {
    // Every fourth stride kicks up a puff of dust.
    const int loops = runLoopCount++;
    if (loops % 4 == 0) {
      runLoopCount = 1;
      puffDust();
    }
    return;
  }
  if (type == MovementEventType::Complete && !queuedMovements.empty() && armature &&
      armature->getAnimation()->getCurrentMovementID() == movementID) {
    std::string next = queuedMovements.front();
    queuedMovements.pop_front();
    armature->getAnimation()->play(next, 0, -1, 0);
  }
}
