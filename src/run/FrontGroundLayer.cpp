#include "run/FrontGroundLayer.h"

#include "run/BackgroundLayer.h"

using namespace engine;

Ptr<FrontGroundLayer> FrontGroundLayer::create() {
  return createWith<FrontGroundLayer>();
}

bool FrontGroundLayer::init() {
  return Layer::init();
}

void FrontGroundLayer::initLayer(int set) {
  unscheduleAllSelectors();
  removeAllChildren(true);
  tiles.clear();
  for (const auto& strip : run::sceneryStripsOf(set, run::SceneryDepth::Near))
    for (Sprite* sprite : buildSceneryStrip(*this, strip)) tiles.push_back({sprite, strip});
  if (!tiles.empty()) schedule("scroll", [this](float dt) { scroll(dt); });
  setVisible(true);
}

void FrontGroundLayer::scroll(float) {
  if (!isSceneryMoving()) return;
  for (Tile& t : tiles) t.sprite->setPositionX(run::scrollTileX(t.sprite->getPositionX(), t.strip));
}
