// What the ready screen sells and unlocks, on a fresh save: prices, refusals that change nothing,
// the blessing draw and the character unlock table.

#include "menus/ReadyShop.h"

#include <deque>

#include "menus/RoleUnlock.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

/// Rolls handed out in order (the last one repeats).
RandomSource rolls(std::deque<long> values) {
  // The lambda owns its copy of the deque and is mutable, so each call can take the front value
  // off. The last value is never removed, so a short list cannot run dry: {700} gives 700 for
  // ever. The list must hold at least one value, because front() on an empty deque is undefined.
  return [values]() mutable {
    long value = values.front();
    if (values.size() > 1) values.pop_front();
    return value;
  };
}

// These helpers read the save by its literal keys, so a test checks what was really stored and not
// just what a shop call returned.
class ReadyShopTest : public GameTestEnvironment {
 protected:
  static int coins() { return store().getIntegerForKey("currentMoney"); }
  static int diamonds() { return store().getIntegerForKey("currentDiamond"); }
  static int blessing() { return store().getIntegerForKey("awordIndex"); }
};

// Each blessing is tested at both ends of its range, and the upper end belongs to the lower
// blessing: 250 still gives 1 and 251 is the first roll that gives 2.
TEST(BlessingDraw, RollsFallIntoTheEightBlessingsAtTheirEdges) {
  struct Case {
    int roll, blessing;
  } cases[] = {{0, 1},   {250, 1}, {251, 2}, {450, 2}, {451, 3}, {600, 3}, {601, 4}, {750, 4},
               {751, 5}, {850, 5}, {851, 6}, {900, 6}, {901, 7}, {950, 7}, {951, 8}, {999, 8}};
  for (const Case& c : cases) EXPECT_EQ(blessingForRoll(c.roll), c.blessing) << "roll " << c.roll;
}

TEST(BlessingDraw, ChancesOfAFirstDrawOverEveryRoll) {
  // Blessings are numbered from 1, so the array has one slot more than there are kinds and slot 0
  // stays unused.
  int drawn[kBlessingKinds + 1] = {};
  for (int roll = 0; roll < 1000; ++roll) ++drawn[blessingForRoll(roll)];
  // The first range holds 0 to 250, which is 251 rolls, and the last holds 951 to 999, which is
  // 49. The eight counts add up to the 1000 rolls tried.
  const int expected[] = {0, 251, 200, 150, 150, 100, 50, 50, 49};
  for (int b = 1; b <= kBlessingKinds; ++b) EXPECT_EQ(drawn[b], expected[b]) << "blessing " << b;
}

TEST(BlessingDraw, DrawsAgainUntilTheBlessingChanges) {
  // 100 gives 1 (the stored one) three times over before 500 gives 3; the roll is taken mod 1000.
  EXPECT_EQ(drawBlessing(1, rolls({100, 2100, 7, 500})), 3);
  // With 0 stored no blessing can match, so the very first roll is accepted.
  EXPECT_EQ(drawBlessing(0, rolls({100})), 1);
  // 999 and 1999 both reduce to 999 and give 8, the stored blessing, so both are rejected; 5 then
  // gives 1.
  EXPECT_EQ(drawBlessing(8, rolls({999, 1999, 5})), 1);
}

TEST_F(ReadyShopTest, TheBlessingCostsExactlyThreeHundredCoins) {
  struct Case {
    int coinsHeld;
    bool bought;
  } cases[] = {{299, false}, {300, true}, {0, false}, {1000, true}};
  for (const Case& c : cases) {
    store().setIntegerForKey("currentMoney", c.coinsHeld);
    // The stored blessing must be cleared for each row. Roll 700 gives 4 and this source repeats
    // it for ever, so with 4 still stored from a bought row no draw could ever differ.
    store().setIntegerForKey("awordIndex", 0);
    int drawn = ReadyShop::buyBlessing(rolls({700}));
    // A refusal returns 0, and since 0 was stored beforehand, the next check also shows that a
    // refused purchase wrote no blessing.
    EXPECT_EQ(drawn, c.bought ? 4 : 0) << c.coinsHeld;
    EXPECT_EQ(blessing(), drawn) << c.coinsHeld;
    EXPECT_EQ(coins(), c.coinsHeld - (c.bought ? 300 : 0)) << c.coinsHeld;
  }
}

TEST_F(ReadyShopTest, TwoBlessingsBoughtInARowDiffer) {
  store().setIntegerForKey("currentMoney", 600);
  // The same roll every time: the second purchase must still come out different.
  RandomSource sameThenOther = rolls({700, 700, 700, 100});
  // 600 coins pay for exactly two purchases. The first takes 700 and stores 4; the second rejects
  // every further 700 and accepts 100, which gives 1.
  int first = ReadyShop::buyBlessing(sameThenOther);
  int second = ReadyShop::buyBlessing(sameThenOther);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(blessing(), 1);
  EXPECT_EQ(coins(), 0);
  // The third purchase fails on the coins alone, and the blessing bought before it stays in place.
  EXPECT_EQ(ReadyShop::buyBlessing(sameThenOther), 0) << "no coins left";
  EXPECT_EQ(blessing(), 1);
}

TEST_F(ReadyShopTest, PropsCostFifteenHundredAndStockTheirOwnKind) {
  struct Case {
    // The rows share one save and must keep their order: the second row for button 3 expects 2
    // because the row before it already stocked one.
    int button, coinsHeld, count;  // count −1: refused
  } cases[] = {{1, 1499, -1}, {1, 1500, 1}, {2, 1500, 1}, {3, 4000, 1}, {3, 4000, 2}, {2, 0, -1}};
  for (const Case& c : cases) {
    store().setIntegerForKey("currentMoney", c.coinsHeld);
    // Buttons count from 1 but the save keys from 0, so button 1 is stocked under shopCount0. The
    // counts are taken before the purchase to catch a prop that lands in another button's stock.
    int before[3] = {ReadyShop::countOf(1), ReadyShop::countOf(2), ReadyShop::countOf(3)};
    EXPECT_EQ(ReadyShop::buyProp(c.button), c.count) << c.button << " " << c.coinsHeld;
    for (int b = 1; b <= 3; ++b) {
      int grown = (b == c.button && c.count > 0) ? 1 : 0;
      EXPECT_EQ(store().getIntegerForKey("shopCount" + std::to_string(b - 1)),
                before[b - 1] + grown);
    }
    EXPECT_EQ(coins(), c.coinsHeld - (c.count > 0 ? 1500 : 0));
  }
  // 5000 coins would pay for any prop, so these refusals can come only from the button number.
  store().setIntegerForKey("currentMoney", 5000);
  EXPECT_EQ(ReadyShop::buyProp(0), -1) << "button 0 is the blessing, not a prop";
  EXPECT_EQ(ReadyShop::buyProp(4), -1);
  EXPECT_EQ(coins(), 5000);
}

TEST_F(ReadyShopTest, PricesShownOnTheShelf) {
  EXPECT_EQ(ReadyShop::priceOf(0), 300);
  for (int button = 1; button <= 3; ++button) EXPECT_EQ(ReadyShop::priceOf(button), 1500);
}

TEST_F(ReadyShopTest, TheUnlockTableSetsWhatACharacterCosts) {
  struct Case {
    int role, diamondsHeld;
    bool unlocked;
    int diamondsLeft;
    const char* price;
  } cases[] = {
      {3, 387, false, 387, "388"}, {3, 388, true, 0, "388"}, {3, 1000, true, 612, "388"},
      {2, 0, true, 0, ""},         {4, 5, true, 5, ""},
  };
  for (const Case& c : cases) {
    // Ownership, the chosen character and the diamonds are set anew for each row. Otherwise
    // character 3, bought in the second row, would be owned already in the third.
    store().setIntegerForKey("isBuyRole" + std::to_string(c.role), 0);
    store().setIntegerForKey("playerType", 1);
    store().setIntegerForKey("currentDiamond", c.diamondsHeld);
    EXPECT_EQ(RoleUnlock::priceText(c.role), c.price) << c.role;
    EXPECT_EQ(RoleUnlock::tryUnlock(c.role), c.unlocked) << c.role << " " << c.diamondsHeld;
    EXPECT_EQ(RoleUnlock::isOwned(c.role), c.unlocked);
    // Unlocking also selects the character, while a refusal leaves character 1 chosen. With 387
    // diamonds nothing changes; with 1000 the price of 388 leaves 612.
    EXPECT_EQ(store().getIntegerForKey("playerType"), c.unlocked ? c.role : 1);
    EXPECT_EQ(diamonds(), c.diamondsLeft);
  }
}

TEST_F(ReadyShopTest, AnOwnedCharacterIsNeverPaidForTwice) {
  store().setIntegerForKey("isBuyRole3", 1);
  // 900 diamonds would cover the price of 388, so the refusal is due to ownership and not to a
  // lack of diamonds.
  store().setIntegerForKey("currentDiamond", 900);
  EXPECT_FALSE(RoleUnlock::tryUnlock(3));
  EXPECT_EQ(diamonds(), 900);
  // Numbers just outside 1 to 4 are neither unlocked nor reported as owned.
  for (int role : {0, 5, -1}) {
    EXPECT_FALSE(RoleUnlock::tryUnlock(role));
    EXPECT_FALSE(RoleUnlock::isOwned(role));
  }
}

TEST(RoleUnlockSwitching, ArrowsWrapRoundTheFourCharacters) {
  struct Case {
    int role, step, next;
  } cases[] = {{1, -1, 4}, {4, 1, 1}, {2, 1, 3}, {3, -1, 2}, {1, 1, 2}};
  // Stepping back from 1 gives 4 and stepping on from 4 gives 1, so the result stays within 1 to
  // 4.
  for (const Case& c : cases) EXPECT_EQ(RoleUnlock::neighbour(c.role, c.step), c.next);
}

}  // namespace
