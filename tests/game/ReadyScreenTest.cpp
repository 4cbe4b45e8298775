// The ready screen on the baked layout: starting a run (energy in endless mode, none in level
// mode), the busy guard, the blessing and props, switching and unlocking characters, keys.

#include "menus/MainScene.h"

#include "app/BloodTool.h"
#include "app/LoadMode.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/ChooseLevelLayer.h"
#include "menus/ChooseModLayer.h"
#include "menus/LoadLayer.h"
#include "menus/MainTouchScene.h"
#include "menus/MenuHint.h"
#include "menus/ShopLayer.h"
#include "tests/game/support/HubFixture.h"

namespace {

// Adds to the hub fixture what the ready screen needs: opening it in a given mode, reading its
// widgets and swiping. In these tests mode 1 is a level and mode 2 the endless run.
class ReadyScreenTest : public HubFixture {
 protected:
  // Both globals are set before the screen is created, because it lays itself out by mode and
  // level. The level can be left out for an endless run.
  MainScene* ready(int mode, int level = 0) {
    Global::instance().gameMode = mode;
    Global::instance().levelIndex = level;
    return show(MainScene::create());
  }
  // A missing widget records a failure of its own and counts as hidden, so a check that something
  // is hidden cannot pass just because the name is wrong.
  bool visible(MainScene* screen, const std::string& name) {
    engine::ui::Widget* w = widget(screen, name);
    EXPECT_NE(w, nullptr) << name;
    return w && w->isVisible();
  }
  // Handles both label types. For a missing or different widget it returns a marker with the name,
  // so the failed comparison shows which one it was.
  std::string text(MainScene* screen, const std::string& name) {
    engine::ui::Widget* w = widget(screen, name);
    if (auto* atlas = dynamic_cast<engine::ui::LabelAtlas*>(w)) return atlas->getText();
    if (auto* label = dynamic_cast<engine::ui::Label*>(w)) return label->getText();
    return "<missing " + name + ">";
  }
  // Blessings count from 1 but their labels from 0: blessing 5 is shown by label_shenshengzhufu_4.
  // Returns 0 when none is shown, and also checks that at most one label is visible and that the
  // "none" label appears exactly then.
  int shownBlessing(MainScene* screen) {
    int shownOne = 0;
    for (int b = 1; b <= 8; ++b)
      if (visible(screen, "label_shenshengzhufu_" + std::to_string(b - 1))) {
        EXPECT_EQ(shownOne, 0) << "two blessings shown";
        shownOne = b;
      }
    EXPECT_EQ(visible(screen, "label_shenshengzhufu_none"), shownOne == 0);
    return shownOne;
  }
  /// A touch at `from` moved to `to` and released there.
  void swipe(engine::Vec2 from, engine::Vec2 to) {
    // All three phases carry the same touch id, 3, so they form one gesture; a step after each
    // lets it be handled before the next.
    auto& touches = director().getTouchDispatcher();
    touches.queueTouch(engine::TouchPhase::Began, 3, from);
    step();
    touches.queueTouch(engine::TouchPhase::Moved, 3, to);
    step();
    touches.queueTouch(engine::TouchPhase::Ended, 3, to);
    step();
  }
};

TEST_F(ReadyScreenTest, AnEndlessStartSpendsOneUnitAndCountsOneRunEvenWhenTappedTwice) {
  engine::Ptr<MainScene> screen(ready(2));  // kept to ask it after the scene has gone
  // The second tap must change nothing: with two starts the energy would drop to 8 and the run
  // count rise to 2.
  doubleTapWidget(screen.get(), "btn_start");
  EXPECT_EQ(stored("bloodNum"), 9);
  EXPECT_EQ(stored("preTime"), getContentSec());
  EXPECT_EQ(stored("task1"), 1);
  EXPECT_TRUE(screen->isLeaving());
  step();
  auto* loading = shown<LoadLayer>();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getLoadMode(), LoadMode::kIntoRun);
  EXPECT_EQ(Global::instance().gameMode, 2);
}

TEST_F(ReadyScreenTest, WithoutEnergyTheStartOnlySaysSo) {
  put("bloodNum", 0);
  // Sets the stored time to the present second, so no time counts as passed since then.
  put("preTime", getContentSec());
  MainScene* screen = ready(2);
  tapWidget(screen, "btn_start");
  // A scene change would have taken effect after this step, so finding the same screen below shows
  // that none was asked for.
  step();
  EXPECT_EQ(shown<MainScene>(), screen);
  EXPECT_EQ(stored("bloodNum"), 0);
  EXPECT_EQ(stored("task1"), 0);
  EXPECT_FALSE(screen->isLeaving());
  EXPECT_NE(MenuHint::shownOn(screen), "");
}

TEST_F(ReadyScreenTest, ALevelStartSpendsNoEnergyAndShowsTheLevelsTargets) {
  put("levelindex", 3);
  MainScene* screen = ready(1, 3);
  EXPECT_TRUE(visible(screen, "LevelTitle"));
  // A level hides the skills and the props and shows its title and three targets instead.
  EXPECT_FALSE(visible(screen, "SkillUI"));
  EXPECT_FALSE(visible(screen, "scrollView_prop_0"));
  EXPECT_EQ(text(screen, "LevelNumber"), "3");
  EXPECT_EQ(text(screen, "LevelTaskText1"), "到达终点");
  EXPECT_EQ(text(screen, "LevelTaskText2"), "获取1200表现分");
  EXPECT_EQ(text(screen, "LevelTaskText3"), "受到伤害不大于3次");
  tapWidget(screen, "btn_start");
  step();
  EXPECT_NE(shown<LoadLayer>(), nullptr);
  EXPECT_EQ(stored("bloodNum"), 10);
  EXPECT_EQ(stored("task1"), 0);
}

TEST_F(ReadyScreenTest, NoLevelPastTheGoalTableCanBeStarted) {
  // Level 25 has no entry in the goal table: its target text stays empty and the start button does
  // nothing.
  put("levelindex", 25);
  MainScene* screen = ready(1, 25);
  EXPECT_EQ(text(screen, "LevelTaskText2"), "");
  tapWidget(screen, "btn_start");
  step();
  EXPECT_EQ(shown<MainScene>(), screen);
}

TEST_F(ReadyScreenTest, AReleaseWhileAnotherIsHandledIsIgnored) {
  MainScene* screen = ready(2);
  // Sets the guard by hand, as if another release were still being handled. Neither the start nor
  // the arrow may then have any effect.
  Global::instance().isReadyScreenBusy = true;
  tapWidget(screen, "btn_start");
  tapWidget(screen, "BtnRight");
  step();
  EXPECT_EQ(stored("bloodNum"), 10);
  EXPECT_EQ(Global::instance().currentRole, 1);
  // The test set the guard, so the test lifts it; the same arrow tap then goes through.
  Global::instance().isReadyScreenBusy = false;
  tapWidget(screen, "BtnRight");
  EXPECT_EQ(Global::instance().currentRole, 2);
  EXPECT_FALSE(Global::instance().isReadyScreenBusy) << "cleared when the release is handled";
}

TEST_F(ReadyScreenTest, TheBlessingShownIsTheOneBoughtAndReopeningDropsIt) {
  // A blessing costs 300, so 600 coins pay for exactly two and the third tap finds none left.
  put("currentMoney", 600);
  put("awordIndex", 5);  // left over from an earlier visit
  MainScene* screen = ready(2);
  EXPECT_EQ(stored("awordIndex"), 0);
  EXPECT_EQ(shownBlessing(screen), 0);
  tapWidget(screen, "btn_prop_1_0");
  const int first = stored("awordIndex");
  EXPECT_GE(first, 1);
  EXPECT_EQ(shownBlessing(screen), first);
  tapWidget(screen, "btn_prop_1_0");
  // Buying again replaces the blessing and must give a different one from before.
  EXPECT_NE(stored("awordIndex"), first);
  EXPECT_EQ(shownBlessing(screen), stored("awordIndex"));
  EXPECT_EQ(stored("currentMoney"), 0);
  tapWidget(screen, "btn_prop_1_0");
  EXPECT_NE(MenuHint::shownOn(screen), "") << "no coins left: it says so and changes nothing";

  engine::Director::reset();
  // The reset has ended the first screen, so the pointer is replaced by the one to the new screen.
  screen = ready(2);
  EXPECT_EQ(stored("awordIndex"), 0);
  EXPECT_EQ(shownBlessing(screen), 0);
}

TEST_F(ReadyScreenTest, PropsShowTheirPricesAndCounts) {
  // Enough for two props at 1500 each, which leaves 100 and makes the third purchase fail.
  put("currentMoney", 3100);
  put("shopCount1", 2);
  MainScene* screen = ready(2);
  EXPECT_EQ(text(screen, "label_propPrice_1_0"), "300");
  EXPECT_EQ(text(screen, "label_propPrice_1_3"), "1500");
  EXPECT_EQ(text(screen, "label_propCount_1_2"), "2");
  tapWidget(screen, "btn_prop_1_2");
  EXPECT_EQ(text(screen, "label_propCount_1_2"), "3");
  // The stored counts are numbered one lower than the buttons: btn_prop_1_2 adds to shopCount1 and
  // btn_prop_1_3 to shopCount2.
  EXPECT_EQ(stored("shopCount1"), 3);
  tapWidget(screen, "btn_prop_1_3");
  EXPECT_EQ(stored("shopCount2"), 1);
  tapWidget(screen, "btn_prop_1_1");  // 100 coins left
  EXPECT_EQ(stored("shopCount0"), 0);
  EXPECT_EQ(stored("currentMoney"), 100);
}

TEST_F(ReadyScreenTest, ArrowsWrapRoundAndOnlyOwnedCharactersAreRemembered) {
  MainScene* screen = ready(2);
  EXPECT_TRUE(screen->getRolePicture(1)->isVisible());
  tapWidget(screen, "BtnLeft");
  // The order is a ring of four: left from character 1 gives 4, and right from 4 gives 1 again.
  EXPECT_EQ(Global::instance().currentRole, 4);
  EXPECT_TRUE(screen->getRolePicture(4)->isVisible());
  EXPECT_FALSE(screen->getRolePicture(1)->isVisible());
  EXPECT_TRUE(visible(screen, "Name4"));
  EXPECT_FALSE(visible(screen, "Name1"));
  EXPECT_EQ(stored("playerType"), 1) << "character 4 is not owned";
  EXPECT_TRUE(visible(screen, "btn_playerBuy_0"));
  tapWidget(screen, "BtnRight");
  EXPECT_EQ(Global::instance().currentRole, 1);
  EXPECT_FALSE(visible(screen, "btn_playerBuy_0"));
}

TEST_F(ReadyScreenTest, ACharacterNotOwnedCannotStartAndShowsItsPrice) {
  // One diamond short of the price of 388, so the purchase must be refused and leave the balance
  // untouched.
  put("currentDiamond", 387);
  MainScene* screen = ready(2);
  tapWidget(screen, "BtnRight");
  tapWidget(screen, "BtnRight");  // character 3, 388 diamonds
  EXPECT_TRUE(visible(screen, "btn_playerBuy_0"));
  EXPECT_TRUE(visible(screen, "buyCostIcon"));
  EXPECT_EQ(text(screen, "label_buycost"), "388");
  tapWidget(screen, "btn_start");
  step();
  EXPECT_EQ(shown<MainScene>(), screen);
  EXPECT_EQ(stored("bloodNum"), 10);
  tapWidget(screen, "btn_playerBuy_0");
  EXPECT_EQ(stored("isBuyRole3"), 0);
  EXPECT_EQ(stored("currentDiamond"), 387);

  // Changed while the screen is open, so the purchase has to read the balance at the tap: 400 -
  // 388 leaves 12.
  put("currentDiamond", 400);
  tapWidget(screen, "btn_playerBuy_0");
  EXPECT_EQ(stored("isBuyRole3"), 1);
  EXPECT_EQ(stored("currentDiamond"), 12);
  // Buying also makes the character the remembered one, which is what the reopened screen below
  // starts with.
  EXPECT_EQ(stored("playerType"), 3);
  EXPECT_FALSE(visible(screen, "btn_playerBuy_0"));

  engine::Director::reset();
  ready(2);
  EXPECT_EQ(Global::instance().currentRole, 3) << "the next visit shows the character chosen";
}

TEST_F(ReadyScreenTest, SwipesOverThePictureSwitchCharacterOthersDoNothing) {
  ready(2);
  swipe({1000, 500}, {920, 500});  // to the left
  // A swipe to the left goes to the previous character, so from 1 it wraps round to 4; the swipe
  // to the right then leads back to 1.
  EXPECT_EQ(Global::instance().currentRole, 4);
  swipe({900, 450}, {1100, 450});  // to the right
  EXPECT_EQ(Global::instance().currentRole, 1);
  tap({1120, 714});  // the area's corner, edges included: a tap shows the next
  step();
  EXPECT_EQ(Global::instance().currentRole, 2);
  // What counts is where the touch begins: this swipe is long enough but starts left of the
  // picture, so character 2 stays.
  swipe({600, 500}, {300, 500});  // starts outside the picture
  EXPECT_EQ(Global::instance().currentRole, 2);
}

TEST_F(ReadyScreenTest, KeysSwitchStartAndGoBack) {
  struct Case {
    int mode;
    bool backToLevelMap;
  } cases[] = {{1, true}, {2, false}};
  for (const Case& c : cases) {
    put("levelindex", 2);
    ready(c.mode, 2);
    press(SDLK_RIGHT);
    EXPECT_EQ(Global::instance().currentRole, 2);
    // Goes back to character 1 before leaving, so the next case starts from the same place and
    // Right gives 2 again.
    press(SDLK_LEFT);
    press(SDLK_ESCAPE);
    step();
    // Exactly one of the two screens may be shown: a level returns to its map, an endless run to
    // the mode menu.
    EXPECT_EQ(shown<ChooseLevelLayer>() != nullptr, c.backToLevelMap);
    EXPECT_EQ(shown<ChooseModLayer>() != nullptr, !c.backToLevelMap);
    engine::Director::reset();
  }
  // Enter pressed twice before the screen is gone starts one run.
  ready(2);
  auto& keys = director().getKeyboardDispatcher();
  for (int i = 0; i < 2; ++i) {
    keys.queueKey(SDLK_RETURN, true);
    keys.queueKey(SDLK_RETURN, false);
  }
  step(2);
  EXPECT_NE(shown<LoadLayer>(), nullptr);
  EXPECT_EQ(stored("bloodNum"), 9);
  EXPECT_EQ(stored("task1"), 1);
}

// From Start, Up goes back over the resource bar's two shop buttons: Enter opens the shop on
// their page, as a tap does.
TEST_F(ReadyScreenTest, KeysReachTheBarsShopButtons) {
  Global::instance().gameMode = 2;
  // This local hides the fixture's method of the same name, so the mode is set and the screen
  // created directly here.
  MainScene* ready = show(MainScene::create());
  step(20);
  struct Case {
    int ups;
    int page;
  } cases[] = {{1, ShopTemplateManager::kCoinPage}, {2, ShopTemplateManager::kEnergyPage}};
  for (const Case& c : cases) {
    // One step up from Start reaches the button for the coin page, two steps the one for the
    // energy page.
    for (int up = 0; up < c.ups; ++up) press(SDLK_UP);
    press(SDLK_RETURN);
    auto* shop = dynamic_cast<ShopLayer*>(ready->getChildByTag(ShopLayer::kTag));
    ASSERT_NE(shop, nullptr) << c.ups;
    EXPECT_EQ(shop->getPage(), c.page) << c.ups;
    press(SDLK_ESCAPE);
    // The shop needs some frames to close; its tag must be gone from the ready screen before the
    // next keys are sent.
    step(20);
    EXPECT_EQ(ready->getChildByTag(ShopLayer::kTag), nullptr);
    for (int up = 0; up < c.ups; ++up) press(SDLK_DOWN);  // back on Start
  }
  EXPECT_EQ(shown<MainScene>(), ready);
}

}  // namespace
