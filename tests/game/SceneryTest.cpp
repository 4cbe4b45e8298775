// The far and near scenery of a run, stepped frame by frame: when the strips move, their own pace
// during a rush, and a change of set behind the white flash.

#include <algorithm>

#include "app/ReduceFlashes.h"
#include "run/BackgroundLayer.h"
#include "run/FrontGroundLayer.h"
#include "tests/game/support/RunWorldFixture.h"

namespace {

class SceneryTest : public RunWorldFixture {
 protected:
  static BackgroundLayer* far() { return GameScene::shareBackgroundLayer(); }
  static FrontGroundLayer* near() { return GameScene::shareFrontGroundLayer(); }

  /// The first tile of `image` on `layer`, or null.
  static engine::Sprite* tile(engine::Node* layer, const std::string& image) {
    for (const auto& child : layer->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
      if (sprite && sprite->getTexture() && sprite->getTexture()->key() == image) return sprite;
    }
    return nullptr;
  }
  /// The white flash on the far layer, or null.
  static engine::Sprite* flash() { return tile(far(), "whiteGrid"); }

  /// How far the tiles of one far and one near strip of set 1 move in one frame.
  static std::pair<float, float> stepsOfOneFrame() {
    engine::Sprite* farTile = tile(far(), "bg/scene5_mid_1.png");
    engine::Sprite* nearTile = tile(near(), "bg/scene5_front2.png");
    const float farX = farTile->getPositionX(), nearX = nearTile->getPositionX();
    frames(1);
    return {farX - farTile->getPositionX(), nearX - nearTile->getPositionX()};
  }
};

TEST_F(SceneryTest, StripsStandStillUntilTheWorldRunsAndWhileTheRunnerIsDead) {
  showRun();
  ASSERT_NE(tile(far(), "bg/scene5_mid_1.png"), nullptr);
  ASSERT_NE(tile(near(), "bg/scene5_front2.png"), nullptr);
  EXPECT_EQ(stepsOfOneFrame(), std::make_pair(0.0f, 0.0f));  // the entry cartoon plays
  untilRunning();
  EXPECT_EQ(stepsOfOneFrame(), std::make_pair(8.25f, 8.25f));
  runner()->doDie();
  mapMoveTime = 1;  // only the death itself may hold the strips
  EXPECT_EQ(stepsOfOneFrame(), std::make_pair(0.0f, 0.0f));
}

TEST_F(SceneryTest, StripsKeepTheirOwnPaceDuringARush) {
  showRun();
  untilRunning();
  mapMoveTime = 3;
  EXPECT_EQ(stepsOfOneFrame(), std::make_pair(8.25f, 8.25f));
}

TEST_F(SceneryTest, AChangeOfSetRunsBehindTheFlashAndDropsRequestsMeanwhile) {
  showRun();
  untilRunning();
  far()->toChangeScene(2);
  EXPECT_EQ(far()->getCurrentSet(), 2);
  EXPECT_TRUE(far()->getIsChangingSet());
  EXPECT_FALSE(near()->isVisible());
  ASSERT_NE(flash(), nullptr);
  EXPECT_EQ(flash()->getOpacity(), 0);
  EXPECT_NE(tile(far(), "bg/scene5_bg.png"), nullptr);  // the old set stays behind the flash

  // The flash whitens the room down to the floor line, never the holes below it.
  EXPECT_GE(flash()->boundingBox().minY(), 128.0f);
  EXPECT_GE(flash()->boundingBox().maxY(), 768.0f);

  frames(6);
  EXPECT_GT(flash()->getOpacity(), 100);
  far()->toChangeScene(3);  // a tenth of a second in: dropped, not queued
  far()->toChangeScene(1);
  EXPECT_EQ(far()->getCurrentSet(), 2);

  frames(4);  // 0.15 s in: the new set stands, and a full flash fades off it
  EXPECT_FALSE(far()->getIsChangingSet());
  EXPECT_EQ(tile(far(), "bg/scene5_bg.png"), nullptr);
  EXPECT_NE(tile(far(), "bg/scene6_bg.jpg"), nullptr);
  EXPECT_TRUE(near()->isVisible());
  EXPECT_TRUE(near()->getChildren().empty());  // set 2 has no near strip
  ASSERT_NE(flash(), nullptr);
  EXPECT_GT(flash()->getOpacity(), 200);

  frames(19);  // gone within a third of a second
  EXPECT_EQ(flash(), nullptr);
  EXPECT_EQ(far()->getCurrentSet(), 2);  // the dropped requests never come back
  far()->toChangeScene(3);               // after the change, a request counts again
  EXPECT_EQ(far()->getCurrentSet(), 3);
}

TEST_F(SceneryTest, WithFlashesReducedTheRoomChangeFlashIsHalfWhiteAndGoneWithinAFifth) {
  setReducesFlashes(true);
  showRun();
  untilRunning();
  far()->toChangeScene(2);
  int brightest = 0, framesShown = 0;
  for (int frame = 0; frame < 30 && flash(); ++frame) {
    brightest = std::max(brightest, int(flash()->getOpacity()));
    ++framesShown;
    frames(1);
  }
  EXPECT_EQ(flash(), nullptr);
  EXPECT_EQ(brightest, 128);
  EXPECT_LE(framesShown, 13);  // 0.2 s at 60 frames a second, the first one at opacity 0
  EXPECT_NE(tile(far(), "bg/scene6_bg.jpg"), nullptr);
}

TEST_F(SceneryTest, AHitShakesTheWorldUnlessShakingIsReduced) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "as designed");
    setReducesFlashes(reduced);
    showRun();
    untilRunning();
    world()->doShaky();
    EXPECT_EQ(world()->getMap()->getNumberOfRunningActions(), reduced ? 0u : 1u);
  }
}

TEST_F(SceneryTest, AskingForTheSetShownOrOneOutOfRangeDoesNothing) {
  showRun();
  untilRunning();
  for (int set : {1, 0, 5}) {
    far()->toChangeScene(set);
    EXPECT_EQ(far()->getCurrentSet(), 1) << set;
    EXPECT_FALSE(far()->getIsChangingSet()) << set;
    EXPECT_EQ(flash(), nullptr) << set;
    EXPECT_TRUE(near()->isVisible()) << set;
  }
}

}  // namespace
