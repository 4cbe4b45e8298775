/*
 * Drives the runner during a run: update copies the node's position into body, steps it through
 * the plain movement functions against the current world, writes it back, and passes a landing to
 * onLoad and a death to doDie. Rushes start in doFly, and their timer leads to endRush and then
 * afterRush, where state members going from 0 to 1 to 2 tell what started the rush. Armature
 * events return through armatureCallBack, which resumes running or plays the next queued movement.
 * inDie blocks movement, presses and hits both after a death and during a tutorial freeze.
 */
#include "run/Player.h"

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/SkillTable.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/schedule/ActionManager.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/AnimationData.h"
#include "presentation/FrameAnimations.h"
#include "run/EnemyRules.h"
#include "run/Fire.h"
#include "run/FrontGroundLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/HitCues.h"
#include "run/ObjectSweeps.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/HudRules.h"

using namespace engine;

namespace {
// Borrowed pointer, set by setFoucs and cleared by the destructor, so sharePlayer does not hand
// out a destroyed runner.
Player* focusedPlayer = nullptr;
constexpr int kArmatureZ = 2;

int savedInt(const std::string& key) {
  return KeyValueStore::instance().getIntegerForKey(key);
}

/// Stamina a hit of `kind` costs: traps 10, missiles 15.
int damageOf(int kind) {
  if (kind == 0 || kind == 1) return 10;
  if (kind == 2) return 15;
  // Other kinds cost nothing, yet hurt still kills on them when the stamina is not above 0.
  return 0;
}
}  // namespace

int Player::blessingRushSeconds(int blessing) {
  if (blessing < 1 || blessing > 6) return 0;
  constexpr int kSeconds[3] = {4, 8, 15};
  // Blessings 1 to 3 and 4 to 6 share one table: blessing 5 gives (5 - 1) % 3 = 1, so 8 seconds,
  // the same as blessing 2.
  return kSeconds[(blessing - 1) % 3];
}

Ptr<Player> Player::create() {
  return createWith<Player>();
}

Player::~Player() {
  // The test matters when another runner has taken the focus already: destroying the old one must
  // not clear the new one's entry.
  if (focusedPlayer == this) focusedPlayer = nullptr;
}

bool Player::init() {
  if (!Human::init()) return false;
  // The body is reset before initBody, which writes the role's jump limit into it; the other way
  // round the limit would be lost.
  body = run::RunnerBody{};
  runnerState = RunnerState::kRunning;
  inDie = false;
  isLevelPassed = false;
  isReliving = false;
  upJump = false;
  isChangeIntoGold = false;
  initBody();
  setPosition(body.position);
  scheduleUpdate();
  return true;
}

void Player::initBody() {
  const int role = Global::instance().currentRole;
  // Set ahead of the armature so the jump limit holds even when the function returns early without
  // one.
  body.maxJumpCount = role >= 3 ? 3 : 2;
  runnerState = RunnerState::kRunning;
  Ptr<Armature> built = AnimationData::getPlayerArmature(role);
  if (!built) return;  // the armature data was not loaded: the runner runs unseen
  // A borrowed pointer: the child added below keeps the armature alive. It stays null when no data
  // was loaded, hence the null checks before its uses.
  armature = built.get();
  armature->getAnimation()->play("run", 0, -1, 1);
  registerMovementEvents();
  addChild(built, kArmatureZ);
}

// Called again at several points because armatureCallBack removes the handler once the death
// movement completes. Without a new registration a revived runner would get no end-of-movement
// events and would stay in its defence state.
void Player::registerMovementEvents() {
  if (!armature) return;
  armature->getAnimation()->setMovementEventCallFunc(
      [this](Armature* a, MovementEventType type, const std::string& id) {
        armatureCallBack(a, type, id);
      });
}

float Player::armatureHeight() const {
  return armature ? armature->getContentSize().height : 0;
}
float Player::armatureWidth() const {
  return armature ? armature->getContentSize().width : 0;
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

// Without a game layer only the two speeds are filled in and the rest keeps its defaults. The
// furniture rectangles sit in a member because the returned world only borrows them; the next call
// refills that list.
run::RunnerWorld Player::currentWorld() const {
  run::RunnerWorld world;
  world.mapMoveTime = mapMoveTime;
  world.baseMapMoveTime = baseMapMoveTime;
  if (GameLayer* layer = GameScene::shareGameLayer()) {
    world.containerX = layer->getMap()->getPositionX();
    world.solidRects = layer->getRectVector();
    world.moveRects = layer->getMoveRectVector();
    // Furniture blocks and carries the runner, but not in the bonus stage.
    if (!layer->getIsInGoldScene()) {
      run::liveFurnitureRects(furnitureRects);
      world.furnitureRects = furnitureRects;
    }
  }
  return world;
}

// A rush takes its own step and returns early, so neither a landing nor a death can come from the
// running step while it lasts.
void Player::update(float frameTime) {
  if (inDie) return;
  // Actions such as the glide home or the rush's rise move the node directly. Reading the node
  // first keeps their progress, which the setPosition after the step would otherwise overwrite.
  body.position = getPosition();
  const run::RunnerWorld world = currentWorld();
  if (runnerState == RunnerState::kRushing) {
    run::stepRushingFrame(body, world);
    setPosition(body.position);
    run::knockAwayPassed(getRect());
    return;
  }
  run::RunnerFrameResult result = run::stepRunningFrame(body, world, frameTime);
  setPosition(body.position);
  // The landing goes first, since onLoad starts a running movement that would otherwise replace
  // the death movement.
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
  upJump = false;
  // Both outcomes set the state to running and empty the movement queue, so a landing also ends a
  // defence that is still playing.
  if (run::landAndResetJumps(body))
    doRoll();
  else
    doRun();
}

// Presses are dropped while rushing, dead, frozen or paused, or when the layer is not in its
// running state. endRush also calls this, so it has to leave the rushing state first.
void Player::doJump() {
  GameLayer* layer = GameScene::shareGameLayer();
  if (runnerState == RunnerState::kRushing || inDie || Director::instance().isPaused() || !layer ||
      layer->getCartoonState() != GameLayer::kRunning)
    return;
  // A runner without the focus only counts the press: no take-off, sound or effect.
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
      // When "jump2C" completes, armatureCallBack takes "downpublic" from the queue and plays it.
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
  registerMovementEvents();
}

// Plays the first name now and leaves the rest to armatureCallBack, which starts one at each
// completion. The queue is replaced before play, so nothing left from an earlier sequence can
// follow the new movement.
void Player::playInSequence(std::deque<std::string> names) {
  if (!armature || names.empty()) return;
  std::string first = names.front();
  names.pop_front();
  queuedMovements = std::move(names);
  armature->getAnimation()->play(first, 0, -1, 0);
}

// The effect hangs on the runner's parent, so it stays where it was placed while the runner moves
// on. Without a parent nothing is shown.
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
  // The map's x plus the runner's x is its screen x. With the map at -1000 and the runner at 1300
  // it stands at 300, so it moves by 420 - 300 = 120. The distance is fixed at the start and
  // applied as a relative move.
  runAction(MoveBy::create(0.4f, {run::kRunnerHomeScreenX - (getPositionX() + containerX), 0}));
}

// Reached from a fatal hit, from a fall, and again from afterRush when a postponing rush is over.
// The first line turns away a runner that is already dead, unfocused, past the level's end or
// still in its relive rush.
void Player::doDie() {
  if (inDie || !isFoucs() || isLevelPassed || isReliving) return;
  playSound("music/hurt.ogg");
  playSound("music/bow.ogg");
  GameUILayer* ui = GameScene::shareUILayer();
  // Done before the blessing test, so the stamina is taken even when the death is only postponed.
  if (ui) ui->addPower(-10000);
  // A death blessing turns the first death into a rush; the runner dies when it ends.
  KeyValueStore& store = KeyValueStore::instance();
  const int blessing = store.getIntegerForKey(keys::awordIndex);
  // State 0 limits this to one postponement. With blessing 5 the state becomes 1 and an 8 second
  // rush starts; afterRush then sets 2 and calls doDie again, which passes both tests and really
  // kills.
  if (deathBlessingState == 0 && blessing >= 4 && blessing <= 6) {
    deathBlessingState = 1;
    doFly(static_cast<float>(blessingRushSeconds(blessing)));
    setPlayerPosition();
    saveAndAdd(keys::task5, 1);
    return;
  }
  if (deathBlessingState == 1 || deathRushState == 1) return;  // its rush ends in death anyway

  // The rush must be over before the death is shown: doFly ignores calls in the rushing state, so
  // a relive or death rush could not start afterwards.
  stopRushForDeath();
  inDie = true;
  showDeath();  // a puff and a shake where it happened, the trail stopped
  mapMoveTime = 0;
  if (FrontGroundLayer* front = GameScene::shareFrontGroundLayer())
    front->pauseSchedulerAndActions();
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("death", 0, -1, 0);
  // update does nothing while inDie is set, so this action alone carries the runner to the death
  // height, with x unchanged.
  runAction(MoveTo::create(0.4f, {getPositionX(), static_cast<float>(kDeathY)}));
  registerMovementEvents();
  // In endless mode an owned death rush is offered first; the HUD opens the board if it is not
  // taken.
  if (!ui) return;
  // In level mode the board opens without endCheck being called; in other modes it opens here only
  // if endCheck returns false.
  if (Global::instance().gameMode == GameMode::kLevel || !ui->endCheck()) ui->openReliveBoard();
}

void Player::stopRushForDeath() {
  if (runnerState != RunnerState::kRushing) return;
  unschedule("isFlyDone");
  removeChildByTag(kFlyEffectTag);
  // The next rush must count from zero, and gotoTeach reads a value above 0 as a running rush.
  flyTime = 0;
  runnerState = RunnerState::kRunning;
}

// Works only on a runner with inDie set. isReliving stays true until endRush and makes doDie
// return, so the runner cannot die during the returning rush.
void Player::doRelive() {
  if (!inDie) return;
  isReliving = true;
  // Marks the death rush as spent, so afterRush does not mistake this rush for it and end it in
  // another death.
  deathRushState = 2;
  inDie = false;
  // Full speed for the moment; doFly raises it to 3 and endRush brings it back to 1.
  mapMoveTime = 1.0f;
  if (armature) {
    armature->setVisible(true);
    armature->getAnimation()->resume();
  }
  if (GameUILayer* ui = GameScene::shareUILayer()) ui->resumeSchedulerAndActions();
  if (FrontGroundLayer* front = GameScene::shareFrontGroundLayer())
    front->resumeSchedulerAndActions();
  setPlayerPosition();
  reliveRushState = 1;
  doFly(1.0f);
  toolDoneAndStart();  // the screen is cleared for the returning runner
  registerMovementEvents();
}

void Player::doDieFly(int) {
  if (armature) {
    armature->getAnimation()->resume();
    armature->setVisible(true);
  }
  setPlayerPosition();
  // The near scenery stood still with the dead runner; it rushes along with this last rush.
  if (FrontGroundLayer* front = GameScene::shareFrontGroundLayer())
    front->resumeSchedulerAndActions();
  inDie = false;
  // This value makes afterRush call doDie once the rush ends. Until then doDie returns early on
  // it.
  deathRushState = 1;
  doFly(static_cast<float>(skills::value(Skill::DeathRush, savedInt(keys::skillLevel(1)))));
}

void Player::doFly(float seconds) {
  if (runnerState == RunnerState::kRushing) return;
  // Truncated for the timer and the wind, while the drift below uses the full value: 7.5 gives a 7
  // second timer and two drifts of 3.75 seconds. It must be set before createFlyEffect, which
  // reads it.
  flyDuration = static_cast<int>(seconds);
  playSound("music/fly.ogg");
  mapMoveTime = 3.0f;
  createFlyEffect();
  // Rises to height 300 from wherever the runner is: from y 180 it moves up by 120. The drift goes
  // 100 forward and 100 back, so it adds nothing to x in the end. Both carry the same tag so
  // standOnFloor can drop them together.
  runAction(MoveBy::create(0.3f, {0, kRushHeight - getPositionY()}))->setTag(kRushMoveTag);
  runAction(Sequence::create(MoveBy::create(seconds / 2, {100, 0}),
                             MoveBy::create(seconds / 2, {-100, 0})))
      ->setTag(kRushMoveTag);
  runnerState = RunnerState::kRushing;
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("jump1", 0, -1, -1);
  schedule("isFlyDone", [this](float dt) { isFlyDone(dt); });
}

// The wind removes itself after flyDuration seconds; its tag lets endRush and stopRushForDeath
// take it away earlier. Anchored at its right edge, it stretches out to the left.
void Player::createFlyEffect() {
  Ptr<Sprite> wind = Sprite::create();
  wind->setAnchorPoint({1.0f, 0.5f});
  wind->setPosition(200, armatureHeight() / 2);
  wind->setScale(1.5f);
  wind->runAction(getAnimate("fly_%02d.png", 7, 0.07f, true));
  wind->runAction(
      Sequence::create(DelayTime::create(static_cast<float>(flyDuration)), RemoveSelf::create()));
  addChild(wind, kFlyEffectZ, kFlyEffectTag);
}

void Player::isFlyDone(float frameTime) {
  flyTime += frameTime;
  if (!run_ui::isPastLimit(flyTime, static_cast<float>(flyDuration))) return;
  // endRush has to come first. afterRush may call doDie, which can start a new rush, and endRush
  // would then reset that rush and remove its timer.
  endRush();
  afterRush();
}

void Player::endRush() {
  removeChildByTag(kFlyEffectTag);
  toolDoneAndStart();
  body.dropSpeed = 0;
  isReliving = false;
  // The running state and the zero jump count must both be in place before doJump: it refuses a
  // rushing runner, and the count of 0 makes this press the first jump.
  runnerState = RunnerState::kRunning;
  mapMoveTime = 1.0f;
  body.jumpCount = 0;
  doJump();  // the runner leaves the rush with a first jump
  flyTime = 0;
  unschedule("isFlyDone");
  playSound("music/balkBow.ogg");
}

// Only the first state found at 1 is handled, so the order of the tests decides if several are
// set. Writing 0 to awordIndex uses up the blessing.
void Player::afterRush() {
  KeyValueStore& store = KeyValueStore::instance();
  if (startBlessingState == 1) {
    startBlessingState = 2;
    store.setIntegerForKey(keys::awordIndex, 0);
  } else if (rushFromButton == 1) {
    rushFromButton = 2;
  } else if (deathRushState == 1) {
    // Moved on before doDie, which would return early if it still found a 1 here. The blessing
    // branch below relies on the same order.
    deathRushState = 2;
    doDie();
  } else if (deathBlessingState == 1) {
    deathBlessingState = 2;
    store.setIntegerForKey(keys::awordIndex, 0);
    doDie();
  } else if (reliveRushState == 1) {
    reliveRushState = 2;
  }
}

// The rise and the drift share one tag, so the loop repeats until no action with it is left.
// Otherwise a remaining one would pull the runner off the floor again.
void Player::standOnFloor(float floorY) {
  while (getActionByTag(kRushMoveTag)) stopActionByTag(kRushMoveTag);
  setPositionY(floorY);
  body.position = getPosition();
  body.dropSpeed = 0;
  body.jumpCount = 0;
  doRun();
}

void Player::gotoTeach() {
  // A flyTime above 0 stands for a running rush, which holds because both ways of ending one reset
  // it to 0.
  if (flyTime > 0) endRush();
}

void Player::toolDoneAndStart() {
  if (GameLayer* layer = GameScene::shareGameLayer()) layer->clearEnemyInScreen();
}

void Player::doDefense() {
  GameLayer* world = GameScene::shareGameLayer();
  if (runnerState == RunnerState::kRushing || inDie || Director::instance().isPaused() || !world ||
      world->getCartoonState() != GameLayer::kRunning)
    return;
  // Lasts until armatureCallBack reports an end or a finished loop of "rundefense1" and calls
  // doRun. Missiles are deflected only at the press, but isCanBeHurt stays false for the whole
  // movement.
  runnerState = RunnerState::kDefending;
  queuedMovements.clear();
  if (armature) armature->getAnimation()->play("rundefense1", 0, -1, -1);
  registerMovementEvents();
  // In the tutorial's defence lesson every missile on the map is turned away.
  const Rect reach = getFightRect();
  const bool defenceLesson = !Global::instance().isTeached && world->getTeachType() == 3;
  if (fireList)
    fireList->forEach([&](Fire& missile) {
      // Missiles already turned away or broken are skipped, so pressing again does not score them
      // twice.
      if (missile.getIsDeflected() || missile.getIsBroken()) return;
      if (!defenceLesson && !missile.getRect().intersectsRect(reach)) return;
      missile.deflect();
      scoreDeflection();
    });
}

void Player::scoreDeflection() {
  if (GameUILayer* ui = GameScene::shareUILayer()) {
    ui->countDeflection();
    ui->addScore(100);
  }
}

// hurt does not ask this itself, so a caller that wants to respect it must test it first.
bool Player::isCanBeHurt() const {
  if (run::isComingDownFromJump(body.jumpCount, body.dropSpeed)) return false;
  return runnerState != RunnerState::kRushing && runnerState != RunnerState::kDefending;
}

void Player::hurt(int kind, int subtype) {
  if (inDie) return;
  GameLayer* world = GameScene::shareGameLayer();
  if (shieldFromButton == 1 || shieldFromItem == 1) {
    playSound("music/balkBow.ogg");
    // Both sources are marked spent whichever was raised, so one hit uses up the two together.
    shieldFromButton = 2;
    shieldFromItem = 2;
    if (shieldSprite) {
      run::popShield(*shieldSprite, kArmatureZ);
      shieldSprite = nullptr;
    }
    toolDoneAndStart();
  } else {
    playSound("music/hurt.ogg");
    lastHurtKind = kind;
    GameUILayer* ui = GameScene::shareUILayer();
    if (ui) ui->countHurt();
    const int damage = damageOf(kind);
    // The stamina must be strictly greater: a missile costs 15, so 15 left kills and 16 left does
    // not. Without a HUD there is no stamina to read and the hit kills.
    if (ui && ui->getStamina() > damage) {
      ui->addPower(-damage);
      queuedMovements.clear();
      if (armature) armature->getAnimation()->play("injured", 0, -1, 0);
      doHurtEffect(kind, subtype);
      if (armature) run::blinkHurt(*armature, isChangeIntoGold);
    } else {
      doDie();
    }
  }
  if (world) world->doShaky();
}

// A child of the runner, so the effect moves along with it, unlike playFrameEffect; the position
// is relative to the runner.
void Player::playHurtFrames(const char* format, int frames, float delay, Vec2 at) {
  Ptr<Sprite> effect = Sprite::create();
  effect->setAnchorPoint({0.5f, 0.5f});
  effect->setPosition(at);
  effect->runAction(Sequence::create(getAnimate(format, frames, delay), RemoveSelf::create()));
  addChild(effect, kHitEffectZ);
}

void Player::doHurtEffect(int kind, int subtype) {
  if (kind == 0) {
    switch (subtype) {
      case 22:
        playHurtFrames("electricShock_%02d.png", 12, 0.14f, {0, 100});
        break;
      case 23:
        body.isStunned = true;
        // Zeroing the clock with the flag makes a further hit restart the stun; the slowing below
        // works the same way.
        body.stunTime = 0;
        break;
      case 24:
        body.isSlowed = true;
        body.slowTime = 0;
        break;
      case 25:
        playHurtFrames("firing_%02d.png", 4, 0.14f, {0, 100});
        break;
      default:
        break;
    }
  } else if (kind == 2) {
    if (subtype == 2) playHurtFrames("ice_%02d.png", 18, 0.07f, {-20, 100});
    // Pushed back 100 in 0.2 seconds and returned in 0.5, so the hit leaves no lasting shift.
    if (subtype == 3)
      runAction(Sequence::create(MoveBy::create(0.2f, {-100, 0}), MoveBy::create(0.5f, {100, 0})));
  }
}

void Player::doInProtect() {
  // With both flags at 1, the other source's shield is already up. It serves for both, as hurt
  // spends them together.
  if (shieldFromButton == 1 && shieldFromItem == 1) return;
  playSound("music/protect1.ogg");
  // A new shield replaces one that is still up, so a hit always spends the one that shows.
  if (shieldSprite) shieldSprite->removeFromParent();
  Ptr<Sprite> shield = Sprite::create();
  shield->setAnchorPoint({0.5f, 0.5f});
  shield->setPosition(armatureWidth() / 2 - 100, armatureHeight() / 2);
  shield->runAction(getAnimate("shield_%02d.png", 38, 0.07f, true));
  addChild(shield, kHitEffectZ);
  shieldSprite = shield.get();
}

void Player::doInChangeIntoGold(int) {
  if (isChangeIntoGold) {
    // Only the frame count restarts; the duration, the knock count and the timer carry on from the
    // first touch.
    goldTouchFrames = 0;
    return;
  }
  playSound("music/doInGold.ogg");
  goldTouchDuration = skills::value(Skill::Dianjin, savedInt(keys::skillLevel(4)));
  isChangeIntoGold = true;
  goldTouchKnocks = 0;
  if (armature) run::shimmerGolden(*armature);
  run::showGoldenGlow(*this, {0, armatureHeight() / 2}, kArmatureZ);
  schedule("isChangeIntoGoldDone", [this](float dt) { isChangeIntoGoldDone(dt); });
}

void Player::isChangeIntoGoldDone(float) {
  const int frame = goldTouchFrames++;
  // The duration is counted in frames, at 60 to the second. For 5 seconds the sweep runs for
  // frames 0 to 300, and the call that sees 301 ends the touch.
  if (frame > goldTouchDuration * 60) {
    isChangeIntoGold = false;
    goldTouchFrames = 0;
    goldTouchKnocks = 0;
    if (armature) run::endGoldenShimmer(*armature);
    run::endGoldenGlow(*this);
    unschedule("isChangeIntoGoldDone");
    return;
  }
  goldTouchKnocks += run::goldTouchSweep(getRect());
}

void Player::createBalkBowEffect() {
  // Clears a burst still on show; otherwise its sprites would lose their pointers and stay on the
  // runner.
  removeBalkBowEffect();
  starFrameCounter = 0;
  const float middle = armatureHeight() / 2;
  Ptr<Sprite> ring = Sprite::create();
  ring->setAnchorPoint({0.5f, 0.5f});
  ring->setPosition(0, middle);
  ring->runAction(getAnimate("quan%d.png", 5, 0.083f));
  addChild(ring, kEffectZ);
  burstRing = ring.get();
  Ptr<Sprite> star = Sprite::createWithSpriteFrameName("star01.png");
  // An empty sprite stands in for a missing frame, because playBalkBow uses burstStar without a
  // null check.
  if (!star) star = Sprite::create();
  star->setAnchorPoint({0.5f, 0.5f});
  star->setPosition(-3, middle + 1);
  star->runAction(ScaleTo::create(0.167f, 1.8f));
  addChild(star, kEffectZ - 1);
  burstStar = star.get();
  schedule("playBalkBow", [this](float dt) { playBalkBow(dt); });
}

void Player::playBalkBow(float) {
  const int c = starFrameCounter;
  // The star changes its frame at counts 0, 10 and 20, showing star01, star02 and star03, and
  // grows to scale 4 at 10. After 25 calls the sprites and the timer go together, so no later call
  // meets a null star.
  if (c % 10 == 0) {
    if (c == 10) burstStar->runAction(ScaleTo::create(0.167f, 4.0f));
    const std::string frame = "star0" + std::to_string(c / 10 + 1) + ".png";
    burstStar->setSpriteFrame(frame);
  }
  starFrameCounter = c + 1;
  if (starFrameCounter == 25) {
    removeBalkBowEffect();
    unschedule("playBalkBow");
  }
}

void Player::removeBalkBowEffect() {
  if (burstRing) burstRing->removeFromParent();
  if (burstStar) burstStar->removeFromParent();
  burstRing = nullptr;
  burstStar = nullptr;
}

void Player::doTanTiao(int) {
  body.jumpBonus = -5;
  // The pending timer doubles as the mark of a running bounce.
  if (isScheduled("isTanTiaoDone")) return;  // a second bounce does not extend the first
  const float seconds =
      static_cast<float>(skills::value(Skill::Jump, savedInt(keys::skillLevel(3))));
  scheduleOnce(
      "isTanTiaoDone", [this](float dt) { isTanTiaoDone(dt); }, seconds);
}

void Player::isTanTiaoDone(float) {
  body.jumpBonus = 0;
}

// Borrows inDie as the freeze flag, which makes update, doJump, doDefense, hurt and doDie return
// at once. There is one saved speed and one target list, so each freeze needs its doResume before
// the next. A freeze in mid-rush saves speed 3 and gets it back.
void Player::doPause() {
  inDie = true;
  savedMapMoveTime = mapMoveTime;
  mapMoveTime = 0;
  if (GameUILayer* ui = GameScene::shareUILayer()) ui->unscheduleUpdate();
  // Holding these as Ptr keeps the paused nodes alive until doResume has restarted them and
  // cleared the list.
  pausedTargets = Director::instance().getActionManager().pauseAllRunningActions();
}

void Player::doResume() {
  inDie = false;
  mapMoveTime = savedMapMoveTime;
  if (GameUILayer* ui = GameScene::shareUILayer()) ui->scheduleUpdate();
  Director::instance().getActionManager().resumeTargets(pausedTargets);
  pausedTargets.clear();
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
  // The dust animation repeats, so it is this half-second slide that ends the puff and removes it.
  dust->runAction(Sequence::create(MoveBy::create(0.5f, {-200, 0}), RemoveSelf::create()));
  parent->addChild(dust, getZOrder());
}

Rect Player::getRect() {
  // Computed from the position alone, so collisions work without an armature and do not change
  // with the movement being played.
  return run::runnerRect(getPosition());
}
Rect Player::getFightRect() {
  return run::runnerFightRect(getPosition());
}

void Player::armatureCallBack(Armature*, MovementEventType type, const std::string& movementID) {
  if (type == MovementEventType::Start) return;
  // Both a completion and a finished loop count as the end here. doRun then also ends the defence
  // state.
  if (movementID == "rundefense1" || movementID == "jump1A" || movementID == "injured") {
    doRun();  // "jump1A" ending switches to running even in the air
    return;
  }
  if (type == MovementEventType::Complete && movementID == "death") {
    doBow();
    // Nothing should follow the death movement; doRelive registers the handler again.
    if (armature) armature->getAnimation()->setMovementEventCallFunc(nullptr);
    return;
  }
  if (type == MovementEventType::LoopComplete && movementID == "run") {
    // Every fourth stride kicks up a puff of dust.
    const int loops = runLoopCount++;
    if (loops % 4 == 0) {
      // Back to 1 rather than 0: strides then read 1, 2, 3 and 4, and only 4 leaves no remainder.
      // Starting from 0 would puff on the very next stride.
      runLoopCount = 1;
      puffDust();
    }
    return;
  }
  // The ID comparison ignores a completion from a movement that has since been replaced, which
  // would otherwise advance the queue too early.
  if (type == MovementEventType::Complete && !queuedMovements.empty() && armature &&
      armature->getAnimation()->getCurrentMovementID() == movementID) {
    std::string next = queuedMovements.front();
    queuedMovements.pop_front();
    armature->getAnimation()->play(next, 0, -1, 0);
  }
}
