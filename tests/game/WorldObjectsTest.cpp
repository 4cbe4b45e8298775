// The world's objects in a running world: made from a map's object groups, listed while on stage,
// knocked away or cleared, and the missiles' warning and flight.

#include <algorithm>

#include "tests/game/support/ObjectWorldFixture.h"
#include "tests/support/CapturedWarnings.h"

namespace {

using engine::Vec2;

class WorldObjectsTest : public ObjectWorldFixture {};

TEST_F(WorldObjectsTest, AMapsObjectsAreListedWhileTheMapLivesAndUnknownOnesAreNamed) {
  startRun();
  ASSERT_TRUE(enemyList->empty() && chaserList->empty() && trapList->empty() && fireList->empty());
  const size_t giftsBefore = gifts().size();
  engine::TMXTiledMap* map = nullptr;
  std::vector<std::string> warnings = testsupport::capturedWarnings([&] {
    map = addMap({{"enemy", 11, 300, 128},
                  {"enemy", 15, 700, 128},
                  {"enemy", 5, 900, 128},
                  {"enemy", 9, 1000, 128},
                  {"enemy", 1, 1200, 128},
                  {"enemy", 21, 1500, 128},
                  {"enemy", 25, 1700, 128},
                  {"enemy", 16, 1800, 128},
                  {"item", 1, 400, 200},
                  {"item", 12, 500, 200},
                  {"item", 8, 600, 200},
                  {"fire", 2, 800, 300},
                  {"fire", 7, 900, 300}},
                 atScreenX(1400));
  });
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(enemyList->size(), 3u);  // the stool, the sofa and the bodiless 5
  EXPECT_EQ(chaserList->size(), 1u);
  EXPECT_EQ(trapList->size(), 2u);
  EXPECT_EQ(fireList->size(), 1u);
  EXPECT_EQ(gifts().size(), giftsBefore + 2);
  const std::vector<std::string> expected = {
      "warning: map/test_objects.tmx: \"enemy\" object 3 of type 9 makes nothing; left out",
      "warning: map/test_objects.tmx: \"enemy\" object 7 of type 16 makes nothing; left out",
      "warning: map/test_objects.tmx: \"item\" object 2 of type 8 makes nothing; left out",
      "warning: map/test_objects.tmx: \"fire\" object 1 of type 7 makes nothing; left out",
  };
  EXPECT_EQ(warnings, expected);

  // The map's objects leave with it; its missile lives in the world layer and stays.
  map->removeFromParent(true);
  EXPECT_TRUE(enemyList->empty());
  EXPECT_TRUE(chaserList->empty());
  EXPECT_TRUE(trapList->empty());
  EXPECT_EQ(fireList->size(), 1u);
  EXPECT_EQ(gifts().size(), giftsBefore);
}

TEST_F(WorldObjectsTest, FurnitureStandsOnItsYAndBlocksUpToItsBlockingHeight) {
  startRun();
  addMap({{"enemy", 11, 300, 128}, {"enemy", 15, 900, 128}, {"enemy", 6, 1200, 128}},
         atScreenX(1400));
  ASSERT_EQ(enemyList->size(), 3u);
  Enemy* stool = members(enemyList)[0];
  Enemy* sofa = members(enemyList)[1];
  Enemy* bodiless = members(enemyList)[2];
  EXPECT_EQ(stool->getMoveRect().size.height, stool->getBodySize().height - 5);
  EXPECT_EQ(sofa->getMoveRect().size.height, sofa->getBodySize().height - 60);
  EXPECT_EQ(sofa->getMoveRect().minY(), 128);
  EXPECT_EQ(sofa->getMoveRect().midX(), sofa->getStandPosition().x);
  EXPECT_EQ(bodiless->getMoveRect(), engine::Rect());
  EXPECT_EQ(bodiless->getBodySize(), engine::Size());
}

TEST_F(WorldObjectsTest, KnockedAwayFurnitureLeavesAGoldCoinForSixSecondsClearingLeavesNone) {
  startRun();
  mapMoveTime = 0;  // the world holds still: the coin stays out of the runner's reach
  addMap({{"enemy", 11, 200, 128}, {"enemy", 14, 500, 128}, {"enemy", 2, 800, 128}},
         atScreenX(800));
  ASSERT_EQ(enemyList->size(), 2u);
  Enemy* stool = members(enemyList)[0];
  OtherEnemy* chaser = members(chaserList)[0];
  const size_t giftsBefore = gifts().size();

  stool->bow();
  stool->bow();  // a second knock changes nothing
  chaser->bow();
  EXPECT_EQ(sounds("music/die.ogg"), 2u);
  frames(1);
  EXPECT_EQ(enemyList->size(), 1u);
  EXPECT_TRUE(chaserList->empty());
  std::vector<Gift*> dropped = gifts();
  ASSERT_EQ(dropped.size(), giftsBefore + 2);
  EXPECT_EQ(dropped.back()->getGiftType(), 3);
  EXPECT_TRUE(dropped.back()->isMapItem()) << "the rush's magnet catches a dropped coin";
  frames(355);
  EXPECT_EQ(gifts().size(), giftsBefore + 2);
  frames(10);
  EXPECT_EQ(gifts().size(), giftsBefore) << "not picked up within 6 s";

  // The fridge is flung off the screen by clearing: no coin.
  world()->clearEnemyInScreen();
  Enemy* fridge = members(enemyList)[0];
  EXPECT_TRUE(fridge->isInDie());
  frames(40);
  EXPECT_TRUE(enemyList->empty());
  EXPECT_EQ(gifts().size(), giftsBefore);
}

TEST_F(WorldObjectsTest, ClearingTheScreenSparesWhatIsBeyondItsRightEdgeButNoMissile) {
  startRun();
  mapMoveTime = 0;
  // Screen x of an object for clearing: its x − 30 + its map's x + the container's x.
  addMap({{"enemy", 22, 1309, 128},
          {"enemy", 23, 1310, 128},
          {"enemy", 12, 30, 128},
          {"enemy", 3, 31, 128},
          {"fire", 1, 5000, 300}},
         atScreenX(0));
  ASSERT_EQ(trapList->size(), 2u);
  ASSERT_EQ(fireList->size(), 1u);
  world()->clearEnemyInScreen();
  frames(60);
  ASSERT_EQ(trapList->size(), 1u);
  EXPECT_EQ(members(trapList)[0]->getEnemyType(), 23);
  EXPECT_FALSE(members(enemyList)[0]->isInDie()) << "the TV bench at screen x 0 is not on screen";
  EXPECT_TRUE(chaserList->empty());
  EXPECT_TRUE(fireList->empty()) << "missiles break wherever they are";
}

TEST_F(WorldObjectsTest, AMissileWarnsOnceItsLaunchPointIsWithin2300AndEachHasItsOwnLine) {
  startRun();
  // Launch points at map x 0 warn after 260 points of scroll (28 frames of 9.3), at map x 1000
  // after 1260 (136 frames); a missile starts counting the frame after its map is made.
  addMap({{"fire", 1, 0, 200}, {"fire", 2, 0, 350}, {"fire", 3, 1000, 500}}, atScreenX(1400));
  ASSERT_EQ(fireList->size(), 3u);
  frames(28);
  EXPECT_EQ(sounds("music/warn.ogg"), 0u);
  EXPECT_EQ(warningLines(), 0);
  frames(2);
  EXPECT_EQ(sounds("music/warn.ogg"), 2u) << "one sound per missile";
  EXPECT_EQ(warningLines(), 2);
  int frame = 30;
  while (sounds("music/warn.ogg") == 2 && frame < 300) {
    frames(1);

    ++frame;
  }
  EXPECT_EQ(frame, 137);
}

TEST_F(WorldObjectsTest, AWarnedMissileFliesInAtOnePointEightyEightTimesTheScrollAndGoes) {
  startRun();
  addMap({{"fire", 1, 0, 600}}, atScreenX(1400));  // high above the runner
  engine::Ptr<Fire> flying(members(fireList)[0]);
  Fire* fire = flying.get();
  int frame = 0;
  while (fire->getPhase() != 2 && frame++ < 200) frames(1);
  ASSERT_EQ(fire->getPhase(), 2);
  EXPECT_NEAR(frame, 30 + 61, 2) << "the warning blinks for a second";
  const float x = fire->getPositionX();
  frames(1);
  EXPECT_NEAR(x - fire->getPositionX(), 17.484, 1e-3);
  frames(200);  // 2600 + 100 points at 17.5 a frame
  EXPECT_EQ(flying->getParent(), nullptr) << "gone past the screen's left edge";
  EXPECT_FALSE(fireList->contains(flying.get()));
}

TEST_F(WorldObjectsTest, AMissileOutlivesTheMapThatPlacedIt) {
  startRun();
  engine::TMXTiledMap* map = addMap({{"fire", 3, 500, 600}}, atScreenX(1400));
  map->removeFromParent(true);
  ASSERT_EQ(fireList->size(), 1u);
  frames(200);
  EXPECT_EQ(sounds("music/warn.ogg"), 1u);
}

}  // namespace
