// The world of a run, stepped frame by frame on the fixture maps: the runner's entry, the first two
// maps and their solid rectangles, the order of scrolling and running within a frame, the
// standstill of a dead runner's world and the pace of map chaining.

#include "run_ui/GameUILayer.h"
#include "run_ui/ReliveBoard.h"
#include "tests/game/support/RunWorldFixture.h"

namespace {

using engine::Rect;

class RunWorldTest : public RunWorldFixture {
 protected:
  /// Frames (from now) at which a new map was made, over `count` frames.
  std::vector<int> chainFrames(int count) {
    std::vector<int> at;
    int maps = world()->getMapCount();
    for (int frame = 1; frame <= count; ++frame) {
      frames(1);
      if (world()->getMapCount() != maps) at.push_back(frame);
      maps = world()->getMapCount();
    }
    return at;
  }
  static std::vector<int> gaps(const std::vector<int>& at) {
    std::vector<int> out;
    for (size_t i = 1; i < at.size(); ++i) out.push_back(at[i] - at[i - 1]);
    return out;
  }
};

TEST_F(RunWorldTest, TheRunnerAndTheMapsComeOnlyAfterTheEntryMove) {
  showRun();
  // 71 more frames are 1.18 s of the entry cartoon's 1.2 s move: nothing of the world yet.
  for (int frame = 0; frame < 71; ++frame) {
    frames(1);
    ASSERT_EQ(runner(), nullptr) << "frame " << frame;
    ASSERT_TRUE(liveMaps().empty()) << "frame " << frame;
  }
  EXPECT_LE(untilRunning(), 2);
  ASSERT_NE(runner(), nullptr);
  EXPECT_EQ(runner()->getParent(), world()->getMap());
  EXPECT_EQ(runner()->getPosition(), engine::Vec2(0, 280));
}

TEST_F(RunWorldTest, TheFirstTwoMapsLieEndToEndWithTheRectanglesOfBoth) {
  showRun();
  untilRunning();
  const std::vector<engine::TMXTiledMap*> maps = liveMaps();
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(world()->getMapCount(), 2);
  EXPECT_EQ(maps[0]->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(maps[1]->getPosition(), engine::Vec2(2560, 0));
  EXPECT_EQ(maps[0]->getTag(), GameLayer::kMapTag);
  EXPECT_EQ(maps[0]->getZOrder(), -1);
  // Both maps' rectangles, in container coordinates, in reverse reading order ("collision" before
  // "collision1" within a map).
  const std::vector<Rect> expected = {
      {3460, 228, 300, 40}, {4360, 0, 760, 128}, {2560, 0, 1800, 128}, {0, 0, 2560, 128}};
  const auto rects = world()->getRectVector();
  EXPECT_EQ(std::vector<Rect>(rects.begin(), rects.end()), expected);
  EXPECT_TRUE(world()->getMoveRectVector().empty());
}

TEST_F(RunWorldTest, TheWorldScrollsBeforeTheRunnerMovesInOneFrame) {
  showRun();
  untilRunning();
  frames(120);  // landed and caught up
  // Five points past screen x 420 before this frame's scroll, 4.3 behind it after: a runner that
  // moves after the world sees itself behind and takes the catch-up step, 1.5 × 9.3.
  runner()->setPositionX(425 - containerX());
  const float before = runner()->getPositionX();
  frames(1);
  EXPECT_NEAR(runner()->getPositionX() - before, 13.95, 1e-3);
}

TEST_F(RunWorldTest, ADeadRunnersWorldNeitherScrollsNorMakesMaps) {
  showRun();
  untilRunning();
  frames(10);
  runner()->doDie();
  // Death stops the speed too; put it back so that only the death itself can hold the world.
  mapMoveTime = 1;
  // Keep the run on screen: without the relive board a death ends the run after two seconds.
  GameScene::shareUILayer()->unschedule("runOver");
  const float x = containerX();
  frames(600);  // more than two maps' worth of scrolling
  EXPECT_EQ(containerX(), x);
  EXPECT_EQ(world()->getMapCount(), 2);
}

// A death waits on the relive board; giving up there ends the run for the results.
TEST_F(RunWorldTest, ADeathWaitsOnTheReliveBoardAndGivingUpLeadsToTheResults) {
  showRun();
  untilRunning();
  runner()->doDie();
  frames(300);
  EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr);
  ReliveBoard* board = nullptr;
  for (const auto& child : GameScene::shareUILayer()->getChildren())
    if (auto* found = dynamic_cast<ReliveBoard*>(child.get())) board = found;
  ASSERT_NE(board, nullptr);
  board->callBack(board->getWidgetByName("btn_close"), engine::ui::TouchEventType::Ended);
  frames(2);
  EXPECT_EQ(loadingScreenMode(), LoadMode::kToResults);
  EXPECT_EQ(OverLayer_type, 0);
}

TEST_F(RunWorldTest, RushingChainsMapsThreeTimesAsOften) {
  showRun();
  untilRunning();
  // 2560 points a map: every 275.3 frames at 9.3 points a frame, every 91.8 at 27.9.
  for (int gap : gaps(chainFrames(900))) EXPECT_TRUE(gap == 275 || gap == 276) << gap;
  mapMoveTime = 3;
  const std::vector<int> rushed = chainFrames(600);
  EXPECT_GE(rushed.size(), 6u);
  for (int gap : gaps(rushed)) EXPECT_TRUE(gap == 91 || gap == 92) << gap;
  EXPECT_EQ(liveMaps().size(), 2u);  // each new map replaces the older one
}

}  // namespace
