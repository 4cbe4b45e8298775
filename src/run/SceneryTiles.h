#pragma once
// The scrolling tiles of one scenery layer: the sprites of its strips, built on the layer and moved
// each frame while the world runs and the runner is alive. Both the far and the near scenery use
// it.

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "run/SceneryTable.h"

class SceneryTiles {
 public:
  /// Adds the strips of `set` at `depth` to `layer` (a missing picture leaves its strip out).
  void build(engine::Node& layer, int set, run::SceneryDepth depth);
  /// Forgets the tiles (the layer removes the sprites itself).
  void clear() { tiles.clear(); }
  bool empty() const { return tiles.empty(); }
  /// One frame of scrolling, strip by strip in table order; nothing moves while the world stands.
  void scroll();

 private:
  struct Tile {
    engine::Sprite* sprite;  ///< owned by the layer
    run::SceneryStrip strip;
  };
  std::vector<Tile> tiles;
};

/// Whether the scenery moves this frame: only while the world runs and the runner is alive.
bool isSceneryMoving();
