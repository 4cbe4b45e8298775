#pragma once
// What a character is worth and what raising it costs: its level 1…10 and its three pieces of
// equipment 1…10, bought for coins (price and level in one write of the save), and the
// three properties the run reads (power, score bonus %, coin bonus %).

class RoleProgress {
 public:
  static constexpr int kMaxLevel = 10;
  static constexpr int kProperties = 3;  ///< 0 power, 1 score bonus %, 2 coin bonus %
  static constexpr int kSlots = 3;       ///< keys::EquipSlot

  enum class Result { Bought, AtMax, NotOwned, NoCoins };

  /// Property t of character c (1…4) at level L: its base + (L − 1) × the property's step.
  static int property(int role, int property, int level);
  /// Coins from character level L to L + 1: 5000 × L − 4000.
  static int levelPrice(int level);
  /// Coins from equipment level E to E + 1 in `slot` (shoes 3000 × E − 2000, weapon 1000 × E,
  /// ornament 2000 × E − 1000; any other slot 1000).
  static int equipPrice(int slot, int level);
  /// The shown value of equipment at level E: 5 × E.
  static int equipValue(int level) { return 5 * level; }

  /// The stored level of character c ("contentLevel%d", 1 when missing) and of its slot.
  static int level(int role);
  static int equipLevel(int role, int slot);

  /// Buys character c's next level for coins.
  static Result buyLevel(int role);
  /// Buys the next level of slot s of character c for coins.
  static Result buyEquipment(int role, int slot);
  /// Raises an owned character to the top level at once, free of charge.
  static Result superLevelUp(int role);
};
