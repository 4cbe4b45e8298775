/*
 * Checks that frames read from atlas lists are found by name, sit on the expected texture and
 * leave the cache when asked or when no sprite holds them. The frame cache and the texture cache
 * are singletons shared by the whole test program, so the fixture empties both after each test,
 * and the frame counts rely on starting from nothing. Fixture paths are relative to the asset root
 * that SetUp sets.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

namespace {

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::instance().setAssetRoot(FD_FIXTURES); }
  void TearDown() override {
    frames.removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
  }
  SpriteFrameCache& frames = SpriteFrameCache::instance();
};

}  // namespace

TEST_F(SpriteFrameCacheTest, AddsAnAtlasOnTheImageItsMetadataNames) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("atlas/atlas3.plist"));
  SpriteFrame* trimmed = frames.getSpriteFrameByName("trimmed.png");
  ASSERT_TRUE(trimmed);
  EXPECT_EQ(trimmed->texture(), TextureCache::instance().textureForKey("atlas/atlas.png"));
  EXPECT_EQ(frames.getSpriteFrameByName("trimmed-alias.png"), trimmed);
  // The alias counts as a name of its own: four frames plus trimmed-alias.png make five.
  EXPECT_EQ(frames.frameCount(), 5u);
}

TEST_F(SpriteFrameCacheTest, AddsAnAtlasOnAGivenTexture) {
  Ptr<Texture> photo = TextureCache::instance().addImage("atlas/photo.jpg");
  ASSERT_TRUE(frames.addSpriteFramesWithFile("atlas/atlas.plist", photo));
  EXPECT_EQ(frames.getSpriteFrameByName("red.png")->texture(), photo.get());
  EXPECT_EQ(TextureCache::instance().textureForKey("atlas/atlas.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovesByFileAndReleasesWhatNobodyUses) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("atlas/atlas.plist"));
  Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName("red.png");
  ASSERT_TRUE(sprite);
  frames.removeUnusedSpriteFrames();
  // The sprite's reference keeps red.png; the other three of the four frames were held by the
  // cache alone.
  EXPECT_EQ(frames.frameCount(), 1u);
  EXPECT_TRUE(frames.getSpriteFrameByName("red.png"));
  // Losing some of its frames is enough for a list to count as not loaded.
  EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("atlas/atlas.plist"));
  // Adding the list again brings the released frames back.
  ASSERT_TRUE(frames.addSpriteFramesWithFile("atlas/atlas.plist"));
  EXPECT_EQ(frames.frameCount(), 4u);
  frames.removeSpriteFramesFromFile("atlas/atlas.plist");
  EXPECT_EQ(frames.frameCount(), 0u);
  EXPECT_TRUE(sprite->getSpriteFrame());  // the sprite keeps showing its frame
}

TEST_F(SpriteFrameCacheTest, UnusedAliasedFramesGoWithAllTheirNames) {
  ASSERT_TRUE(frames.addSpriteFramesWithFile("atlas/atlas3.plist"));
  // trimmed.png sits under two names; references the cache holds itself must not pass for a
  // user's.
  frames.removeUnusedSpriteFrames();
  EXPECT_EQ(frames.frameCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, UnknownNamesAndUnreadableListsFailQuietly) {
  auto lines = testsupport::capturedWarnings([&] {
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nothing.png"));
    EXPECT_FALSE(frames.addSpriteFramesWithFile("atlas/none.plist"));
  });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("nothing.png"), std::string::npos);
  EXPECT_NE(lines[1].find("atlas/none.plist"), std::string::npos);
}
