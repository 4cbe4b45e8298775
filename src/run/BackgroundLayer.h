#pragma once
// The far scenery: picture strips of the current set scrolling behind the world at their own
// speeds. A change of set happens behind a white flash, and rebuilds the near scenery too.

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "run/SceneryTable.h"

class BackgroundLayer : public engine::Layer {
 public:
  static engine::Ptr<BackgroundLayer> create();
  bool init() override;
  /// Asks for set `set` (1…4). Ignored when out of range, already shown, or while a change runs.
  void toChangeScene(int set);
  int getCurrentSet() const { return currentSet; }
  bool getIsChangingSet() const { return isChangingSet; }

 private:
  struct Tile {
    engine::Sprite* sprite;
    run::SceneryStrip strip;
  };
  void initBackground();
  void rebuildAfterFlash();
  void scroll(float frameTime);

  int currentSet = 1;
  bool isChangingSet = false;
  std::vector<Tile> tiles;
};

/// Whether the scenery moves this frame: only while the world runs and the runner is alive.
bool isSceneryMoving();
/// Creates the sprites of one strip (`strip.tiles` copies) on `layer`; transient pointers.
std::vector<engine::Sprite*> buildSceneryStrip(engine::Node& layer, const run::SceneryStrip& strip);
