#pragma once
// The far scenery: picture strips of the current set scrolling behind the world at their own
// speeds. A change of set happens behind a short white flash over the room (not its floor's
// holes), and rebuilds the near scenery too.

#include "app/ReduceFlashes.h"
#include "engine/scene/Layer.h"
#include "run/SceneryTiles.h"

class BackgroundLayer : public engine::Layer {
 public:
  static engine::Ptr<BackgroundLayer> create();
  bool init() override;
  /// Asks for set `set` (1…4). Ignored when out of range, already shown, or while a change runs.
  void toChangeScene(int set);
  int getCurrentSet() const { return currentSet; }
  bool getIsChangingSet() const { return isChangingSet; }

 private:
  void initBackground();
  void rebuildAfterFlash();

  int currentSet = 1;
  bool isChangingSet = false;
  FlashTiming flashTiming_;  // of the room change under way
  SceneryTiles tiles;
};
