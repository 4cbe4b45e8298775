/*
 * Exercises armatures together with the engine's singletons: the data manager loads the file and
 * its atlas, the director's frames drive armatures on stage, and an offscreen target shows what is
 * drawn. The fixture points the asset root at the test files, puts an empty scene on stage and
 * empties the caches afterwards. Tests that need no stage call update() and visit() on the
 * armature directly. Asynchronous adds report back while frames run, so their tests keep running
 * frames until the callbacks have come.
 */
#include "engine/armature/Armature.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CapturedWarnings.h"

namespace engine {
namespace {

constexpr const char* kFile = "armature/two_bone.ExportJson";
// Equals one movement frame of the fixture, so each main loop or direct update moves an animation
// on by one frame at normal speed.
constexpr float kFrame = 1.f / 60;

class ArmatureTest : public testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    scene = Scene::create();
    Director::instance().runWithScene(scene);
    // Runs a frame ahead of the test body, so that the frames a test counts begin with the scene
    // already set up.
    Director::instance().mainLoop(kFrame);
  }
  void TearDown() override {
    // The fixture lets go of its reference first, so that it doesn't keep the scene alive past the
    // director's reset. The singletons outlive the fixture, and without emptying them a later test
    // could find this one's armature or atlas already loaded.
    scene = nullptr;
    Director::reset();
    ArmatureDataManager::instance().removeAll();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setAssetRoot("");
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().mainLoop(kFrame);
  }
  Ptr<Scene> scene;
};

TEST_F(ArmatureTest, CreatedByNameWithTheSetupPoseAsContent) {
  ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo(kFile));
  EXPECT_FALSE(Armature::create("nobody"));
  auto armature = Armature::create("two_bone");
  ASSERT_TRUE(armature);
  // Body 20 × 40 centred on the origin's x, arm 30 long reaching out from x 10.
  EXPECT_EQ(armature->getContentSize(), Size(50, 40));
  // The origin lies 10 of 50 from the left edge, hence 0.2, and on the bottom edge, hence 0.
  EXPECT_EQ(armature->getAnchorPoint(), Vec2(0.2f, 0));
  armature->setPosition(100, 100);
  EXPECT_EQ(armature->boundingBox(), Rect(90, 100, 50, 40));
  // Children sit in armature space, as bones do: from the origin, not the box's corner.
  auto child = Node::create();
  child->setPosition(-120, 10);
  armature->addChild(child);
  // -120 + 100 = -20 and 10 + 100 = 110. Measured from the box's corner at x 90, the result would
  // be -30.
  EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(-20, 110));
}

TEST_F(ArmatureTest, PlaysOnlyWhileOnStageAndMayBeRemovedByItsCallback) {
  ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo(kFile));
  auto armature = Armature::create("two_bone");
  // Identifies the armature once the owning pointer has been given up. It is valid only while the
  // scene holds the armature.
  Armature* raw = armature.get();
  std::vector<MovementEventType> events;
  armature->getAnimation()->setMovementEventCallFunc(
      [&](Armature* a, MovementEventType type, const std::string& id) {
        EXPECT_EQ(a, raw);
        events.push_back(type);
        if (type == MovementEventType::Complete) a->removeFromParent();
      });
  armature->getAnimation()->play("jump");
  frames(3);  // off stage: nothing moves
  EXPECT_TRUE(events.empty());
  scene->addChild(armature);
  armature = nullptr;  // the scene holds the only reference now
  frames(5);
  // The three frames before addChild() left no trace: only the five on stage count.
  EXPECT_EQ(raw->getAnimation()->getCurrentFrame(), 5);
  frames(3);  // completes on the sixth frame and leaves the scene from inside the callback
  // The callback has dropped the scene's reference, the last one held here, so from this point raw
  // must not be used, only events and the scene.
  EXPECT_EQ(events, (std::vector<MovementEventType>{MovementEventType::Start,
                                                    MovementEventType::Complete}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureTest, DrawsEachBoneWithItsCurrentDisplay) {
  ASSERT_TRUE(ArmatureDataManager::instance().addArmatureFileInfo(kFile));
  auto target = OffscreenTarget::create(128, 64);
  ASSERT_TRUE(target);
  // The design size equals the target's pixel size, so one design unit is one pixel and only the
  // vertical direction differs.
  Renderer renderer(target->sdl(), {128, 64});
  auto armature = Armature::create("two_bone");
  armature->setPosition(50, 10);
  auto draw = [&] {
    renderer.beginFrame();
    // Visited directly, without a scene: an identity transform and full opacity leave the
    // armature's own position as the only offset.
    armature->visit(renderer, Affine::identity(), 255);
    renderer.endFrame();
  };
  // Pixel rows count from the top: design y 30 is row 34.
  draw();
  // With the origin at (50, 10) the body covers x 40 to 60 and y 10 to 50, so this is its centre.
  EXPECT_EQ(target->pixel(50, 34), (Color4B{255, 0, 0, 255}));  // body
  // x 75 is 25 from the origin, within the arm's 10 to 40. Row 24 is design y 40.
  EXPECT_EQ(target->pixel(75, 24), (Color4B{0, 255, 0, 255}));  // arm, first display
  EXPECT_EQ(target->pixel(20, 34), (Color4B{0, 0, 0, 255}));    // the cleared background
  armature->getAnimation()->play("jump");
  // The armature isn't on stage, so it is updated by hand. Three frames at 5 each raise the body
  // by 15, and the arm goes up with it.
  for (int i = 0; i < 3; ++i) armature->update(kFrame);  // frame 3 shows the other arm
  draw();
  EXPECT_EQ(target->pixel(75, 24 - 15), (Color4B{0, 0, 255, 255}));  // the body rose by 15
  // A child 50 left and 10 below the origin has its corner on the frame's corner.
  auto child = Sprite::create("armature/two_bone.png");
  ASSERT_TRUE(child);
  child->setAnchorPoint({0, 0});
  child->setPosition(-50, -10);
  armature->addChild(child);
  draw();
  EXPECT_EQ(target->pixel(15, 5), (Color4B{255, 0, 0, 255}));  // the picture's column 15
}

TEST_F(ArmatureTest, AsyncAddCompletesInALaterFrameAndRemoveTakesTheAtlasAway) {
  auto& manager = ArmatureDataManager::instance();
  int calls = 0;
  bool loaded = false;
  manager.addArmatureFileInfoAsync(kFile, [&](bool ok) {
    ++calls;
    loaded = ok;
  });
  // A second request for the same file while the first is pending: both callbacks must run, and
  // neither from inside the call that registered it.
  manager.addArmatureFileInfoAsync(kFile, [&](bool) { ++calls; });
  EXPECT_EQ(calls, 0);
  // The limit turns a lost callback into a failure instead of an endless loop, and the sleep gives
  // the background work time between frames.
  for (int i = 0; i < 500 && calls < 2; ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(calls, 2);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(SpriteFrameCache::instance().isSpriteFramesWithFileLoaded("armature/two_bone.plist"));
  auto armature = Armature::create("two_bone");
  ASSERT_TRUE(armature);
  // One removal undoes both adds: the name can no longer be created and the atlas's sprite frames
  // are gone.
  manager.removeArmatureFileInfo(kFile);
  EXPECT_FALSE(Armature::create("two_bone"));
  EXPECT_FALSE(
      SpriteFrameCache::instance().isSpriteFramesWithFileLoaded("armature/two_bone.plist"));
  armature->getAnimation()->play("run");  // an armature made before keeps its data
  armature->update(kFrame);
  EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, AfterWaitingForBackgroundLoadsAnAsyncAddTakesTwoFramesEveryTime) {
  // One frame hands over the parsed file, the next its atlas image.
  auto& manager = ArmatureDataManager::instance();
  for (int attempt = 0; attempt < 3; ++attempt) {
    bool done = false;
    manager.addArmatureFileInfoAsync(kFile, [&](bool) { done = true; });
    int frame = 0;
    while (!done && frame < 10) {
      // Finishing the background work before each frame takes thread timing out of the count,
      // leaving just the frames needed to hand over the results.
      waitForBackgroundLoads();
      frames(1);
      ++frame;
    }
    EXPECT_EQ(frame, 2) << "attempt " << attempt;
    // The next attempt has to start from nothing. With the armature or its image still cached it
    // could finish in fewer frames.
    manager.removeArmatureFileInfo(kFile);
    TextureCache::instance().removeAllTextures();
  }
}

TEST_F(ArmatureTest, MissingFileFailsWithOneWarningBothWays) {
  auto& manager = ArmatureDataManager::instance();
  // Starts as true, like loaded below, so that a false afterwards can only have come from the
  // failed add.
  bool added = true;
  auto warnings = testsupport::capturedWarnings(
      [&] { added = manager.addArmatureFileInfo("armature/missing.ExportJson"); });
  EXPECT_FALSE(added);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("armature/missing.ExportJson"), std::string::npos);

  int calls = 0;
  bool loaded = true;
  manager.addArmatureFileInfoAsync("armature/missing.ExportJson", [&](bool ok) {
    ++calls;
    loaded = ok;
  });
  for (int i = 0; i < 500 && calls == 0; ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace engine
