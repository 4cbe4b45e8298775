#pragma once
// The world of a run as the map checker replays it: maps laid end to end in the scrolling
// container, the world's scroll each frame, and the next map created whenever the older one has
// scrolled past, exactly when the game's world layer does it. Only two maps are live at a time.

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "run/SolidRects.h"
#include "tools/mapcheck/MapGeometry.h"

namespace mapcheck {

/// A teach point of a live map, in container coordinates.
/// Whether the world's furniture (enemy types 11–15) blocks and carries the runner. A world that
/// has not created its furniture yet, or is in the bonus stage, has none.
enum class Furniture { BlocksAndCarries, Absent };

struct LiveTeachPoint {
  int type = 0;
  engine::Vec2 position;
  int mapNumber = 0;  ///< which map of the run holds it
  int index = 0;      ///< its place in that map's "help" group
};

class RunWorld {
 public:
  /// `mapAt(n)` gives map number n of the run (0 first); it must outlive the world.
  using MapSource = std::function<const MapGeometry&(int n)>;

  /// The world as the runner enters it: the first two maps created, the container at x 0.
  RunWorld(MapSource mapAt, Furniture furniture);

  /// One world update while the runner is alive: scroll, then create the next map when due.
  /// Returns true when a map was created (the solid rectangles are rebuilt then).
  bool scroll();

  float containerX() const { return containerX_; }
  int mapCount() const { return mapCount_; }
  /// Numbers of the live maps, oldest first.
  const std::vector<int>& liveMaps() const { return liveMaps_; }
  /// The live maps in the container's order, for the solid rectangle list.
  std::vector<run::MapSolids> liveSolids() const;
  /// Blocking rectangles of the live maps' furniture, in container coordinates.
  const std::vector<engine::Rect>& furnitureRects() const { return furniture_; }
  /// Teach points of the live maps.
  const std::vector<LiveTeachPoint>& teachPoints() const { return teachPoints_; }

 private:
  void createMap();
  void collectObjects();

  MapSource mapAt_;
  Furniture furnitureMode_;
  float containerX_ = 0;
  int mapCount_ = 0;
  std::vector<int> liveMaps_;  ///< map numbers, oldest first
  std::vector<engine::Rect> furniture_;
  std::vector<LiveTeachPoint> teachPoints_;
};

}  // namespace mapcheck
