// What widgets put on screen, drawn into an offscreen picture one point per pixel. The picture
// "armature/two_bone.png" (64 × 64) is red in its left 20 columns (top 40 rows), and green then
// blue in columns 20–49 of its top 10 and next 10 rows; the rest is transparent.

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr const char* kPicture = "armature/two_bone.png";
constexpr Color4B kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class WidgetDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    target = OffscreenTarget::create(64, 64);
    ASSERT_TRUE(target);
    renderer = std::make_unique<Renderer>(target->sdl(), Size{64, 64});
  }
  void TearDown() override {
    renderer.reset();
    target.reset();
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().setAssetRoot("");
  }
  /// Draws `widget` with its bottom-left corner at the origin; (x, y) of `pixel` count from the
  /// top.
  void draw(Widget& widget) {
    widget.setAnchorPoint({0, 0});
    renderer->beginFrame();
    widget.visit(*renderer, Affine::identity(), 255);
    renderer->endFrame();
  }
  Color4B pixel(int x, int y) const { return target->pixel(x, y); }

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(WidgetDrawingTest, LoadingBarShowsItsPercentFromEitherEdge) {
  auto bar = LoadingBar::create();
  bar->loadTexture(kPicture);
  EXPECT_EQ(bar->getContentSize(), Size(64, 64));
  struct Case {
    float percent;
    LoadingBarDirection direction;
    Color4B left, middleRight;  // pixels (10, 10) and (40, 5)
  } cases[] = {
      {100, LoadingBarDirection::Left, kRed, kGreen},
      {50, LoadingBarDirection::Left, kRed, kBlack},
      {50, LoadingBarDirection::Right, kBlack, kGreen},
      {0, LoadingBarDirection::Left, kBlack, kBlack},
  };
  for (const auto& c : cases) {
    bar->setPercent(c.percent);
    bar->setDirection(c.direction);
    draw(*bar);
    EXPECT_EQ(pixel(10, 10), c.left) << c.percent;
    EXPECT_EQ(pixel(40, 5), c.middleRight) << c.percent;
  }
  bar->setPercent(150);
  EXPECT_EQ(bar->getPercent(), 100);
}

TEST_F(WidgetDrawingTest, ButtonLooksFollowPressAndBrightness) {
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("armature/two_bone.plist"));
  auto button = Button::create();
  button->setSize({64, 64});
  button->loadTextures("tb_body.png", "tb_arm_up.png", "", TextureResType::Plist);
  Touch touch(1, {32, 32});
  struct Step {
    const char* what;
    bool pressed, bright;
    Color4B middle;
  } steps[] = {
      {"normal", false, true, kRed},
      {"pressed", true, true, {0, 0, 255, 255}},
      {"dimmed, no disabled picture: the normal one darkened", false, false, {140, 0, 0, 255}},
  };
  for (const auto& s : steps) {
    s.pressed ? button->onTouchBegan(touch) : button->onTouchCancelled(touch);
    button->setBright(s.bright);
    draw(*button);
    EXPECT_EQ(pixel(32, 32), s.middle) << s.what;
  }
  SpriteFrameCache::instance().removeSpriteFrames();
}

TEST_F(WidgetDrawingTest, ScrollViewClipsItsContentToTheView) {
  auto view = ScrollView::create();
  view->setContentSize({32, 64});
  view->setInnerContainerSize({64, 64});
  auto image = ImageView::create();
  image->loadTexture(kPicture);
  image->setAnchorPoint({0, 0});
  view->getInnerContainer()->addChild(image);
  draw(*view);
  EXPECT_EQ(pixel(10, 10), kRed);
  EXPECT_EQ(pixel(40, 5), kBlack);     // outside the view
  view->jumpToPercentHorizontal(100);  // the picture moves 32 points left
  draw(*view);
  EXPECT_EQ(pixel(10, 5), kGreen);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

/// The centre of the pixels that are not the cleared background, or nothing when none is lit.
std::optional<Vec2> litCentre(const OffscreenTarget& target) {
  int lit = 0;
  Vec2 sum;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      if (target.pixel(x, y) == kBlack) continue;
      ++lit;
      sum += Vec2(float(x), float(y));
    }
  }
  if (lit == 0) return std::nullopt;
  return sum * (1.f / lit);
}

TEST_F(WidgetDrawingTest, LabelsTakeTheSizeOfTheirTextAndButtonsShowTheirTitle) {
  auto label = LabelBMFont::create();
  label->setText("A");
  EXPECT_EQ(label->getContentSize(), Size());  // no font yet: the text waits for one
  label->setFntFile("font/tiny.fnt");
  float oneLetter = label->getContentSize().width;
  EXPECT_GT(oneLetter, 0);
  label->setText("AB");
  EXPECT_GT(label->getContentSize().width, oneLetter);
  EXPECT_EQ(label->getText(), "AB");

  auto button = Button::create();
  button->setSize({64, 64});
  button->setTitleText("AB");
  draw(*button);
  EXPECT_FALSE(litCentre(*target));  // no font, nothing to show
  button->setTitleFontName("font/tiny.fnt");
  draw(*button);
  auto centre = litCentre(*target);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 32, 4);  // the title sits in the middle
  EXPECT_NEAR(centre->y, 32, 4);
}

}  // namespace
}  // namespace engine::ui
