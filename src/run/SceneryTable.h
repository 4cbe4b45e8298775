#pragma once
// The picture strips behind (far) and in front of (near) the world, per scenery set. Each strip is
// a few copies of one image that move left by a fixed step per frame and jump to their reset x once
// they have wholly left the screen, so the strip loops for ever.

#include <vector>

namespace run {

enum class SceneryDepth { Far, Near };

/// The scenery set of the bonus stage's party room.
inline constexpr int kBonusSceneSet = 4;

struct SceneryStrip {
  int set;  ///< 1…3 ordinary running, 4 the bonus stage
  SceneryDepth depth;
  const char* image;  ///< texture-cache key, loaded by the loading screen
  int tiles;          ///< copies of the image
  float anchorX, anchorY;
  float spacing;  ///< tile i starts at x = spacing × i + startX
  float startX, startY;
  int z;
  float step;    ///< points per frame
  float width;   ///< the image's width
  float resetX;  ///< where a tile goes once it has left the screen
};

/// Every strip of every set, in the order they are built and scrolled.
const std::vector<SceneryStrip>& sceneryStrips();
/// The strips of one set and depth, in table order.
std::vector<SceneryStrip> sceneryStripsOf(int set, SceneryDepth depth);

/// One frame of a tile's scroll: moves left by the step; once its right edge has gone past the
/// screen's left edge it moves to the reset x (plus what the step overshot, so no seam opens).
float scrollTileX(float x, const SceneryStrip& strip);

}  // namespace run
