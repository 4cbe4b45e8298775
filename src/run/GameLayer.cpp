/*
 * Runs the world as a state machine stepped by update: the entry cartoon, the runner's entrance,
 * then scrolling. Scrolling moves mapContainer left, while the maps and the runner inside it keep
 * container coordinates. mapCount is both the number of maps laid and the place of the next one,
 * so it decides where a map goes and when it is due. Bonus stage switches and a won level go
 * through doLight, whose delayed callback makes the change while the screen is white.
 */
#include "run/GameLayer.h"

#include <cstdlib>

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/ReduceFlashes.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/SideResources.h"
#include "run/BackgroundLayer.h"
#include "run/BonusStageRules.h"
#include "run/Boss.h"
#include "run/GameScene.h"
#include "run/MapObjects.h"
#include "run/MapSequence.h"
#include "run/ObjectSweeps.h"
#include "run/Player.h"
#include "run/RoomGround.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run/SceneryTable.h"
#include "run/SolidRects.h"
#include "run/TeachPoint.h"
#include "run/WhiteFlash.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/OverLayer.h"

using namespace engine;

namespace {

// A property the map does not set reads as 0.
int intProperty(const ValueMap& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? 0 : it->second.asInt();
}

}  // namespace

Ptr<GameLayer> GameLayer::create() {
  return createWith<GameLayer>();
}

bool GameLayer::init() {
  if (!Layer::init()) return false;
  // These speeds are globals shared with the missiles and outlive this layer, so each new run
  // resets them.
  baseMapMoveTime = 1;
  mapMoveTime = 1.0f;
  cartoonState = kCartoonNotStarted;
  // The loading screen has added these already; a run made without it (tests) loads them here.
  for (const std::string& atlas : runResources().atlases)
    SpriteFrameCache::instance().addSpriteFramesWithFile(atlas + ".plist");
  Ptr<Node> container = Node::create();
  // A plain pointer is enough here, because the layer's child list keeps the container alive.
  mapContainer = container.get();
  addChild(container, 0, kMapTag);
  setTouchEnabled(true);
  scheduleUpdate();
  return true;
}

void GameLayer::update(float) {
  sweepRunObjectLists();  // the one point of the frame where objects join and leave their lists
  switch (cartoonState) {
    case kCartoonNotStarted:
      startEntryCartoon();
      break;
    case kCartoonOver:
      runnerEnters();
      break;
    case kRunning:
      scrollAndChain();
      break;
    default:
      break;  // the cartoon runs
  }
}

void GameLayer::startEntryCartoon() {
  // The runner dashes across the screen once before the world starts.
  Ptr<Node> cartoon = Armature::create("kaichang");
  if (cartoon) {
    static_cast<Armature*>(cartoon.get())->getAnimation()->play("pao", 0);
  } else {
    cartoon = Node::create();  // no art: the world still starts after the same 1.2 s
  }
  cartoon->setPosition(0, 150);
  cartoon->setScale(0.5f);
  addChild(cartoon, 2);
  cartoon->runAction(Sequence::create(MoveBy::create(1.2f, {1300, 0}),
                                      CallFunc::create([this] { setCartoonState(); }),
                                      RemoveSelf::create()));
  // Leaves the not-started state at once, so the next update does not launch a second cartoon; the
  // callback above moves the state on after 1.2 s.
  cartoonState = kCartoonPlaying;
}

void GameLayer::runnerEnters() {
  Ptr<Player> runner = Player::create();
  // The state is still kCartoonOver here, so a failed creation is tried again on the next frame.
  if (!runner) return;
  player = runner.get();
  runner->setFoucs();
  mapContainer->addChild(runner, 1);
  // Must come before the maps are made: createRect builds nothing until the state is kRunning. The
  // first createMap fills slot A without rectangles, and the second builds them for both maps.
  cartoonState = kRunning;
  createMap();
  createMap();
  if (Global::instance().gameMode == GameMode::kLevel) {
    Global::instance().runStars = 0;
    schedule("check", [this](float dt) { check(dt); });
  }
  if (Global::instance().gameMode == GameMode::kEndless) startEndlessRun();
}

// Expects player to be set already. Blessings 1 to 3 start with a rush and return before the UI's
// check begins; blessing 8 goes through that check and raises the score rate. A blessing is
// cleared from the store once used, so it serves one run.
void GameLayer::startEndlessRun() {
  createBosses();
  KeyValueStore& store = KeyValueStore::instance();
  const int blessing = store.getIntegerForKey(keys::awordIndex);
  if (blessing >= 1 && blessing <= 3) {
    player->setStartBlessingState(1);
    player->doFly(static_cast<float>(Player::blessingRushSeconds(blessing)));
    player->setPlayerPosition();
    store.setIntegerForKey(keys::awordIndex, 0);
    saveAndAdd(keys::task5, 1);
    return;
  }
  GameUILayer* ui = GameScene::shareUILayer();
  if (!ui) return;
  ui->startCheck();
  if (blessing == 8) {
    ui->addScoreRate(1.0f);  // scores count double
    store.setIntegerForKey(keys::awordIndex, 0);
  }
}

void GameLayer::scrollAndChain() {
  // The world stands still while the runner is dying, and no new map is laid.
  if (!player || player->isInDie()) return;
  const double step = run::worldStep(mapMoveTime, baseMapMoveTime);
  mapContainer->setPositionX(static_cast<float>(mapContainer->getPositionX() - step));
  // With two maps laid the limit is minus one map width, so the third is laid just as the first
  // has scrolled out past the left edge; the limit then moves on by one width.
  if (mapContainer->getPositionX() < static_cast<float>((1 - mapCount) * kMapWidth)) createMap();
}

Ptr<TMXTiledMap> GameLayer::loadMap(const std::string& file) {
  Ptr<TMXTiledMap> map = TMXTiledMap::create(file);
  if (!map) return nullptr;
  run::dressMapForRoom(*map, Global::instance().sceneSet);
  // mapCount rises only at the end of createMap, so here it is the zero-based place of this map:
  // the first starts at 0, the second at one map width.
  map->setPosition(static_cast<float>(mapCount * kMapWidth), 0);
  map->setName(file);  // names the map in warnings about its objects
  mapContainer->addChild(map, -1, kMapTag);
  return map;
}

// Chooses a map, frees a slot for it, fills it and rebuilds the rectangles. A map that fails to
// load leaves its slot null and is not populated, but mapCount still rises.
void GameLayer::createMap() {
  Global& global = Global::instance();
  run::MapChoiceInput in{mapCount,         inGold,       global.gameMode, global.levelIndex,
                         global.isTeached, endlessTheme, run::playedMap()};
  run::MapRandom random{[] { srand48(static_cast<long>(engine::clock().now())); },
                        [](int n) { return static_cast<int>(lrand48() % n); }};
  const run::MapChoice choice = run::chooseNextMap(in, random);
  endlessTheme = choice.endlessTheme;
  if (choice.sceneSet != 0) {
    // The room is remembered even when the choice does not ask for a change of scenery.
    global.sceneSet = choice.sceneSet;
    BackgroundLayer* far = GameScene::shareBackgroundLayer();
    if (choice.changeScenery && far) far->toChangeScene(global.sceneSet);
  }

  // Two maps are alive at a time; each new one replaces the older.
  Ptr<TMXTiledMap>* slot = nullptr;
  bool firstMap = false;
  // The first call fills A and the second fills B. From then on the slots alternate: the third
  // call removes the map in A and refills it, the fourth does the same with B.
  if (lastSlot == kOnlySlotA && !slotA) {
    slot = &slotA;
    firstMap = true;
  } else if (lastSlot == kOnlySlotA) {
    slot = &slotB;
    lastSlot = kSlotBNewest;
  } else {
    slot = lastSlot == kSlotBNewest ? &slotA : &slotB;
    lastSlot = lastSlot == kSlotBNewest ? kSlotANewest : kSlotBNewest;
    if (*slot) (*slot)->removeFromParent(true);
  }
  *slot = loadMap(choice.file);
  if (*slot) {
    createEnemy(slot->get());
    createGold(slot->get());
    if (!firstMap) createMissile(slot->get());
  }
  if (*slot && !global.isTeached) createTeachPoint(slot->get());
  // Skipped for the first map, since runnerEnters lays the second straight after it and that call
  // covers both.
  if (!firstMap) createRect();
  ++mapCount;
}

void GameLayer::createRect() {
  // Cleared before the state test, so a call before the world runs leaves both lists empty.
  rects.clear();
  moveRects.clear();
  if (cartoonState < kRunning) return;
  std::vector<run::MapSolids> live;
  for (const Ptr<Node>& child : mapContainer->getChildren()) {
    auto* map = dynamic_cast<TMXTiledMap*>(child.get());
    // The container also holds the runner and may hold effects, so only tagged maps count.
    if (!map || map->getTag() != kMapTag) continue;
    run::MapSolids solids{map->getPosition(), run::readSolidRects(*map)};
    live.push_back(std::move(solids));
  }
  rects = run::buildSolidRects(live, player ? player->getPositionX() : 0);
}

void GameLayer::createTeachPoint(TMXTiledMap* map) {
  TMXObjectGroup* help = map->objectGroupNamed("help");
  if (!help) return;
  for (const ValueMap& o : help->getObjects()) {
    // Each help object overwrites teachType, so after the loop it holds the type of the last one.
    teachType = intProperty(o, "type");
    Ptr<TeachPoint> point = TeachPoint::create();
    point->setPosition(static_cast<float>(intProperty(o, "x")),
                       static_cast<float>(intProperty(o, "y")));
    point->setType(teachType);
    map->addChild(point, 1020);
  }
}

// Runs each frame until the goal is passed, then unschedules itself so that the win is counted
// once. The distance must exceed the goal: with a goal of 500, exactly 500 is not enough. This
// earns one star and each extra target one more, so a level gives at most three.
void GameLayer::check(float) {
  if (!tally) return;  // nothing counts the distance yet
  const Global& global = Global::instance();
  const int level = global.levelIndex;
  if (level < 1 || level > static_cast<int>(global.levelTaskTemplates.size())) return;
  if (tally->distance <= global.levelTaskTemplates[level - 1].distanceGoal) return;
  ++Global::instance().runStars;
  goalPassed = true;
  // The targets are judged on the counters as they stand at the moment the goal is passed.
  doInGameOver();
  unschedule("check");
  if (player) player->setLevelPassed();
  scheduleOnce(
      "gameOver", [this](float dt) { gameOver(dt); }, 0);
  saveAndAdd(keys::task4, 1);
}

void GameLayer::doInGameOver() {
  const Global& global = Global::instance();
  const int level = global.levelIndex;
  if (level < 1 || level > static_cast<int>(global.levelTaskTemplates.size())) return;
  // Levels count from 1 and the table from 0, hence the range test above.
  const LevelTaskTemplate& row = global.levelTaskTemplates[level - 1];
  target2Met = checkTarget2And3(row.target2Type, row.target2Value);
  target3Met = checkTarget2And3(row.target3Type, row.target3Value);
}

// A met target adds a star on every call, so each target must be evaluated only once per run.
bool GameLayer::checkTarget2And3(int type, int value) {
  if (!tally || !isRunTargetMet(type, value, *tally)) return false;
  ++Global::instance().runStars;
  return true;
}

void GameLayer::gameOver(float) {
  unschedule("gameOver");
  doLight(kLightWin);  // the level ends as won once the screen is white
}

// Each down-and-up pair takes 0.06 s and cancels itself out, so five of them shake for 0.3 s and
// end at the starting height.
void GameLayer::doShaky() {
  if (reducesFlashes()) return;
  auto shake = Sequence::create(MoveBy::create(0.03f, {0, -20}), MoveBy::create(0.03f, {0, 20}));
  mapContainer->runAction(Repeat::create(shake, 5));
}

void GameLayer::createEnemy(TMXTiledMap* map) {
  run::createMapEnemies(*map);
}

void GameLayer::createGold(TMXTiledMap* map) {
  run::createMapItems(*map);
}

void GameLayer::createMissile(TMXTiledMap* map) {
  run::createMapMissiles(*map, *this);
}

void GameLayer::clearEnemyInScreen() {
  run::clearScreen(mapContainer->getPositionX());
}

// --- the bonus stage ----------------------------------------------------------------------------

void GameLayer::createBosses() {
  // Keeps the fixed array in step with the number of figures the loop below creates.
  static_assert(sizeof(bosses) / sizeof(bosses[0]) == Boss::kFigureCount);
  for (int i = 0; i < Boss::kFigureCount; ++i) {
    // Bosses that exist already are kept, so a repeated call adds no duplicates.
    if (bosses[i]) continue;
    Ptr<Boss> boss = Boss::create();
    boss->createBoss(i);
    boss->setVisible(false);
    addChild(boss);
    bosses[i] = boss.get();
  }
}

Boss* GameLayer::getBoss(int index) const {
  return run::isBossIndex(index) ? bosses[index] : nullptr;
}

// Sets the flag and records the map count before the flash starts, because isLightDoneOfEnterGold
// reads both when the screen is white. A second call during the stage does nothing.
void GameLayer::changeInGold() {
  if (inGold || !player || player->isInDie()) return;
  inGold = true;
  if (GameUILayer* ui = GameScene::shareUILayer()) ui->setDefenceAndJumpBtnVisible(false);
  player->doFly(0.5f);
  player->createBalkBowEffect();
  goldEntryMapCount = mapCount;
  if (BackgroundLayer* far = GameScene::shareBackgroundLayer())
    far->toChangeScene(run::kBonusSceneSet);
  doLight(kLightEnterGold);
}

void GameLayer::changeOutGold() {
  if (!inGold) return;
  inGold = false;
  Global& global = Global::instance();
  // The boss must be hidden before the index moves on, or the lookup would find the next one.
  if (Boss* boss = getBoss(global.nextBossIndex)) boss->setVisible(false);
  global.nextBossIndex = run::bossAfter(global.nextBossIndex);
  if (GameUILayer* ui = GameScene::shareUILayer()) {
    ui->setPowerAndBonusProgressVisible(0);
    ui->setTimePanelVisible(1);
    ui->setHandVisible(false);
    ui->setScreenBtnVisible(false);
  }
  // changeInGold gives the bonus set to the background without storing it in global.sceneSet,
  // which is why that value can be used to go back.
  if (BackgroundLayer* far = GameScene::shareBackgroundLayer()) far->toChangeScene(global.sceneSet);
  if (player) {
    player->doFly(1.0f);
    player->createBalkBowEffect();
  }
  doLight(kLightLeaveGold);
}

// Clears the screen, shows the flash if there is one, and times the change with an action on this
// layer, so a missing flash sprite does not stop it.
void GameLayer::doLight(float k) {
  clearEnemyInScreen();
  const run::WhiteFlashPlan plan = run::whiteFlashPlan(k, reducesFlashes());
  if (Ptr<Sprite> flash = run::createWhiteFlash()) {
    addChild(flash, kFlashZ, kFlashTag);
    flash->runAction(run::whiteFlashActions(plan));
  }
  // The world acts while the white hides it, whether or not there is a flash to see.
  const bool bonusStage = plan.bonusStage;
  // Entering and leaving the bonus stage share one callback, which tells them apart by inGold; the
  // victory flash has its own.
  auto done = [this, bonusStage] { bonusStage ? isLightDoneOfEnterGold() : isLightDoneWin(); };
  runAction(Sequence::create(DelayTime::create(plan.doneAt), CallFunc::create(done)));
}

void GameLayer::isLightDoneOfEnterGold() {
  // The container must move first, since the runner's new x is worked out from its new position.
  // Both directions use the map count recorded at entry.
  mapContainer->setPositionX(run::worldJumpX(goldEntryMapCount, mapCount));
  if (player)
    player->setPositionX(run::runnerXAfterJump(mapContainer->getPositionX(), player->isInFly()));
  GameUILayer* ui = GameScene::shareUILayer();
  // changeOutGold cleared the flag before its flash, so this is the way out: only the buttons come
  // back, and no boss or countdown is started.
  if (!inGold) {
    if (ui) ui->setDefenceAndJumpBtnVisible(true);
    return;
  }
  // The entry's half-second rush is over before the flash whitens (a rush lasts whole seconds)
  // and its closing jump would carry the runner out of the top of the party room: it lands here,
  // unseen, and the stage opens with the runner on its feet.
  if (player && !player->isInFly()) player->standOnFloor(run::kBonusFloorY);
  if (ui) ui->setPowerAndBonusProgressVisible(1);
  if (Boss* boss = getBoss(Global::instance().nextBossIndex)) boss->setVisible(true);
  runAction(Sequence::create(DelayTime::create(kBonusStartDelay),
                             CallFunc::create([this] { timeToStart(); })));
}

void GameLayer::timeToStart() {
  GameUILayer* ui = GameScene::shareUILayer();
  if (!ui) return;
  ui->setScreenBtnVisible(true);
  ui->setTimePanel_Time(0, kBonusSeconds);
  ui->setTimePanelVisible(0);
  ui->setHandVisible(true);
}

// The result kind is written first, so that it is in place when the scene ends the run.
void GameLayer::isLightDoneWin() {
  OverLayer_type = OverLayer::kLevelWon;
  if (GameScene* scene = GameScene::shareGameScene()) scene->gameOver();
}
