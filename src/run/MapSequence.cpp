/*
 * Picks the next map file from the run's state, without loading anything. The bonus stage comes
 * first, then a map maker's file, level mode, the tutorial and at last the endless run. Apart from
 * the map maker's file, which is kept between calls, a choice depends only on its input and the
 * random draws.
 */
#include "run/MapSequence.h"

#include <cstdio>
#include <utility>

#include "app/GameMode.h"

namespace run {
namespace {

std::string mapFile(int set, int number) {
  char name[40];
  std::snprintf(name, sizeof name, "map/map%dPass%d.tmx", set, number);
  return name;
}

/// Level maps count up by one per map from `first`; past the set's last map they start again at
/// `first`, so a long run never asks for a file that does not exist.
int wrapIntoRange(int number, int first, int last) {
  // With first 16 and last 100, number 101 gives 16 + 85 % 85 = 16.
  if (number <= last) return number;
  return first + (number - first) % (last - first + 1);
}

MapChoice levelMap(const MapChoiceInput& in) {
  const int n = in.mapCount, level = in.levelIndex;
  MapChoice out;
  out.endlessTheme = in.endlessTheme;
  out.sceneSet = (level - 1) % 3 + 1;
  if (level >= 1 && level <= 3) {
    // Map 0 opens the run, then 1 to 10 repeat: count 11 gives 1 again.
    out.file = mapFile(level - 1, n == 0 ? 0 : (n - 1) % 10 + 1);
    return out;
  }
  struct Range {
    int first, last, set, base;
  };
  // Each level starts five maps further into its set: level 4 has base 15 and begins at map 16,
  // level 5 at map 21.
  Range r;
  if (level >= 4 && level <= 16)
    r = {4, 16, 0, 5 * (level - 1)};
  else if (level >= 17 && level <= 22)
    r = {17, 22, 1, 5 * (level - 17)};
  else if (level >= 23 && level <= 24)
    r = {23, 24, 2, 5 * (level - 23)};
  else
    r = {0, 0, 3, 0};
  if (n == 0) {
    out.file = mapFile(r.set, 0);
    return out;
  }
  const int first = r.base + 1;
  out.file = mapFile(r.set, wrapIntoRange(r.base + n, first, lastMapNumberOfSet(r.set)));
  return out;
}

std::string& playedMapFile() {
  static std::string file;
  return file;
}

MapChoice endlessMap(const MapChoiceInput& in, const MapRandom& random) {
  const int n = in.mapCount;
  MapChoice out;
  // Must come before the first draw below, and happens even on calls that draw nothing.
  random.reseed();
  const auto& draw = random.draw;
  out.endlessTheme = in.endlessTheme;
  if (n == 0) {
    out.endlessTheme = draw(4);
    out.file = mapFile(out.endlessTheme, 0);
    return out;
  }
  // A stretch lasts five maps, so themes change at counts 1, 6, 11 and so on. The first draws from
  // all four sets, those up to 36 from sets 0 to 2, and from 41 on it is set 0.
  if (n % 5 == 1) {
    if (n <= 5)
      out.endlessTheme = draw(4);
    else if (n <= 40)
      out.endlessTheme = draw(3);
    else
      out.endlessTheme = 0;
  }
  const int set = out.endlessTheme;
  // Count 1 gives map 2; map 1 comes up when the count is a multiple of the set's last number.
  out.file = mapFile(set, n % lastMapNumberOfSet(set) + 1);
  // Every tenth map changes the scenery: count 10 gives set 2, 20 gives 3, 30 gives 1.
  if (n % 10 == 0 && !in.inGold) {
    out.sceneSet = n % 3 + 1;
    out.changeScenery = true;
  }
  return out;
}

}  // namespace

void setPlayedMap(std::string file) {
  playedMapFile() = std::move(file);
}

const std::string& playedMap() {
  return playedMapFile();
}

int lastMapNumberOfSet(int set) {
  switch (set) {
    case 0:
      return 100;
    case 1:
    case 2:
      return 40;
    default:
      return 20;
  }
}

MapChoice chooseNextMap(const MapChoiceInput& in, const MapRandom& random) {
  if (in.inGold) {
    MapChoice out;
    out.file = "map/map0Pass0.tmx";
    out.endlessTheme = in.endlessTheme;
    return out;
  }
  if (!in.playedMap.empty()) {
    // The themes and scenery go on as in any endless run; only the maps after the first are the
    // map maker's.
    MapChoice out = endlessMap(in, random);
    // Map 0 keeps the file drawn for it.
    if (in.mapCount > 0) out.file = in.playedMap;
    return out;
  }
  if (in.gameMode == GameMode::kLevel) return levelMap(in);
  if (!in.isTeached) {
    MapChoice out;
    char name[32];
    // The five lessons repeat until the tutorial is finished: count 5 gives teach1 again.
    std::snprintf(name, sizeof name, "map/teach%d.tmx", in.mapCount % 5 + 1);
    out.file = name;
    out.endlessTheme = in.endlessTheme;
    return out;
  }
  return endlessMap(in, random);
}

}  // namespace run
