// The shop: its six offers, buying with diamonds (the price exactly, one short), energy beyond
// ten, switching pages, and a purchase the save refuses half-way.

#include "menus/ShopLayer.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/Label.h"
#include "menus/MenuKeys.h"
#include "menus/UIBoard.h"
#include "tests/game/support/HubFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {

// Opens the shop on an otherwise empty screen and reads its labels; the tests that need a menu
// around it build their own screen.
class ShopTest : public HubFixture {
 protected:
  // The screen owns the shop once it is added, so the returned pointer is good as long as that
  // screen is shown.
  ShopLayer* openShop() {
    engine::Ptr<engine::ui::TouchGroup> screen = engine::ui::TouchGroup::create();
    engine::Ptr<ShopLayer> shop = ShopLayer::create();
    EXPECT_TRUE(shop);
    screen->addChild(shop, ShopLayer::kZOrder);
    show(screen);
    return shop.get();
  }
  // A missing label comes back as a text naming it, so the comparison fails with a readable
  // message instead of a null pointer.
  static std::string text(engine::Node* root, const std::string& name) {
    auto* label = dynamic_cast<engine::ui::Label*>(widget(root, name));
    return label ? label->getText() : "<missing " + name + ">";
  }
};

// Page 0 sells energy and page 2 coins, so each offer fills one amount and leaves the other at 0.
// Page 1 has no offer in slot 0.
TEST(ShopTemplateManager, OffersByPageAndSlot) {
  struct Case {
    int page, slot;
    float price;
    int id, energy, coins;
  } cases[] = {
      {0, 0, 10, 6, 1, 0},    {0, 1, 80, 7, 10, 0},    {0, 2, 150, 8, 20, 0},
      {2, 0, 20, 2, 0, 5000}, {2, 1, 50, 3, 0, 15000}, {2, 2, 200, 4, 0, 100000},
  };
  ShopTemplateManager table;
  for (const Case& c : cases) {
    const ShopTemplate* offer = table.offer(c.page, c.slot);
    ASSERT_NE(offer, nullptr) << c.page << "/" << c.slot;
    EXPECT_EQ(offer->price, c.price) << c.page << "/" << c.slot;
    EXPECT_EQ(offer->id, c.id) << c.page << "/" << c.slot;
    EXPECT_EQ(offer->energyAmount, c.energy) << c.page << "/" << c.slot;
    EXPECT_EQ(offer->coinAmount, c.coins) << c.page << "/" << c.slot;
  }
  // Slots count from 0 to 2, so 3 and -1 lie just outside; each such request gives null.
  for (auto [page, slot] : {std::pair{0, 3}, {0, -1}, {1, 0}, {2, 3}})
    EXPECT_EQ(table.offer(page, slot), nullptr) << page << "/" << slot;
}

TEST_F(ShopTest, BuysWithDiamondsAndRefusesOneShort) {
  struct Case {
    int page, slot, diamondsHeld, energyHeld;
    bool bought;
    int energyAfter, coinsAfter, diamondsAfter;
  } cases[] = {
      {0, 0, 10, 0, true, 1, 0, 0},      // exactly the price
      {0, 0, 10, 10, true, 11, 0, 0},    // energy bought here goes past ten
      {0, 0, 9, 3, false, 3, 0, 9},      // one short
      {0, 2, 150, 25, true, 45, 0, 0},   // no cap at all
      {2, 2, 199, 0, false, 0, 0, 199},  // one short of the biggest offer
      {2, 2, 200, 0, true, 0, 100000, 0}, {2, 0, 57, 0, true, 0, 5000, 37},
  };
  // One shop serves all cases. The save is changed under it, so each purchase must go by the
  // amounts stored at that moment.
  ShopLayer* shop = openShop();
  for (const Case& c : cases) {
    put("currentDiamond", c.diamondsHeld);
    put("bloodNum", c.energyHeld);
    put("currentMoney", 0);
    shop->setView(c.page);
    // The slot is counted on the page set just before. A refusal returns false and leaves all
    // three amounts as they were; the last case pays 20 of 57 and keeps 37.
    EXPECT_EQ(shop->getCallBack(c.slot), c.bought)
        << c.page << "/" << c.slot << " " << c.diamondsHeld;
    EXPECT_EQ(stored("bloodNum"), c.energyAfter) << c.page << "/" << c.slot;
    EXPECT_EQ(stored("currentMoney"), c.coinsAfter) << c.page << "/" << c.slot;
    EXPECT_EQ(stored("currentDiamond"), c.diamondsAfter) << c.page << "/" << c.slot;
  }
}

TEST_F(ShopTest, TheBuyButtonsAndTabsWorkByTouch) {
  put("currentDiamond", 300);
  put("currentMoney", 0);
  ShopLayer* shop = openShop();
  EXPECT_EQ(text(shop, "Text1"), "能量x10");
  EXPECT_EQ(text(shop, "BuyNum1"), "80");
  tapWidget(shop, "BuyBtn1");
  EXPECT_EQ(stored("bloodNum"), 10 + 10);  // a first-run save holds ten
  EXPECT_EQ(stored("currentDiamond"), 220);

  // The marker is expected exactly where the tab stood before the tap.
  engine::Vec2 coinTab = widget(shop, "SwitchBtn2")->getPosition();
  tapWidget(shop, "SwitchBtn2");
  EXPECT_EQ(shop->getPage(), 2);
  EXPECT_EQ(widget(shop, "Focus")->getPosition(), coinTab);
  EXPECT_EQ(text(shop, "Text2"), "100000钱币");
  EXPECT_EQ(text(shop, "BuyNum2"), "200");
  EXPECT_EQ(stored("currentDiamond"), 220) << "switching pages buys nothing";
  // The page has three offers, in slots 0 to 2, so the two further item places stay hidden.
  EXPECT_FALSE(widget(shop, "Item3")->isVisible());
  EXPECT_FALSE(widget(shop, "Item4")->isVisible());
  tapWidget(shop, "BuyBtn2");
  EXPECT_EQ(stored("currentMoney"), 100000);
  // 300 less 80 for the energy and 200 for the coins.
  EXPECT_EQ(stored("currentDiamond"), 20);
}

// A purchase changes two values, the coins and the diamonds. Each write is refused in turn, and
// both values must stay as they were whichever one fails. With 100 diamonds for an offer of 50,
// only the refusal can stop the sale.
TEST_F(ShopTest, ARefusedWriteTakesNoDiamonds) {
  put("currentDiamond", 100);
  put("currentMoney", 40);
  ShopLayer* shop = openShop();
  shop->setView(2);
  refuseWritesOf("currentDiamond");
  EXPECT_FALSE(shop->getCallBack(1));
  EXPECT_EQ(stored("currentMoney"), 40);
  EXPECT_EQ(stored("currentDiamond"), 100);
  // Lifts the first refusal, so that only the coins are refused in the second attempt.
  allowWrites();
  refuseWritesOf("currentMoney");
  EXPECT_FALSE(shop->getCallBack(1));
  EXPECT_EQ(stored("currentMoney"), 40);
  EXPECT_EQ(stored("currentDiamond"), 100);
}

TEST_F(ShopTest, TheResourceBarsPlusButtonsOpenTheShopOnTheirPage) {
  struct Case {
    const char* button;
    int page;
  } cases[] = {{"btn_addBlood", 0}, {"btn_addGold", 2}};
  for (const Case& c : cases) {
    engine::Ptr<engine::ui::TouchGroup> screen = engine::ui::TouchGroup::create();
    screen->addChild(UIBoard::create(UIBoard::kModeMenu), 10000);
    engine::ui::TouchGroup* menu = show(screen);
    tapWidget(menu, c.button);
    auto* shop = dynamic_cast<ShopLayer*>(menu->getChildByTag(ShopLayer::kTag));
    ASSERT_NE(shop, nullptr) << c.button;
    EXPECT_EQ(shop->getPage(), c.page) << c.button;
    tapWidget(menu, c.button);  // the shop is on top: the bar under it takes no touch
    tapWidget(shop, "Close");
    // Closing takes some frames, so the shop is looked for only after them. One tap on Close has
    // to be enough, which also shows that the tap on the bar opened no second shop.
    step(20);
    EXPECT_EQ(menu->getChildByTag(ShopLayer::kTag), nullptr) << c.button;
  }
}

// Without a finger or a mouse: the arrows walk the tabs, the offers and Close, Enter buys or turns
// the page, the back key (here a controller's B) closes the shop; the screen below hears none of
// it.
TEST_F(ShopTest, KeysBuyAndTurnPagesAndTheScreenBelowWaits) {
  put("currentDiamond", 30);
  put("currentMoney", 0);
  engine::Ptr<engine::ui::TouchGroup> screen = engine::ui::TouchGroup::create();
  int screenKeys = 0, screenBacks = 0;
  // The screen counts the keys and back presses that reach it; both counts must stay at 0 while
  // the shop is open.
  listenForMenuKeys(
      screen.get(), [&](MenuKey) { ++screenKeys; }, [&] { ++screenBacks; });
  screen->addChild(UIBoard::create(UIBoard::kModeMenu), 10000);
  engine::ui::TouchGroup* menu = show(screen);
  tapWidget(menu, "btn_addGold");
  auto* shop = dynamic_cast<ShopLayer*>(menu->getChildByTag(ShopLayer::kTag));
  ASSERT_NE(shop, nullptr);
  press(SDLK_RETURN);  // the focus starts on the first offer: 5000 coins for 20 diamonds
  EXPECT_EQ(stored("currentMoney"), 5000);
  EXPECT_EQ(stored("currentDiamond"), 10);
  press(SDLK_UP);
  press(SDLK_UP);  // over the coins tab to the energy tab
  press(SDLK_RETURN);
  EXPECT_EQ(shop->getPage(), 0);
  // The way back down: from the energy tab over the coins tab to the first offer, now of the
  // energy page.
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  const int energy = stored("bloodNum");
  press(SDLK_RETURN);  // 1 energy for 10 diamonds
  EXPECT_EQ(stored("bloodNum"), energy + 1);
  EXPECT_EQ(stored("currentDiamond"), 0);
  EXPECT_EQ(screenKeys, 0);
  // Turns the controller button into the key code under which the dispatcher reports it, so it can
  // be pressed like any key.
  press(engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B));
  step(25);
  EXPECT_EQ(menu->getChildByTag(ShopLayer::kTag), nullptr);
  EXPECT_EQ(screenBacks, 0) << "the back key closed the shop, not the screen";
  press(SDLK_RIGHT);
  EXPECT_EQ(screenKeys, 1) << "the screen has its keys again";
}

}  // namespace

namespace {

// A price met exactly counts as covered: 150 diamonds light up all three energy offers (10, 80 and
// 150), while 79 light only the first and 199 miss the coin offer of 200.
TEST_F(ShopTest, OffersTheDiamondsDoNotCoverLookDisabled) {
  struct Case {
    int page, diamonds;
    bool bright[3];
  } cases[] = {{0, 79, {true, false, false}},
               {0, 150, {true, true, true}},
               {2, 9, {false, false, false}},
               {2, 199, {true, true, false}}};
  ShopLayer* shop = openShop();
  for (const Case& c : cases) {
    put("currentDiamond", c.diamonds);
    // Setting the page again after the diamonds have changed, followed by a frame, lets the
    // buttons take the look for the new amount.
    shop->setView(c.page);
    step();
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(widget(shop, "BuyBtn" + std::to_string(slot))->isBright(), c.bright[slot])
          << c.page << "/" << slot << " with " << c.diamonds;
  }
}

}  // namespace
