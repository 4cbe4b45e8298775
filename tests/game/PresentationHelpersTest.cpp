/*
 * Checks the helpers that build frame animations and player armatures and those that release their
 * resources. Atlases are loaded into the shared SpriteFrameCache, and the built animations are
 * compared with it by pointer. Release is proved through the same shared stores: a released name
 * must look up as null.
 */
#include "engine/scene/Sprite.h"
#include "presentation/AnimationData.h"
#include "presentation/FrameAnimations.h"
#include "presentation/ResourceRelease.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using PresentationHelpersTest = GameTestEnvironment;

// Returns raw pointers so that frames can be compared by identity; they stay valid while the
// animation holds its frames.
std::vector<engine::SpriteFrame*> framesOf(const engine::Animation& animation) {
  std::vector<engine::SpriteFrame*> frames;
  for (const auto& f : animation.getFrames()) frames.push_back(f.get());
  return frames;
}

TEST_F(PresentationHelpersTest, GetAnimateCountsFramesFromOne) {
  auto& cache = engine::SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("game/numbered.plist"));
  engine::Ptr<engine::Animate> once = getAnimate("fx%d.png", 4, 0.1f);
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(framesOf(*once->getAnimation()),
            (std::vector<engine::SpriteFrame*>{
                cache.getSpriteFrameByName("fx1.png"), cache.getSpriteFrameByName("fx2.png"),
                cache.getSpriteFrameByName("fx3.png"), cache.getSpriteFrameByName("fx4.png")}));
  EXPECT_FLOAT_EQ(once->getDuration(), 0.4f);
  EXPECT_NE(getAnimate("fx%d.png", 4, 0.1f, true), nullptr);
}

TEST_F(PresentationHelpersTest, GetAnimationWithPlistLoadsItsAtlasAndStartsAtTheFirstNumber) {
  // Asks for 30 frames from number 1 on, so the last is number 30. The pattern pads to two digits,
  // which makes the first name tail1_01.png.
  engine::Ptr<engine::Animation> tail =
      getAnimationWithPlist("effect/Eff_tail1.plist", "tail1_%02d.png", 30, 1, 1.0f / 24, 7);
  auto& cache = engine::SpriteFrameCache::instance();
  ASSERT_EQ(tail->getFrames().size(), 30u);
  EXPECT_EQ(tail->getFrames().front().get(), cache.getSpriteFrameByName("tail1_01.png"));
  EXPECT_EQ(tail->getFrames().back().get(), cache.getSpriteFrameByName("tail1_30.png"));
  EXPECT_EQ(tail->getLoops(), 7u);
  EXPECT_FLOAT_EQ(tail->getDelayPerUnit(), 1.0f / 24);

  // Comes after the comparisons above, since they still need the names in the cache.
  releasePlist("effect/Eff_tail1.plist");
  EXPECT_EQ(cache.getSpriteFrameByName("tail1_01.png"), nullptr);
}

TEST_F(PresentationHelpersTest, ReleaseImageRemovesExactlyThatFrame) {
  auto& cache = engine::SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("game/numbered.plist"));
  releaseImage("fx1.png");
  EXPECT_EQ(cache.getSpriteFrameByName("fx1.png"), nullptr);
  // A second frame of the same atlas must survive, which tells this apart from releasing the whole
  // plist.
  EXPECT_NE(cache.getSpriteFrameByName("fx2.png"), nullptr);
}

TEST_F(PresentationHelpersTest, PlayerArmatureCarriesItsEndlessTail) {
  // Numbers 0 and 5 have no armature: even after the init call the lookup returns null.
  for (int n : {0, 5}) {
    AnimationData::initPlayerArmature(n);
    EXPECT_EQ(AnimationData::getPlayerArmature(n), nullptr) << n;
  }
  EXPECT_EQ(AnimationData::getPlayerArmature(1), nullptr);  // its file is not loaded yet
  AnimationData::initPlayerArmature(1);
  engine::Ptr<engine::Armature> player = AnimationData::getPlayerArmature(1);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->getChildrenCount(), 1u);
  auto* tail = dynamic_cast<engine::Sprite*>(player->getChildren()[0].get());
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->getZOrder(), 3);
  EXPECT_EQ(tail->getPosition(), engine::Vec2(-120, 100));
  // The running action is the tail's animation, started without any call from the test.
  EXPECT_EQ(tail->getNumberOfRunningActions(), 1u);

  releaseJson("player/Player_mirelda.ExportJson");
  EXPECT_EQ(engine::ArmatureDataManager::instance().getArmatureData("Player_mirelda"), nullptr);
}

}  // namespace
