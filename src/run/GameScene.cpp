#include "run/GameScene.h"

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "run/BackgroundLayer.h"
#include "run/FrontGroundLayer.h"
#include "run/GameLayer.h"
#include "run/RunObjectLists.h"
#include "run/TSprite.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/PauseBoard.h"

namespace {
GameScene* current = nullptr;
}  // namespace

engine::Ptr<GameScene> GameScene::create() {
  return engine::createWith<GameScene>();
}

bool GameScene::init() {
  if (!engine::Scene::init()) return false;
  Global& global = Global::instance();
  global.needMenuMusic = true;
  global.isInRun = 1;
  global.gameScene = this;
  createRunObjectLists();
  current = this;
  splash();
  return true;
}

// A run scene that is gone is no longer running: the application must not pause it when the
// window goes away, and nothing may reach it through the accessors.
GameScene::~GameScene() {
  if (current == this) current = nullptr;
  Global& global = Global::instance();
  if (global.gameScene != this) return;
  global.gameScene = nullptr;
  global.isInRun = 0;
}

GameScene* GameScene::shareGameScene() {
  return current;
}
GameLayer* GameScene::shareGameLayer() {
  return current ? current->gameLayer_ : nullptr;
}
GameUILayer* GameScene::shareUILayer() {
  return current ? current->uiLayer_ : nullptr;
}
BackgroundLayer* GameScene::shareBackgroundLayer() {
  return current ? current->backgroundLayer_ : nullptr;
}
FrontGroundLayer* GameScene::shareFrontGroundLayer() {
  return current ? current->frontGroundLayer_ : nullptr;
}

void GameScene::splash() {
  engine::Ptr<engine::Armature> cartoon = engine::Armature::create(kCartoon);
  if (cartoon) cartoon->getAnimation()->play(kCartoon, 0);
  if (!cartoon || cartoon->getAnimation()->getCurrentMovementID() != kCartoon) {
    // Without its cartoon nothing would ever end the opening: the run starts at once.
    start();
    return;
  }
  cartoon->getAnimation()->setMovementEventCallFunc(
      [this](engine::Armature* armature, engine::MovementEventType type, const std::string& name) {
        armatureCallBack(armature, type, name);
      });
  cartoon->setPosition(640, 384);
  addChild(cartoon, kCartoonZ, kCartoonTag);

  engine::Ptr<TSprite> skip = TSprite::createWithSpriteFrameName(kSkipFrame);
  if (!skip) return;  // the cartoon still ends by itself
  skip->setPosition(640, 384);
  skip->setScale(100);
  skip->setOpacity(0);
  addChild(skip, kSkipSpriteZ);
  skipSprite_ = skip.get();
}

void GameScene::armatureCallBack(engine::Armature* armature, engine::MovementEventType type,
                                 const std::string& movementName) {
  if (type == engine::MovementEventType::Start) return;
  armature->removeFromParent();
  if (movementName != kCartoon) return;
  if (skipSprite_) skipSprite_->removeFromParent();
  skipSprite_ = nullptr;
  start();
}

void GameScene::callBack_splash() {
  if (skipSprite_) skipSprite_->removeFromParent();
  skipSprite_ = nullptr;
  removeChildByTag(kCartoonTag);
  start();
}

void GameScene::start() {
  if (started_) return;  // a skip and the cartoon's own end may meet in one frame
  started_ = true;
  // The world comes first, so that the scenery and the HUD find it when they set themselves up.
  gameLayer_ = addLayer(GameLayer::create(), kGameLayerZ);
  frontGroundLayer_ = addLayer(FrontGroundLayer::create(), kFrontGroundZ);
  backgroundLayer_ = addLayer(BackgroundLayer::create(), kBackgroundZ);
  uiLayer_ = addLayer(GameUILayer::create(), kUILayerZ);
}

void GameScene::pauseCallBack(engine::Ref*) {
  if (engine::Director::instance().isPaused()) return;
  playSound(kPauseSound);
  // The board pauses the director, which keeps a second call from adding a second board.
  if (engine::Ptr<PauseBoard> board = PauseBoard::create()) addChild(board, kPauseBoardZ);
  engine::AudioEngine::instance().pauseBackgroundMusic();
}

void GameScene::gameOver() {
  if (over_) return;  // the victory flash and a give-up may both end the run
  over_ = true;
  const bool blessing7 = engine::KeyValueStore::instance().getIntegerForKey(keys::awordIndex) == 7;
  const RunTally none;
  const RunTally& tally = gameLayer_ && gameLayer_->getTally() ? *gameLayer_->getTally() : none;
  const int gameMode = Global::instance().gameMode;
  // A lost level still reports its targets; a passed one has evaluated them already.
  if (gameMode == GameMode::kLevel && gameLayer_ && !gameLayer_->isGoalPassed())
    gameLayer_->doInGameOver();
  if (gameMode == GameMode::kEndless) saveAndAdd(keys::task2, tally.distance);

  RunResults results;
  results.distance = tally.distance;
  results.score = static_cast<int>(tally.score);
  results.hasBlessing7 = blessing7;
  results.target2Met = gameLayer_ && gameLayer_->getTarget2Met();
  results.target3Met = gameLayer_ && gameLayer_->getTarget3Met();
  openResults(results);
}
