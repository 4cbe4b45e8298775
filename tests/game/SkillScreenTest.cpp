// The skill screen: each card by level (the maximum leaves no price and no button), buying a level
// for coins, the arrows by scroll position, and the values the run reads after a purchase.

#include "menus/TuoluoScene.h"

#include <SDL_gamecontroller.h>

#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/support/HubFixture.h"

namespace {

// Reads the screen the way a player sees it: label texts, the name of the focused button and where
// a button lies on the screen. Saved values go in through the fixture's put and come back through
// stored, so a test can compare what a card shows with what was saved.
class SkillScreenTest : public HubFixture {
 protected:
  // A missing or differently typed widget gives a text with its name in it, so the comparison
  // fails with that name instead of calling through a null pointer.
  static std::string text(engine::Node* root, const std::string& name) {
    auto* atlas = dynamic_cast<engine::ui::LabelAtlas*>(widget(root, name));
    return atlas ? atlas->getText() : "<missing " + name + ">";
  }
  static std::string numbered(const char* prefix, int s) { return prefix + std::to_string(s); }
  static std::string focused(const TuoluoScene* screen) {
    const engine::ui::Widget* button = screen->getKeyFocus().focused();
    return button ? button->getName() : "<none>";
  }
  /// The whole of `button` shows inside the list's window.
  static bool inView(TuoluoScene* screen, const std::string& button) {
    engine::ui::Widget* shown = widget(screen, button);
    engine::ui::ScrollView* list = screen->getScrollView();
    const engine::Size size = shown->getContentSize(), window = list->getContentSize();
    const float left = shown->convertToWorldSpace({0, 0}).x;
    const float right = shown->convertToWorldSpace({size.width, 0}).x;
    return left >= list->convertToWorldSpace({0, 0}).x &&
           right <= list->convertToWorldSpace({window.width, 0}).x;
  }
};

// Skills 0 to 4 stop at level 5 and skills 5 to 7 at level 10, so the bar's share depends on the
// skill: skill 2 at level 4 fills 80 percent, skill 5 at level 3 only 30.
TEST_F(SkillScreenTest, EachCardShowsItsSkillByLevel) {
  struct Case {
    int skill, level;
    const char *now, *next, *price;
    float percent;
    bool atMax;
  } cases[] = {
      {0, 0, "3", "4", "1000", 0, false},     {1, 5, "8", "------", "------", 100, true},
      {5, 3, "15", "20", "20000", 30, false}, {7, 10, "50", "------", "------", 100, true},
      {2, 4, "7", "8", "60000", 80, false},
  };
  // The levels are saved before the screen is made, so the cards already show them when first
  // read.
  for (const Case& c : cases) put(keys::skillLevel(c.skill), c.level);
  TuoluoScene* screen = show(TuoluoScene::create());
  for (const Case& c : cases) {
    EXPECT_EQ(text(screen, numbered("CurLevel", c.skill)), std::to_string(c.level));
    EXPECT_EQ(text(screen, numbered("CurProp", c.skill)), c.now) << c.skill;
    EXPECT_EQ(text(screen, numbered("NextProp", c.skill)), c.next) << c.skill;
    EXPECT_EQ(text(screen, numbered("LevelUpCost", c.skill)), c.price) << c.skill;
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(
        widget(screen, "ProgressBar_" + std::to_string(c.skill)));
    EXPECT_FLOAT_EQ(bar->getPercent(), c.percent) << c.skill;
    EXPECT_EQ(widget(screen, numbered("LevelMax", c.skill))->isVisible(), c.atMax) << c.skill;
    EXPECT_EQ(widget(screen, numbered("label_skill", c.skill))->isVisible(), !c.atMax) << c.skill;
    // The button goes away by shrinking to scale 0, not by visibility as the labels do, so the
    // scale is what tells whether it is there.
    EXPECT_EQ(widget(screen, numbered("LevelUp", c.skill))->getScale() == 0, c.atMax) << c.skill;
  }
}

TEST_F(SkillScreenTest, BuysALevelWhenTheCoinsCoverIt) {
  struct Case {
    // The cases sit on the edges of the rule: exactly the price, one coin short, the step to the
    // last level, and a skill at its maximum, which takes no coins however many there are.
    int skill, level, coins;
    bool bought;
    int levelAfter, coinsAfter;
  } cases[] = {
      {5, 3, 20000, true, 4, 0},  {5, 3, 19999, false, 3, 19999},
      {0, 4, 40000, true, 5, 0},  {0, 5, 99999, false, 5, 99999},
      {7, 9, 38000, true, 10, 0}, {7, 10, 99999, false, 10, 99999},
  };
  // One screen serves every case while the save changes under it, so buyLevel has to go by the
  // stored level and coins at the time of the call.
  TuoluoScene* screen = show(TuoluoScene::create());
  for (const Case& c : cases) {
    put(keys::skillLevel(c.skill), c.level);
    put("currentMoney", c.coins);
    EXPECT_EQ(screen->buyLevel(c.skill), c.bought) << c.skill << "@" << c.level;
    EXPECT_EQ(stored(keys::skillLevel(c.skill)), c.levelAfter) << c.skill << "@" << c.level;
    EXPECT_EQ(stored("currentMoney"), c.coinsAfter) << c.skill << "@" << c.level;
  }
}

TEST_F(SkillScreenTest, AReleaseOnALevelButtonBuysThatSkill) {
  put("skillLevel6", 0);
  put("currentMoney", 2500);
  TuoluoScene* screen = show(TuoluoScene::create());
  // Skill 6 is near the far end of the list, so its button is scrolled into the window before the
  // tap.
  screen->getScrollView()->jumpToPercentHorizontal(100);
  step();
  tapWidget(screen, "LevelUp6");
  EXPECT_EQ(stored("skillLevel6"), 1);
  // Level 0 of this skill costs 2000, which leaves 500 of the 2500.
  EXPECT_EQ(stored("currentMoney"), 500);
  EXPECT_EQ(text(screen, "CurProp6"), "5");
  // What the run reads from it: the power limit grows by the skill's value.
  EXPECT_EQ(TuoluoScene::getPower(stored("skillLevel6")), 5);
}

TEST_F(SkillScreenTest, TheArrowsFollowTheScrollPosition) {
  TuoluoScene* screen = show(TuoluoScene::create());
  step(15);
  EXPECT_FALSE(widget(screen, "BtnLeft")->isVisible()) << "at the start";
  EXPECT_TRUE(widget(screen, "BtnRight")->isVisible());
  screen->getScrollView()->jumpToPercentHorizontal(100);
  step();
  EXPECT_TRUE(widget(screen, "BtnLeft")->isVisible());
  EXPECT_FALSE(widget(screen, "BtnRight")->isVisible()) << "scrolled 920 points";
  screen->getScrollView()->jumpToPercentHorizontal(50);
  step();
  EXPECT_TRUE(widget(screen, "BtnLeft")->isVisible());
  EXPECT_TRUE(widget(screen, "BtnRight")->isVisible());
  tapWidget(screen, "BtnRight");
  step(20);
  // The content moves left as the list scrolls right, hence the negative position. From the
  // middle, one tap goes on by a quarter of the 920 points, to 75 percent: x = -690.
  EXPECT_NEAR(screen->getScrollView()->getInnerContainer()->getPositionX(), -0.75f * 920, 1);
}

// The arrows walk the upgrade buttons (one at its maximum passed over) and the bar's shop
// buttons, the list scrolling each picked skill into view; Enter / A buys, B leaves.
TEST_F(SkillScreenTest, KeysWalkTheSkillsIntoViewAndBuy) {
  // One purchase short of its maximum, so the first Enter removes the very button that has the
  // focus.
  put(keys::skillLevel(0), 4);
  put(keys::skillLevel(1), 5);
  put("currentMoney", 100000);
  TuoluoScene* screen = show(TuoluoScene::create());
  EXPECT_EQ(focused(screen), "LevelUp0");
  press(SDLK_RETURN);
  EXPECT_EQ(stored(keys::skillLevel(0)), 5);
  EXPECT_EQ(focused(screen), "LevelUp2") << "skill 0 is at its maximum now, and so is 1";
  const char* rightwards[] = {"LevelUp3", "LevelUp4",     "LevelUp5",    "LevelUp6",
                              "LevelUp7", "btn_addBlood", "btn_addGold", "LevelUp2"};
  for (const char* to : rightwards) {
    press(SDLK_RIGHT);
    step(20);
    EXPECT_EQ(focused(screen), to);
    // Only the upgrade buttons lie in the scrolled list; the shop buttons belong to the bar and
    // have no place in its window.
    if (std::string(to).rfind("LevelUp", 0) == 0) {
      EXPECT_TRUE(inView(screen, to)) << to;
    }
  }
  auto pad = [](SDL_GameControllerButton button) {
    return engine::KeyboardDispatcher::controllerButtonKey(button);
  };
  // Up leaves the list and two steps left come back to LevelUp7, the button the walk to the right
  // passed just before btn_addBlood and btn_addGold.
  for (int key : {pad(SDL_CONTROLLER_BUTTON_DPAD_UP), pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                  pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)})
    press(key);
  step(20);
  EXPECT_EQ(focused(screen), "LevelUp7");
  EXPECT_TRUE(inView(screen, "LevelUp7"));
  press(pad(SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(stored(keys::skillLevel(7)), 1);
  press(pad(SDL_CONTROLLER_BUTTON_B));
  step(40);
  EXPECT_EQ(shown<TuoluoScene>(), nullptr) << "B leads back to the mode menu";
}

}  // namespace
