#pragma once
// What the ready screen sells for coins: the blessing (button 0) and the three run props
// (buttons 1…3, stocked in "shopCount0"…"shopCount2" for the run's HUD). A purchase the coins do
// not cover changes nothing.

#include "menus/BlessingDraw.h"

class ReadyShop {
 public:
  static constexpr int kBlessingPrice = 300;
  static constexpr int kPropPrice = 1500;
  static constexpr int kPropButtons = 4;  ///< 0 the blessing, 1…3 the props

  /// The price in coins of prop button 0…3.
  static int priceOf(int button);
  /// Props held for button 1…3.
  static int countOf(int button);
  /// Spends 300 coins on a new blessing (never the one stored now) and stores it in
  /// "awordIndex". Returns the blessing, or 0 when the coins fall short.
  static int buyBlessing(const RandomSource& random);
  /// Spends 1500 coins on one more prop of button 1…3. Returns the new count, or −1 when refused.
  static int buyProp(int button);

 private:
  static bool spendCoins(int price);
};
