/*
 * Visits small node trees and checks the drawing order, the opacity and the transform that reach
 * each node, then checks a colour layer by its pixels. Recorder nodes paint nothing: when a visit
 * calls their draw, they append name, tint alpha and world origin to the fixture's list, so the
 * list's order is the drawing order. The colour layer test instead renders between beginFrame and
 * endFrame into an offscreen picture and reads single pixels back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct Drawn {
  std::string name;
  uint8_t opacity;
  Vec2 origin;  // world position of the local origin
};

class Recorder : public Node {
 public:
  static Ptr<Recorder> create(std::string name, std::vector<Drawn>* out) {
    Ptr<Recorder> r(new Recorder());
    r->setName(std::move(name));
    r->out_ = out;
    return r;
  }
  void draw(Renderer&, const Affine& toWorld, Color4B tint) override {
    out_->push_back({getName(), tint.a, toWorld.apply({0, 0})});
  }

 private:
  std::vector<Drawn>* out_ = nullptr;
};

class NodeVisitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target = OffscreenTarget::create(64, 32);
    ASSERT_TRUE(target) << SDL_GetError();
    renderer = std::make_unique<Renderer>(target->sdl(), Size{64, 32});
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (auto& d : drawn) n.push_back(d.name);
    return n;
  }

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
  // Recorders append through a raw pointer to this list and nothing empties it between visits, so
  // a test that visits twice clears it in between.
  std::vector<Drawn> drawn;
};

}  // namespace

TEST_F(NodeVisitTest, BehindChildrenFirstThenTheNodeThenTheRest) {
  auto root = Recorder::create("root", &drawn);
  root->addChild(Recorder::create("front", &drawn), 1);
  root->addChild(Recorder::create("behind", &drawn), -1);
  root->addChild(Recorder::create("level", &drawn), 0);
  auto hidden = Recorder::create("hidden", &drawn);
  hidden->addChild(Recorder::create("under hidden", &drawn));
  hidden->setVisible(false);
  root->addChild(hidden, 2);
  root->visit(*renderer, Affine::identity(), 255);
  // Negative order draws before the parent, while zero and above draw after it in ascending order,
  // whatever the order of adding. A hidden node takes its whole subtree with it.
  EXPECT_EQ(names(), (std::vector<std::string>{"behind", "root", "level", "front"}));
}

TEST_F(NodeVisitTest, OpacityCascadesUnlessTurnedOff) {
  auto root = Recorder::create("root", &drawn);
  root->setOpacity(128);
  auto child = Recorder::create("child", &drawn);
  child->setOpacity(128);
  auto grandchild = Recorder::create("grandchild", &drawn);
  child->addChild(grandchild);
  root->addChild(child);
  root->visit(*renderer, Affine::identity(), 255);
  ASSERT_EQ(drawn.size(), 3u);
  // Integer division: 128 * 128 / 255 = 64. The grandchild's own 255 leaves that 64 unchanged.
  EXPECT_EQ(drawn[1].opacity, 128 * 128 / 255);
  EXPECT_EQ(drawn[2].opacity, 128 * 128 / 255) << "full opacity of its own";

  drawn.clear();
  // The root still draws at its own 128, but the child now starts from 255 and keeps 128 instead
  // of 64.
  root->setCascadeOpacityEnabled(false);
  root->visit(*renderer, Affine::identity(), 255);
  EXPECT_EQ(drawn[0].opacity, 128);
  EXPECT_EQ(drawn[1].opacity, 128);
}

TEST_F(NodeVisitTest, DrawsWithTheParentChainsTransform) {
  auto root = Recorder::create("root", &drawn);
  root->setPosition(10, 20);
  root->setScale(2);
  auto child = Recorder::create("child", &drawn);
  child->setPosition(3, 4);
  root->addChild(child);
  root->visit(*renderer, Affine::identity(), 255);
  ASSERT_EQ(drawn.size(), 2u);
  // The parent's scale applies to the child's position before the parent's offset: 10 + 2 * 3 = 16
  // and 20 + 2 * 4 = 28.
  EXPECT_EQ(drawn[1].origin, (Vec2{16, 28}));
}

TEST_F(NodeVisitTest, ColourLayerFillsItsRectangleWithItsOpacity) {
  auto layer = LayerColor::create({255, 0, 0, 255}, 32, 16);  // lower-left quarter
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->getContentSize(), (Size{32, 16}));
  renderer->beginFrame({0, 0, 0, 255});
  layer->visit(*renderer, Affine::identity(), 255);
  renderer->endFrame();
  // Pixel rows count from the top, so row 28 of 32 is height 3, inside the 16-high layer.
  EXPECT_EQ(target->pixel(5, 28), (Color4B{255, 0, 0, 255}));  // origin is bottom left
  EXPECT_EQ(target->pixel(40, 5), (Color4B{0, 0, 0, 255}));

  layer->setOpacity(0);
  renderer->beginFrame({0, 0, 0, 255});
  layer->visit(*renderer, Affine::identity(), 255);
  renderer->endFrame();
  EXPECT_EQ(target->pixel(5, 28), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(LayerColor::create({1, 2, 3, 4})->getContentSize(), director().getVisibleSize());
}
