#include "engine/base/LargeBlocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::LargeBlocks;

namespace {

constexpr size_t kMB = size_t(1) << 20;

class LargeBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    blocks.clear();
  }
  void TearDown() override {
    blocks.waitForReleases();
    blocks.clear();
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
  }
  LargeBlocks& blocks = LargeBlocks::instance();
  SDL_malloc_func sdlMalloc = nullptr;
  SDL_calloc_func sdlCalloc = nullptr;
  SDL_realloc_func sdlRealloc = nullptr;
  SDL_free_func sdlFree = nullptr;
};

}  // namespace

// A request takes the smallest prepared block that serves it: one no smaller than asked and at
// most the slack larger.
TEST_F(LargeBlocksTest, ARequestTakesTheSmallestBlockThatServesIt) {
  const size_t slack = LargeBlocks::kSlack;
  struct Case {
    const char* what;
    std::vector<size_t> prepared;
    size_t request;
    bool served;
    size_t left;  // bytes still prepared afterwards
  };
  const Case cases[] = {
      {"the size prepared", {2 * kMB}, 2 * kMB, true, 0},
      {"with SDL's padding", {2 * kMB}, 2 * kMB + 100, true, 0},
      {"up to the slack", {2 * kMB}, 2 * kMB + slack, true, 0},
      {"past the slack", {2 * kMB}, 2 * kMB + slack + 1, false, 2 * kMB + slack},
      {"far smaller", {2 * kMB}, kMB, false, 2 * kMB + slack},
      {"the fitting one of two", {3 * kMB, 2 * kMB}, 2 * kMB, true, 3 * kMB + slack},
      {"too small to prepare", {kMB / 2}, kMB / 2, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    blocks.clear();
    for (size_t bytes : c.prepared) blocks.prepare(bytes);
    void* block = blocks.take(c.request);
    EXPECT_EQ(block != nullptr, c.served);
    EXPECT_EQ(blocks.preparedBytes(), c.left);
    std::free(block);
  }
}

// Uploads take blocks in the order their pictures were decoded, so past the ceiling the newest
// are the ones left unprepared.
TEST_F(LargeBlocksTest, PastItsCeilingNothingMoreIsPrepared) {
  const size_t each = 40 * kMB;
  const size_t room = LargeBlocks::kMostBytes / (each + LargeBlocks::kSlack);
  for (size_t i = 0; i <= room; ++i) blocks.prepare(each + i * kMB);
  EXPECT_EQ(blocks.preparedBytes(),
            room * each + (room - 1) * room / 2 * kMB + room * LargeBlocks::kSlack);
  EXPECT_EQ(blocks.take(each + room * kMB), nullptr) << "the newest was prepared";
  void* first = blocks.take(each);
  EXPECT_NE(first, nullptr) << "the first went";
  std::free(first);
}

// The software renderer's copy of a picture is the block its decoding prepared, and only on the
// thread SDL's allocations are served on.
TEST_F(LargeBlocksTest, ASoftwareTextureTakesTheBlockPreparedForItsPixels) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(canvas);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  ASSERT_TRUE(renderer);
  const int w = 1024, h = 600;
  LargeBlocks::serveSdlAllocations();
  blocks.prepare(size_t(w) * 4 * h);
  std::thread([&] {
    SDL_Surface* elsewhere = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_NE(elsewhere, nullptr);
    SDL_FreeSurface(elsewhere);
  }).join();
  EXPECT_GT(blocks.preparedBytes(), 0u) << "another thread's picture took it";
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  ASSERT_TRUE(texture);
  EXPECT_EQ(blocks.preparedBytes(), 0u) << "the texture mapped a block of its own";
  SDL_DestroyTexture(texture);  // its block goes to the releasing thread (a leak fails the run)
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
}
