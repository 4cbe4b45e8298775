// A small node tree drawn by the software renderer, compared with a committed reference picture:
// nested turns and scales, a mirror, a flip, a tint, cascaded opacity and a clip.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/support/PictureCompare.h"

using namespace engine;

namespace {

// Clips its subtree to its own content rectangle, as a scroll view does.
class ClipNode : public Node {
 public:
  static Ptr<ClipNode> create() { return createWith<ClipNode>(); }
  void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override {
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    const Size size = getContentSize();
    renderer.pushClip(toWorld.applyToRect({0, 0, size.width, size.height}));
    Node::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClip();
  }
};

// 32 × 32: an arrow pointing right, yellow above its middle and blue below.
Ptr<Texture> arrowTexture() {
  constexpr int kSide = 32;
  std::vector<uint8_t> pixels(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int fromMiddle = std::abs(2 * y + 1 - kSide) / 2;
      if (!(x < 20 && fromMiddle < 4) && !(x >= 20 && fromMiddle < kSide - x)) continue;
      uint8_t* p = &pixels[(y * kSide + x) * 4];
      const bool top = y < kSide / 2;
      p[0] = top ? 250 : 40, p[1] = top ? 210 : 110, p[2] = top ? 40 : 230, p[3] = 255;
    }
  }
  return Texture::createWithPixels(kSide, kSide, pixels.data());
}

Ptr<Sprite> arrowAt(const Ptr<Texture>& texture, Vec2 position) {
  auto sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(position);
  return sprite;
}

Ptr<Node> buildTree() {
  const Ptr<Texture> arrow = arrowTexture();
  auto root = Node::create();
  root->addChild(LayerColor::create({30, 30, 50, 255}, 320, 192));
  root->addChild(arrowAt(arrow, {30, 160}));  // as it is

  // nested: a turned, scaled parent with a turned child
  auto turned = Node::create();
  turned->setPosition(90, 150);
  turned->setRotation(30);
  turned->setScale(1.5f);
  auto child = arrowAt(arrow, {10, 0});
  child->setRotation(45);
  turned->addChild(child);
  root->addChild(turned);

  auto mirrored = arrowAt(arrow, {160, 160});
  mirrored->setScale(-1.5f, 1);
  root->addChild(mirrored);

  auto flippedAndTinted = arrowAt(arrow, {230, 160});
  flippedAndTinted->setFlipY(true);
  flippedAndTinted->setColor({255, 120, 120});
  root->addChild(flippedAndTinted);

  // opacity cascades from a half-transparent parent to its children
  auto faded = Node::create();
  faded->setOpacity(128);
  faded->setPosition(40, 60);
  faded->addChild(LayerColor::create({255, 255, 255, 255}, 60, 60));
  faded->addChild(arrowAt(arrow, {30, 30}));
  root->addChild(faded);

  // the clip keeps the inner square and the arrow within x 150…230, y 30…90
  auto clip = ClipNode::create();
  clip->setContentSize({80, 60});
  clip->setPosition(150, 30);
  auto square = LayerColor::create({200, 60, 60, 255}, 120, 120);
  square->setPosition(-20, -30);
  clip->addChild(square);
  auto spinning = arrowAt(arrow, {80, 30});
  spinning->setScale(2.5f);
  spinning->setRotation(-20);
  clip->addChild(spinning);
  root->addChild(clip);
  return root;
}

}  // namespace

TEST(GoldenTree, MatchesTheReferencePicture) {
  auto target = OffscreenTarget::create(320, 192);
  ASSERT_TRUE(target);
  Renderer renderer(target->sdl(), {320, 192});
  renderer.beginFrame();
  buildTree()->visit(renderer, Affine::identity(), 255);
  renderer.endFrame();
  testsupport::SurfacePtr picture(renderer.readPixels(), SDL_FreeSurface);
  EXPECT_TRUE(testsupport::matchesReference(picture.get(), FD_FIXTURES "/render/golden_tree.png"));
}
