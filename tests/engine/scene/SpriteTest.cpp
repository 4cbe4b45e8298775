/*
 * Checks sprites cut from a fixture atlas: trimmed and rotated frames, flipping, changing frames
 * and drawing in a batch. The fixture loads the atlas into the shared caches, starts a frame on a
 * small offscreen target, and offers helpers that place a sprite, visit a node and read pixels
 * back with y pointing up. Rotated frames are compared with an upright twin holding the same
 * picture, first through the texture coordinates of their quads and then pixel by pixel. The batch
 * test draws the same sprites singly and together, and compares both the pixels and the number of
 * draw calls.
 */
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/QuadTexCoords.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;

namespace {

constexpr Color4B kClear{0, 0, 0, 255};

// A 32 x 32 design area on a 32 x 32 picture: point (x, y) is pixel (x, 31 - y). One pixel per
// texel keeps SDL's software triangle sampling exact (magnified, it may pick a neighbour texel).
class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root has to be set first, because the atlas path in the next line is relative to it.
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("atlas/atlas.plist"));
    target = OffscreenTarget::create(32, 32);
    ASSERT_TRUE(target);
    renderer = std::make_unique<Renderer>(target->sdl(), Size{32, 32});
    renderer->beginFrame(kClear);
  }
  void TearDown() override {
    // The renderer goes before the caches are emptied. Frames and textures live in shared
    // instances, so without this clean-up they would carry over into the next test.
    renderer.reset();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
  }
  static Ptr<Sprite> frameAt(const char* name, Vec2 position) {
    Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName(name);
    EXPECT_TRUE(sprite) << name;
    // With the anchor at the lower-left corner, the position names the corner of the untrimmed
    // picture, which lets tests work out pixels by plain addition.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(position);
    return sprite;
  }
  void draw(Node& node) { node.visit(*renderer, Affine::identity(), 255); }
  Color4B at(int x, int y) const { return target->pixel(x, 31 - y); }
  // The block of `w` x `h` points with its lower-left corner at (x, y), row by row.
  std::vector<Color4B> block(int x, int y, int w, int h) const {
    std::vector<Color4B> pixels;
    for (int row = 0; row < h; ++row) {
      for (int column = 0; column < w; ++column) pixels.push_back(at(x + column, y + row));
    }
    return pixels;
  }

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace

TEST_F(SpriteTest, TrimmedFramesKeepTheirUntrimmedSizeAndSitAtTheirOffset) {
  Ptr<Sprite> sprite = Sprite::createWithSpriteFrameName("trimmed.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // sourceColorRect {{1,2},{6,4}} in a 10 x 10 picture, y down: lower-left corner (1, 4), y up.
  EXPECT_EQ(sprite->pictureOrigin(), Vec2(1, 4));
  sprite->setFlipX(true);
  // Mirroring swaps the left and right margins: 10 - 1 - 6 = 3.
  EXPECT_EQ(sprite->pictureOrigin(), Vec2(3, 4));
  sprite->setFlipY(true);
  // Likewise for the lower margin: 10 - 4 - 4 = 2.
  EXPECT_EQ(sprite->pictureOrigin(), Vec2(3, 2));

  sprite->setFlipX(false);
  sprite->setFlipY(false);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(10, 10);
  draw(*sprite);
  // Position (10, 10) plus offset (1, 4) puts the 6 x 4 picture on points (11, 14) to (16, 17).
  // These two are its opposite corners, and the four clear points below lie one step outside its
  // left, bottom, right and top edges.
  EXPECT_EQ(at(11, 14), Color4B(0, 0, 255, 255));
  EXPECT_EQ(at(16, 17), Color4B(0, 0, 255, 255));
  EXPECT_EQ(at(10, 14), kClear);
  EXPECT_EQ(at(11, 13), kClear);
  EXPECT_EQ(at(17, 14), kClear);
  EXPECT_EQ(at(11, 18), kClear);
}

// The atlas pixel each corner of a sprite's quad shows, half a texel inside the quad.
std::vector<Color4B> cornerColours(const Sprite& sprite) {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  sprite.appendQuad(Affine::identity(), {255, 255, 255, 255}, vertices, indices);
  EXPECT_EQ(vertices.size(), 4u);
  const Texture& texture = *sprite.getTexture();
  Vec2 centre;
  // Averages the four corners, a quarter each, to find the middle of the quad in texture space.
  for (const Vertex& v : vertices) centre += v.uv * 0.25f;
  std::vector<Color4B> colours;
  for (const Vertex& v : vertices) {
    float x = v.uv.x * float(texture.pixelsWide()), y = v.uv.y * float(texture.pixelsHigh());
    // A corner lies on the border between texels, so it is moved half a texel towards the middle.
    // For a quad spanning texels 8 to 12 the middle is 10: corner 8 becomes 8.5 and reads texel 8,
    // corner 12 becomes 11.5 and reads texel 11. Unmoved, 12 would read the neighbouring texel
    // outside the frame.
    x += centre.x * float(texture.pixelsWide()) > x ? 0.5f : -0.5f;
    y += centre.y * float(texture.pixelsHigh()) > y ? 0.5f : -0.5f;
    const SDL_Surface* pixels = texture.surface();
    // The pitch is in bytes and may exceed width times 4, so the address is computed on bytes
    // before the cast to a 32-bit pixel.
    const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                      int(y) * pixels->pitch + int(x) * 4);
    Color4B c;
    SDL_GetRGBA(*p, pixels->format, &c.r, &c.g, &c.b, &c.a);
    colours.push_back(c);
  }
  return colours;
}

// The texture mapping itself, corner by corner, against the upright twin: what the triangles of a
// sheared quad use, where no copy can stand in.
TEST_F(SpriteTest, RotatedFramesShowTheSamePictureAsTheirUprightTwin) {
  Ptr<Sprite> upright = frameAt("upright.png", {0, 0});
  Ptr<Sprite> rotated = frameAt("rotated.png", {8, 0});
  EXPECT_EQ(rotated->getContentSize(), Size(4, 8));
  EXPECT_EQ(rotated->pictureSize(), Size(4, 8));
  // Colours come in the quad's vertex order, so comparing two lists compares the same corner of
  // both sprites. The two fixed colours checked first make sure that the twin itself is mapped the
  // right way up.
  std::vector<Color4B> expected = cornerColours(*upright);
  EXPECT_EQ(expected[kQuadTopLeft], Color4B(255, 255, 255, 255));
  EXPECT_EQ(expected[kQuadBottomRight], Color4B(0, 255, 0, 255));
  EXPECT_EQ(cornerColours(*rotated), expected);
  for (bool flipX : {false, true}) {
    for (bool flipY : {false, true}) {
      upright->setFlipX(flipX);
      upright->setFlipY(flipY);
      rotated->setFlipX(flipX);
      rotated->setFlipY(flipY);
      EXPECT_EQ(cornerColours(*rotated), cornerColours(*upright)) << flipX << flipY;
    }
  }
}

// Drawn, a frame stored turned shows exactly the pixels of its upright twin: alone and in a
// batch, mirrored, turned by its node and magnified.
TEST_F(SpriteTest, RotatedFramesDrawExactlyLikeTheirUprightTwin) {
  struct Case {
    const char* what;
    bool flipX, flipY;
    float rotation, scale;
    bool batched;
  };
  const Case cases[] = {
      {"plain", false, false, 0, 1, false},
      {"mirrored x", true, false, 0, 1, false},
      {"mirrored y", false, true, 0, 1, false},
      {"mirrored both", true, true, 0, 1, false},
      {"node turned 90", false, false, 90, 1, false},
      {"node turned 270", false, false, 270, 1, false},
      {"magnified", false, false, 0, 2, false},
      {"batched", false, false, 0, 1, true},
      {"batched mirrored", true, false, 0, 1, true},
      {"batched turned", false, false, 90, 1, true},
  };
  for (const Case& c : cases) {
    std::vector<Color4B> shown[2];
    const char* names[2] = {"upright.png", "rotated.png"};
    for (int i = 0; i < 2; ++i) {
      // Clears what the previous sprite drew, so that each picture holds only its own twin.
      renderer->beginFrame(kClear);
      Ptr<Sprite> sprite = frameAt(names[i], {16, 16});
      // The centre anchor makes rotation and scale act around the middle of the target. Even
      // magnified to 8 x 16, the 4 x 8 sprite stays well inside the 32 x 32 picture.
      sprite->setAnchorPoint({0.5f, 0.5f});
      sprite->setFlipX(c.flipX);
      sprite->setFlipY(c.flipY);
      sprite->setRotation(c.rotation);
      sprite->setScale(c.scale);
      if (c.batched) {
        Ptr<SpriteBatchNode> batch = SpriteBatchNode::create("atlas/atlas.png");
        ASSERT_TRUE(batch);
        batch->addChild(sprite);
        draw(*batch);
      } else {
        draw(*sprite);
      }
      shown[i] = block(0, 0, 32, 32);
    }
    int wrong = 0;
    // Each differing pixel adds one, so a failure gives a single count for the case and not up to
    // 1024 separate messages.
    for (size_t p = 0; p < shown[0].size(); ++p) wrong += shown[0][p] != shown[1][p];
    EXPECT_EQ(wrong, 0) << c.what;
    // The upright twin itself is drawn whole: its white corner is on screen.
    EXPECT_NE(std::count(shown[0].begin(), shown[0].end(), Color4B(255, 255, 255, 255)), 0)
        << c.what;
  }
}

TEST_F(SpriteTest, FlippingMirrorsThePicture) {
  Ptr<Sprite> flipped = frameAt("upright.png", {0, 0});
  flipped->setFlipX(true);
  draw(*flipped);
  // The white pixel at the top left moves from x = 0 to x = 4 - 1 - 0 = 3, while its row, the top
  // one at y = 7, stays.
  EXPECT_EQ(at(3, 7), Color4B(255, 255, 255, 255));
  EXPECT_EQ(at(0, 7), Color4B(0, 255, 0, 255));
}

TEST_F(SpriteTest, ChangingTheFrameChangesPictureAndSize) {
  Ptr<Sprite> sprite = Sprite::create();
  EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
  // Kept as a pointer so that the sprite can be asked whether it shows this very frame, which its
  // size alone would not prove.
  SpriteFrame* red = SpriteFrameCache::instance().getSpriteFrameByName("red.png");
  sprite->setSpriteFrame("red.png");
  EXPECT_TRUE(sprite->isFrameDisplayed(red));
  EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
  sprite->setDisplayFrame("unknown.png");  // changes nothing
  EXPECT_TRUE(sprite->isFrameDisplayed(red));
  sprite->setSpriteFrame("upright.png");
  EXPECT_FALSE(sprite->isFrameDisplayed(red));
  EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
  EXPECT_FALSE(Sprite::create("atlas/none.png"));
}

TEST_F(SpriteTest, ABatchDrawsItsSpritesInOneCallExactlyAsAlone) {
  const char* names[] = {"red.png", "trimmed.png", "rotated.png"};
  const Vec2 positions[] = {{0, 0}, {10, 0}, {20, 0}};
  // All three frames come from one atlas, yet drawn singly each visit costs its own draw call.
  for (int i = 0; i < 3; ++i) draw(*frameAt(names[i], positions[i]));
  EXPECT_EQ(renderer->drawCalls(), 3);
  // Twelve rows are enough: the tallest sprite is 10 high and all of them stand on y = 0.
  std::vector<Color4B> alone = block(0, 0, 32, 12);

  // Begins a fresh picture and a fresh call count, as the expected count of 1 after the earlier 3
  // requires.
  renderer->beginFrame(kClear);
  Ptr<SpriteBatchNode> batch = SpriteBatchNode::create("atlas/atlas.png");
  ASSERT_TRUE(batch);
  for (int i = 0; i < 3; ++i) batch->addChild(frameAt(names[i], positions[i]));
  draw(*batch);
  EXPECT_EQ(renderer->drawCalls(), 1);
  std::vector<Color4B> batched = block(0, 0, 32, 12);
  for (size_t i = 0; i < alone.size(); ++i) {
    // The block is stored row by row, 32 wide, so index 70 is point (6, 2).
    EXPECT_EQ(batched[i], alone[i]) << "point (" << i % 32 << ", " << i / 32 << ")";
  }
}
