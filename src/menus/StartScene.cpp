#include "menus/StartScene.h"

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LoadMode.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "menus/LoadInstance.h"
#include "presentation/SideResources.h"
#include "run/MapSequence.h"

using namespace engine;

namespace {

constexpr const char* kTitleEffectFile = "effect/ZJ_DH.ExportJson";

/// One picture of the title: where it waits, and where it jumps to after its delay.
struct TitlePiece {
  const char* frame;
  Vec2 anchor;
  Vec2 start;
  float delay;
  Vec2 offset;
  int z;
};

constexpr TitlePiece kTitlePieces[] = {
    {"welcome_camera.png", {0, 1}, {-320, 763}, 0.4f, {320, 0}, 1},
    {"welcome_logo.png", {0.5f, 1}, {640, 1176}, 0.4f, {0, -418}, 1},
    {"welcome_role1.png", {1, 1}, {0, 0}, 0.8f, {308, 213}, 1},
    {"welcome_role2.png", {0.5f, 1}, {402, 0}, 1.0f, {0, 242}, 1},
    {"welcome_role3.png", {0.5f, 1}, {605, 0}, 0.8f, {0, 278}, 1},
    {"welcome_role4.png", {0.5f, 1}, {850, 0}, 0.8f, {-50, 196}, 1},
    {"welcome_role5.png", {1, 1}, {1624, 337}, 0.8f, {-479, 0}, 3},
    {"welcome_ladder.png", {0, 1}, {1550, 300}, 0.8f, {-530, 0}, 1},
    {"welcome_role6.png", {0, 1}, {1280, 566}, 0.8f, {-225, 0}, 2},
};

struct Balloon {
  const char* frame;
  float delay;
  Vec2 offset;
  float seconds;
  bool bounces;  ///< the first two bounce in and fade; the third floats off plainly
};

constexpr Balloon kBalloons[] = {
    {"welcome_balloon1.png", 1.0f, {400, 800}, 0.4f, true},
    {"welcome_balloon2.png", 1.1f, {400, 600}, 0.3f, true},
    {"welcome_balloon3.png", 1.1f, {300, 500}, 0.3f, false},
};

}  // namespace

Ptr<StartScene> StartScene::create() {
  return createWith<StartScene>();
}

bool StartScene::init() {
  if (!Layer::init()) return false;
  // The pictures decode in the background and each part of the title joins when its pictures are
  // in: no frame of the title waits for a decode (the first few show the window's black).
  Ptr<StartScene> self(this);
  TextureCache::instance().addImageAsync("gui/welcomeBg.jpg",
                                         [self](Texture* bg) { self->showBackground(bg); });
  TextureCache::instance().addImageAsync("gui/welcome.png", [self](Texture* atlas) {
    if (!atlas) return;
    SpriteFrameCache::instance().addSpriteFramesWithFile("gui/welcome.plist", atlas);
    self->showTitleAnimation();
  });
  ArmatureDataManager::instance().addArmatureFileInfoAsync(kTitleEffectFile, [self](bool loaded) {
    if (loaded) self->showTitleEffect();
  });
  scheduleOnce(
      "loadUI", [this](float) { loadUI(); }, kMinimumShowSeconds);

  Ptr<LoadInstance> queue = LoadInstance::create();
  loader = queue.get();
  addChild(queue);
  scheduleUpdate();
  return true;
}

void StartScene::showBackground(Texture* bg) {
  if (!bg) return;
  Ptr<Sprite> background = Sprite::createWithTexture(bg);
  background->setAnchorPoint({0, 0});
  addChild(background, 0);
}

void StartScene::showTitleEffect() {
  Ptr<Armature> effect = Armature::create("ZJ_DH");
  if (!effect) return;
  effect->getAnimation()->play("effcet");
  effect->setPosition(640, 210);
  addChild(effect, 10);
}

void StartScene::showTitleAnimation() {
  for (const TitlePiece& piece : kTitlePieces) {
    Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName(piece.frame);
    if (!sprite) continue;
    sprite->setAnchorPoint(piece.anchor);
    sprite->setPosition(piece.start);
    sprite->runAction(Sequence::create(DelayTime::create(piece.delay),
                                       EaseBounceIn::create(MoveBy::create(0.3f, piece.offset))));
    addChild(sprite, piece.z);
  }
  for (const Balloon& balloon : kBalloons) {
    Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName(balloon.frame);
    if (!sprite) continue;
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(500, -115);
    Ptr<ActionInterval> rise = MoveBy::create(balloon.seconds, balloon.offset);
    if (balloon.bounces)
      sprite->runAction(Sequence::create(DelayTime::create(balloon.delay),
                                         EaseBounceIn::create(rise), FadeOut::create(0.2f)));
    else
      sprite->runAction(Sequence::create(DelayTime::create(balloon.delay), rise));
    addChild(sprite, 4);
  }
}

void StartScene::loadUI() {
  if (Global::instance().isTeached) {
    // A tutored player goes straight to the mode menu, with no loading screen between: the title
    // loads all the menus draw (their first frame decoded 180 ms of atlases otherwise).
    const SideResources& menus = menuResources();
    for (const std::string& image : menus.images) loader->loadImg(image);
    for (const std::string& atlas : menus.atlases) loader->loadPlist(atlas);
  } else {
    loader->loadImg("gui/readyBg.jpg");
    loader->loadImg("gui/chooseModBg.jpg");
    loader->loadPlist("player/RoleIcon");
  }
  loader->loadImg("gui/LoadBg.jpg");
  loader->loadImg("fonts/jianzhunyuan_0.png");  // the loading screen's tips, drawn at once
  loader->startLoad();
}

void StartScene::update(float) {
  if (left || !loader->loadFinish()) return;
  left = true;
  unscheduleUpdate();
  leave();
}

void StartScene::leave() {
  playMusic("music/uibgm.ogg", true);
  ArmatureDataManager::instance().removeArmatureFileInfo(kTitleEffectFile);
  // A map maker (--map) goes straight into an endless run on the map, past the tutorial (for this
  // launch only: nothing is saved).
  if (!run::playedMap().empty()) {
    Global::instance().isTeached = true;
    Global::instance().gameMode = GameMode::kEndless;
    openLoading(LoadMode::kIntoRun);
    return;
  }
  // A new player goes straight into the tutorial run; a tutored one to the mode menu.
  if (Global::instance().isTeached) {
    openModeMenu();
    return;
  }
  Global::instance().gameMode = GameMode::kEndless;
  openLoading(LoadMode::kIntoRun);
}
