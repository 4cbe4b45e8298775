#pragma once
// The near scenery, drawn over the world. It only scrolls; the far scenery decides which set it
// shows and rebuilds it.

#include "engine/scene/Layer.h"
#include "run/SceneryTiles.h"

class FrontGroundLayer : public engine::Layer {
 public:
  static engine::Ptr<FrontGroundLayer> create();
  bool init() override;
  /// Builds the near strip of `set` (sets 2 and 4 have none) and starts its scroll.
  void initLayer(int set);

 private:
  SceneryTiles tiles;
};
