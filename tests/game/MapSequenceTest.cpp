/*
 * Asks run::chooseNextMap for maps, one at a time or as a whole run, and checks the file, the
 * scenery and the endless theme it answers with. Chance is replaced by ScriptedRandom, which
 * replays given draws and records the range of each, so a test can also prove that nothing was
 * drawn. In a row of maps only the map count and the endless theme change between choices. The
 * cases cover level mode, the tutorial, endless runs, the bonus stage and a map chosen by the
 * player.
 */
#include "run/MapSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using run::MapChoice;
using run::MapChoiceInput;

/// A generator that replays fixed draws and counts reseeds.
struct ScriptedRandom {
  // Used in order and from the start again when they run out. Each is reduced to the range asked
  // for, and with no draws given the answer is 0.
  std::vector<int> draws;
  size_t next = 0;
  int reseeds = 0;
  std::vector<int> drawRanges;
  // Both functions keep a pointer to this object, so it must outlive the source it hands out.
  run::MapRandom source() {
    return {[this] { ++reseeds; },
            [this](int n) {
              drawRanges.push_back(n);
              return draws.empty() ? 0 : draws[next++ % draws.size()] % n;
            }};
  }
};

/// Files of the first `count` maps of a run, feeding each choice's theme into the next.
std::vector<std::string> runOfMaps(MapChoiceInput in, int count, ScriptedRandom& random) {
  // The input is a copy: the caller's map count and theme are unchanged when the run is over.
  std::vector<std::string> files;
  for (int n = 0; n < count; ++n) {
    in.mapCount = n;
    MapChoice c = run::chooseNextMap(in, random.source());
    // A theme drawn at map 1 has to last until map 5, and it does so only because each answer goes
    // back in here.
    in.endlessTheme = c.endlessTheme;
    files.push_back(c.file);
  }
  return files;
}

std::string mapName(int set, int k) {
  return "map/map" + std::to_string(set) + "Pass" + std::to_string(k) + ".tmx";
}

TEST(MapSequence, LevelOneCyclesThroughItsTenMaps) {
  ScriptedRandom random;
  MapChoiceInput in;
  in.levelIndex = 1;
  auto files = runOfMaps(in, 12, random);
  EXPECT_EQ(files[0], mapName(0, 0));
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(files[n], mapName(0, n));
  // Map 11 goes back to number 1 and not to 0, since Pass0 is only the entry of a run.
  EXPECT_EQ(files[11], mapName(0, 1));
  EXPECT_EQ(random.reseeds, 0);
}

TEST(MapSequence, LaterLevelsStartAtTheirOwnNumberInTheirSet) {
  struct Case {
    int level, set, second;
  };
  // The second map gives the level's own start, and the third follows on from it. In set 0 the
  // starts are five apart per level: level 4 has (4 - 1) * 5 + 1 = 16 and level 16 has 76. Levels
  // 0 and 25 lie outside the 24 levels and fall back to set 3.
  for (Case c : {Case{2, 1, 1}, Case{3, 2, 1}, Case{4, 0, 16}, Case{16, 0, 76}, Case{17, 1, 1},
                 Case{22, 1, 26}, Case{23, 2, 1}, Case{24, 2, 6}, Case{0, 3, 1}, Case{25, 3, 1}}) {
    ScriptedRandom random;
    MapChoiceInput in;
    in.levelIndex = c.level;
    auto files = runOfMaps(in, 3, random);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(files[0], mapName(c.set, 0));
    EXPECT_EQ(files[1], mapName(c.set, c.second));
    EXPECT_EQ(files[2], mapName(c.set, c.second + 1));
  }
}

TEST(MapSequence, LevelMapsPastTheLastFileStartAgainAtTheLevelsFirst) {
  MapChoiceInput in;
  in.levelIndex = 16;  // map0Pass76 … map0Pass100, then back to 76
  // 76 is used at count 1, so count 25 reaches 76 + 24 = 100, the last file, and count 26 has to
  // wrap.
  in.mapCount = 25;
  ScriptedRandom random;
  EXPECT_EQ(run::chooseNextMap(in, random.source()).file, mapName(0, 100));
  in.mapCount = 26;
  EXPECT_EQ(run::chooseNextMap(in, random.source()).file, mapName(0, 76));
  in.levelIndex = 30;  // plain map count in set 3, which ends at 20
  in.mapCount = 21;
  EXPECT_EQ(run::chooseNextMap(in, random.source()).file, mapName(3, 1));
}

TEST(MapSequence, LevelModeSetsTheSceneryOfTheLevelWithoutAFlash) {
  for (int level : {1, 2, 3, 4, 24}) {
    MapChoiceInput in;
    in.levelIndex = level;
    ScriptedRandom random;
    MapChoice c = run::chooseNextMap(in, random.source());
    // The three sceneries take turns: level 3 has 3, level 4 is back at 1, and level 24 has (24 -
    // 1) % 3 + 1 = 3.
    EXPECT_EQ(c.sceneSet, (level - 1) % 3 + 1);
    EXPECT_FALSE(c.changeScenery);
  }
}

TEST(MapSequence, TutorialRunsCycleTheTeachMapsWithoutDrawing) {
  MapChoiceInput in;
  in.gameMode = 2;
  ScriptedRandom random;
  auto files = runOfMaps(in, 7, random);
  EXPECT_EQ(files, (std::vector<std::string>{"map/teach1.tmx", "map/teach2.tmx", "map/teach3.tmx",
                                             "map/teach4.tmx", "map/teach5.tmx", "map/teach1.tmx",
                                             "map/teach2.tmx"}));
  EXPECT_EQ(random.reseeds, 0);
  EXPECT_TRUE(random.drawRanges.empty());
}

TEST(MapSequence, EndlessThemesAreDrawnPerStretchOfFiveMaps) {
  MapChoiceInput in;
  in.gameMode = 2;
  in.isTeached = true;
  ScriptedRandom random;
  // Used at maps 0, 1, 6 and 11. They give themes 3, 2, 1 and 2, all within the ranges asked for,
  // so none is reduced.
  random.draws = {3, 2, 1, 2};
  auto files = runOfMaps(in, 12, random);
  EXPECT_EQ(files[0], mapName(3, 0));  // the first map is Pass0 of a drawn theme
  // The file number is one ahead of the map count: map 1 is Pass2 and map 5 is Pass6.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(files[n], mapName(2, n % 40 + 1));
  for (int n = 6; n <= 10; ++n) EXPECT_EQ(files[n], mapName(1, n % 40 + 1));
  EXPECT_EQ(files[11], mapName(2, 12));
  // Map 1 draws from four themes, map 6 and 11 from three; every choice reseeds.
  EXPECT_EQ(random.drawRanges, (std::vector<int>{4, 4, 3, 3}));
  EXPECT_EQ(random.reseeds, 12);
}

TEST(MapSequence, LongEndlessRunsKeepToThemeZero) {
  MapChoiceInput in;
  in.gameMode = 2;
  in.isTeached = true;
  in.endlessTheme = 2;
  in.mapCount = 41;
  ScriptedRandom random;
  // Offered so that a draw made by mistake would give theme 2 and fail the test.
  random.draws = {2};
  MapChoice c = run::chooseNextMap(in, random.source());
  EXPECT_EQ(c.endlessTheme, 0);
  // The number goes on past 40 in theme 0: count 41 gives 42, where the wrapping used for the
  // other themes would give 2.
  EXPECT_EQ(c.file, mapName(0, 42));
  EXPECT_TRUE(random.drawRanges.empty());
}

TEST(MapSequence, EndlessScenerySetChangesEveryTenMapsOutsideTheBonusStage) {
  MapChoiceInput in;
  in.gameMode = 2;
  in.isTeached = true;
  ScriptedRandom random;
  // The set is n / 10 % 3 + 1: map 20 gives 3, and map 30 returns to 1.
  for (auto [n, set] : {std::pair{10, 2}, {20, 3}, {30, 1}, {40, 2}}) {
    in.mapCount = n;
    MapChoice c = run::chooseNextMap(in, random.source());
    EXPECT_TRUE(c.changeScenery) << n;
    EXPECT_EQ(c.sceneSet, set) << n;
  }
  in.mapCount = 15;
  EXPECT_FALSE(run::chooseNextMap(in, random.source()).changeScenery);
}

TEST(MapSequence, TheBonusStageAlwaysRunsOnTheFirstMapOfSetZero) {
  MapChoiceInput in;
  in.gameMode = 2;
  in.isTeached = true;
  in.inGold = true;
  // A count at which an endless run would otherwise change its scenery.
  in.mapCount = 20;
  in.endlessTheme = 2;
  ScriptedRandom random;
  MapChoice c = run::chooseNextMap(in, random.source());
  EXPECT_EQ(c.file, mapName(0, 0));
  EXPECT_FALSE(c.changeScenery);
  // The theme comes back untouched, so it is still there for the run when the bonus stage is over.
  EXPECT_EQ(c.endlessTheme, 2);
  EXPECT_EQ(random.reseeds, 0);
}

TEST(MapSequence, APlayedMapFollowsTheFirstPlainFloorOverAndOverWhateverTheModeAndTutorial) {
  const std::string mine = "/home/maker/maps/mine.tmx";
  struct Case {
    const char* name;
    int gameMode;
    bool isTeached;
  } cases[] = {{"endless", 2, true}, {"a new player", 2, false}, {"level mode", 1, true}};
  for (const Case& c : cases) {
    MapChoiceInput in;
    in.gameMode = c.gameMode;
    in.isTeached = c.isTeached;
    in.levelIndex = 5;
    in.playedMap = mine;
    ScriptedRandom random;
    // One draw repeated for all choices. The first floor is from set 2 in all three cases, even
    // for the new player, whose tutorial maps otherwise draw nothing.
    random.draws = {2};
    const std::vector<std::string> files = runOfMaps(in, 25, random);
    EXPECT_EQ(files[0], mapName(2, 0)) << c.name << ": the run enters on its theme's plain floor";
    for (int n = 1; n < 25; ++n) EXPECT_EQ(files[n], mine) << c.name << " map " << n;
    // The scenery still changes at map 20 with a played map, and here in level mode too.
    in.mapCount = 20;
    EXPECT_TRUE(run::chooseNextMap(in, random.source()).changeScenery) << c.name;
    // The bonus stage goes before the played map and keeps its own floor.
    in.inGold = true;
    EXPECT_EQ(run::chooseNextMap(in, random.source()).file, mapName(0, 0)) << c.name;
  }
}

}  // namespace
