#include "engine/assets/TextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    Director::reset();
  }
  void TearDown() override {
    TextureCache::instance().removeAllTextures();
    Director::reset();
  }
  // Runs frames until `done` holds, giving the worker some wall time between frames.
  template <class Predicate>
  bool runFramesUntil(Predicate done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      inFrame = true;
      Director::instance().mainLoop(1.0f / 60);
      inFrame = false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  TextureCache& cache = TextureCache::instance();
  bool inFrame = false;
};

}  // namespace

TEST_F(TextureCacheTest, DecodesPngAndJpegOnceWithTheirSizes) {
  Ptr<Texture> png = cache.addImage("atlas/atlas.png");
  Ptr<Texture> jpeg = cache.addImage("atlas/photo.jpg");
  ASSERT_TRUE(png);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(png->contentSize(), Size(32, 16));
  EXPECT_EQ(jpeg->contentSize(), Size(5, 3));
  EXPECT_EQ(png->key(), "atlas/atlas.png");
  EXPECT_EQ(cache.addImage("atlas/atlas.png").get(), png.get());
  EXPECT_EQ(cache.textureForKey("atlas/photo.jpg"), jpeg.get());
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNullAndOneWarning) {
  for (const char* path : {"atlas/none.png", "atlas/atlas.plist"}) {
    auto lines = testsupport::capturedWarnings([&] { EXPECT_FALSE(cache.addImage(path)) << path; });
    ASSERT_EQ(lines.size(), 1u) << path;
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
  }
  EXPECT_EQ(cache.textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovesOnlyTexturesNobodyElseHolds) {
  Ptr<Sprite> sprite = Sprite::create("atlas/atlas.png");
  ASSERT_TRUE(sprite);
  cache.addImage("atlas/photo.jpg");
  cache.removeUnusedTextures();
  EXPECT_TRUE(cache.textureForKey("atlas/atlas.png"));
  EXPECT_FALSE(cache.textureForKey("atlas/photo.jpg"));
  cache.removeTextureForKey("atlas/atlas.png");
  EXPECT_FALSE(cache.textureForKey("atlas/atlas.png"));
  EXPECT_EQ(sprite->getTexture()->pixelsWide(), 32);  // the sprite keeps its own reference
}

TEST_F(TextureCacheTest, AsyncCompletionsArriveOnTheMainThreadInsideFrames) {
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::pair<std::string, Texture*>> delivered;
  bool allInsideFrames = true, allOnMainThread = true;
  auto record = [&](const char* path) {
    return [&, path](Texture* texture) {
      allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
      allInsideFrames = allInsideFrames && inFrame;
      delivered.emplace_back(path, texture);
    };
  };
  cache.addImage("atlas/photo.jpg");  // already cached: still reported from a frame
  cache.addImageAsync("atlas/photo.jpg", record("atlas/photo.jpg"));
  cache.addImageAsync("atlas/atlas.png", record("atlas/atlas.png"));
  cache.addImageAsync("atlas/atlas.png", record("atlas/atlas.png"));  // same file, asked twice
  cache.addImageAsync("atlas/missing.png", record("atlas/missing.png"));
  EXPECT_TRUE(delivered.empty());  // never from inside addImageAsync

  ASSERT_TRUE(runFramesUntil([&] { return delivered.size() == 4; }));
  EXPECT_TRUE(allOnMainThread);
  EXPECT_TRUE(allInsideFrames);
  EXPECT_EQ(cache.pendingAsyncCount(), 0u);
  for (auto& [path, texture] : delivered) {
    if (path == "atlas/missing.png") {
      EXPECT_EQ(texture, nullptr);
    } else {
      EXPECT_EQ(texture, cache.textureForKey(path)) << path;
    }
  }
  ASSERT_TRUE(cache.textureForKey("atlas/atlas.png"));
  EXPECT_EQ(cache.textureForKey("atlas/atlas.png")->contentSize(), Size(32, 16));
}

TEST_F(TextureCacheTest, AsyncCompletionsWaitWhileTheDirectorIsPaused) {
  int calls = 0;
  cache.addImage("atlas/photo.jpg");
  Director::instance().pause();
  cache.addImageAsync("atlas/photo.jpg", [&](Texture*) { ++calls; });
  for (int i = 0; i < 20; ++i) Director::instance().mainLoop(1.0f / 60);
  EXPECT_EQ(calls, 0);
  Director::instance().resume();
  Director::instance().mainLoop(1.0f / 60);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, AfterWaitingUntilIdleEveryCompletionArrivesInTheNextFrame) {
  // Chained loads, as a queue loader makes them: each one asked for inside the previous
  // completion. With the wait before each frame, the n-th arrives in frame n exactly.
  const char* const files[] = {"atlas/photo.jpg", "atlas/atlas.png", "atlas/missing.png"};
  std::vector<int> arrivedInFrame;
  int frame = 0;
  std::function<void(size_t)> load = [&](size_t i) {
    cache.addImageAsync(files[i], [&, i](Texture*) {
      arrivedInFrame.push_back(frame);
      if (i + 1 < std::size(files)) load(i + 1);
    });
  };
  load(0);
  for (frame = 1; frame <= 5; ++frame) {
    cache.waitUntilIdle();
    Director::instance().mainLoop(1.0f / 60);
  }
  EXPECT_EQ(arrivedInFrame, (std::vector<int>{1, 2, 3}));
}

// Until a window uploads ahead nothing waits for it; from then on each picture loaded in the
// background goes to its renderer within the frames' budgets, oldest first, a large one over
// several frames.
TEST_F(TextureCacheTest, PicturesLoadedInTheBackgroundAreUploadedAheadWithinABudget) {
  auto target = OffscreenTarget::create(64, 64);
  ASSERT_TRUE(target);
  int arrived = 0;
  cache.addImageAsync("atlas/photo.jpg", [&](Texture*) { ++arrived; });
  ASSERT_TRUE(runFramesUntil([&] { return arrived == 1; }));
  EXPECT_EQ(cache.uploadsAheadPending(), 0u) << "headless: nothing uploads ahead";
  cache.removeAllTextures();

  cache.uploadAhead(target->sdl(), 0);  // a window's first frame, before anything loads
  cache.addImage("atlas/atlas.png");    // loaded at once: drawn (and uploaded) when needed
  arrived = 0;
  for (const char* file : {"atlas/photo.jpg", "atlas/atlas.png", "atlas/missing.png"})
    cache.addImageAsync(file, [&](Texture*) { ++arrived; });
  ASSERT_TRUE(runFramesUntil([&] { return arrived == 3; }));
  Texture* photo = cache.textureForKey("atlas/photo.jpg");  // 5 x 3
  Texture* atlas = cache.textureForKey("atlas/atlas.png");
  ASSERT_TRUE(photo && atlas);
  EXPECT_EQ(cache.uploadsAheadPending(), 1u);
  const size_t row = 5 * 4;
  struct Step {
    size_t budget;
    bool uploaded;
    size_t pending;
  };
  const Step steps[] = {{3 * row, false, 1}, {row, false, 1}, {2 * row, true, 0}};
  for (const Step& step : steps) {
    cache.uploadAhead(target->sdl(), step.budget);
    EXPECT_EQ(photo->isUploadedFor(target->sdl()), step.uploaded) << step.budget;
    EXPECT_EQ(cache.uploadsAheadPending(), step.pending) << step.budget;
  }
  cache.uploadAhead(target->sdl());  // nothing else came from the background
  EXPECT_FALSE(atlas->isUploadedFor(target->sdl()));
  cache.removeAllTextures();  // uploads die with their textures, before the target
}

TEST_F(TextureCacheTest, UnusedTexturesAreHandedOverWhole) {
  Ptr<Sprite> sprite = Sprite::create("atlas/atlas.png");
  ASSERT_TRUE(sprite);
  cache.addImage("atlas/photo.jpg");
  std::vector<Ptr<Texture>> unused = cache.takeUnusedTextures();
  ASSERT_EQ(unused.size(), 1u);
  EXPECT_EQ(unused[0]->key(), "atlas/photo.jpg");
  EXPECT_EQ(unused[0]->referenceCount(), 1);  // the caller's now: it frees it when it likes
  EXPECT_FALSE(cache.textureForKey("atlas/photo.jpg"));
  EXPECT_TRUE(cache.textureForKey("atlas/atlas.png"));
}
