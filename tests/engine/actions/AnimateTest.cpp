/*
 * Checks which sprite frame an animation shows at a given time: over two loops, with the original
 * frame put back, with the largest loop count, and on a node that is no sprite. The fixture gives
 * the animations three frames of an atlas and the sprite a fourth, so shown() returns -1 whenever
 * the sprite is not showing an animation frame. Tests advance the director by 1/60 s steps with
 * runFrames() and then ask shown().
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

class AnimateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::reset();
    // The atlas path is relative, so the root must be set before it is loaded.
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/atlas.plist"));
    for (const char* name : {"red.png", "trimmed.png", "upright.png"}) {
      frames.push_back(SpriteFrameCache::instance().getSpriteFrameByName(name));
    }
    scene = Scene::create();
    sprite = Sprite::createWithSpriteFrameName("rotated.png");
    scene->addChild(sprite);
    Director::instance().runWithScene(scene);
    // One frame of zero length, so that the tests' own frames count from time 0.
    Director::instance().mainLoop(0);
  }
  void TearDown() override {
    Director::reset();
    // The caches are shared by the whole process and would otherwise carry this atlas into the
    // next test.
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
  }
  /// The index in `frames` of the frame shown (-1: none of them).
  int shown() const {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (sprite->isFrameDisplayed(frames[i])) return int(i);
    }
    return -1;
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().mainLoop(1.0f / 60);
  }

  std::vector<Ptr<SpriteFrame>> frames;
  Ptr<Scene> scene;
  Ptr<Sprite> sprite;
};

}  // namespace

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThroughEveryLoop) {
  Ptr<Animate> animate = Animate::create(Animation::createWithSpriteFrames(frames, 0.1f, 2));
  // 3 frames × 0.1 s × 2 loops.
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
  sprite->runAction(animate);
  // Frame k of the run has seen k/60 s: frame i shows from i × 0.1 s on, then the loop repeats.
  const std::pair<int, int> expected[] = {{1, 0}, {6, 1}, {6, 2}, {6, 0}, {6, 1}, {6, 2}};
  // Each pair is the number of frames to run and the index then shown; the count hides the
  // fixture's vector of the same name here. The looks fall on frames 1, 7, 13, 19, 25 and 31, one
  // past each switch (7/60 s = 0.117 s shows index 1), clear of rounding at the boundary.
  for (auto [frames, index] : expected) {
    runFrames(frames);
    EXPECT_EQ(shown(), index) << Director::instance().getTotalFrames();
  }
  runFrames(10);
  EXPECT_EQ(shown(), 2);  // ends on the last frame
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
}

TEST_F(AnimateTest, CanRestoreTheOriginalFrameAndSurvivesEndlessLoopCounts) {
  Ptr<Animation> once = Animation::createWithSpriteFrames(frames, 0.1f, 1);
  once->setRestoreOriginalFrame(true);
  sprite->runAction(Animate::create(once));
  runFrames(8);
  EXPECT_EQ(shown(), 1);
  // 28 frames are 0.47 s, past the 0.3 s of the single loop, so rotated.png is back, which is not
  // among the three.
  runFrames(20);
  EXPECT_EQ(shown(), -1);
  EXPECT_EQ(sprite->getSpriteFrame(),
            SpriteFrameCache::instance().getSpriteFrameByName("rotated.png"));

  // The largest loop count still steps frame by frame (a tail effect that runs for ever).
  sprite->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f, 0xffffffffu)));
  // The whole run lasts about 1.3 billion seconds, so progress kept as a float share of it would
  // be too coarse to tell one frame from the next.
  runFrames(1);
  EXPECT_EQ(shown(), 0);
  runFrames(6);
  EXPECT_EQ(shown(), 1);
  runFrames(12);
  EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, RefusesNoAnimationAndIgnoresTargetsThatAreNotSprites) {
  EXPECT_FALSE(Animate::create(nullptr));
  Ptr<Node> plain = Node::create();
  scene->addChild(plain);
  // With no sprite to change, the action must still run out its time and be removed.
  plain->runAction(Animate::create(Animation::createWithSpriteFrames(frames, 0.1f)));
  runFrames(40);
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}
