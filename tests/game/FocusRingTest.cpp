// The keyboard focus of the menus: which buttons it passes over, how it wraps, and where it goes
// when its button is used up.

#include "menus/FocusRing.h"

#include <vector>

#include "app/SceneWithLayer.h"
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

TEST_F(FocusRingTest, TheFocusedButtonBreathesAndGoesBackToItsOwnScaleWhenLeft) {
  buttons[4]->setScale(0.8f, 1.0f);
  ring.setButtons({buttons[0].get(), buttons[4].get()});
  ring.move(1);
  frames(20);
  EXPECT_GT(buttons[4]->getScaleX(), 0.8f);
  EXPECT_GT(buttons[4]->getScaleY(), 1.0f);
  EXPECT_NEAR(buttons[4]->getScaleX() / buttons[4]->getScaleY(), 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(buttons[0]->getScaleX(), 1.0f);
  ring.move(1);
  frames(20);
  EXPECT_FLOAT_EQ(buttons[4]->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(buttons[4]->getScaleY(), 1.0f);
}

}  // namespace
