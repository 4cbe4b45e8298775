#pragma once
// A run scene on the fixture maps (teach1…teach5: floors and a shelf), stepped frame by
// frame. The scenery images are stand-in textures under the real keys, and "whiteGrid.png" is a
// stand-in frame, so that the scenery and its flash exist without the baked art.

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "menus/LoadLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/SceneryTable.h"
#include "tests/game/support/GameTestEnvironment.h"

class RunWorldFixture : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    Global& global = Global::instance();
    global.gameMode = 2;
    global.isTeached = false;  // endless on the tutorial maps: teach1, teach2, …
    global.currentRole = 1;
    global.sceneSet = 1;
    for (const run::SceneryStrip& strip : run::sceneryStrips())
      engine::TextureCache::instance().addTexture(strip.image, standInTexture(strip.image));
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(standInTexture("whiteGrid")), "whiteGrid.png");
  }

  /// Shows a run scene (no opening cartoon is loaded, so its layers come at once).
  void showRun() {
    director().runWithScene(GameScene::create());
    frames(1);
    ASSERT_NE(world(), nullptr);
  }
  /// Steps until the runner has entered; returns the frames it took (at most `limit`).
  int untilRunning(int limit = 200) {
    int count = 0;
    while (world()->getCartoonState() != GameLayer::kRunning && count < limit) {
      frames(1);
      ++count;
    }
    return count;
  }

  static GameLayer* world() { return GameScene::shareGameLayer(); }
  /// The loading screen's mode when it is the running scene's only layer, else −1.
  static int loadingScreenMode() {
    engine::Scene* scene = director().getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return -1;
    auto* loading = dynamic_cast<LoadLayer*>(scene->getChildren().front().get());
    return loading ? loading->getLoadMode() : -1;
  }
  static Player* runner() { return Player::sharePlayer(); }
  static float containerX() { return world()->getMap()->getPositionX(); }
  /// The maps in the container, in arrival order.
  static std::vector<engine::TMXTiledMap*> liveMaps() {
    std::vector<engine::TMXTiledMap*> maps;
    for (const auto& child : world()->getMap()->getChildren())
      if (auto* map = dynamic_cast<engine::TMXTiledMap*>(child.get())) maps.push_back(map);
    return maps;
  }

 private:
  static engine::Ptr<engine::Texture> standInTexture(const std::string& key) {
    const uint8_t white[4 * 4 * 4] = {};
    return engine::Texture::createWithPixels(4, 4, white, key);
  }
};
