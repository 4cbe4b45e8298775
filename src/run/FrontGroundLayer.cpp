/*
 * Rebuilds the near scenery strip on request and scrolls it every frame.
 */
#include "run/FrontGroundLayer.h"

using namespace engine;

Ptr<FrontGroundLayer> FrontGroundLayer::create() {
  return createWith<FrontGroundLayer>();
}

bool FrontGroundLayer::init() {
  return Layer::init();
}

void FrontGroundLayer::initLayer(int set) {
  // The old scroll stops before its tiles are removed and the list is cleared.
  unscheduleAllSelectors();
  removeAllChildren(true);
  tiles.clear();
  tiles.build(*this, set, run::SceneryDepth::Near);
  if (!tiles.empty()) schedule("scroll", [this](float) { tiles.scroll(); });
  setVisible(true);
}
