#include "engine/render/CanvasQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/AlphaRuns.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlits.h"
#include "engine/render/Texture.h"
#include "tests/support/SoftwarePictures.h"

using namespace engine;
using namespace testsupport;

namespace {

// Every bit of a pixel (an XRGB8888 window's top byte too: SDL leaves it 0).
constexpr uint32_t kAllBits = 0xffffffff;

const uint32_t kCanvasFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

}  // namespace

// The clear, opaque fills and opaque copies give the bytes SDL's software renderer gives (an
// XRGB8888 window keeps no alpha: SDL leaves its top byte 0).
TEST(OpaqueBlits, FillsAndCopiesGiveSdlsBytes) {
  const SurfacePtr picture = testPicture();
  const SDL_Rect whole{0, 0, 40, 30};
  struct Case {
    const char* what;
    bool copy;  // a copy of `source` at (x, y); otherwise a fill of {x, y, source.w, source.h}
    SDL_Rect source;
    int x, y;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"a fill", false, {0, 0, 17, 9}, 5, 3, whole},
      {"a fill off the top left", false, {0, 0, 30, 12}, -10, -4, whole},
      {"a fill off the bottom right", false, {0, 0, 30, 30}, 30, 25, whole},
      {"a fill cut by a clip", false, {0, 0, 40, 30}, 0, 0, {6, 4, 9, 21}},
      {"a fill wholly off", false, {0, 0, 10, 10}, 50, 0, whole},
      {"a copy", true, {16, 0, 8, 20}, 7, 5, whole},
      {"a copy of part of the picture", true, {17, 3, 6, 9}, 0, 0, whole},
      {"a copy off the top left", true, {16, 0, 8, 20}, -3, -7, whole},
      {"a copy off the bottom right", true, {16, 0, 8, 20}, 36, 22, whole},
      {"a copy cut by a clip", true, {16, 0, 8, 20}, 10, 2, {12, 6, 3, 9}},
      {"a clip beyond the target", true, {16, 0, 8, 20}, 35, 20, {-5, -5, 60, 60}},
      // SDL_RenderCopy would stretch what is left of the source over the place; the renderer
      // never asks for that, and the blit cuts the place with the source, as SDL_BlitSurface does
      {"a source past the picture's edges", true, {14, -3, 14, 10}, 4, 4, {2, 1, 30, 20}},
      {"a copy wholly off", true, {16, 0, 8, 20}, 0, 31, whole},
  };
  const Color4B color{200, 30, 0, 77};  // an opaque fill sets the alpha as it is
  for (uint32_t format : kCanvasFormats) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + SDL_GetPixelFormatName(format));
      SurfacePtr expected = background(format), actual = background(format);
      SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected.get());
      SDL_RenderSetClipRect(sdl, &c.clip);
      const SDL_Rect place{c.x, c.y, c.source.w, c.source.h};
      const SDL_Rect wholePicture{0, 0, picture->w, picture->h};
      SDL_Rect inPicture;
      if (c.copy && !(SDL_IntersectRect(&c.source, &wholePicture, &inPicture) &&
                      SDL_RectEquals(&inPicture, &c.source))) {
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetClipRect(expected.get(), &c.clip);
        SDL_Rect at = place;
        SDL_BlitSurface(picture.get(), &c.source, expected.get(), &at);
        blits::copyOpaque(actual.get(), c.clip, picture.get(), c.source, c.x, c.y);
      } else if (c.copy) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl, texture, &c.source, &place);
        blits::copyOpaque(actual.get(), c.clip, picture.get(), c.source, c.x, c.y);
      } else {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(sdl, &place);
        blits::fillOpaque(actual.get(), c.clip, place, color);
      }
      SDL_RenderFlush(sdl);
      SDL_DestroyRenderer(sdl);
      EXPECT_EQ(firstDifference(expected.get(), actual.get(), kAllBits), "");
    }
  }
}

// Drawing from the queue, in bands and on helper threads, gives the pixels the same draws give
// drawn at once, in order: blends, tints, fades, fills, opaque copies, clips, draws cut at band
// edges, and draws dropped because an opaque one covers them.
TEST(CanvasQueue, GivesThePixelsOfDrawingAtOnceWhateverTheBandsAndThreads) {
  const SurfacePtr picture = testPicture();
  AlphaRuns runs(picture.get());
  runs.measureRows(0, picture->h);
  const SDL_Rect whole{0, 0, 40, 30};
  struct Step {
    SDL_Rect clip, reach;
    CanvasQueue::Draw draw;
    bool replaces = false;
  };
  auto blended = [&](SDL_Rect source, int x, int y, SDL_Rect clip, Color4B tint, bool byRuns) {
    AlphaRuns* used = byRuns ? &runs : nullptr;
    return Step{clip,
                {x, y, source.w, source.h},
                [&, source, x, y, tint, used](SDL_Surface* to, const SDL_Rect& c) {
                  blits::copyBlended(to, c, picture.get(), source, x, y, tint, used);
                }};
  };
  auto fill = [](SDL_Rect rect, SDL_Rect clip, Color4B color) {
    return Step{clip, rect, [rect, color](SDL_Surface* to, const SDL_Rect& c) {
                  blits::fillBlended(to, c, rect, color);
                }};
  };
  auto opaque = [&](SDL_Rect source, int x, int y, SDL_Rect clip) {
    return Step{clip,
                {x, y, source.w, source.h},
                [&, source, x, y](SDL_Surface* to, const SDL_Rect& c) {
                  blits::copyOpaque(to, c, picture.get(), source, x, y);
                },
                true};
  };
  auto opaqueFill = [](SDL_Rect rect, SDL_Rect clip, Color4B color) {
    return Step{clip, rect,
                [rect, color](SDL_Surface* to, const SDL_Rect& c) {
                  blits::fillOpaque(to, c, rect, color);
                },
                true};
  };
  const Color4B plain{255, 255, 255, 255}, faded{255, 255, 255, 155}, tinted{58, 36, 20, 200};
  const std::vector<Step> steps = {
      blended({0, 0, 24, 20}, 3, 2, whole, plain, false),
      fill({6, 11, 12, 14}, whole, {120, 60, 30, 128}),  // dropped: the fill below covers it
      opaqueFill({5, 9, 20, 18}, whole, {9, 99, 199, 255}),
      blended({0, 0, 24, 20}, 10, 7, {11, 3, 25, 19}, tinted, true),  // cut by a clip
      blended({3, 9, 17, 8}, -4, 24, whole, faded, true),             // off the bottom left
      opaque({16, 0, 8, 20}, 30, -6, whole),                          // off the top right
      fill({-10, -4, 60, 40}, whole, {0, 0, 0, 150}),                 // over everything
      blended({0, 10, 24, 10}, 14, 13, {0, 14, 40, 3}, plain, true),  // three rows, by runs
      opaque({16, 2, 8, 17}, 1, 1, {0, 0, 40, 12}),                   // cut by a clip
      blended({0, 0, 24, 20}, 17, 9, whole, {200, 127, 255, 40}, false),
  };
  for (uint32_t format : kCanvasFormats) {
    SurfacePtr atOnce = background(format);
    for (const Step& step : steps) {
      SDL_Rect clip;
      if (SDL_IntersectRect(&step.clip, &whole, &clip)) step.draw(atOnce.get(), clip);
    }
    const struct {
      int threads, bands;
    } sharings[] = {{1, 1}, {1, 8}, {2, 8}, {2, 3}, {2, 30}, {3, 7}};
    for (const auto& sharing : sharings) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + ", " +
                   std::to_string(sharing.threads) + " threads, " + std::to_string(sharing.bands) +
                   " bands");
      CanvasQueue queue(sharing.threads, sharing.bands, 0);
      for (const Step& step : steps) queue.record(step.clip, step.reach, step.draw, step.replaces);
      EXPECT_EQ(queue.size(), steps.size() - 1);  // the covered fill is dropped
      SurfacePtr queued = background(format);
      queue.run(queued.get());
      EXPECT_TRUE(queue.empty());
      EXPECT_EQ(firstDifference(atOnce.get(), queued.get(), kAllBits), "");
    }
  }
}

// Each band draws only its own rows, and each draw once per band it reaches: a draw that counts
// the rows it was given sees every row of its reach exactly once, split at the band edges.
TEST(CanvasQueue, SplitsTheRowsItReachesIntoBandsThatMeetEdgeToEdge) {
  SurfacePtr canvas = background(SDL_PIXELFORMAT_ARGB8888, 40, 30);
  for (int bands : {1, 4, 7, 8, 40}) {
    SCOPED_TRACE(std::to_string(bands) + " bands");
    CanvasQueue queue(2, bands, 0);
    std::vector<std::atomic<int>> rowsGiven(30);
    std::atomic<int> calls = 0;
    // Rows 5 to 24 in reach; the clip leaves out none of them.
    queue.record({0, 0, 40, 30}, {3, 5, 10, 20}, [&](SDL_Surface*, const SDL_Rect& clip) {
      ++calls;
      for (int y = clip.y; y < clip.y + clip.h; ++y) ++rowsGiven[size_t(y)];
    });
    queue.run(canvas.get());
    for (int y = 0; y < 30; ++y) {
      EXPECT_EQ(rowsGiven[size_t(y)].load(), y >= 5 && y < 25 ? 1 : 0) << "row " << y;
    }
    EXPECT_EQ(calls.load(), std::min(bands, 20));  // the bands share the 20 rows reached
  }
}

TEST(CanvasQueue, KeepsWhatItWasGivenAliveUntilItHasRun) {
  const uint8_t green[] = {0, 255, 0, 255};
  Ptr<Texture> picture = Texture::createWithPixels(1, 1, green);
  Texture* held = picture.get();
  CanvasQueue queue(1, 1, 0);
  queue.keepAlive(held);
  EXPECT_EQ(held->referenceCount(), 2);
  picture = nullptr;  // the queue's hold alone
  EXPECT_EQ(held->referenceCount(), 1);
  SurfacePtr canvas = background(SDL_PIXELFORMAT_ARGB8888);
  queue.record({0, 0, 40, 30}, {0, 0, 1, 1}, [held](SDL_Surface* to, const SDL_Rect& clip) {
    blits::copyOpaque(to, clip, held->surface(), {0, 0, 1, 1}, 0, 0);
  });
  queue.run(canvas.get());
  EXPECT_EQ(pixel(canvas.get(), 0, 0), 0xff00ff00u);
}

namespace {

// A 120 × 80 point scene through the Renderer: a back wall, fills, blended, tinted and faded
// pictures, a clip, and between them what SDL draws itself (a turned picture, a triangle, a
// tinted opaque copy, a nearest-texel stretch).
// Where the scene's turned sprite goes: at (40, 30), turned half a radian.
Affine turnedSprite() {
  const float r = 0.5f;
  return Affine{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 40, 30};
}

struct Scene {
  Ptr<Texture> wall, sprite;
  Scene() {
    std::vector<uint8_t> wallPixels, spritePixels;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 120; ++x) {
        wallPixels.insert(wallPixels.end(),
                          {uint8_t(x * 2), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(255)});
      }
    }
    const SurfacePtr picture = testPicture();
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 24; ++x) {
        const uint32_t p = pixel(picture.get(), x, y);
        spritePixels.insert(spritePixels.end(),
                            {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
      }
    }
    wall = Texture::createWithPixels(120, 80, wallPixels.data());
    sprite = Texture::createWithPixels(24, 20, spritePixels.data());
  }
  void draw(Renderer& renderer, bool withWall) const {
    const Color4B plain{255, 255, 255, 255}, faded{255, 255, 255, 155}, tinted{58, 36, 20, 200};
    if (withWall) renderer.drawTexture(wall, {0, 0, 120, 80}, false, {}, {120, 80}, plain);
    renderer.drawTexture(wall, {10, 10, 30, 20}, false, Affine::translation(-7.5f, 66.25f),
                         {30, 20}, plain);  // an opaque copy over the top left edge
    renderer.fillRect(Affine::translation(20, 5), {50, 30}, {20, 200, 90, 255});
    renderer.drawTexture(sprite, {0, 0, 24, 20}, false, Affine::translation(12.5f, 30.75f),
                         {24, 20}, plain);
    renderer.fillRect(Affine::translation(-30.5f, -10), {200, 50}, {0, 0, 0, 150});
    // SDL draws a turned picture and a triangle over what is queued so far...
    renderer.drawTexture(sprite, {0, 0, 24, 20}, false, turnedSprite(), {24, 20}, faded);
    renderer.drawTriangles(nullptr,
                           {{{60, 10}, {}, {250, 0, 0, 255}},
                            {{110, 20}, {}, {250, 0, 0, 255}},
                            {{70, 70}, {}, {250, 0, 0, 255}}},
                           {0, 1, 2});
    // ...and what comes after goes over them.
    renderer.drawTexture(sprite, {0, 0, 24, 20}, false, Affine::translation(75, 30), {24, 20},
                         tinted);
    renderer.pushClip({30, 10, 60, 25});
    renderer.drawTexture(wall, {0, 0, 50, 40}, false, Affine::translation(25.25f, 5.5f), {50, 40},
                         plain);  // an opaque copy cut by the clip
    renderer.drawTexture(sprite, {0, 0, 24, 20}, false, Affine::translation(40, 12), {24, 20},
                         faded);
    renderer.fillRect(Affine::translation(0, 0), {120, 80}, {255, 255, 255, 1});
    renderer.popClip();
    renderer.drawTexture(wall, {5, 5, 20, 20}, false, Affine::translation(95, 50), {20, 20},
                         {255, 128, 128, 255});  // tinted opaque: SDL's
    renderer.drawTexture(sprite, {4, 2, 20, 18}, false, Affine::translation(108.75f, -3.25f),
                         {20, 18}, faded);  // off the right and the bottom
    renderer.drawTexture(wall, {0, 0, 24, 20}, false, Affine::translation(3.5f, 4), {37, 13},
                         plain);  // stretched: SDL's
    renderer.drawTexture(sprite, {14, 12, 10, 8}, false, Affine::translation(100, 25), {10, 8},
                         plain);  // the sprite's opaque block: copied
    renderer.drawTexture(sprite, {10, 5, 24, 20}, false, Affine::translation(60, 40), {24, 20},
                         plain);  // a source past the picture's edges: SDL stretches what is in it
    renderer.fillRect(Affine::translation(3, 20.5f), {60, 0.5f}, {255, 255, 0, 255});  // thin lines
    renderer.fillRect(Affine::translation(70.5f, 9), {0.75f, 40}, {0, 255, 255, 100});
  }
};

// The pixels the scene's turned sprite may touch (design points are pixels, y up; a letterbox
// adds 20 on the left), and a margin: our own sampling draws it, not SDL.
SDL_Rect turnedSpriteBox(DesignFit fit) {
  const float left = fit == DesignFit::kLetterbox ? 20 : 0;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec2 corner : {Vec2{0, 0}, Vec2{24, 0}, Vec2{24, 20}, Vec2{0, 20}}) {
    const Vec2 p = turnedSprite().apply(corner);
    x0 = std::min(x0, left + p.x), x1 = std::max(x1, left + p.x);
    y0 = std::min(y0, 80 - p.y), y1 = std::max(y1, 80 - p.y);
  }
  const int x = int(std::floor(x0)) - 2, y = int(std::floor(y0)) - 2;
  return {x, y, int(std::ceil(x1)) + 2 - x, int(std::ceil(y1)) + 2 - y};
}

// `picture` with `box` blanked out (the rest as it is).
SurfacePtr without(SDL_Surface* picture, const SDL_Rect& box) {
  SurfacePtr copy(SDL_DuplicateSurface(picture), SDL_FreeSurface);
  SDL_FillRect(copy.get(), &box, 0);
  return copy;
}

// The scene drawn by a renderer on `target` two frames running (the second draws kept turns and
// stretches), into its pixels itself when `sharing.threads` > 0 (shared out as given), else all
// by SDL.
struct Sharing {
  int threads, bands;
};
void drawScene(OffscreenTarget& target, DesignFit fit, Sharing sharing, bool withWall,
               const Scene& scene) {
  Renderer renderer(target.sdl(), Size{120, 80}, sharing.threads > 0 ? target.surface() : nullptr);
  if (sharing.threads > 0) renderer.shareDrawing(sharing.threads, sharing.bands, 0);
  renderer.setFit(fit);
  for (int frame = 0; frame < 2; ++frame) {
    renderer.beginFrame({30, 60, 90, 255});
    scene.draw(renderer, withWall);
    renderer.endFrame();
  }
}

}  // namespace

// The renderer's own drawing, queued and drawn in bands on one or two threads, gives what SDL
// draws itself (but for the turned sprite, sampled by our own loop: the same however the canvas is
// shared), with SDL's own draws between the queued ones kept in order, the clear and the
// letterbox's bars included.
TEST(RendererQueue, DrawsWhatSdlDrawsInBandsOnOneOrTwoThreads) {
  for (const char* scaling : {"nearest", "linear"}) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scaling);  // for the uploads each renderer makes
    const Scene scene;
    ASSERT_TRUE(scene.wall && scene.sprite);
    // One pixel a point: exactly fitted, or letterboxed with bars of 20 pixels each side.
    for (DesignFit fit : {DesignFit::kExactFit, DesignFit::kLetterbox}) {
      const int width = fit == DesignFit::kLetterbox ? 160 : 120;
      for (bool withWall : {true, false}) {
        auto bySdl = OffscreenTarget::create(width, 80);
        ASSERT_TRUE(bySdl) << SDL_GetError();
        drawScene(*bySdl, fit, {0, 0}, withWall, scene);
        const SDL_Rect turned = turnedSpriteBox(fit);
        auto oneBand = OffscreenTarget::create(width, 80);
        ASSERT_TRUE(oneBand) << SDL_GetError();
        drawScene(*oneBand, fit, {1, 1}, withWall, scene);
        for (Sharing sharing : {Sharing{1, 1}, Sharing{1, 8}, Sharing{2, 8}, Sharing{2, 5}}) {
          SCOPED_TRACE(std::string(scaling) +
                       (fit == DesignFit::kLetterbox ? ", letterbox" : ", exact fit") +
                       (withWall ? ", over the wall, " : ", ") + std::to_string(sharing.threads) +
                       " threads, " + std::to_string(sharing.bands) + " bands");
          auto ours = OffscreenTarget::create(width, 80);
          ASSERT_TRUE(ours) << SDL_GetError();
          drawScene(*ours, fit, sharing, withWall, scene);
          EXPECT_EQ(firstDifference(without(bySdl->surface(), turned).get(),
                                    without(ours->surface(), turned).get()),
                    "");
          EXPECT_EQ(firstDifference(oneBand->surface(), ours->surface()), "");
        }
      }
    }
  }
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// A screenshot taken before the frame is over (readPixels, or the before-present hook reading the
// picture itself) shows what is still queued.
TEST(RendererQueue, APictureReadMidFrameShowsTheQueuedDraws) {
  auto target = OffscreenTarget::create(40, 20);
  ASSERT_TRUE(target) << SDL_GetError();
  Renderer renderer(target->sdl(), Size{40, 20}, target->surface());
  renderer.shareDrawing(2, 4, 0);
  renderer.beginFrame({0, 0, 255, 255});
  renderer.fillRect(Affine::translation(10, 0), {20, 20}, {255, 0, 0, 128});
  SDL_Surface* picture = renderer.readPixels();
  ASSERT_TRUE(picture) << SDL_GetError();
  auto rgba = [&](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
    return Color4B{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(rgba(5, 10), (Color4B{0, 0, 255, 255}));     // the clear
  EXPECT_EQ(rgba(20, 10), (Color4B{128, 0, 127, 255}));  // the fill blended over it
  SDL_FreeSurface(picture);
  renderer.fillRect(Affine::translation(0, 0), {5, 20}, {0, 255, 0, 255});
  Color4B seenBeforePresent;
  renderer.setBeforePresent([&] { seenBeforePresent = target->pixel(2, 2); });
  renderer.endFrame();
  EXPECT_EQ(seenBeforePresent, (Color4B{0, 255, 0, 255}));
}

// Both threads draw at once: each of two bands waits until the other has begun (a helper that
// never took a band would leave the first waiting out its time limit).
TEST(BandThreads, AHelperTakesBandsAlongsideTheCaller) {
  BandThreads threads(2);
  for (int job = 0; job < 3; ++job) {  // a sleeping helper wakes for each job
    SCOPED_TRACE(job);
    std::atomic<int> begun = 0;
    std::atomic<bool> metTheOther[2] = {false, false};
    threads.run(2, [&](int band) {
      ++begun;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (begun < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      metTheOther[band] = begun == 2;
    });
    EXPECT_TRUE(metTheOther[0] && metTheOther[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough to fall asleep
  }
}

// A picture drawn many times over a tall canvas, so that both threads draw it, each in its own
// bands, the first frame measuring its rows' runs: SDL's pixels all the same.
TEST(RendererQueue, PicturesDrawnByBothThreadsAtOnceGiveSdlsPixels) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const uint8_t alpha = (x / 12 + y / 12) % 3 == 0 ? 0 : (x / 12 + y / 12) % 3 == 1 ? 255 : 128;
      rgba.insert(rgba.end(), {uint8_t(x * 2), uint8_t(y * 2), uint8_t(x + y), alpha});
    }
  }
  auto draw = [&](OffscreenTarget& target, bool ours) {
    Ptr<Texture> picture = Texture::createWithPixels(96, 96, rgba.data());
    Renderer renderer(target.sdl(), Size{128, 1536}, ours ? target.surface() : nullptr);
    renderer.shareDrawing(2, 16, 0);
    for (int frame = 0; frame < 2; ++frame) {
      renderer.beginFrame({30, 60, 90, 255});
      for (int i = 0; i < 30; ++i) {
        renderer.drawTexture(picture, {0, 0, 96, 96}, false,
                             Affine::translation(float(i % 3 * 16), float(i * 48)), {96, 96},
                             i % 2 ? Color4B{255, 255, 255, 255} : Color4B{200, 100, 50, 180});
      }
      renderer.endFrame();
    }
  };
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    auto bySdl = OffscreenTarget::create(128, 1536), ours = OffscreenTarget::create(128, 1536);
    ASSERT_TRUE(bySdl && ours) << SDL_GetError();
    draw(*bySdl, false);
    draw(*ours, true);
    EXPECT_EQ(firstDifference(bySdl->surface(), ours->surface()), "");
  }
}

// In a window SDL's software renderer batches its own draws and draws into the window's XRGB8888
// surface: what it has batched goes below what the queue draws, and SDL's later draws over it.
TEST(RendererQueue, InAWindowSdlsBatchedDrawsKeepTheirPlaceAmongTheQueuedOnes) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("queue", 0, 0, 120, 80, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_TRUE(sdl) << SDL_GetError();
  const Scene scene;
  SurfacePtr shown(nullptr, SDL_FreeSurface);
  {
    Renderer renderer(sdl, Size{120, 80});
    renderer.shareDrawing(2, 8, 0);
    renderer.setBeforePresent([&] { shown.reset(renderer.readPixels()); });
    for (int frame = 0; frame < 2; ++frame) {
      renderer.beginFrame({30, 60, 90, 255});
      scene.draw(renderer, false);
      renderer.endFrame();
    }
  }
  Texture::forgetRenderer(sdl);
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_TRUE(shown);
  auto bySdl = OffscreenTarget::create(120, 80);
  ASSERT_TRUE(bySdl) << SDL_GetError();
  drawScene(*bySdl, DesignFit::kExactFit, {0, 0}, false, scene);
  SurfacePtr expected(bySdl->copyRGBA(), SDL_FreeSurface);
  ASSERT_TRUE(expected);
  const uint32_t colour = 0x00ffffff;  // RGBA32 bytes; a window keeps no alpha
  const SDL_Rect turned = turnedSpriteBox(DesignFit::kExactFit);
  EXPECT_EQ(firstDifference(without(expected.get(), turned).get(),
                            without(shown.get(), turned).get(), colour),
            "");
}

// Rows are measured in whatever order draws ask for them, into one array: each row keeps its own
// runs (a picture's rows alike but in their last run, asked bottom up, top down and again).
TEST(AlphaRuns, RowsMeasuredInAnyOrderKeepTheirOwnRuns) {
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 40, 64, 32, SDL_PIXELFORMAT_ARGB8888),
                     SDL_FreeSurface);
  // Row y: 16 clear, 16 opaque, then 8 clear (y even) or 8 opaque (y odd, joining the opaque run).
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool opaque = (x >= 16 && x < 32) || (x >= 32 && y % 2 == 1);
      pixel(picture.get(), x, y) = opaque ? 0xff102030u : 0x00102030u;
    }
  }
  AlphaRuns runs(picture.get());
  auto expectRow = [&](int y) {
    SCOPED_TRACE("row " + std::to_string(y));
    const std::span<const AlphaRuns::Run> row = runs.row(y);
    ASSERT_EQ(row.size(), y % 2 ? 2u : 3u);
    EXPECT_EQ(row[0].end, 16);
    EXPECT_EQ(row[0].kind, AlphaRuns::Kind::kClear);
    EXPECT_EQ(row[1].end, y % 2 ? 40 : 32);
    EXPECT_EQ(row[1].kind, AlphaRuns::Kind::kOpaque);
    if (y % 2 == 0) {
      EXPECT_EQ(row[2].end, 40);
    }
  };
  for (int y = 63; y >= 0; y -= 3) expectRow(y);
  runs.measureRows(-5, 100);  // cut to the picture
  for (int y = 0; y < 64; ++y) expectRow(y);
}
