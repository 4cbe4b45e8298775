// The resource bar on the menu screens: energy with its countdown, coins and diamonds read from
// the save every frame, and the return button's way back from each screen.

#include "menus/UIBoard.h"

#include "app/BloodTool.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/ChooseLevelLayer.h"
#include "menus/ChooseModLayer.h"
#include "menus/MainScene.h"
#include "tests/game/support/HubFixture.h"

namespace {

// Puts a real bar on a screen of its own and reads its widgets by name. The tests change the save
// or the clock and then step a frame, so what they check is the bar's own refresh.
class ResourceBarTest : public HubFixture {
 protected:
  UIBoard* showBar(int variant) {
    engine::Ptr<engine::ui::TouchGroup> screen = engine::ui::TouchGroup::create();
    engine::Ptr<UIBoard> bar = UIBoard::create(variant);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(bar);
    screen->addChild(bar, 10000);
    show(screen);
    // The caller gets a plain pointer that does not own the bar, so it must not be used once the
    // screen is gone, for instance after Director::reset().
    return bar.get();
  }
  std::string text(UIBoard* bar, const char* name) {
    auto* label = dynamic_cast<engine::ui::LabelAtlas*>(widget(bar, name));
    // A widget that is absent or not a LabelAtlas yields a marker text, so the comparison fails
    // with the widget's name instead of crashing on a null pointer.
    return label ? label->getText() : "<missing " + std::string(name) + ">";
  }
  bool countdownShown(UIBoard* bar) { return widget(bar, "img_blood_time")->isVisible(); }
  static int now() { return getContentSec(); }
};

TEST_F(ResourceBarTest, ShowsTheSavedAmountsAndFollowsThemWithinAFrame) {
  put("currentMoney", 1234);
  put("currentDiamond", 56);
  put("bloodNum", 12);  // the shop adds beyond the cap
  UIBoard* bar = showBar(UIBoard::kReadyEndless);
  EXPECT_EQ(text(bar, "label_gold"), "1234");
  EXPECT_EQ(text(bar, "label_diamand"), "56");
  EXPECT_EQ(text(bar, "label_blood_count"), "12");
  EXPECT_FALSE(countdownShown(bar)) << "no countdown at ten units or more";

  // Only the save is changed and the bar is told nothing; a single frame must be enough for the
  // label to follow.
  put("currentMoney", 7);
  step();
  EXPECT_EQ(text(bar, "label_gold"), "7");
}

TEST_F(ResourceBarTest, CountsDownToTheNextUnitAndGrantsItInTheSameFrame) {
  put("bloodNum", 5);
  put("preTime", now());  // a countdown just started: 599 seconds left
  UIBoard* bar = showBar(UIBoard::kReadyEndless);
  EXPECT_TRUE(countdownShown(bar));
  EXPECT_EQ(text(bar, "label_blood_min"), "09");
  EXPECT_EQ(text(bar, "label_blood_second"), "59");
  EXPECT_EQ(text(bar, "label_blood_count"), "5");  // the count in plain decimal

  // After 598 of the 600 seconds one second is left, so the minutes read 00 and the count is still
  // 5. Two more seconds complete the unit.
  clock->advance(598);
  step();
  EXPECT_EQ(text(bar, "label_blood_min"), "00");
  EXPECT_EQ(text(bar, "label_blood_count"), "5");
  clock->advance(2);
  step();
  EXPECT_EQ(text(bar, "label_blood_count"), "6") << "the unit shows in the frame that grants it";
  EXPECT_EQ(stored("bloodNum"), 6);
  // The new countdown is checked one frame after the grant, when the minutes are back at 09.
  step();
  EXPECT_EQ(text(bar, "label_blood_min"), "09") << "and the next countdown has started";
}

TEST_F(ResourceBarTest, EnergySpentComesBackAfterARelaunchTenMinutesLater) {
  // A new save holds ten units, so spending one leaves 9 and starts the ten-minute wait.
  ASSERT_EQ(BloodTool::deleteBlood(), 1);
  EXPECT_EQ(stored("bloodNum"), 9);
  // The game closes; the save is reopened by the next launch ten minutes on.
  engine::Director::reset();
  store().close();
  // The clock moves on while the save is closed, so the missing unit can be granted only from the
  // time stored in it.
  clock->advance(600);
  ASSERT_TRUE(store().open(saveDir));
  UIBoard* bar = showBar(UIBoard::kModeMenu);
  EXPECT_EQ(stored("bloodNum"), 10);
  EXPECT_EQ(text(bar, "label_blood_count"), "10");
  step();
  EXPECT_FALSE(countdownShown(bar));
}

TEST_F(ResourceBarTest, TheReturnButtonLeadsBackFromEachScreen) {
  struct Case {
    int variant;
    bool toLevelMap;
  } cases[] = {{UIBoard::kReadyLevel, true},
               {UIBoard::kReadyEndless, false},
               {UIBoard::kRoleScreen, false},
               {UIBoard::kSkillScreen, false},
               {UIBoard::kLevelMap, false}};
  // Only the ready screen of a level returns to the level map; the level map itself and the other
  // screens lead to the mode screen. Both lookups are checked, so landing on neither screen fails
  // too.
  for (const Case& c : cases) {
    UIBoard* bar = showBar(c.variant);
    tapWidget(bar, "btn_return");
    step();
    EXPECT_EQ(shown<ChooseLevelLayer>() != nullptr, c.toLevelMap) << c.variant;
    EXPECT_EQ(shown<ChooseModLayer>() != nullptr, !c.toLevelMap) << c.variant;
    // Drops the screen reached in this row, so the next row cannot find it and pass by mistake.
    engine::Director::reset();
  }
}

TEST_F(ResourceBarTest, OnTheModeMenuThereIsNoWayBack) {
  UIBoard* bar = showBar(UIBoard::kModeMenu);
  engine::ui::Widget* back = widget(bar, "btn_return");
  EXPECT_FALSE(back->canBeHit(centreOf(back))) << "shrunk to nothing";
  // The tap and the direct call are checked separately, since goBack() does not depend on the
  // button being hit.
  EXPECT_FALSE(bar->goBack());
  engine::Scene* before = director().getRunningScene();
  tap(centreOf(back));
  step(2);
  EXPECT_EQ(director().getRunningScene(), before);
}

TEST_F(ResourceBarTest, ASwitchedOffBarTakesNoSecondRelease) {
  UIBoard* bar = showBar(UIBoard::kReadyEndless);
  // The ready screen normally does lead back, so only this switch can be what stops both the tap
  // and the direct goBack() call.
  bar->setAllEnable(false);
  engine::Scene* before = director().getRunningScene();
  tapWidget(bar, "btn_return");
  step();
  EXPECT_EQ(director().getRunningScene(), before);
  EXPECT_FALSE(bar->goBack());
}

}  // namespace
