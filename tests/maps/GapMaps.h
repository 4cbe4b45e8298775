#pragma once
// Small maps for the checker's tests.

#include "tools/mapcheck/MapGeometry.h"

/// Common floor from 0 to `gapStart`, then from `gapEnd` to the map's end.
inline mapcheck::MapGeometry mapWithGap(int gapStart, int gapEnd) {
  mapcheck::MapGeometry map;
  map.name = "gap";
  map.solids = {{0, 0, gapStart, 128}, {gapEnd, 0, mapcheck::kMapWidth - gapEnd, 128}};
  return map;
}
