#include "menus/LoadLayer.h"

#include <cstdlib>
#include <memory>

#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/LoadMode.h"
#include "app/SceneWithLayer.h"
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
#include "run_ui/OverLayer.h"
#include "texts/LoadingTips.h"

using namespace engine;

namespace {

/// What both ways release: the armatures either side may hold, the layout cache and every picture
/// nothing uses any more. The pictures are handed back, still whole, for freeing a few a frame.
std::vector<Ptr<Texture>> releaseShared() {
  for (const std::string& file : sharedArmatures())
    ArmatureDataManager::instance().removeArmatureFileInfo(file);
  ui::GUIReader::instance().purge();
  SpriteFrameCache::instance().removeUnusedSpriteFrames();
  return TextureCache::instance().takeUnusedTextures();
}

/// Releases what `side` loaded, then what both sides share; hands back the pictures to free.
std::vector<Ptr<Texture>> releaseSide(const SideResources& side) {
  for (const std::string& atlas : side.atlases)
    SpriteFrameCache::instance().removeSpriteFramesFromFile(atlas + ".plist");
  for (const std::string& file : side.armatures)
    ArmatureDataManager::instance().removeArmatureFileInfo(file);
  std::vector<Ptr<Texture>> released;
  for (const std::string& image : side.images) {
    if (Texture* texture = TextureCache::instance().textureForKey(image))
      released.emplace_back(texture);
    TextureCache::instance().removeTextureForKey(image);
  }
  for (Ptr<Texture>& texture : releaseShared()) released.push_back(std::move(texture));
  return released;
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
  // Nothing is decoded in a frame here: the background and the figure join when they are ready
  // (at once when the title has loaded them already).
  Ptr<LoadLayer> self(this);
  TextureCache::instance().addImageAsync("gui/LoadBg.jpg",
                                         [self](Texture* bg) { self->showBackground(bg); });
  showTip();
  showLoadingFigure();
  atlasExpected = atlasTexturesLoaded = atlasesAdded = 0;
  imagesExpected = imagesLoaded = 0;
  armaturesExpected = armaturesLoaded = 0;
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

void LoadLayer::showBackground(Texture* bg) {
  if (!bg) return;
  Ptr<Sprite> background = Sprite::createWithTexture(bg);
  background->setPosition(640, 384);
  addChild(background, -9);
}

// The figure and its tail come from two files: it joins once both are in.
void LoadLayer::showLoadingFigure() {
  const PlayerArmatureInfo* info = AnimationData::playerInfo(Global::instance().currentRole);
  if (!info) return;
  Ptr<LoadLayer> self(this);
  auto partsIn = std::make_shared<int>(0);
  auto oneIn = [self, partsIn] {
    if (++*partsIn == 2) self->addLoadingFigure();
  };
  ArmatureDataManager::instance().addArmatureFileInfoAsync(info->file, [oneIn](bool loaded) {
    if (loaded) oneIn();
  });
  const std::string tail = info->tailPlist;
  TextureCache::instance().addImageAsync(
      SpriteFrameCache::sameNamedImageOf(tail), [oneIn, tail](Texture* texture) {
        if (!texture) return;
        SpriteFrameCache::instance().addSpriteFramesWithFile(tail, texture);
        oneIn();
      });
}

void LoadLayer::addLoadingFigure() {
  Ptr<Armature> figure = AnimationData::getPlayerArmature(Global::instance().currentRole);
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
  releasedTextures = releaseSide(intoRun ? menuResources() : runResources());
  loadSide(intoRun ? runResources() : menuResources());
  if (intoRun) loadArmatureAsync(AnimationData::playerInfo(Global::instance().currentRole)->file);
  loading = true;
  scheduleUpdate();
}

void LoadLayer::loadSide(const SideResources& side) {
  atlasExpected = static_cast<int>(side.atlases.size());
  imagesExpected = static_cast<int>(side.images.size());
  for (const std::string& atlas : side.atlases) loadAtlasAsync(atlas);
  for (const std::string& file : side.armatures) loadArmatureAsync(file);
  for (const std::string& image : side.images) loadImageAsync(image);
}

void LoadLayer::loadArmatureAsync(const std::string& file) {
  ++armaturesExpected;
  Ptr<LoadLayer> self(this);
  ArmatureDataManager::instance().addArmatureFileInfoAsync(
      file, [self](bool) { ++self->armaturesLoaded; });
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
  // One released picture freed a frame, alongside the loads.
  if (!releasedTextures.empty()) releasedTextures.pop_back();
  // One atlas's frames a frame: reading them all at once would be a frame of its own.
  if (atlasTexturesLoaded == atlasExpected && atlasesAdded < atlasExpected) {
    const std::string& name = atlasNames[size_t(atlasesAdded)];
    if (Texture* texture = TextureCache::instance().textureForKey(name + ".png"))
      SpriteFrameCache::instance().addSpriteFramesWithFile(name + ".plist", texture);
    ++atlasesAdded;
    return;
  }
  // In a window the pictures also go to the renderer ahead, a few a frame: the next screen's
  // first frame must not upload them.
  if (atlasesAdded == atlasExpected && imagesLoaded == imagesExpected &&
      armaturesLoaded == armaturesExpected && releasedTextures.empty() &&
      TextureCache::instance().uploadsAheadPending() == 0) {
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
      showResults();
  }
}

void LoadLayer::showResults() {
  Ptr<OverLayer> results = OverLayer::create();
  if (!results) {
    openTitle();  // without its layout there is nothing to show the numbers on
    return;
  }
  results->setNum(runDistance, runScore, hasBlessing7, target2Met, target3Met);
  Director::instance().replaceScene(getSceneWithLayer(results));
}
