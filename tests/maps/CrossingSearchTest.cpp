#include "tools/mapcheck/CrossingSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "run/RunnerPhysics.h"
#include "tests/maps/GapMaps.h"
#include "tools/mapcheck/CrossingFile.h"
#include "tools/mapcheck/MapHazards.h"
#include "tools/mapcheck/TutorialRun.h"

namespace {

using mapcheck::Furniture;
using mapcheck::MapGeometry;

TEST(CrossingSearch, PlainFloorNeedsNoJump) {
  mapcheck::CrossingReport report =
      mapcheck::checkCrossing(mapcheck::plainFloorMap(), Furniture::BlocksAndCarries);
  EXPECT_TRUE(report.crossed);
  EXPECT_FALSE(report.marginFrames);
}

TEST(CrossingSearch, AWiderGapLeavesANarrowerPressWindow) {
  mapcheck::CrossingReport narrow =
      mapcheck::checkCrossing(mapWithGap(1000, 1200), Furniture::Absent);
  mapcheck::CrossingReport wide =
      mapcheck::checkCrossing(mapWithGap(1000, 1650), Furniture::Absent);
  ASSERT_TRUE(narrow.crossed && wide.crossed);
  ASSERT_TRUE(narrow.marginFrames && wide.marginFrames);
  EXPECT_LT(*wide.marginFrames, *narrow.marginFrames);
  EXPECT_GT(wide.marginX, 900) << "the tightest window is at the gap";
  EXPECT_LT(wide.marginX, 1650);
}

// A gap the runner can fall into and still jump out of: a press works on every frame from where
// presses start to count (200 points before the map) until the runner's last frame alive in the
// gap. At 9.3 points a frame that is 1200 / 9.3 = 129 frames on the floor up to an edge at x 1000,
// one more at the floor's height past the edge, and 26 falling (0.4, 0.8, 1.2, then 2.2, 3.2, …
// points a frame, 328 below the floor top after 27), so 156. The far edge does not matter while a
// jump from the bottom still reaches it; an edge 93 points (10 frames) later adds 10.
TEST(CrossingSearch, APressWindowRunsFromThePressesFirstFrameToTheLastFrameAliveInTheGap) {
  struct Case {
    int gapStart, gapEnd, window;
  };
  for (Case c : {Case{1000, 1200, 156}, Case{1000, 1400, 156}, Case{1093, 1293, 166}}) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gapStart << " to " << c.gapEnd);
    mapcheck::CrossingReport report =
        mapcheck::checkCrossing(mapWithGap(c.gapStart, c.gapEnd), Furniture::Absent);
    ASSERT_TRUE(report.crossed && report.marginFrames);
    EXPECT_EQ(*report.marginFrames, c.window);
  }
}

// The same gap against the map's end: reckoned as above the window would be 2560 / 9.3 = 275
// frames plus 27, 302. But the runner's late frames in this gap are past the map's end, below
// the next map's floor, and a jump from there comes down only beyond the plain columns the next
// map opens with, which is no crossing: the next map might have its first gap there.
TEST(CrossingSearch, ARunnerStillInTheAirPastTheNextMapsPlainStartHasNotCrossed) {
  mapcheck::CrossingReport report =
      mapcheck::checkCrossing(mapWithGap(2360, 2560), Furniture::Absent);
  ASSERT_TRUE(report.crossed && report.marginFrames);
  EXPECT_EQ(*report.marginFrames, 279);
}

TEST(CrossingSearch, AGapBeyondEveryJumpIsReportedAtItsEdge) {
  mapcheck::CrossingReport report =
      mapcheck::checkCrossing(mapWithGap(1000, 2100), Furniture::Absent);
  EXPECT_FALSE(report.crossed);
  EXPECT_GT(report.furthestX, 1000);
  EXPECT_LT(report.furthestX, 2100);
}

TEST(CrossingSearch, FurnitureBlocksAndCarriesOnlyWhereTheWorldHasIt) {
  MapGeometry fridge = mapcheck::plainFloorMap();
  fridge.enemies = {{14, 1200, 128}};  // a fridge: above a single jump, below a double one
  MapGeometry fridges = fridge;
  fridges.enemies.push_back({14, 1200, 418});  // another on top of it: too high for any jump
  MapGeometry bench = mapWithGap(1000, 2100);  // too wide for any jump...
  bench.enemies = {{12, 1560, 128}};           // ...but for a TV bench to stand on half way
  struct Case {
    const char* what;
    const MapGeometry& map;
    Furniture furniture;
    bool crossed;
  };
  for (const Case& c : {
           Case{"a fridge", fridge, Furniture::BlocksAndCarries, true},
           Case{"two fridges", fridges, Furniture::BlocksAndCarries, false},
           Case{"two fridges, not yet created", fridges, Furniture::Absent, true},
           Case{"a bench over a gap", bench, Furniture::BlocksAndCarries, true},
           Case{"a bench over a gap, not yet created", bench, Furniture::Absent, false},
       }) {
    mapcheck::CrossingReport report = mapcheck::checkCrossing(c.map, c.furniture);
    EXPECT_EQ(report.crossed, c.crossed) << c.what << " damage " << report.leastDamage;
    if (!c.crossed) {
      EXPECT_LT(report.furthestX, 2100) << c.what;
    }
  }
}

/// Plain floor with these traps, chasers, missiles and items.
MapGeometry floorWith(std::vector<mapcheck::PlacedObject> enemies,
                      std::vector<mapcheck::PlacedObject> fires,
                      std::vector<mapcheck::PlacedObject> items = {}) {
  MapGeometry map = mapcheck::plainFloorMap();
  map.enemies = std::move(enemies);
  map.fires = std::move(fires);
  map.items = std::move(items);
  return map;
}

/// Pushpin traps (type 21) every `spacing` points from x 800.
std::vector<mapcheck::PlacedObject> pushpins(int count, int spacing) {
  std::vector<mapcheck::PlacedObject> traps;
  for (int i = 0; i < count; ++i) traps.push_back({21, 800 + i * spacing, 128});
  return traps;
}

TEST(CrossingSearch, HazardsAreDodgedDefendedOrPaidForWithStamina) {
  struct Case {
    const char* what;
    MapGeometry map;
    int stamina;
    bool crossed;
    int leastDamage;  ///< when crossed
  };
  // A bed of pins 1120 wide: a runner coming down from a jump is spared, but one taking off from a
  // pin or landing on one is not. The best route pays for two pins.
  const MapGeometry pins = floorWith(pushpins(15, 80), {});
  const MapGeometry missiles = floorWith({}, {{1, 800, 140}, {2, 800, 330}, {3, 800, 480}});
  const Case cases[] = {
      {"a trap is jumped", floorWith({{22, 1200, 128}}, {}), 100, true, 0},
      {"a chaser is jumped", floorWith({{3, 1200, 128}}, {}), 100, true, 0},
      {"a bed of pins", pins, 100, true, 20},
      {"a bed of pins, a hit left", pins, 21, true, 20},
      // A hit kills unless more stamina is left than it takes.
      {"a bed of pins, exactly two hits left", pins, 20, false, 0},
      // Three missiles stacked closer than the runner is tall: no jump slips between or over
      // them, but a defence in mid-jump reaches all three.
      {"three missiles only a defence stops", missiles, 1, true, 0},
  };
  for (const Case& c : cases) {
    mapcheck::CrossingReport report = mapcheck::checkCrossing(c.map, Furniture::Absent, c.stamina);
    EXPECT_EQ(report.crossed, c.crossed) << c.what << ", stamina lost " << report.leastDamage;
    if (c.crossed && report.crossed) {
      EXPECT_EQ(report.leastDamage, c.leastDamage) << c.what;
    }
  }
}

TEST(CrossingSearch, CountsTheCoinsAPerfectRunTakes) {
  struct Case {
    const char* what;
    std::vector<mapcheck::PlacedObject> items;
    int onMap, perfect;
  };
  const Case cases[] = {
      {"three at the runner's height, one above any jump",
       {{1, 900, 200}, {2, 1300, 200}, {3, 1700, 200}, {1, 1500, 700}},
       4,
       3},
      // Each can be taken, but no single run takes both.
      {"one on the floor, one high just after it", {{1, 1300, 130}, {1, 1350, 640}}, 2, 1},
      {"power-ups are not coins", {{1, 900, 200}, {13, 1100, 200}}, 1, 1},
  };
  for (const Case& c : cases) {
    mapcheck::CrossingReport report =
        mapcheck::checkCrossing(floorWith({}, {}, c.items), Furniture::Absent);
    ASSERT_TRUE(report.crossed) << c.what;
    EXPECT_EQ(report.coinsOnMap, c.onMap) << c.what;
    EXPECT_EQ(report.perfectCoins, c.perfect) << c.what;
  }
}

/// The frames of a route on which the runner does `action`.
std::vector<mapcheck::CrossingFrame> framesDoing(const mapcheck::CrossingReport& report,
                                                 mapcheck::RunnerAction action) {
  std::vector<mapcheck::CrossingFrame> doing;
  for (const mapcheck::CrossingFrame& f : report.route)
    if (f.action == action) doing.push_back(f);
  return doing;
}

bool routeTouches(const mapcheck::CrossingReport& report, const mapcheck::PlacedObject& coin) {
  const engine::Rect box(float(coin.x), float(coin.y), 64, 64);
  return std::any_of(report.route.begin(), report.route.end(),
                     [&](const auto& f) { return run::runnerRect(f.feet).intersectsRect(box); });
}

// The route coins are laid along is a run a player can make: frame after frame from the entry
// until the runner stands on the floor past the map, pressing only where it says.
TEST(CoinRoute, IsOneRunFromTheEntryOntoTheFloorPastTheMap) {
  const mapcheck::CrossingReport report =
      mapcheck::checkCrossing(mapWithGap(1000, 1200), Furniture::Absent);
  ASSERT_TRUE(report.crossed);
  ASSERT_FALSE(report.route.empty());
  EXPECT_EQ(report.route.front().feet.x, -mapcheck::kMapWidth);
  for (std::size_t i = 1; i < report.route.size(); ++i)
    ASSERT_EQ(report.route[i].frame, report.route[i - 1].frame + 1);
  EXPECT_GT(report.route.back().feet.x, mapcheck::kMapWidth);
  EXPECT_EQ(report.route.back().feet.y, 128);
}

// One jump clears the gap from a take-off some 410 points (44 frames) before its far edge at
// x 1200 until the runner's last frame alive in it: the route takes off in the middle of those,
// near the gap's near edge at x 1000, with no second press in the air.
TEST(CoinRoute, JumpsOnceInTheMiddleOfTheFramesThatClearAGap) {
  const mapcheck::CrossingReport report =
      mapcheck::checkCrossing(mapWithGap(1000, 1200), Furniture::Absent);
  const auto jumps = framesDoing(report, mapcheck::RunnerAction::Jump);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_GT(jumps[0].feet.x, 930);
  EXPECT_LT(jumps[0].feet.x, 1040);
}

TEST(CoinRoute, TakesTheCoinsItCanWithoutLosingStamina) {
  struct Case {
    const char* what;
    MapGeometry map;
    int stamina;
    int routeCoins;
    std::size_t jumps, defences;
  };
  const mapcheck::PlacedObject high{1, 1300, 340}, floorCoin{1, 1300, 130};
  const Case cases[] = {
      {"a coin above a standing runner asks for a jump", floorWith({}, {}, {high}), 100, 1, 1, 0},
      {"a coin on the floor, none", floorWith({}, {}, {floorCoin}), 100, 1, 0, 0},
      // Each can be taken, but no single run takes both.
      {"one on the floor, one high just after it", floorWith({}, {}, {floorCoin, {1, 1350, 640}}),
       100, 1, 0, 0},
      // A coin over a trap's front: jumping for it costs nothing, landing short of it would.
      {"a coin beyond a trap", floorWith({{22, 1200, 128}}, {}, {{1, 1330, 200}}), 100, 1, 1, 0},
      {"three missiles only a defence stops",
       floorWith({}, {{1, 800, 140}, {2, 800, 330}, {3, 800, 480}}), 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const mapcheck::CrossingReport report =
        mapcheck::checkCrossing(c.map, Furniture::Absent, c.stamina);
    ASSERT_TRUE(report.crossed) << c.what;
    EXPECT_EQ(report.routeCoins, c.routeCoins) << c.what;
    EXPECT_EQ(framesDoing(report, mapcheck::RunnerAction::Jump).size(), c.jumps) << c.what;
    EXPECT_EQ(framesDoing(report, mapcheck::RunnerAction::Defend).size(), c.defences) << c.what;
    int touched = 0;
    for (const mapcheck::PlacedObject& coin : c.map.items) touched += routeTouches(report, coin);
    EXPECT_EQ(touched, c.routeCoins) << c.what;
  }
}

TEST(CrossingFile, HoldsOneLinePerFrameAfterItsComments) {
  mapcheck::CrossingReport report;
  report.route = {{0, {-2560, 280}, mapcheck::RunnerAction::None},
                  {1, {-2546.125f, 280}, mapcheck::RunnerAction::Jump},
                  {2, {-2532.25f, 300.5f}, mapcheck::RunnerAction::Defend}};
  const std::string text = mapcheck::crossingFileText("small", report, 12);
  const std::size_t frames = text.find("\n0 ");
  ASSERT_NE(frames, std::string::npos);
  EXPECT_EQ(text[0], '#');
  EXPECT_EQ(text.substr(frames + 1),
            "0 -2560.0 280.0 -\n1 -2546.1 280.0 jump\n2 -2532.2 300.5 defend\n");
}

/// Five teach maps of plain floor with these lessons in the second.
std::vector<MapGeometry> tutorial(std::vector<mapcheck::PlacedObject> lessons) {
  std::vector<MapGeometry> maps(5, mapcheck::plainFloorMap());
  for (int i = 0; i < 5; ++i) maps[i].name = "teach" + std::to_string(i + 1);
  maps[1].helps = std::move(lessons);
  return maps;
}

TEST(TutorialRun, FollowsTheLessonsToTheLast) {
  mapcheck::TutorialReport report =
      mapcheck::checkTutorial(tutorial({{0, 600, 188}, {5, 1800, 188}}), Furniture::Absent);
  EXPECT_TRUE(report.finished) << report.failure;
  EXPECT_EQ(report.lessonsTaken, (std::vector<int>{0, 5}));
}

TEST(TutorialRun, NamesALessonTheRunnerPassesBy) {
  mapcheck::TutorialReport report =
      mapcheck::checkTutorial(tutorial({{0, 600, 500}, {5, 1800, 188}}), Furniture::Absent);
  EXPECT_FALSE(report.finished);
  EXPECT_EQ(report.failure, "teach2: the runner passes lesson 0 by at x 600");
}

TEST(TutorialRun, NamesWhereTheRunnerFalls) {
  std::vector<MapGeometry> maps = tutorial({{5, 1800, 188}});
  maps[1].solids = {{0, 0, 1000, 128}, {1400, 0, 1160, 128}};
  mapcheck::TutorialReport report = mapcheck::checkTutorial(maps, Furniture::Absent);
  EXPECT_FALSE(report.finished);
  EXPECT_EQ(report.failure.rfind("teach2: the runner falls at x ", 0), 0u) << report.failure;
}

}  // namespace
