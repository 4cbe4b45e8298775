#include "menus/LoadLayer.h"

#include <cstdlib>

#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/LoadMode.h"
#include "app/Screens.h"
#include "app/Sound.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/Label.h"
#include "presentation/AnimationData.h"
#include "presentation/SideResources.h"
#include "run/GameScene.h"
#include "texts/LoadingTips.h"

using namespace engine;

namespace {

/// What both ways release: the armatures either side may hold, the layout cache and every picture
/// nothing uses any more.
void releaseShared() {
  for (const std::string& file : sharedArmatures())
    ArmatureDataManager::instance().removeArmatureFileInfo(file);
  ui::GUIReader::instance().purge();
  SpriteFrameCache::instance().removeUnusedSpriteFrames();
  TextureCache::instance().removeUnusedTextures();
}

/// Releases what `side` loaded, then what both sides share.
void releaseSide(const SideResources& side) {
  for (const std::string& atlas : side.atlases)
    SpriteFrameCache::instance().removeSpriteFramesFromFile(atlas + ".plist");
  for (const std::string& file : side.armatures)
    ArmatureDataManager::instance().removeArmatureFileInfo(file);
  for (const std::string& image : side.images) TextureCache::instance().removeTextureForKey(image);
  releaseShared();
}

}  // namespace

Ptr<LoadLayer> LoadLayer::create(int mode) {
  return createWith<LoadLayer>(mode);
}

bool LoadLayer::init(int mode) {
  if (!TouchGroup::init()) return false;
  loadMode = mode;
  if (Ptr<ui::Widget> layout = ui::GUIReader::instance().widgetFromJsonFile("gui/ui_load.json"))
    addWidget(layout);
  return true;
}

void LoadLayer::onEnter() {
  TouchGroup::onEnter();
  if (Texture* bg = TextureCache::instance().addImage("gui/LoadBg.jpg").get()) {
    Ptr<Sprite> background = Sprite::createWithTexture(bg);
    background->setPosition(640, 384);
    addChild(background, -9);
  }
  showTip();
  showLoadingFigure();
  atlasExpected = atlasTexturesLoaded = atlasesAdded = 0;
  imagesExpected = imagesLoaded = 0;
  atlasNames.clear();
  scheduleOnce(
      "releaseAndLoad", [this](float) { releaseAndLoad(); }, 0.2f);
}

void LoadLayer::showTip() {
  srand48(static_cast<long>(engine::clock().now()));
  tipIndex = static_cast<int>(lrand48() % texts::kLoadingTipCount);
  auto* label = dynamic_cast<ui::Label*>(getWidgetByName("TipText"));
  if (!label) return;
  std::string tip = texts::loadingTip(tipIndex);
  GBKToUTF8(tip);
  label->setText(tip);
  label->setScale(1.3f);
  label->setAnchorPoint({0, 0});
  label->setPosition(label->getPosition() + Vec2{70, 50});
}

void LoadLayer::showLoadingFigure() {
  const int role = Global::instance().currentRole;
  AnimationData::initPlayerArmature(role);
  Ptr<Armature> figure = AnimationData::getPlayerArmature(role);
  if (!figure) return;
  figure->getAnimation()->play("run");
  figure->setScale(0.7f);
  figure->setPosition(1100, 80);
  addChild(figure, 2);
}

void LoadLayer::setNum(int distance, int score, bool blessing7, bool target2, bool target3) {
  runDistance = distance;
  runScore = score;
  hasBlessing7 = blessing7;
  target2Met = target2;
  target3Met = target3;
}

void LoadLayer::releaseAndLoad() {
  const bool intoRun = loadMode == LoadMode::kIntoRun;
  releaseSide(intoRun ? menuResources() : runResources());
  loadSide(intoRun ? runResources() : menuResources());
  if (intoRun) AnimationData::initPlayerArmature(Global::instance().currentRole);
  loading = true;
  scheduleUpdate();
}

void LoadLayer::loadSide(const SideResources& side) {
  atlasExpected = static_cast<int>(side.atlases.size());
  imagesExpected = static_cast<int>(side.images.size());
  for (const std::string& atlas : side.atlases) loadAtlasAsync(atlas);
  for (const std::string& file : side.armatures)
    ArmatureDataManager::instance().addArmatureFileInfo(file);
  for (const std::string& image : side.images) loadImageAsync(image);
}

void LoadLayer::loadAtlasAsync(const std::string& name) {
  atlasNames.push_back(name);
  Ptr<LoadLayer> self(this);
  TextureCache::instance().addImageAsync(name + ".png",
                                         [self](Texture*) { ++self->atlasTexturesLoaded; });
}

void LoadLayer::loadImageAsync(const std::string& file) {
  Ptr<LoadLayer> self(this);
  TextureCache::instance().addImageAsync(file, [self](Texture*) { ++self->imagesLoaded; });
}

void LoadLayer::update(float) {
  if (!loading) return;
  if (atlasTexturesLoaded == atlasExpected && atlasesAdded != atlasExpected) {
    for (const std::string& name : atlasNames) {
      if (Texture* texture = TextureCache::instance().textureForKey(name + ".png"))
        SpriteFrameCache::instance().addSpriteFramesWithFile(name + ".plist", texture);
      ++atlasesAdded;
    }
  }
  if (atlasesAdded == atlasExpected && imagesLoaded == imagesExpected) {
    loading = false;
    unscheduleUpdate();
    leave();
  }
}

void LoadLayer::leave() {
  switch (loadMode) {
    case LoadMode::kIntoRun:
      playMusic("music/scenebg.ogg", true);
      if (Ptr<GameScene> run = GameScene::create()) Director::instance().replaceScene(run, 0.5f);
      return;
    case LoadMode::kToModeMenu:
      openModeMenu();
      return;
    case LoadMode::kToReadyScreen:
      openReady();
      return;
    default:
      // STAND-IN(results): the title, until the results screen exists to take the run's numbers.
      openTitle();
  }
}
