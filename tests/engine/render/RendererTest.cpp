#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

// A 100 × 50 point design area on a 200 × 100 pixel picture: two pixels per point, so every
// design point p lands on pixel (2 p.x, 100 - 2 p.y).
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target = OffscreenTarget::create(200, 100);
    ASSERT_TRUE(target) << SDL_GetError();
    renderer = std::make_unique<Renderer>(target->sdl(), Size{100, 50}, target->surface());
    renderer->beginFrame(kBlack);
  }
  /// The pixel (x, y) with everything drawn so far in it (drawing into the picture is queued).
  Color4B pixel(int x, int y) const {
    renderer->flush();
    return target->pixel(x, y);
  }
  /// The pixel under design point p.
  Color4B at(Vec2 p) const {
    return pixel(int(std::floor(p.x * 2)), int(std::floor(100 - p.y * 2)));
  }

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
};

Affine rotationClockwise(float degrees) {
  const float r = degrees * float(M_PI) / 180;
  return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
}

void expectNear(Color4B actual, Color4B expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

}  // namespace

TEST_F(RendererTest, DesignAreaStretchesOverTheOutputWithOriginBottomLeft) {
  renderer->fillRect(Affine::translation(10, 5), {20, 10}, kRed);
  EXPECT_EQ(renderer->outputWidth(), 200);
  EXPECT_EQ(renderer->outputHeight(), 100);
  EXPECT_EQ(pixel(20, 89), kRed);  // design (10, 5.5): bottom-left corner
  EXPECT_EQ(pixel(59, 70), kRed);  // design (29.5, 15): top-right corner
  EXPECT_EQ(pixel(19, 80), kBlack);
  EXPECT_EQ(pixel(60, 80), kBlack);
  EXPECT_EQ(pixel(40, 69), kBlack);
  EXPECT_EQ(pixel(40, 90), kBlack);
}

TEST_F(RendererTest, AnyAffineTransformPlacesTheQuad) {
  struct Case {
    const char* name;
    Affine toWorld;
    Vec2 inside, outside;
  };
  const Case cases[] = {
      // a 20 × 10 quad turned a quarter clockwise about its origin covers x 0…10, y -20…0
      {"rotation", Affine::translation(50, 30) * rotationClockwise(90), {55, 12}, {45, 25}},
      {"mirror", Affine::translation(50, 30) * Affine{-1, 0, 0, 1, 0, 0}, {35, 35}, {55, 35}},
      {"nested scale",
       Affine::translation(10, 10) * Affine{2, 0, 0, 0.5f, 0, 0},
       {49, 14},
       {49, 16}},
      {"shear", Affine{1, 0, 1, 1, 20, 10}, {38, 19}, {21, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer->beginFrame(kBlack);
    renderer->fillRect(c.toWorld, {20, 10}, kRed);
    EXPECT_EQ(at(c.inside), kRed);
    EXPECT_EQ(at(c.outside), kBlack);
  }
}

TEST_F(RendererTest, AlphaBlendsOverWhatIsBelow) {
  renderer->fillRect({}, {100, 50}, kWhite);
  renderer->fillRect({}, {50, 50}, {255, 0, 0, 128});
  renderer->fillRect(Affine::translation(50, 0), {50, 50}, {255, 0, 0, 0});
  expectNear(at({25, 25}), {255, 127, 127, 255});
  EXPECT_EQ(at({75, 25}), kWhite);
}

TEST_F(RendererTest, NestedClipsIntersectAndPopRestores) {
  renderer->pushClip({10, 10, 40, 30});  // x 10…50, y 10…40
  renderer->pushClip({30, 0, 40, 20});  // x 30…70, y 0…20 → with the outer: x 30…50, y 10…20
  renderer->fillRect({}, {100, 50}, kRed);
  EXPECT_EQ(at({40, 15}), kRed);
  EXPECT_EQ(at({20, 15}), kBlack);
  EXPECT_EQ(at({60, 15}), kBlack);
  EXPECT_EQ(at({40, 5}), kBlack);
  EXPECT_EQ(at({40, 30}), kBlack);

  renderer->popClip();
  renderer->fillRect({}, {100, 50}, kGreen);
  EXPECT_EQ(at({20, 30}), kGreen);
  EXPECT_EQ(at({60, 30}), kBlack);

  renderer->popClip();
  renderer->fillRect({}, {100, 50}, kBlue);
  EXPECT_EQ(at({60, 30}), kBlue);
}

TEST_F(RendererTest, DisjointNestedClipsDrawNothing) {
  renderer->pushClip({0, 0, 20, 20});
  renderer->pushClip({50, 30, 20, 20});
  renderer->fillRect({}, {100, 50}, kRed);
  renderer->drawTriangles(nullptr, {{{0, 0}, {}, kRed}, {{100, 0}, {}, kRed}, {{0, 50}, {}, kRed}},
                          {0, 1, 2});
  for (Vec2 p : {Vec2{10, 10}, Vec2{60, 40}, Vec2{40, 20}}) EXPECT_EQ(at(p), kBlack);
}

TEST_F(RendererTest, BeginFrameClearsAndDropsTheClips) {
  renderer->pushClip({0, 0, 10, 10});
  renderer->beginFrame(kBlue);
  renderer->fillRect(Affine::translation(50, 25), {10, 10}, kRed);
  EXPECT_EQ(at({55, 30}), kRed);
  EXPECT_EQ(at({5, 45}), kBlue);
}

TEST_F(RendererTest, TrianglesUseTheirVertexColours) {
  const std::vector<Vertex> vertices = {
      {{0, 0}, {}, kGreen}, {{100, 0}, {}, kGreen}, {{0, 50}, {}, kGreen}};
  renderer->drawTriangles(nullptr, vertices, {0, 1, 2});
  EXPECT_EQ(at({10, 10}), kGreen);
  EXPECT_EQ(at({90, 45}), kBlack);
  EXPECT_EQ(renderer->drawCalls(), 1);
}

// A picture of four 8 × 8 quadrants, red | green over blue | white. (SDL's software triangles
// sample tiny pictures blown up many times from one texel, so the quadrants are not single pixels.)
Ptr<Texture> quadrantTexture() {
  constexpr int kSide = 16;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Color4B c =
          y < kSide / 2 ? (x < kSide / 2 ? kRed : kGreen) : (x < kSide / 2 ? kBlue : kWhite);
      pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
  }
  return Texture::createWithPixels(kSide, kSide, pixels.data());
}

// The quadrant picture drawn as a 40 × 40 point quad at (10, 5), straight or turned by the
// transform. Each case names the colour expected in each quadrant of the quad on screen.
TEST_F(RendererTest, TexturedQuadsHonourFlipsTurnsAndRotatedFrames) {
  Ptr<Texture> texture = quadrantTexture();
  ASSERT_TRUE(texture);
  const Affine straight = Affine::translation(10, 5);
  // a quarter turn clockwise about the quad's centre (30, 25)
  const Affine turned =
      Affine::translation(30, 25) * rotationClockwise(90) * Affine::translation(-20, -20);
  const Affine mirrored = Affine::translation(50, 5) * Affine{-1, 0, 0, 1, 0, 0};
  const Affine turnedMirror = Affine::translation(30, 25) * rotationClockwise(90) *
                              Affine{-1, 0, 0, 1, 0, 0} * Affine::translation(-20, -20);
  struct Case {
    const char* name;
    Affine toWorld;
    bool rotated, flipX, flipY;
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"plain", straight, false, false, false, kRed, kGreen, kBlue, kWhite},
      {"flip x", straight, false, true, false, kGreen, kRed, kWhite, kBlue},
      {"flip y", straight, false, false, true, kBlue, kWhite, kRed, kGreen},
      {"mirrored by the transform", mirrored, false, false, false, kGreen, kRed, kWhite, kBlue},
      {"mirrored and flipped back", mirrored, false, true, false, kRed, kGreen, kBlue, kWhite},
      {"turned a quarter", turned, false, false, false, kBlue, kRed, kWhite, kGreen},
      {"mirrored, then turned", turnedMirror, false, false, false, kWhite, kGreen, kBlue, kRed},
      {"turned and flipped", turned, false, false, true, kRed, kBlue, kGreen, kWhite},
      // stored turned a quarter clockwise: the picture is the stored one turned back
      {"rotated frame", straight, true, false, false, kGreen, kWhite, kRed, kBlue},
      {"rotated frame, flip x", straight, true, true, false, kWhite, kGreen, kBlue, kRed},
      {"rotated frame, mirrored", mirrored, true, false, false, kWhite, kGreen, kBlue, kRed},
      {"rotated frame, turned", turned, true, false, false, kRed, kGreen, kBlue, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer->beginFrame(kBlack);
    renderer->drawTexture(texture, {0, 0, 16, 16}, c.rotated, c.toWorld, {40, 40}, kWhite, c.flipX,
                          c.flipY);
    EXPECT_EQ(at({20, 35}), c.topLeft);
    EXPECT_EQ(at({40, 35}), c.topRight);
    EXPECT_EQ(at({20, 15}), c.bottomLeft);
    EXPECT_EQ(at({40, 15}), c.bottomRight);
    EXPECT_EQ(at({55, 25}), kBlack);
  }
}

// Batches hand over quads as pairs of triangles: upright ones become straight copies, turned ones
// stay triangles, split along either diagonal.
TEST_F(RendererTest, BatchedQuadsDrawRightWhicheverDiagonalSplitsThem) {
  Ptr<Texture> texture = quadrantTexture();
  struct Case {
    const char* name;
    Vec2 uv[4];  // bottom left, bottom right, top right, top left
    Color4B topLeft, topRight, bottomLeft, bottomRight;
  };
  const Case cases[] = {
      {"upright", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, kRed, kGreen, kBlue, kWhite},
      {"mirrored", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, kGreen, kRed, kWhite, kBlue},
      {"stored turned", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, kGreen, kWhite, kRed, kBlue},
  };
  const Vec2 corners[4] = {{10, 5}, {50, 5}, {50, 45}, {10, 45}};
  for (const Case& c : cases) {
    for (const std::vector<int>& indices :
         {std::vector<int>{0, 1, 2, 0, 2, 3}, std::vector<int>{0, 1, 3, 1, 2, 3}}) {
      SCOPED_TRACE(std::string(c.name) + (indices[2] == 2 ? ", rising" : ", falling"));
      renderer->beginFrame(kBlack);
      std::vector<Vertex> vertices;
      for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], c.uv[i], kWhite});
      renderer->drawTriangles(texture, vertices, indices);
      EXPECT_EQ(at({20, 35}), c.topLeft);
      EXPECT_EQ(at({40, 35}), c.topRight);
      EXPECT_EQ(at({20, 15}), c.bottomLeft);
      EXPECT_EQ(at({40, 15}), c.bottomRight);
    }
  }
}

TEST_F(RendererTest, BatchesKeepTheirDrawOrderAcrossCopiesAndTriangles) {
  // A quad turned 45° about (30, 25) and an upright one over the same centre, in both orders.
  const Affine turn = Affine::translation(30, 25) * rotationClockwise(45);
  std::vector<Vertex> turned, upright;
  for (Vec2 p : {Vec2{-10, -10}, Vec2{10, -10}, Vec2{10, 10}, Vec2{-10, 10}}) {
    turned.push_back({turn.apply(p), {}, kRed});
    upright.push_back({Vec2{30, 25} + p, {}, kGreen});
  }
  for (bool turnedFirst : {true, false}) {
    renderer->beginFrame(kBlack);
    std::vector<Vertex> vertices = turnedFirst ? turned : upright;
    const std::vector<Vertex>& second = turnedFirst ? upright : turned;
    vertices.insert(vertices.end(), second.begin(), second.end());
    renderer->drawTriangles(nullptr, vertices, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    EXPECT_EQ(at({30, 25}), turnedFirst ? kGreen : kRed);
  }
}

TEST_F(RendererTest, TexturedQuadsUseTheSourceRectangleAndTheTint) {
  // 4 × 1: red, red, white, white; the source is the white half.
  const uint8_t pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  Ptr<Texture> texture = Texture::createWithPixels(4, 1, pixels);
  ASSERT_TRUE(texture);
  renderer->drawTexture(texture, {2, 0, 2, 1}, false, {}, {50, 50}, kWhite);
  renderer->drawTexture(texture, {2, 0, 2, 1}, false, Affine::translation(50, 0), {50, 50},
                        {0, 0, 255, 128});
  EXPECT_EQ(at({1, 25}), kWhite);
  EXPECT_EQ(at({49, 25}), kWhite);
  expectNear(at({75, 25}), {0, 0, 128, 255});
}

TEST(TextureOpacity, ARectangleIsOpaqueWhenNoneOfItsPixelsIsSeeThrough) {
  // 2 × 2, all opaque but the bottom right texel (alpha 254: an atlas frame with a soft edge).
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 254};
  Ptr<Texture> atlas = Texture::createWithPixels(2, 2, pixels);
  ASSERT_TRUE(atlas);
  const struct {
    SDL_Rect rect;
    bool opaque;
  } cases[] = {
      {{0, 0, 2, 1}, true},  {{0, 0, 2, 2}, false},  {{0, 0, 1, 2}, true}, {{1, 0, 1, 2}, false},
      {{1, 1, 1, 1}, false}, {{-5, -5, 6, 7}, true},  // clipped to the texture: the left column
      {{2, 0, 1, 1}, false},                          // outside it
  };
  for (int pass = 0; pass < 2; ++pass) {  // the second asks the kept answers
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x"
                                      << c.rect.h << " pass " << pass);
      EXPECT_EQ(atlas->isOpaqueWithin(c.rect), c.opaque);
    }
  }
  // A picture without an alpha channel (a JPEG) is opaque.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_TRUE(rgb);
  EXPECT_TRUE(Texture::createWithSurface(rgb)->isOpaqueWithin({0, 0, 3, 2}));
}

TEST_F(RendererTest, AnOpaquePictureReplacesWhatIsBelowUnlessFaded) {
  Ptr<Texture> blue =
      Texture::createWithPixels(1, 1, std::array<uint8_t, 4>{0, 0, 255, 255}.data());
  ASSERT_TRUE(blue && blue->isOpaqueWithin({0, 0, 1, 1}));
  const struct {
    uint8_t opacity;
    Color4B shown;
  } cases[] = {{255, kBlue}, {128, {127, 0, 128, 255}}, {0, kRed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.opacity));
    renderer->beginFrame(kRed);
    renderer->drawTexture(blue, {0, 0, 1, 1}, false, Affine::translation(40, 15), {20, 20},
                          {255, 255, 255, c.opacity});
    expectNear(at({50, 25}), c.shown);
  }
}

TEST_F(RendererTest, APictureTurnedTheSameWayFrameAfterFrameLooksTheSameEachFrame) {
  Ptr<Texture> texture = quadrantTexture();
  ASSERT_TRUE(texture);
  // Turned 30° about the quad's centre (50, 25), faded a little.
  const Affine turned =
      Affine::translation(50, 25) * rotationClockwise(30) * Affine::translation(-15, -15);
  auto picture = [this] {
    std::vector<Color4B> pixels;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  };
  std::vector<Color4B> first;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    renderer->beginFrame(kBlack);
    renderer->drawTexture(texture, {0, 0, 16, 16}, false, turned, {30, 30}, {255, 255, 255, 200});
    if (frame == 0) {
      first = picture();
      continue;
    }
    // Later frames draw the kept turned picture: the same pixels but for some along the edges.
    const std::vector<Color4B> now = picture();
    int differing = 0, shown = 0;
    for (size_t i = 0; i < now.size(); ++i) {
      shown += first[i] != kBlack;
      differing += std::abs(now[i].r - first[i].r) + std::abs(now[i].g - first[i].g) +
                       std::abs(now[i].b - first[i].b) >
                   48;
    }
    EXPECT_GT(shown, 2500);  // most of the 60 × 60 pixel square
    EXPECT_LT(differing, 120) << "of " << shown;
  }
  EXPECT_EQ(renderer->keptTurnedPictures(), 1u);
  renderer->beginFrame(kBlack);  // a frame without it...
  renderer->beginFrame(kBlack);  // ...and its picture is dropped
  EXPECT_EQ(renderer->keptTurnedPictures(), 0u);
}

TEST_F(RendererTest, APictureWhoseTurnChangesEveryFrameKeepsNothing) {
  Ptr<Texture> texture = quadrantTexture();
  ASSERT_TRUE(texture);
  for (int frame = 0; frame < 5; ++frame) {
    renderer->beginFrame(kBlack);
    const Affine turned = Affine::translation(50, 25) * rotationClockwise(10.0f + float(frame)) *
                          Affine::translation(-15, -15);
    renderer->drawTexture(texture, {0, 0, 16, 16}, false, turned, {30, 30}, kWhite);
  }
  EXPECT_EQ(renderer->keptTurnedPictures(), 0u);
}

TEST_F(RendererTest, TextureOutlivesTheRendererItWasDrawnWith) {
  const uint8_t pixel[] = {0, 255, 0, 255};
  Ptr<Texture> texture = Texture::createWithPixels(1, 1, pixel);
  renderer->drawTexture(texture, {0, 0, 1, 1}, false, {}, {10, 10}, kWhite);
  renderer.reset();
  target = OffscreenTarget::create(200, 100);  // the old SDL renderer and its uploads are gone
  renderer = std::make_unique<Renderer>(target->sdl(), Size{100, 50});
  renderer->beginFrame(kBlack);
  renderer->drawTexture(texture, {0, 0, 1, 1}, false, {}, {10, 10}, kWhite);
  EXPECT_EQ(at({5, 5}), kGreen);
}

// The same 100 × 50 design area letterboxed on a 300 × 100 picture: two pixels per point, centred
// (50 pixels of bar each side), bars in the letterbox's dark colour whatever is drawn.
TEST(RendererLetterbox, KeepsTheDesignUndistortedAndNothingOnItsBars) {
  auto wide = OffscreenTarget::create(300, 100);
  ASSERT_TRUE(wide) << SDL_GetError();
  Renderer letterboxed(wide->sdl(), Size{100, 50});
  letterboxed.setFit(DesignFit::kLetterbox);
  letterboxed.beginFrame(kBlue);
  letterboxed.fillRect(Affine::translation(-40, -10), {300, 100}, kRed);  // spills far over
  letterboxed.fillRect(Affine::translation(0, 0), {10, 5}, kGreen);
  const Color4B bar{Renderer::kBarColor.r, Renderer::kBarColor.g, Renderer::kBarColor.b, 255};
  struct Probe {
    int x, y;
    Color4B expected;
  } probes[] = {
      {10, 50, bar},    {49, 0, bar},     {251, 99, bar}, {299, 50, bar},  // the two bars
      {50, 99, kGreen}, {69, 90, kGreen},  // design (0, 0) to (10, 5), bottom left
      {70, 99, kRed},   {150, 50, kRed},  {249, 0, kRed},
  };
  for (const Probe& p : probes) EXPECT_EQ(wide->pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

// Drawing into the software renderer's pixels directly must give what SDL itself draws: the same
// scene through a renderer given its canvas and through one that leaves everything to SDL, on a
// letterboxed output (1 pixel a point, 20 pixels of bar each side) with fractional places, a clip,
// pictures partly off the design area and off the output, and stretched pictures (smooth ones
// kept from the second frame on).
TEST(RendererCanvas, DrawsWhatSdlDrawsOnALetterboxInClipsAndOffTheEdges) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 24; ++x) {
      const uint8_t alpha = y < 10 ? uint8_t((x + 24 * y) * 7 % 256) : x < 12 ? 0 : 255;
      rgba.insert(rgba.end(),
                  {uint8_t(x * 37 + y * 11), uint8_t(x * 5 + y * 29), uint8_t(255 - x * 9), alpha});
    }
  }
  const Color4B plain{255, 255, 255, 255}, faded{255, 255, 255, 155}, tinted{58, 36, 20, 200};
  auto scene = [&](Renderer& renderer, Texture* picture) {
    renderer.drawTexture(picture, {0, 0, 24, 20}, false, Affine::translation(-8.5f, 40.25f),
                         {24, 20}, plain);  // half over the left bar and the top
    renderer.fillRect(Affine::translation(-30.5f, -10), {200, 80}, {0, 0, 0, 150});
    renderer.pushClip({30, 10, 20, 15});
    renderer.drawTexture(picture, {0, 0, 24, 20}, false, Affine::translation(25.75f, 5.5f),
                         {24, 20}, tinted);
    renderer.fillRect(Affine::translation(0, 0), {100, 50}, {255, 255, 255, 1});
    renderer.drawTexture(picture, {0, 0, 24, 20}, false, Affine::translation(35, 15), {30, 17},
                         plain);  // stretched, cut by the clip
    renderer.popClip();
    renderer.drawTexture(picture, {4, 2, 20, 18}, false, Affine::translation(88.75f, -3.25f),
                         {20, 18}, faded);  // over the right bar and the bottom
    renderer.drawTexture(picture, {0, 10, 24, 10}, false, Affine::translation(50, 20), {24, 10},
                         plain);  // clear, then opaque: skipped, then copied
    renderer.drawTexture(picture, {0, 0, 24, 20}, false, Affine::translation(3.5f, 4), {37, 13},
                         faded);  // stretched and squashed
    renderer.drawTexture(picture, {2, 1, 20, 18}, false, Affine::translation(90, 10), {41, 27},
                         tinted);  // stretched past the output's right edge
  };
  for (const char* scaling : {"nearest", "linear"}) {
    SCOPED_TRACE(scaling);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, scaling);  // for the uploads made below
    auto draw = [&](OffscreenTarget& target, bool givenCanvas) {
      Ptr<Texture> picture = Texture::createWithPixels(24, 20, rgba.data());
      Renderer renderer(target.sdl(), Size{100, 50}, givenCanvas ? target.surface() : nullptr);
      renderer.setFit(DesignFit::kLetterbox);
      for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame({30, 60, 90, 255});
        scene(renderer, picture);
        renderer.endFrame();
        // A stretch is kept once it is drawn a second frame running.
        if (frame == 0) {
          EXPECT_EQ(renderer.keptScaledPictures(), 0u);
        }
      }
      return renderer.keptScaledPictures();
    };
    auto direct = OffscreenTarget::create(140, 50), bySdl = OffscreenTarget::create(140, 50);
    ASSERT_TRUE(direct && bySdl) << SDL_GetError();
    // Smooth stretches are kept but the one the clip cuts; SDL's nearest-texel stretches differ
    // from what it blends, and are left to it.
    EXPECT_EQ(draw(*direct, true), std::string(scaling) == "linear" ? 2u : 0u);
    draw(*bySdl, false);
    int differing = 0, first = -1;
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 140; ++x) {
        if (direct->pixel(x, y) == bySdl->pixel(x, y)) continue;
        if (differing++ == 0) first = y * 140 + x;
      }
    }
    EXPECT_EQ(differing, 0) << "first at (" << first % 140 << ", " << first / 140 << ")";
    const Color4B bar{Renderer::kBarColor.r, Renderer::kBarColor.g, Renderer::kBarColor.b, 255};
    EXPECT_EQ(direct->pixel(5, 5), bar);  // the fill and the pictures keep off the bars
    EXPECT_EQ(direct->pixel(135, 45), bar);
  }
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}
