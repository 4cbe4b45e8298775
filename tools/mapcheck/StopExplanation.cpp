#include "tools/mapcheck/StopExplanation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "run/EnemyRules.h"
#include "run/FurnitureShape.h"
#include "run/RunnerPhysics.h"

namespace mapcheck {
namespace {

/// How far from where the runner ended an obstacle may start and still be what stopped it: a
/// runner held by a wall stands with its feet this far before it (its body reaches 66.7 ahead).
constexpr float kReachAhead = 140;
constexpr float kBehind = 10;
/// A blocker counts from this height above the runner's feet (lower ones are stepped onto).
constexpr float kStepHeight = 20;
/// Hazards that can have emptied the bar: those within this distance before the runner's end.
constexpr float kHazardStretch = 1200;

std::string number(float value) {
  return std::to_string(static_cast<int>(std::lround(value)));
}

std::string span(float from, float to) {
  return "x " + number(from) + "-" + number(to);
}

/// An interval of map x without floor under it, and the top of the floor before it.
struct Gap {
  float from = 0, to = 0;
  int topBefore = kChainFloorTop;
};

/// The floors of the "collision" group: solid from the map's bottom up.
bool isFloor(const run::MapRect& r) {
  return r.y == 0;
}

std::vector<Gap> gapsOf(const MapGeometry& map) {
  std::vector<run::MapRect> floors;
  for (const run::MapRect& r : map.solids)
    if (isFloor(r)) floors.push_back(r);
  std::sort(floors.begin(), floors.end(),
            [](const run::MapRect& a, const run::MapRect& b) { return a.x < b.x; });
  std::vector<Gap> gaps;
  float coveredTo = 0;
  int lastTop = kChainFloorTop;
  for (const run::MapRect& r : floors) {
    if (r.x > coveredTo) gaps.push_back({coveredTo, float(r.x), lastTop});
    if (float(r.x + r.width) >= coveredTo) {
      coveredTo = float(r.x + r.width);
      lastTop = r.y + r.height;
    }
  }
  if (coveredTo < kMapWidth) gaps.push_back({coveredTo, float(kMapWidth), lastTop});
  return gaps;
}

/// A piece of furniture as it blocks the runner (floors never do: a runner that runs into one
/// below its top is lifted onto it).
struct Blocker {
  engine::Rect rect;
  int type = 0;
};

std::vector<Blocker> furnitureOf(const MapGeometry& map) {
  std::vector<Blocker> blockers;
  for (const PlacedObject& e : map.enemies) {
    const std::optional<engine::Size> body = run::furnitureDrawnSize(e.type);
    if (!body) continue;
    blockers.push_back({run::furnitureMoveRect(e.type, {float(e.x), float(e.y)}, *body), e.type});
  }
  return blockers;
}

/// The top of the floor under map x `x`, or none over a gap.
std::optional<float> floorTopAt(const MapGeometry& map, float x) {
  std::optional<float> top;
  for (const run::MapRect& r : map.solids)
    if (isFloor(r) && r.x <= x && x < r.x + r.width)
      top = std::max(top.value_or(0), float(r.y + r.height));
  return top;
}

/// "fridge" for "obstacle_fridge.png".
std::string furnitureName(int type) {
  const char* frame = run::furnitureFrameName(type);
  if (!frame) return "furniture of type " + std::to_string(type);
  std::string name = frame;
  if (name.rfind("obstacle_", 0) == 0) name.erase(0, std::strlen("obstacle_"));
  return name.substr(0, name.find('.')) + " (type " + std::to_string(type) + ")";
}

std::string fellInto(const MapGeometry& map, float x) {
  const std::vector<Gap> gaps = gapsOf(map);
  // The gap the runner fell in, or the one whose far wall it slid down.
  const auto gap = std::find_if(gaps.begin(), gaps.end(), [x](const Gap& g) {
    return g.from - kBehind <= x && x <= g.to + kBehind;
  });
  if (gap == gaps.end()) return "the runner falls near x " + number(x);
  const std::string where = span(gap->from, gap->to);
  const float width = gap->to - gap->from;
  const int widest = widestGapCrossed(gap->topBefore, static_cast<int>(gap->from));
  if (width > float(widest))
    return "gap at " + where + " (" + number(width) +
           " points) too wide for a double jump (at most " + std::to_string(widest) +
           " from floor at " + std::to_string(gap->topBefore) + ")";
  return "gap at " + where + " (" + number(width) +
         " points): something before it keeps the runner from taking off where it must";
}

std::string heldBackAt(const MapGeometry& map, float x) {
  const float ground = floorTopAt(map, x).value_or(kChainFloorTop);
  std::vector<Blocker> ahead;
  for (const Blocker& b : furnitureOf(map))
    if (b.rect.minX() >= x - kBehind && b.rect.minX() <= x + kReachAhead &&
        b.rect.maxY() > ground + kStepHeight)
      ahead.push_back(b);
  if (ahead.empty()) return "the runner is held back near x " + number(x);
  const auto nearest = std::min_element(
      ahead.begin(), ahead.end(), [](auto& a, auto& b) { return a.rect.minX() < b.rect.minX(); });
  // Pieces stacked at one place hold the runner back together.
  float top = 0;
  int pieces = 0;
  for (const Blocker& b : ahead) {
    if (std::fabs(b.rect.minX() - nearest->rect.minX()) >= kReachAhead / 2) continue;
    top = std::max(top, b.rect.maxY());
    ++pieces;
  }
  const float height = top - ground;
  const std::string why = height > doubleJumpRise()
                              ? "more than a double jump rises (" + number(doubleJumpRise()) + ")"
                              : "no room to jump onto it from what comes before";
  return furnitureName(nearest->type) + (pieces > 1 ? " with more furniture on it" : "") +
         " at x " + number(nearest->rect.minX()) + " blocks the runner: " + number(height) +
         " points above the floor, " + why;
}

std::string hurtBy(const MapGeometry& map, float x) {
  int traps = 0, chasers = 0, missiles = 0;
  for (const PlacedObject& e : map.enemies) {
    if (e.x < x - kHazardStretch || e.x > x + kReachAhead) continue;
    const run::EnemyKind kind = run::enemyKind(e.type);
    traps += kind == run::EnemyKind::Trap;
    chasers += kind == run::EnemyKind::Chaser;
  }
  for (const PlacedObject& f : map.fires)
    missiles += f.x >= x - kHazardStretch && f.x <= x + kHazardStretch;
  return "the stamina bar is empty by x " + number(x) + ": " + std::to_string(traps) + " traps, " +
         std::to_string(chasers) + " chasers and " + std::to_string(missiles) +
         " missiles in the " + number(kHazardStretch) + " points before it cannot all be dodged";
}

}  // namespace

float doubleJumpRise() {
  static const float rise = [] {
    const run::RunnerWorld nothing;  // no surfaces: the body's own arc
    float best = 0;
    for (int second = 1; second < 120; ++second) {
      run::RunnerBody body;
      body.position = {0, 0};
      run::pressJump(body);
      for (int frame = 1; frame < 600 && body.position.y >= 0; ++frame) {
        if (frame == second) run::pressJump(body);
        run::updateDrop(body, nothing);
        best = std::max(best, body.position.y);
      }
    }
    return best;
  }();
  return rise;
}

int widestGapCrossed(int floorTop, int from) {
  static std::mutex guard;
  static std::map<std::pair<int, int>, int> widest;
  std::lock_guard lock(guard);
  const std::pair key{floorTop, from};
  if (auto known = widest.find(key); known != widest.end()) return known->second;
  auto crossed = [&](int width) {
    MapGeometry map;
    map.name = "gap";
    map.solids = {{0, 0, from, floorTop}, {from + width, 0, kMapWidth - from - width, floorTop}};
    return checkCrossing(map, Furniture::Absent).crossed;
  };
  int low = 0, high = kMapWidth - from;  // crossed at low, not at high (no floor to land on)
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (crossed(middle) ? low : high) = middle;
  }
  return widest[key] = low;
}

std::string explainStop(const MapGeometry& map, const CrossingReport& report, Furniture furniture) {
  const float x = report.stopX;
  switch (report.stoppedBy) {
    case RunnerStop::Fell:
      return fellInto(map, x);
    case RunnerStop::HeldBack:
      if (furniture == Furniture::Absent) break;
      return heldBackAt(map, x);
    case RunnerStop::Hurt:
      return hurtBy(map, x);
    case RunnerStop::NotLanded:
      return "the runner is still in the air " + number(3 * 64) +
             " points past the map's end: it must end on floor at 128 that a runner lands on";
    case RunnerStop::None:
      break;
  }
  return "no path past x " + number(report.furthestX);
}

}  // namespace mapcheck
