#include "run/SceneryTable.h"

namespace run {

const std::vector<SceneryStrip>& sceneryStrips() {
  using D = SceneryDepth;
  static const std::vector<SceneryStrip> strips = {
      {1, D::Far, "bg/scene5_bg.png", 2, 0, 1, 1734, 0, 768, 0, 1, 1734, 1734},
      {1, D::Far, "bg/scene5_mid_0.png", 2, 0, 1, 1616, 0, 638, 1, 1, 1616, 1616},
      {1, D::Far, "bg/scene5_mid_1.png", 2, 0, 0, 2123, 0, 0, 1, 8.25f, 2123, 2123},
      {1, D::Far, "bg/scene5_front1.png", 3, 0, 0, 641, 0, 0, 3, 8.25f, 641, 1282},
      {1, D::Far, "bg/scene5_front0.png", 2, 0, 1, 1280, 0, 768, 3, 8.25f, 957, 1603},
      {1, D::Near, "bg/scene5_front2.png", 8, 0.5f, 0, 256, 128, 80, 0, 8.25f, 128, 1920},
      // The kitchen's and the bedroom's walls scroll at about a fifth of the floor's speed
      // behind their near furniture.
      {2, D::Far, "bg/scene6_wall.jpg", 2, 0, 0, 1440, 0, 0, 0, 2, 1440, 1440},
      {2, D::Far, "bg/scene6_bg.jpg", 2, 0, 0, 1868, 0, 0, 1, 8.25f, 1868, 1868},
      {3, D::Far, "bg/scene8_wall.jpg", 2, 0, 0, 1600, 0, 0, 0, 1.6f, 1600, 1600},
      {3, D::Far, "bg/scene8_bg.jpg", 2, 0, 0, 1698, 0, 0, 1, 8.25f, 1698, 1698},
      {3, D::Near, "bg/scene8_front0.png", 2, 0, 0, 1645, 0, 0, 0, 8.25f, 1645, 1645},
      {4, D::Far, "bg/scene7_bg.jpg", 2, 0, 0, 1578, 0, 0, 1, 2, 1578, 1578},
      {4, D::Far, "bg/scene7_front0.png", 2, 0, 0, 1578, 0, 0, 2, 2, 1578, 1578},
      // The party room's furniture passes faster than its wall.
      {4, D::Far, "bg/scene7_mid.png", 2, 0, 0, 1500, 0, 0, 3, 6, 1500, 1500},
  };
  return strips;
}

std::vector<SceneryStrip> sceneryStripsOf(int set, SceneryDepth depth) {
  std::vector<SceneryStrip> out;
  for (const auto& s : sceneryStrips())
    if (s.set == set && s.depth == depth) out.push_back(s);
  return out;
}

float scrollTileX(float x, const SceneryStrip& strip) {
  x -= strip.step;
  // The tile moves on by the strip's whole period (reset x + width) rather than jumping to the
  // reset x itself: a plain jump drops the overshoot of the last step and opens a seam of a few
  // points between the tiles on every wrap.
  if (x + strip.width < 1e-7f) x += strip.resetX + strip.width;
  return x;
}

}  // namespace run
