#include "run/BackgroundLayer.h"

#include "app/Global.h"
#include "engine/actions/Actions.h"
#include "run/FrontGroundLayer.h"
#include "run/GameScene.h"

using namespace engine;

namespace {

constexpr int kFlashZ = 9999;

Ptr<Sprite> whiteFlash() {
  Ptr<Sprite> flash = Sprite::createWithSpriteFrameName("whiteGrid.png");
  if (!flash) return nullptr;
  flash->setAnchorPoint({0.5f, 0.5f});
  flash->setPosition(640, 384);
  flash->setScale(100);
  return flash;
}

}  // namespace

Ptr<BackgroundLayer> BackgroundLayer::create() {
  return createWith<BackgroundLayer>();
}

bool BackgroundLayer::init() {
  if (!Layer::init()) return false;
  currentSet = Global::instance().sceneSet;
  isChangingSet = false;
  initBackground();
  return true;
}

void BackgroundLayer::initBackground() {
  tiles.clear();
  tiles.build(*this, currentSet, run::SceneryDepth::Far);
  schedule("scroll", [this](float) { tiles.scroll(); });
  if (FrontGroundLayer* near = GameScene::shareFrontGroundLayer()) near->initLayer(currentSet);
}

void BackgroundLayer::toChangeScene(int set) {
  if (set < 1 || set > 4 || set == currentSet || isChangingSet) return;
  currentSet = set;
  isChangingSet = true;
  if (FrontGroundLayer* near = GameScene::shareFrontGroundLayer()) near->setVisible(false);
  Ptr<Sprite> flash = whiteFlash();
  if (!flash) {
    rebuildAfterFlash();
    return;
  }
  flash->setOpacity(0);
  addChild(flash, kFlashZ);
  flash->runAction(FadeIn::create(0.5f));
  // The rebuild removes the flash, so it runs from the layer's own schedule, not the flash's
  // action.
  scheduleOnce(
      "changeSet", [this](float) { rebuildAfterFlash(); }, 1.0f);
}

void BackgroundLayer::rebuildAfterFlash() {
  unscheduleAllSelectors();
  removeAllChildren(true);
  initBackground();
  if (Ptr<Sprite> flash = whiteFlash()) {
    addChild(flash, kFlashZ);
    flash->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
  }
  isChangingSet = false;
}
