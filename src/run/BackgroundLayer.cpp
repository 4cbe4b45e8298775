#include "run/BackgroundLayer.h"

#include "app/Global.h"
#include "app/ReduceFlashes.h"
#include "engine/actions/Actions.h"
#include "run/FrontGroundLayer.h"
#include "run/GameScene.h"

using namespace engine;

namespace {

constexpr int kFlashZ = 9999;
// The flash is a blink, not a blackout: the new room stands after kFlashIn seconds and the white
// is gone kFlashOut later, so play never hides behind it.
constexpr float kFlashIn = 0.15f, kFlashOut = 0.3f;
// It covers the room above the floor line only: a gap's dark hole stays dark through it.
constexpr float kFloorLine = 128;

Ptr<Sprite> whiteFlash() {
  Ptr<Sprite> flash = Sprite::createWithSpriteFrameName("whiteGrid.png");
  if (!flash) return nullptr;
  flash->setAnchorPoint({0.5f, 0});
  flash->setPosition(640, kFloorLine);
  flash->setScaleX(100);
  const float height = flash->getContentSize().height;
  flash->setScaleY(height > 0 ? (768 - kFloorLine) / height : 100);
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
  flashTiming_ = flashTiming(kFlashIn, kFlashOut, reducesFlashes());
  flash->setOpacity(0);
  addChild(flash, kFlashZ);
  flash->runAction(FadeTo::create(flashTiming_.in, flashTiming_.peak));
  // The rebuild removes the flash, so it runs from the layer's own schedule, not the flash's
  // action.
  scheduleOnce(
      "changeSet", [this](float) { rebuildAfterFlash(); }, flashTiming_.in);
}

void BackgroundLayer::rebuildAfterFlash() {
  unscheduleAllSelectors();
  removeAllChildren(true);
  initBackground();
  if (Ptr<Sprite> flash = whiteFlash()) {
    flash->setOpacity(flashTiming_.peak);
    addChild(flash, kFlashZ);
    flash->runAction(Sequence::create(FadeOut::create(flashTiming_.out), RemoveSelf::create()));
  }
  isChangingSet = false;
}
