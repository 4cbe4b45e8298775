#pragma once
// Which map file comes next in a run. Plain code so that the order of maps can be tested and
// reasoned about without a world: the world layer asks for the next file, then loads it.

#include <functional>
#include <string>

#include "app/GameMode.h"

namespace run {

/// What the world knows when it picks map number `mapCount` (0 for the first map of a run).
struct MapChoiceInput {
  int mapCount = 0;
  bool inGold = false;  ///< the bonus stage is running
  int gameMode = GameMode::kLevel;
  int levelIndex = 1;      ///< level mode: 1…24 (anything else plays set 3)
  bool isTeached = false;  ///< the tutorial is finished
  int endlessTheme = 0;    ///< map set of the current endless stretch (0…3)
  std::string playedMap;   ///< a map maker's file (setPlayedMap), or empty
};

struct MapChoice {
  std::string file;            ///< "map/map0Pass3.tmx"
  int endlessTheme = 0;        ///< the theme after this choice
  int sceneSet = 0;            ///< new scenery set for the global state, 0 = unchanged
  bool changeScenery = false;  ///< the far scenery should change to `sceneSet` now
};

/// The random generator as the map choice uses it. In the game: reseed = srand48(time in
/// seconds), draw(n) = lrand48() % n.
struct MapRandom {
  std::function<void()> reseed;
  std::function<int(int n)> draw;  ///< uniform in 0…n − 1
};

/// A map maker's loop (the host's --map): every run is an endless run whose maps after its first
/// (plain floor to enter on) are all this file, except the bonus stage's. `file` is a full path.
void setPlayedMap(std::string file);
/// The file set by setPlayedMap, or empty: the game's own maps.
const std::string& playedMap();

/// Picks the next map. Endless runs after the tutorial reseed the generator on every call, then
/// draw a theme where a new stretch of maps begins; nothing else touches the generator.
MapChoice chooseNextMap(const MapChoiceInput& in, const MapRandom& random);

/// Number of the last map of each set: map0Pass100, map1Pass40, map2Pass40, map3Pass20.
int lastMapNumberOfSet(int set);

}  // namespace run
