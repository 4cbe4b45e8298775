#include "run/BackgroundLayer.h"

#include "app/Global.h"
#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "run/FrontGroundLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"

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

bool isSceneryMoving() {
  GameLayer* world = GameScene::shareGameLayer();
  Player* runner = Player::sharePlayer();
  return world && world->getCartoonState() >= GameLayer::kRunning && runner && !runner->isInDie();
}

std::vector<Sprite*> buildSceneryStrip(Node& layer, const run::SceneryStrip& strip) {
  std::vector<Sprite*> sprites;
  Texture* texture = TextureCache::instance().textureForKey(strip.image);
  if (!texture) texture = TextureCache::instance().addImage(strip.image).get();
  if (!texture) return sprites;  // a missing picture leaves its strip out
  for (int i = 0; i < strip.tiles; ++i) {
    Ptr<Sprite> tile = Sprite::createWithTexture(texture);
    tile->setAnchorPoint({strip.anchorX, strip.anchorY});
    tile->setPosition(strip.spacing * i + strip.startX, strip.startY);
    sprites.push_back(tile.get());
    layer.addChild(tile, strip.z);
  }
  return sprites;
}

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
  for (const auto& strip : run::sceneryStripsOf(currentSet, run::SceneryDepth::Far))
    for (Sprite* sprite : buildSceneryStrip(*this, strip)) tiles.push_back({sprite, strip});
  schedule("scroll", [this](float dt) { scroll(dt); });
  if (FrontGroundLayer* near = GameScene::shareFrontGroundLayer()) near->initLayer(currentSet);
}

void BackgroundLayer::scroll(float) {
  if (!isSceneryMoving()) return;
  for (Tile& t : tiles) t.sprite->setPositionX(run::scrollTileX(t.sprite->getPositionX(), t.strip));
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
