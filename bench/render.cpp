// One frame as a run draws it without a GPU: three full-screen layers (a colour, two pictures with
// alpha, like the far and near scenery) and 200 sprites of 64 × 64 texels with alpha, drawn by the
// software renderer at 1280 × 768. Variants show where the time goes. Then turned pictures alone:
// SDL's turn against our own (MappedQuad) and against blending a kept turned copy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/AlphaRuns.h"
#include "engine/render/MappedQuad.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/SoftwareBlits.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 768, kSprites = 200;

// Opaque where `solid` says, clear elsewhere: pictures with alpha, as the game's all are.
Ptr<Texture> makePicture(int w, int h, uint8_t shade, bool (*solid)(int, int, int, int)) {
  std::vector<uint8_t> pixels(size_t(w) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y, w, h)) continue;
      uint8_t* p = &pixels[(size_t(y) * w + x) * 4];
      p[0] = shade, p[1] = uint8_t(x), p[2] = uint8_t(y), p[3] = 255;
    }
  }
  return Texture::createWithPixels(w, h, pixels.data());
}

bool lowerHalf(int, int y, int, int h) {
  return y > h / 2;
}
bool hills(int x, int y, int, int h) {
  return y > h / 3 + (x / 40 % 4) * 30;
}
bool disc(int x, int y, int w, int h) {
  const int dx = x - w / 2, dy = y - h / 2;
  return dx * dx + dy * dy < (w / 2) * (w / 2);
}

enum class SpriteTurn { None, QuarterTurned, AllTurned };
enum class Extra { None, HalfMirrored, SpritesFaded, FadeOverlay };

// The scene of the frame: the layers, then the sprites spread over the screen.
Ptr<Node> buildFrame(SpriteTurn turn, Extra extra) {
  auto root = Node::create();
  root->addChild(LayerColor::create({60, 90, 140, 255}, kWidth, kHeight));
  for (auto solid : {hills, lowerHalf}) {
    auto layer = Sprite::createWithTexture(makePicture(kWidth, kHeight, 120, solid));
    root->addChild(layer);
  }
  const Ptr<Texture> item = makePicture(64, 64, 230, disc);
  for (int i = 0; i < kSprites; ++i) {
    auto sprite = Sprite::createWithTexture(item);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(float(40 + (i * 97) % (kWidth - 80)),
                        float(40 + (i * 53) % (kHeight - 80)));
    const bool turned =
        turn == SpriteTurn::AllTurned || (turn == SpriteTurn::QuarterTurned && i % 4 == 0);
    if (turned) sprite->setRotation(float(i % 90) + 5);
    if (extra == Extra::HalfMirrored && i % 2 == 0) sprite->setScaleX(-1);
    if (extra == Extra::SpritesFaded) sprite->setOpacity(200);
    root->addChild(sprite);
  }
  // The director's fade between scenes: black over everything, half way.
  if (extra == Extra::FadeOverlay)
    root->addChild(LayerColor::create({0, 0, 0, 128}, kWidth, kHeight));
  return root;
}

void drawFrames(benchmark::State& state, SpriteTurn turn, Extra extra) {
  auto target = OffscreenTarget::create(kWidth, kHeight);
  Renderer renderer(target->sdl(), {float(kWidth), float(kHeight)}, target->surface());
  Ptr<Node> frame = buildFrame(turn, extra);
  for (auto _ : state) {
    renderer.beginFrame();
    frame->visit(renderer, Affine::identity(), 255);
    renderer.endFrame();
    benchmark::DoNotOptimize(target->pixel(0, 0));  // waits for every queued drawing
  }
  state.counters["draws"] = renderer.drawCalls();
}

void BM_FrameUpright(benchmark::State& state) {
  drawFrames(state, SpriteTurn::None, Extra::None);
}
void BM_FrameQuarterTurned(benchmark::State& state) {
  drawFrames(state, SpriteTurn::QuarterTurned, Extra::None);
}
void BM_FrameHalfMirrored(benchmark::State& state) {
  drawFrames(state, SpriteTurn::None, Extra::HalfMirrored);
}
void BM_FrameAllTurned(benchmark::State& state) {
  drawFrames(state, SpriteTurn::AllTurned, Extra::None);
}
void BM_FrameSpritesFaded(benchmark::State& state) {
  drawFrames(state, SpriteTurn::None, Extra::SpritesFaded);
}
void BM_FrameUnderFade(benchmark::State& state) {
  drawFrames(state, SpriteTurn::None, Extra::FadeOverlay);
}

// The three layers alone: the floor under every frame.
void BM_LayersOnly(benchmark::State& state) {
  auto target = OffscreenTarget::create(kWidth, kHeight);
  Renderer renderer(target->sdl(), {float(kWidth), float(kHeight)}, target->surface());
  Ptr<Node> frame = buildFrame(SpriteTurn::None, Extra::None);
  while (frame->getChildrenCount() > 3) frame->removeChild(frame->getChildren().back().get());
  for (auto _ : state) {
    renderer.beginFrame();
    frame->visit(renderer, Affine::identity(), 255);
    renderer.endFrame();
    benchmark::DoNotOptimize(target->pixel(0, 0));
  }
}

bool capsule(int x, int y, int w, int h) {
  const int r = h / 2, cx = std::clamp(x, r, w - r), dx = x - cx, dy = y - r;
  return dx * dx + dy * dy < (r - 1) * (r - 1);
}
bool everywhere(int, int, int, int) {
  return true;
}

// Who turns the pictures: SDL_RenderCopyEx (smooth scaling, as in a window), SDL blending the copy
// TurnedCopyCache keeps of each turn, or drawMappedQuad straight into the canvas.
enum class TurnBy { kSdl, kKeptCopy, kMappedSmooth, kMappedNearest };

// Each iteration draws `angles.size()` turned copies of a `w` × `h` picture at `place`.
void drawTurned(benchmark::State& state, TurnBy by, int w, int h, bool (*solid)(int, int, int, int),
                SDL_FRect place, std::vector<double> angles) {
  auto target = OffscreenTarget::create(kWidth, kHeight);
  const Ptr<Texture> picture = makePicture(w, h, 200, solid);
  SDL_Texture* texture = picture->sdlTexture(target->sdl());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  TurnedCopyCache kept(target->sdl());
  const SDL_Rect source{0, 0, w, h}, canvas{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    kept.nextFrame();
    for (size_t i = 0; i < angles.size(); ++i) {
      SDL_FRect to = place;
      to.x += float(i * 190 % 1000);
      QuadCopy copy{source, to, angles[i], SDL_FLIP_NONE, {255, 255, 255, 255}};
      if (by == TurnBy::kSdl ||
          (by == TurnBy::kKeptCopy && !kept.draw(texture, picture->serial(), copy))) {
        SDL_RenderCopyExF(target->sdl(), texture, &source, &to, angles[i], nullptr, SDL_FLIP_NONE);
      } else if (by == TurnBy::kMappedSmooth || by == TurnBy::kMappedNearest) {
        drawMappedQuad(target->surface(), canvas, picture->surface(), source,
                       turnedQuad(to, angles[i], SDL_FLIP_NONE), {255, 255, 255, 255},
                       by == TurnBy::kMappedSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      }
    }
    SDL_RenderFlush(target->sdl());
    benchmark::DoNotOptimize(target->pixel(0, 0));
  }
  state.counters["pixels"] = double(w) * h * double(angles.size());
}

// Six limb-sized pictures with alpha (about the 35,000 pixels of the runner's limbs a frame).
void limbs(benchmark::State& state, TurnBy by) {
  drawTurned(state, by, 150, 40, capsule, {60, 300, 150, 40}, {10, 35, 60, 100, 150, 200});
}
// An opaque full-screen panel tilted by 6°, as the opening cartoon holds one.
void panel(benchmark::State& state, TurnBy by) {
  drawTurned(state, by, kWidth, kHeight, everywhere, {0, 0, kWidth, kHeight}, {6});
}
void BM_TurnedLimbsBySdl(benchmark::State& state) {
  limbs(state, TurnBy::kSdl);
}
void BM_TurnedLimbsFromKeptCopies(benchmark::State& state) {
  limbs(state, TurnBy::kKeptCopy);
}
void BM_TurnedLimbsMappedSmooth(benchmark::State& state) {
  limbs(state, TurnBy::kMappedSmooth);
}
void BM_TurnedLimbsMappedNearest(benchmark::State& state) {
  limbs(state, TurnBy::kMappedNearest);
}
void BM_TurnedPanelBySdl(benchmark::State& state) {
  panel(state, TurnBy::kSdl);
}
void BM_TurnedPanelFromKeptCopy(benchmark::State& state) {
  panel(state, TurnBy::kKeptCopy);
}
void BM_TurnedPanelMappedSmooth(benchmark::State& state) {
  panel(state, TurnBy::kMappedSmooth);
}
void BM_TurnedPanelMappedNearest(benchmark::State& state) {
  panel(state, TurnBy::kMappedNearest);
}

// The row loops alone, by the instruction set given as the argument (0 plain C, 1 SSE2, 2 AVX2,
// 3 AVX-512): a full-screen picture of texels of every alpha (no clear or opaque stretches to
// skip), plain, faded or tinted, and a full-screen translucent fill (a scene's dim veil).
struct RowLoopsFixture {
  explicit RowLoopsFixture(benchmark::State& state)
      : target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!blits::useRowPath(blits::RowPath(state.range(0))))
      state.SkipWithError("not on this machine");
    auto* texels = static_cast<uint32_t*>(picture->pixels);
    for (int i = 0; i < kWidth * kHeight; ++i) texels[i] = uint32_t(i * 2654435761u) | 0x01000000u;
    SDL_FillRect(target, nullptr, 0xff406080);
  }
  ~RowLoopsFixture() {
    blits::useRowPath(before);
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
  }
  blits::RowPath before = blits::rowPath();  // put back for the benchmarks after
  SDL_Surface* target;
  SDL_Surface* picture;
  const SDL_Rect whole{0, 0, kWidth, kHeight};
};

void BM_RowsBlended(benchmark::State& state) {
  RowLoopsFixture f(state);
  for (auto _ : state) blits::copyBlended(f.target, f.whole, f.picture, f.whole, 0, 0, {});
}
void BM_RowsFaded(benchmark::State& state) {
  RowLoopsFixture f(state);
  for (auto _ : state) {
    blits::copyBlended(f.target, f.whole, f.picture, f.whole, 0, 0, {255, 255, 255, 200});
  }
}
void BM_RowsTinted(benchmark::State& state) {
  RowLoopsFixture f(state);
  for (auto _ : state) {
    blits::copyBlended(f.target, f.whole, f.picture, f.whole, 0, 0, {200, 120, 60, 255});
  }
}
void BM_RowsFilled(benchmark::State& state) {
  RowLoopsFixture f(state);
  for (auto _ : state) blits::fillBlended(f.target, f.whole, f.whole, {0, 0, 0, 150});
}
// Short pieces, as a picture's mixed stretches between clear and opaque ones are: 13 pixels
// each, so most of the work is the pixels left over after whole vectors.
void BM_RowsBlendedInThirteens(benchmark::State& state) {
  RowLoopsFixture f(state);
  for (auto _ : state) {
    for (int x = 0; x + 13 <= kWidth; x += 16) {
      blits::copyBlended(f.target, f.whole, f.picture, {x, 0, 13, kHeight}, x, 0, {});
    }
  }
}

// Sprites as a run's scenery and figures are: 120 discs of 128 × 128 texels with soft edges (each
// row a clear stretch, a few mixed texels, an opaque middle, mixed again, clear), drawn by their
// runs from a 4096 × 4096 atlas too large for the caches, each from a cell of its own.
void BM_SoftEdgedSpritesFromALargeAtlas(benchmark::State& state) {
  RowLoopsFixture f(state);  // the instruction set, and the target
  constexpr int kAtlas = 4096, kCell = 128, kCount = 120;
  SDL_Surface* atlas =
      SDL_CreateRGBSurfaceWithFormat(0, kAtlas, kAtlas, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kAtlas; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(atlas->pixels) + y * atlas->pitch);
    for (int x = 0; x < kAtlas; ++x) {
      const float dx = float(x % kCell) - 63.5f, dy = float(y % kCell) - 63.5f;
      const float edge = 60 - std::sqrt(dx * dx + dy * dy);  // texels inside the disc's rim
      const uint32_t alpha = edge <= 0 ? 0 : edge >= 3 ? 255 : uint32_t(edge * 85);
      row[x] = alpha << 24 | uint32_t(x * 7) % 256 << 16 | uint32_t(y * 3) % 256 << 8 | 90;
    }
  }
  AlphaRuns runs(atlas);
  int frame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      const int cell = (i * 37 + frame * 11) % ((kAtlas / kCell) * (kAtlas / kCell));
      const SDL_Rect source{cell % (kAtlas / kCell) * kCell, cell / (kAtlas / kCell) * kCell, kCell,
                            kCell};
      blits::copyBlended(f.target, f.whole, atlas, source, (i * 97) % (kWidth - kCell),
                         (i * 53) % (kHeight - kCell), {}, &runs);
    }
    ++frame;
  }
  SDL_FreeSurface(atlas);
}

}  // namespace

BENCHMARK(BM_TurnedLimbsBySdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedLimbsFromKeptCopies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedLimbsMappedSmooth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedLimbsMappedNearest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedPanelBySdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedPanelFromKeptCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedPanelMappedSmooth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedPanelMappedNearest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameQuarterTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHalfMirrored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAllTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSpritesFaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUnderFade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayersOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsBlended)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowsFaded)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowsTinted)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowsFilled)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowsBlendedInThirteens)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftEdgedSpritesFromALargeAtlas)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
