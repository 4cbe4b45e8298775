#include "menus/LoadLayer.h"

#include <algorithm>
#include <cstdlib>

#include "app/GBKToUTF8.h"
#include "app/Global.h"
#include "app/Screens.h"
#include "app/SceneWithLayer.h"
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
#include "menus/StartScene.h"
#include "presentation/AnimationData.h"
#include "run/GameScene.h"
#include "run/SceneryTable.h"
#include "texts/LoadingTips.h"

using namespace engine;

namespace {

/// The roommates' armature files, loaded for a run.
constexpr const char* kRoommateArmatures[] = {
    "boss/Boss_hestrafel.ExportJson", "boss/Boss_grumwald.ExportJson",
    "boss/Boss_zorbleck.ExportJson", "boss/Boss_trimbaud.ExportJson"};

/// What both sides release: the characters' and roommates' armatures, the layout cache and every
/// picture nothing uses any more.
void releaseShared() {
  for (int role = 1; role <= 4; ++role)
    ArmatureDataManager::instance().removeArmatureFileInfo(AnimationData::playerInfo(role)->file);
  for (const char* file : kRoommateArmatures)
    ArmatureDataManager::instance().removeArmatureFileInfo(file);
  ui::GUIReader::instance().purge();
  SpriteFrameCache::instance().removeUnusedSpriteFrames();
  TextureCache::instance().removeUnusedTextures();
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
  if (loadMode == kIntoRun) {
    releaseMenuSide();
    loadGame();
  } else {
    releaseRunSide();
    loadUI();
  }
  loading = true;
  scheduleUpdate();
}

void LoadLayer::releaseMenuSide() {
  SpriteFrameCache::instance().removeSpriteFramesFromFile("player/RoleIcon.plist");
  releaseShared();
}

void LoadLayer::releaseRunSide() {
  SpriteFrameCache::instance().removeSpriteFramesFromFile("imgs/NewAnimation20.plist");
  ArmatureDataManager::instance().removeArmatureFileInfo("cartoon/kaichang.ExportJson");
  SpriteFrameCache::instance().removeSpriteFramesFromFile("effect/Eff_white.plist");
  for (const auto& strip : run::sceneryStrips())
    TextureCache::instance().removeTextureForKey(strip.image);
  releaseShared();
}

void LoadLayer::loadGame() {
  atlasExpected = 2;
  imagesExpected = 0;
  loadAtlasAsync("imgs/NewAnimation20");
  loadAtlasAsync("effect/Eff_white");
  ArmatureDataManager::instance().addArmatureFileInfo("cartoon/kaichang.ExportJson");
  AnimationData::initPlayerArmature(Global::instance().currentRole);
  for (const char* file : kRoommateArmatures)
    ArmatureDataManager::instance().addArmatureFileInfo(file);
  // Each picture once, even where two strips share it.
  std::vector<std::string> images;
  for (const auto& strip : run::sceneryStrips())
    if (std::find(images.begin(), images.end(), strip.image) == images.end())
      images.push_back(strip.image);
  imagesExpected = static_cast<int>(images.size());
  for (const std::string& file : images) loadImageAsync(file);
}

void LoadLayer::loadUI() {
  atlasExpected = 1;
  imagesExpected = 3;
  loadImageAsync("gui/readyBg.jpg");
  loadImageAsync("gui/rankBg.jpg");
  loadImageAsync("gui/chooseModBg.jpg");
  loadAtlasAsync("player/RoleIcon");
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
  Director& director = Director::instance();
  if (loadMode == kIntoRun) {
    playMusic("music/scenebg.ogg", true);
    if (Ptr<GameScene> run = GameScene::create()) director.replaceScene(run, 0.5f);
    return;
  }
  if (loadMode == kToModeMenu) {
    openModeMenu();
  } else if (loadMode == kToReadyScreen) {
    openReady();
  } else {
    // The results come with the run's end; until they exist the way back leads to the mode menu.
    openModeMenu();
  }
}
