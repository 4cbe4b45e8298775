// The skill board over the ready screen: what it shows by level, buying a level for coins (the
// price exactly, one short, the last level), a purchase the save refuses half-way, and the ready
// screen's labels under it.

#include "menus/SkillBoard.h"

#include <SDL_keycode.h>

#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LoadingBar.h"
#include "menus/MainScene.h"
#include "tests/game/support/HubFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

class SkillBoardTest : public HubFixture {
 protected:
  SkillBoard* openBoard(int position) {
    engine::Ptr<engine::ui::TouchGroup> screen = engine::ui::TouchGroup::create();
    engine::Ptr<SkillBoard> board = SkillBoard::create(position);
    EXPECT_TRUE(board);
    screen->addChild(board, SkillBoard::kZOrder);
    show(screen);
    step(15);  // grown in
    return board.get();
  }
  static std::string text(engine::Node* root, const std::string& name) {
    engine::ui::Widget* found = widget(root, name);
    if (auto* label = dynamic_cast<engine::ui::Label*>(found)) return label->getText();
    if (auto* atlas = dynamic_cast<engine::ui::LabelAtlas*>(found)) return atlas->getText();
    return "<missing " + name + ">";
  }
  static float percent(engine::Node* root) {
    return dynamic_cast<engine::ui::LoadingBar*>(widget(root, "ProgressBar_skill"))->getPercent();
  }
};

TEST_F(SkillBoardTest, ShowsTheSkillByLevel) {
  struct Case {
    int position, level;
    const char *now, *next, *price;
  } cases[] = {
      {0, 0, "体力+0", "体力+5", "2000"},
      {0, 10, "体力+50", "------", "------"},
      {1, 3, "表现+15%", "表现+20%", "20000"},
      {2, 9, "金币+45%", "金币+50%", "38000"},
  };
  const int skillOf[] = {6, 5, 7};
  for (const Case& c : cases) {
    put(keys::skillLevel(skillOf[c.position]), c.level);
    SkillBoard* board = openBoard(c.position);
    EXPECT_EQ(text(board, "BitmapLabel_propertyCur"), c.now) << c.position << "@" << c.level;
    EXPECT_EQ(text(board, "BitmapLabel_propertyNext"), c.next) << c.position << "@" << c.level;
    EXPECT_EQ(text(board, "AtlasLabel_levelUpPrice"), c.price) << c.position << "@" << c.level;
    EXPECT_EQ(text(board, "AtlasLabel_level"), std::to_string(c.level));
    EXPECT_FLOAT_EQ(percent(board), 10.0f * c.level);
    EXPECT_EQ(widget(board, "Button_levelUp")->getScale(), c.level == 10 ? 0 : 1);
  }
}

TEST_F(SkillBoardTest, BuysALevelWhenTheCoinsCoverIt) {
  struct Case {
    int level, coins;
    bool bought;
    int levelAfter, coinsAfter;
  } cases[] = {
      {0, 2000, true, 1, 0},      // exactly the price
      {0, 1999, false, 0, 1999},  // one short
      {9, 47000, true, 10, 0},    // the last level
      {10, 999999, false, 10, 999999},
  };
  for (const Case& c : cases) {
    put("skillLevel6", c.level);
    put("currentMoney", c.coins);
    SkillBoard* board = openBoard(0);
    EXPECT_EQ(board->buyLevel(), c.bought) << c.level << " " << c.coins;
    EXPECT_EQ(stored("skillLevel6"), c.levelAfter) << c.level << " " << c.coins;
    EXPECT_EQ(stored("currentMoney"), c.coinsAfter) << c.level << " " << c.coins;
  }
}

TEST_F(SkillBoardTest, TheLastLevelLeavesNoPriceAndNoButton) {
  put("skillLevel5", 9);
  put("currentMoney", 60000);
  SkillBoard* board = openBoard(1);
  tapWidget(board, "Button_levelUp");
  EXPECT_EQ(stored("skillLevel5"), 10);
  EXPECT_EQ(stored("currentMoney"), 60000 - 56000);
  EXPECT_EQ(text(board, "BitmapLabel_propertyNext"), "------");
  EXPECT_EQ(text(board, "AtlasLabel_levelUpPrice"), "------");
  EXPECT_EQ(widget(board, "Button_levelUp")->getScale(), 0);
  tapWidget(board, "Button_levelUp");  // gone: the release finds nothing to buy
  EXPECT_EQ(stored("currentMoney"), 4000);
}

TEST_F(SkillBoardTest, ARefusedWriteTakesNoCoins) {
  for (const char* refused : {"skillLevel7", "currentMoney"}) {
    put("skillLevel7", 4);
    put("currentMoney", 50000);
    SkillBoard* board = openBoard(2);
    refuseWritesOf(refused);
    EXPECT_FALSE(board->buyLevel()) << refused;
    EXPECT_EQ(stored("skillLevel7"), 4) << refused;
    EXPECT_EQ(stored("currentMoney"), 50000) << refused;
    allowWrites();
  }
}

TEST_F(SkillBoardTest, TheReadyScreensSkillButtonsOpenTheirBoard) {
  Global::instance().gameMode = 2;
  put("currentMoney", 10000);
  for (int button = 0; button < 3; ++button) {
    MainScene* ready = show(MainScene::create());
    step(20);
    tapWidget(ready, "SkillBtn_" + std::to_string(button));
    auto* board = dynamic_cast<SkillBoard*>(ready->getChildByTag(SkillBoard::kTag));
    ASSERT_NE(board, nullptr) << button;
    EXPECT_EQ(board->getBoardPosition(), button);
    step(15);
    const std::string levelLabel = "SkillLevel_" + std::to_string(button);
    const std::string before = text(ready, levelLabel);
    tapWidget(board, "Button_levelUp");
    EXPECT_EQ(text(ready, levelLabel), std::to_string(std::stoi(before) + 1)) << button;
    tapWidget(board, "Button_close");
    step(20);
    EXPECT_EQ(ready->getChildByTag(SkillBoard::kTag), nullptr) << button;
  }
}

// Without a finger or a mouse: on the ready screen Up and Down walk from Start to the skills and
// props, Enter opens the focused skill's board; there Enter buys a level, Escape closes the board
// and only the board, and the screen's keys wait while it shows.
TEST_F(SkillBoardTest, KeysReachTheSkillBoardsAndBuyThere) {
  Global::instance().gameMode = 2;
  put("currentMoney", 10000);
  MainScene* ready = show(MainScene::create());
  step(20);
  press(SDLK_DOWN);  // from Start round to the first skill
  press(SDLK_DOWN);  // the second one
  press(SDLK_RETURN);
  auto* board = dynamic_cast<SkillBoard*>(ready->getChildByTag(SkillBoard::kTag));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getBoardPosition(), 1);
  step(15);
  const std::string before = text(ready, "SkillLevel_1");
  press(SDLK_RIGHT);  // the board has the keys: the character stays
  EXPECT_EQ(Global::instance().currentRole, 1);
  press(SDLK_RETURN);
  EXPECT_EQ(text(ready, "SkillLevel_1"), std::to_string(std::stoi(before) + 1));
  press(SDLK_ESCAPE);
  step(20);
  EXPECT_EQ(ready->getChildByTag(SkillBoard::kTag), nullptr);
  EXPECT_EQ(shown<MainScene>(), ready) << "Escape closed the board, not the screen";
  press(SDLK_UP);
  press(SDLK_UP);  // back over the first skill, round to Start
  press(SDLK_RETURN);
  step(2);
  EXPECT_EQ(shown<MainScene>(), nullptr) << "Start leads into the run";
}

}  // namespace

namespace {

TEST_F(SkillBoardTest, TheLevelUpButtonLooksDisabledUntilTheCoinsCoverIt) {
  put("skillLevel6", 1);  // 7000 coins
  put("currentMoney", 6999);
  SkillBoard* board = openBoard(0);
  EXPECT_FALSE(widget(board, "Button_levelUp")->isBright());
  put("currentMoney", 7000);
  step();
  EXPECT_TRUE(widget(board, "Button_levelUp")->isBright());
}

// Up and Down pick the board's level-up or Close; at the top level, with the level-up gone, the
// focus waits on Close.
TEST_F(SkillBoardTest, KeysPickEitherButtonAndTheTopLevelLeavesClose) {
  put("currentMoney", 100000);
  SkillBoard* board = openBoard(0);
  EXPECT_EQ(board->getKeyFocus().focused(), widget(board, "Button_levelUp"));
  press(SDLK_UP);
  EXPECT_EQ(board->getKeyFocus().focused(), widget(board, "Button_close"));
  press(SDLK_RIGHT);
  EXPECT_EQ(board->getKeyFocus().focused(), widget(board, "Button_close")) << "sideways: nothing";
  press(SDLK_DOWN);
  press(SDLK_RETURN);
  EXPECT_EQ(stored("skillLevel6"), 1);
  put("skillLevel6", 10);
  engine::Ptr<SkillBoard> top(openBoard(0));  // kept to look at once it has left
  EXPECT_EQ(top->getKeyFocus().focused(), widget(top.get(), "Button_close"));
  press(SDLK_RETURN);
  step(20);
  EXPECT_EQ(top->getParent(), nullptr) << "Enter pressed Close";
}

}  // namespace
