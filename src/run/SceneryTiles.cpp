/*
 * Creates the sprites of one scenery set and depth, then shifts them left on each scroll call
 * while the run is going and the runner is not dead.
 */
#include "run/SceneryTiles.h"

#include "engine/assets/TextureCache.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"

using namespace engine;

bool isSceneryMoving() {
  GameLayer* world = GameScene::shareGameLayer();
  Player* runner = Player::sharePlayer();
  return world && world->getCartoonState() >= GameLayer::kRunning && runner && !runner->isInDie();
}

void SceneryTiles::build(Node& layer, int set, run::SceneryDepth depth) {
  for (const run::SceneryStrip& strip : run::sceneryStripsOf(set, depth)) {
    Texture* texture = TextureCache::instance().textureForKey(strip.image);
    // A picture not yet in the cache is loaded here; if that gives no texture, only this strip is
    // skipped.
    if (!texture) texture = TextureCache::instance().addImage(strip.image).get();
    if (!texture) continue;
    for (int i = 0; i < strip.tiles; ++i) {
      Ptr<Sprite> tile = Sprite::createWithTexture(texture);
      tile->setAnchorPoint({strip.anchorX, strip.anchorY});
      // With spacing 1734 and startX 0, two tiles start at 0 and 1734.
      tile->setPosition(strip.spacing * i + strip.startX, strip.startY);
      tiles.push_back({tile.get(), strip});
      layer.addChild(tile, strip.z);
    }
  }
}

void SceneryTiles::scroll() {
  if (!isSceneryMoving()) return;
  // For width and resetX 1734 and step 1, a tile at -1733.5 moves to -1734.5, is wholly off
  // screen, and wraps by 3468 to 1733.5.
  for (Tile& t : tiles) t.sprite->setPositionX(run::scrollTileX(t.sprite->getPositionX(), t.strip));
}
