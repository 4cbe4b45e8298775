// The character screen: prices and properties by level, buying levels and equipment for coins
// (the price exactly, one short, the top level, a character not owned), the free super level-up,
// a purchase the save refuses half-way, which character the screen opens on and which one
// switching stores.

#include "menus/PlayerScene.h"

#include <SDL_gamecontroller.h>

#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/RoleProgress.h"
#include "menus/ShopLayer.h"
#include "tests/game/support/HubFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

using Result = RoleProgress::Result;

// Checks character upgrades on two levels: directly through RoleProgress, whose results are
// compared with the saved values, and through PlayerScene, driven by taps, swipes, keys and a
// controller. The screen tests write the save with put, build the screen, act on it, then read
// back the save, the widgets and Global's current character. The save and that current character
// are shared state, and the screen picks its character from them as it opens, so ownership has to
// be written before PlayerScene is created.
class CharacterScreenTest : public HubFixture {
 protected:
  // Tries both text widget types in turn, because the screen's numbers and labels do not share
  // one. A missing widget, or one of another type, gives a readable marker, so the comparison
  // fails with the name in its message.
  static std::string text(engine::Node* root, const std::string& name) {
    engine::ui::Widget* found = widget(root, name);
    if (auto* label = dynamic_cast<engine::ui::Label*>(found)) return label->getText();
    if (auto* atlas = dynamic_cast<engine::ui::LabelAtlas*>(found)) return atlas->getText();
    return "<missing " + name + ">";
  }
  // Returns a marker instead of a name when nothing has the focus, so a lost focus fails the
  // comparison without a null being followed.
  static std::string focused(const PlayerScene* screen) {
    const engine::ui::Widget* button = screen->getKeyFocus().focused();
    return button ? button->getName() : "<none>";
  }
  // With all four owned there is nothing left to unlock, so the screen opens on the character in
  // Global::currentRole and a test can choose it.
  static void ownAll() {
    for (int role = 1; role <= 4; ++role) put(keys::isBuyRole(role), 1);
  }
};

TEST(RoleProgress, PricesByLevelAddUpToTheirTotals) {
  struct Case {
    const char* what;
    // A plain function pointer, so levelPrice fits as it is; the lambdas capture nothing and fix
    // the equipment kind, which leaves the level as the only argument.
    int (*price)(int);
    int first, last, total;
  } cases[] = {
      {"level", RoleProgress::levelPrice, 1000, 41000, 189000},
      {"shoes", [](int e) { return RoleProgress::equipPrice(0, e); }, 1000, 25000, 117000},
      {"weapon", [](int e) { return RoleProgress::equipPrice(1, e); }, 1000, 9000, 45000},
      {"ornament", [](int e) { return RoleProgress::equipPrice(2, e); }, 1000, 17000, 81000},
  };
  for (const Case& c : cases) {
    int total = 0;
    // Level 10 is the top, so only levels 1 to 9 have a next step to pay for. The level-up prices
    // rise by 5000 from 1000 to 41000: 9 * 1000 + 36 * 5000 = 189000.
    for (int level = 1; level <= 9; ++level) total += c.price(level);
    EXPECT_EQ(c.price(1), c.first) << c.what;
    EXPECT_EQ(c.price(9), c.last) << c.what;
    EXPECT_EQ(total, c.total) << c.what;
  }
  // The equipment kinds are 0 to 2; kind 3 gets the base price of 1000 even at level 5.
  EXPECT_EQ(RoleProgress::equipPrice(3, 5), 1000);
}

TEST(RoleProgress, PropertiesByCharacterAndLevel) {
  // Properties are asked for by index: 0 power, 1 score, 2 coins. Power gains 10 a level for these
  // characters, so level 4 gives 130 and level 10 gives 190, while score and coins also depend on
  // the character.
  struct Case {
    int role, level, power, score, coins;
  } cases[] = {{1, 1, 100, 0, 0},
               {4, 10, 190, 70, 70},
               {2, 1, 100, 10, 5},
               {3, 4, 130, 20, 35},
               {1, 10, 190, 45, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoleProgress::property(c.role, 0, c.level), c.power) << c.role << "@" << c.level;
    EXPECT_EQ(RoleProgress::property(c.role, 1, c.level), c.score) << c.role << "@" << c.level;
    EXPECT_EQ(RoleProgress::property(c.role, 2, c.level), c.coins) << c.role << "@" << c.level;
  }
}

TEST_F(CharacterScreenTest, BuysLevelsAndEquipmentOnlyWhenOwnedAndCovered) {
  // Each row runs twice from the same level, once for the level-up and once for the ornament. The
  // result and the level afterwards are shared, but the coins differ with the price: at level 2
  // the level-up costs 6000 and the ornament 3000, so one short is 5999 and 2999.
  struct Case {
    const char* what;
    int role;
    bool owned;
    int level, coins;
    Result result;
    int levelAfter, coinsAfter;
    int ornamentCoins, ornamentCoinsAfter;  // the same purchase of the ornament
  } cases[] = {
      {"exact", 1, true, 1, 1000, Result::Bought, 2, 0, 1000, 0},
      {"one short", 1, true, 2, 5999, Result::NoCoins, 2, 5999, 2999, 2999},
      {"last level", 1, true, 9, 50000, Result::Bought, 10, 9000, 20000, 3000},
      {"at the top", 1, true, 10, 99999, Result::AtMax, 10, 99999, 99999, 99999},
      {"damaged past the top", 1, true, 12, 99999, Result::AtMax, 12, 99999, 99999, 99999},
      {"not owned", 2, false, 1, 99999, Result::NotOwned, 1, 99999, 99999, 99999},
  };
  for (const Case& c : cases) {
    // The save carries over from row to row, so each row writes ownership, level and coins again
    // before it buys.
    put(keys::isBuyRole(c.role), c.owned);
    put(keys::contentLevel(c.role), c.level);
    put("currentMoney", c.coins);
    EXPECT_EQ(RoleProgress::buyLevel(c.role), c.result) << c.what;
    // A refused purchase leaves the level as it was, even a damaged one: 12 is reported as AtMax
    // and stays 12, not pulled back to 10.
    EXPECT_EQ(stored(keys::contentLevel(c.role)), c.levelAfter) << c.what;
    EXPECT_EQ(stored("currentMoney"), c.coinsAfter) << c.what;

    put(keys::equipLevel(2, c.role), c.level);
    // The level-up above may have spent the coins (1000 become 0 in the first row), so the
    // ornament gets its own amount.
    put("currentMoney", c.ornamentCoins);
    EXPECT_EQ(RoleProgress::buyEquipment(c.role, 2), c.result) << "ornament, " << c.what;
    EXPECT_EQ(stored(keys::equipLevel(2, c.role)), c.levelAfter) << "ornament, " << c.what;
    EXPECT_EQ(stored("currentMoney"), c.ornamentCoinsAfter) << "ornament, " << c.what;
  }
}

TEST_F(CharacterScreenTest, TheSuperLevelUpIsFreeForAnOwnedCharacter) {
  // With no coins at all, a Bought result can only mean that nothing was charged.
  put("currentMoney", 0);
  put(keys::contentLevel(1), 3);
  EXPECT_EQ(RoleProgress::superLevelUp(1), Result::Bought);
  EXPECT_EQ(stored(keys::contentLevel(1)), 10);
  EXPECT_EQ(RoleProgress::superLevelUp(1), Result::AtMax);
  put(keys::isBuyRole(3), 0);
  EXPECT_EQ(RoleProgress::superLevelUp(3), Result::NotOwned);
  // Nothing in this test writes character 3's level, so it must still read as the starting level 1
  // after the refusal.
  EXPECT_EQ(stored(keys::contentLevel(3)), 1);
  EXPECT_EQ(stored("currentMoney"), 0);
}

TEST_F(CharacterScreenTest, ARefusedWriteTakesNoCoins) {
  // A purchase changes two saved values, the level and the coins. Each is refused in turn, so
  // whichever is written first, the other half must not stay behind alone.
  for (const char* refused : {"contentLevel1", "currentMoney"}) {
    put(keys::contentLevel(1), 4);
    put("currentMoney", 50000);
    refuseWritesOf(refused);
    // Level 4 costs 16000 and 50000 are there, so NoCoins comes from the refused write and not
    // from the price.
    EXPECT_EQ(RoleProgress::buyLevel(1), Result::NoCoins) << refused;
    EXPECT_EQ(stored(keys::contentLevel(1)), 4) << refused;
    EXPECT_EQ(stored("currentMoney"), 50000) << refused;
    // The refusal has to end before the next round, whose puts prepare the same two values.
    allowWrites();
  }
}

TEST_F(CharacterScreenTest, OpensOnTheFirstCharacterToUnlock) {
  // In the first row character 3 is chosen and owned, but 2 and 4 are locked, so the screen opens
  // on 2, the lowest locked one. Only when all are owned does the choice count, and then no buy
  // button shows.
  struct Case {
    bool owned[4];
    int chosen, opensOn;
    bool buyShown;
  } cases[] = {
      {{true, false, true, false}, 3, 2, true},
      {{true, true, true, true}, 3, 3, false},
      {{true, true, true, false}, 1, 4, true},
  };
  for (const Case& c : cases) {
    for (int role = 1; role <= 4; ++role) put(keys::isBuyRole(role), c.owned[role - 1]);
    // Set before the screen is built, which then replaces it with the character it opens on.
    Global::instance().currentRole = c.chosen;
    PlayerScene* screen = show(PlayerScene::create());
    EXPECT_EQ(Global::instance().currentRole, c.opensOn);
    EXPECT_EQ(widget(screen, "btn_playerBuy")->isVisible(), c.buyShown) << c.opensOn;
    // Checks all four names, so a second one left visible fails as well as a missing one.
    for (int role = 1; role <= 4; ++role)
      EXPECT_EQ(widget(screen, "PlayerName" + std::to_string(role))->isVisible(), role == c.opensOn)
          << role;
  }
}

TEST_F(CharacterScreenTest, SwitchingStoresOnlyAnOwnedCharacter) {
  put(keys::isBuyRole(2), 0);
  put(keys::isBuyRole(3), 1);
  put(keys::isBuyRole(4), 1);
  PlayerScene* screen = show(PlayerScene::create());  // opens on 2, not owned
  // Written after the screen has opened and different from both characters visited below, so a 3
  // read later can only come from the switch itself.
  put("playerType", 4);
  tapWidget(screen, "RightArrowBtn");  // 3, owned
  EXPECT_EQ(stored("playerType"), 3);
  tapWidget(screen, "LeftArrowBtn");  // 2, not owned
  // The screen does move to the locked character; only the stored choice stays on the last owned
  // one.
  EXPECT_EQ(Global::instance().currentRole, 2);
  EXPECT_EQ(stored("playerType"), 3);
}

TEST_F(CharacterScreenTest, ASwipeOverThePictureSwitchesTheCharacter) {
  ownAll();
  Global::instance().currentRole = 1;
  show(PlayerScene::create());
  auto& touches = director().getTouchDispatcher();
  // The rows build on each other, starting from character 1: a swipe left goes back, wrapping to
  // 4, a swipe right goes on to 1, and a touch without movement also goes on, to 2. The last one
  // starts outside the picture and leaves 2.
  struct Case {
    float fromX, toX;
    int role;
  } cases[] = {{1000, 900, 4}, {900, 1000, 1}, {1000, 1000, 2}, {700, 600, 2}};  // last: outside
  for (const Case& c : cases) {
    touches.queueTouch(engine::TouchPhase::Began, 1, {c.fromX, 500});
    // A step between press and release lets the screen handle the press first, as with a real
    // finger.
    step();
    touches.queueTouch(engine::TouchPhase::Ended, 1, {c.toX, 500});
    step();
    EXPECT_EQ(Global::instance().currentRole, c.role) << c.fromX << " -> " << c.toX;
  }
}

TEST_F(CharacterScreenTest, AnUpgradeOnACharacterNotOwnedWarnsAndChangesNothing) {
  put(keys::isBuyRole(2), 0);
  // Far more than any first-level price, so a refusal here cannot be about coins.
  put("currentMoney", 90000);
  PlayerScene* screen = show(PlayerScene::create());
  for (const char* button : {"btn_lvlup", "btn_superLvlup", "EquipBuy1"}) {
    tapWidget(screen, button);
    auto* warning =
        dynamic_cast<engine::ui::Label*>(screen->getChildByTag(PlayerScene::kWarningTag));
    ASSERT_NE(warning, nullptr) << button;
    // Searching back from position 0 finds the text only at the very start, so this tests the
    // beginning and allows more words after it.
    EXPECT_EQ(warning->getText().rfind("请先解锁角色", 0), 0u) << button;
  }
  EXPECT_EQ(stored("currentMoney"), 90000);
  EXPECT_EQ(stored(keys::contentLevel(2)), 1);
  EXPECT_EQ(stored(keys::equipLevel(1, 2)), 1);
}

TEST_F(CharacterScreenTest, TheLastLevelLeavesNoPriceAndNoButtons) {
  ownAll();
  Global::instance().currentRole = 1;
  put(keys::contentLevel(1), 9);
  put(keys::equipLevel(0, 1), 9);
  // Exactly the price of the last level-up plus that of the last shoes, so both taps together must
  // leave 0.
  put("currentMoney", 41000 + 25000);
  PlayerScene* screen = show(PlayerScene::create());
  EXPECT_EQ(text(screen, "label_lvlupPrice"), "41000");
  tapWidget(screen, "btn_lvlup");
  tapWidget(screen, "EquipBuy0");
  EXPECT_EQ(stored("currentMoney"), 0);
  EXPECT_EQ(stored(keys::contentLevel(1)), 10);
  EXPECT_EQ(stored(keys::equipLevel(0, 1)), 10);
  EXPECT_EQ(text(screen, "PlayerCurLevel"), "10");
  EXPECT_EQ(text(screen, "label_lvlupPrice"), "------");
  EXPECT_EQ(text(screen, "EquipLab0"), "------");
  EXPECT_TRUE(widget(screen, "label_max")->isVisible());
  EXPECT_FALSE(widget(screen, "btn_lvlup")->isTouchEnabled());
  // The two level-up buttons go away differently: the normal one stops taking touches, the super
  // one is scaled to nothing.
  EXPECT_EQ(widget(screen, "btn_superLvlup")->getScale(), 0);
  EXPECT_FALSE(widget(screen, "EquipBuy0")->isVisible());
  EXPECT_TRUE(widget(screen, "EquipMaxLabel0")->isVisible());
  // At the top the next value stays at level 10's 190 instead of running on to a level that does
  // not exist.
  EXPECT_EQ(text(screen, "PlayerNextValue0"), "190");
}

// Everything on the screen by keys: Left / Right switch, Up / Down walk the unlock button, the
// level-ups, the equipment and the bar's shop buttons, Enter presses, the back key leaves.
TEST_F(CharacterScreenTest, KeysReachEveryUpgradeTheUnlockAndTheShop) {
  put("currentMoney", 100000);
  PlayerScene* screen = show(PlayerScene::create());  // on character 2, not owned
  EXPECT_EQ(focused(screen), "btn_playerBuy");
  press(SDLK_LEFT);  // character 1, owned: the unlock button went, the level-up is next
  EXPECT_EQ(Global::instance().currentRole, 1);
  EXPECT_EQ(focused(screen), "btn_lvlup");
  press(SDLK_RETURN);
  EXPECT_EQ(stored(keys::contentLevel(1)), 2);
  // The ring for an owned character, without the unlock button. Down from the coin button wraps to
  // the level-up and Up wraps back. The walk ends on EquipBuy2, which the Enter after it buys.
  struct Walk {
    int key;
    const char* to;
  } walks[] = {{SDLK_DOWN, "btn_superLvlup"}, {SDLK_DOWN, "EquipBuy0"},
               {SDLK_DOWN, "EquipBuy1"},      {SDLK_DOWN, "EquipBuy2"},
               {SDLK_DOWN, "btn_addBlood"},   {SDLK_DOWN, "btn_addGold"},
               {SDLK_DOWN, "btn_lvlup"},      {SDLK_UP, "btn_addGold"},
               {SDLK_UP, "btn_addBlood"},     {SDLK_UP, "EquipBuy2"}};
  for (const Walk& walk : walks) {
    press(walk.key);
    EXPECT_EQ(focused(screen), walk.to);
  }
  press(SDLK_RETURN);
  EXPECT_EQ(stored(keys::equipLevel(2, 1)), 2) << "the ornament of character 1";
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  press(SDLK_RETURN);  // the bar's coin button opens the shop on its coin page
  auto* shop = dynamic_cast<ShopLayer*>(screen->getChildByTag(ShopLayer::kTag));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getPage(), ShopTemplateManager::kCoinPage);
  press(SDLK_DOWN);  // the shop has the keys now
  // The focus behind the shop has not moved, which shows that the Down went to the shop alone.
  EXPECT_EQ(focused(screen), "btn_addGold");
  press(SDLK_ESCAPE);
  // Gives the shop time to finish closing before its tag is looked up.
  step(20);
  EXPECT_EQ(screen->getChildByTag(ShopLayer::kTag), nullptr);
  EXPECT_EQ(shown<PlayerScene>(), screen) << "Escape closed the shop, not the screen";
  for (int key : {SDLK_DOWN, SDLK_DOWN}) press(key);  // round to the super level-up
  EXPECT_EQ(focused(screen), "btn_superLvlup");
  press(SDLK_RETURN);
  EXPECT_EQ(stored(keys::contentLevel(1)), 10);
  EXPECT_EQ(focused(screen), "EquipBuy0") << "both level-ups are gone at the top level";
}

TEST_F(CharacterScreenTest, AControllerUnlocksAndLeaves) {
  // Turns a controller button into the key code the dispatcher uses for it, so the same press
  // helper serves keys and controller.
  auto pad = [](SDL_GameControllerButton button) {
    return engine::KeyboardDispatcher::controllerButtonKey(button);
  };
  put(keys::isBuyRole(2), 1);
  put(keys::isBuyRole(3), 1);
  PlayerScene* screen = show(PlayerScene::create());  // on character 4, free to unlock
  EXPECT_EQ(Global::instance().currentRole, 4);
  press(pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));  // 1, owned
  EXPECT_EQ(focused(screen), "btn_lvlup");
  press(pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT));  // 4 again: its unlock button is offered first
  EXPECT_EQ(focused(screen), "btn_playerBuy");
  press(pad(SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(stored(keys::isBuyRole(4)), 1);
  EXPECT_EQ(stored("playerType"), 4);
  EXPECT_EQ(focused(screen), "btn_lvlup");
  press(pad(SDL_CONTROLLER_BUTTON_B));
  // Lets the change of scene run to its end before the shown scene is asked for.
  step(40);
  EXPECT_EQ(shown<PlayerScene>(), nullptr) << "B leads back to the mode menu";
}

}  // namespace
