// The keyboard focus of the menus: which buttons it passes over, how it wraps, where it goes when
// its button is used up, and the cue that marks it.

#include "menus/FocusRing.h"

#include <vector>

#include "app/SceneWithLayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using engine::ui::Widget;

class FocusRingTest : public GameTestEnvironment {
 protected:
  // Five buttons in a row; the third sits in a hidden group, the fourth takes no touches.
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::Ptr<engine::Layer> screen = engine::Layer::create();
    screen->addChild(root);
    screen->addChild(hiddenGroup = Widget::create());
    director().runWithScene(getSceneWithLayer(screen));
    hiddenGroup->setVisible(false);
    for (int i = 0; i < 5; ++i) {
      buttons.push_back(Widget::create());
      buttons[i]->setTouchEnabled(i != 3);
      (i == 2 ? hiddenGroup : root)->addChild(buttons[i]);
    }
    std::vector<Widget*> travel;
    for (const auto& button : buttons) travel.push_back(button.get());
    ring.setButtons(travel);
  }
  engine::Ptr<Widget> root = Widget::create();
  engine::Ptr<Widget> hiddenGroup;
  std::vector<engine::Ptr<Widget>> buttons;
  FocusRing ring;
};

TEST_F(FocusRingTest, PassesOverWhatCannotBePressedAndWrapsBothWays) {
  struct Case {
    int step, index;
  };
  // From 0: on to 1, over 2 (hidden) and 3 (untouchable) to 4, wrap to 0, back to 4, then 1.
  const Case cases[] = {{1, 1}, {1, 4}, {1, 0}, {-1, 4}, {-1, 1}, {2, 0}, {0, 0}};
  EXPECT_EQ(ring.index(), 0);
  for (const Case& c : cases) {
    ring.move(c.step);
    EXPECT_EQ(ring.index(), c.index) << "step " << c.step;
    EXPECT_EQ(ring.focused(), buttons[c.index].get());
  }
}

TEST_F(FocusRingTest, AUsedUpButtonHandsTheFocusOnAndNoneLeftMeansNoFocus) {
  ring.move(1);
  buttons[1]->setVisible(false);  // claimed: its button went
  EXPECT_EQ(ring.focused(), nullptr);
  ring.refresh();
  EXPECT_EQ(ring.index(), 4);
  for (int i : {0, 4}) buttons[i]->setTouchEnabled(false);
  ring.refresh();
  EXPECT_EQ(ring.index(), -1);
  ring.move(1);
  EXPECT_EQ(ring.focused(), nullptr);
  hiddenGroup->setVisible(true);
  ring.refresh();
  EXPECT_EQ(ring.index(), 2) << "a group shown again is in reach";
}

TEST_F(FocusRingTest, AButtonShrunkToNothingIsPassedOver) {
  buttons[1]->setScaleX(0);  // a used-up upgrade: still shown and touchable, but gone
  ring.move(1);
  EXPECT_EQ(ring.index(), 4);
  buttons[1]->setScale(1);
  root->setScaleY(0);  // its whole group folded away
  ring.refresh();
  EXPECT_EQ(ring.index(), -1);
}

TEST_F(FocusRingTest, TheCueGoesWithTheFocusAndLeavesTheButtonsScaleAlone) {
  buttons[4]->setScale(0.8f, 0.5f);
  buttons[4]->setContentSize({100, 40});
  ring.setButtons({buttons[0].get(), buttons[4].get()});
  EXPECT_EQ(ring.cue().followed(), buttons[0].get());
  ring.move(1);
  frames(40);
  EXPECT_EQ(ring.cue().followed(), buttons[4].get());
  EXPECT_EQ(ring.cue().getParent(), buttons[4].get());
  EXPECT_EQ(buttons[0]->getChildrenCount(), 0u) << "the cue left the button it was on";
  EXPECT_FLOAT_EQ(buttons[4]->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(buttons[4]->getScaleY(), 0.5f);
  EXPECT_LT(ring.cue().getZOrder(), 0) << "under the button's own picture";
  // The ring reaches the same number of screen points past each side, whatever the scale.
  const engine::Rect covered = ring.cue().ringRect();
  EXPECT_FLOAT_EQ(covered.minX(), -FocusCue::kOutset / 0.8f);
  EXPECT_FLOAT_EQ(covered.maxX(), 100 + FocusCue::kOutset / 0.8f);
  EXPECT_FLOAT_EQ(covered.minY(), -FocusCue::kOutset / 0.5f);
  EXPECT_FLOAT_EQ(covered.maxY(), 40 + FocusCue::kOutset / 0.5f);
  EXPECT_LT(ring.cue().getOpacity(), 255) << "it pulses";
}

TEST_F(FocusRingTest, RoundButtonsGetARoundRingAndWideOnesTheKitsCorners) {
  struct Case {
    float width, height;
    float corner;  // screen points
  } cases[] = {
      {112, 112, 56 + FocusCue::kOutset},  // round: all corners
      {280, 104, FocusCue::kFrameCorner},  // wide: the picture's own corners
      {200, 40, 20 + FocusCue::kOutset},   // too low for them: half its height
  };
  ring.setButtons({buttons[0].get()});
  for (const Case& c : cases) {
    buttons[0]->setContentSize({c.width, c.height});
    EXPECT_FLOAT_EQ(ring.cue().cornerSize().width, c.corner) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(ring.cue().cornerSize().height, c.corner) << c.width << "x" << c.height;
  }
}

// What the player sees: the kit's ring, drawn into an offscreen picture one point per pixel, lies
// around the button on every side, leaves the button itself alone and goes with its press.
TEST(FocusCueDrawing, TheRingShowsOnEverySideOnlyWhileTheButtonCanBePressed) {
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("gui/kit.plist"));
  auto target = engine::OffscreenTarget::create(320, 200);
  ASSERT_TRUE(target);
  engine::Renderer renderer(target->sdl(), {320, 200});
  engine::Ptr<Widget> button = Widget::create();  // draws nothing itself
  button->setTouchEnabled(true);
  button->setAnchorPoint({0, 0});
  button->setPosition(60, 50);
  button->setContentSize({200, 100});
  FocusRing ring;
  ring.setButtons({button.get()});
  auto draw = [&] {
    renderer.beginFrame();
    button->visit(renderer, engine::Affine::identity(), 255);
    renderer.endFrame();
  };
  auto lemon = [](engine::Color4B p) { return p.r > 200 && p.g > 190 && p.b < 150; };
  auto ink = [](engine::Color4B p) { return p.r < 90 && p.g < 60 && p.b < 40 && p.r > 30; };
  // Pixels count from the top; the button covers x 60-260, y 50-150 from the top too.
  const int lemonOut = static_cast<int>(FocusCue::kOutset) - 17;  // the lemon band's middle
  const int inkOut = static_cast<int>(FocusCue::kOutset) - 10;
  struct Side {
    int x, y, outX, outY;  // a point on the button's edge, and outwards
  } sides[] = {{60, 100, -1, 0}, {260, 100, 1, 0}, {160, 50, 0, -1}, {160, 150, 0, 1}};
  draw();
  for (const Side& side : sides) {
    EXPECT_TRUE(lemon(target->pixel(side.x + side.outX * lemonOut, side.y + side.outY * lemonOut)))
        << side.x << "," << side.y;
    EXPECT_TRUE(ink(target->pixel(side.x + side.outX * inkOut, side.y + side.outY * inkOut)))
        << side.x << "," << side.y;
  }
  // Each corner's arc, halfway round: 56-point corners, the lemon band 17 points in.
  for (auto [x, y] : {std::pair{62, 52}, {258, 52}, {62, 148}, {258, 148}})
    EXPECT_TRUE(lemon(target->pixel(x, y))) << "corner at " << x << "," << y;
  EXPECT_EQ(target->pixel(160, 100).r, 0) << "the middle stays empty";
  EXPECT_EQ(target->pixel(60 - 25, 50 - 25).r, 0) << "the corners are round";
  button->setTouchEnabled(false);
  draw();
  EXPECT_EQ(target->pixel(60 - lemonOut, 100).r, 0) << "nothing while it cannot be pressed";
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  engine::FileUtils::instance().setAssetRoot("");
}

}  // namespace
