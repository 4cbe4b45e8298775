/*
 * Replays the endless run as numbered maps laid end to end, map n starting at container x n *
 * kMapWidth. Scrolling moves the container left, and creating a map drops the oldest one and
 * rebuilds the furniture and teach points.
 */
#include "tools/mapcheck/RunWorld.h"

#include "run/FurnitureShape.h"
#include "run/RunnerPhysics.h"

namespace mapcheck {
namespace {

/// Enemy types that are furniture (`Enemy`): 5–8 have no body, 11–15 are the pieces.
bool isFurniture(int type) {
  return (type >= 5 && type <= 8) || (type >= 11 && type <= 15);
}

}  // namespace

RunWorld::RunWorld(MapSource mapAt, Furniture furniture)
    : mapAt_(std::move(mapAt)), furnitureMode_(furniture) {
  createMap();
  createMap();
}

bool RunWorld::scroll() {
  containerX_ = static_cast<float>(containerX_ - run::worldStep(1, 1));
  // With two maps created the limit is -kMapWidth: once map 0 has scrolled by completely, map 2 is
  // created, and the limit moves on to -2 * kMapWidth.
  if (containerX_ < static_cast<float>((1 - mapCount_) * kMapWidth)) {
    createMap();
    return true;
  }
  return false;
}

void RunWorld::createMap() {
  // The oldest map goes before the new one is added, so there are never more than two.
  if (liveMaps_.size() == 2) liveMaps_.erase(liveMaps_.begin());
  liveMaps_.push_back(mapCount_);
  ++mapCount_;
  collectObjects();
}

std::vector<run::MapSolids> RunWorld::liveSolids() const {
  std::vector<run::MapSolids> live;
  // Asks `mapAt_` again, so it must keep giving the same map for the same number.
  for (int n : liveMaps_)
    live.push_back({{static_cast<float>(n * kMapWidth), 0}, mapAt_(n).solids});
  return live;
}

void RunWorld::collectObjects() {
  furniture_.clear();
  teachPoints_.clear();
  for (int n : liveMaps_) {
    const MapGeometry& map = mapAt_(n);
    float mapX = static_cast<float>(n * kMapWidth);
    for (const PlacedObject& e : map.enemies) {
      if (furnitureMode_ == Furniture::Absent || !isFurniture(e.type)) continue;
      // A type without a drawn size still adds a rectangle, made from an empty size.
      engine::Size body = run::furnitureDrawnSize(e.type).value_or(engine::Size());
      furniture_.push_back(run::furnitureMoveRect(e.type, {e.x + mapX, float(e.y)}, body));
    }
    for (std::size_t i = 0; i < map.helps.size(); ++i) {
      const PlacedObject& h = map.helps[i];
      teachPoints_.push_back({h.type, {h.x + mapX, float(h.y)}, n, static_cast<int>(i)});
    }
  }
}

}  // namespace mapcheck
