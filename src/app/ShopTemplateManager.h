#pragma once
// What the shop sells for diamonds: two pages (energy, coins) of three offers each, in page order.

#include <vector>

/// One offer. `id` also names its icon, "Shop_Icon%d.png".
struct ShopTemplate {
  float price = 0;  ///< diamonds
  int id = 0;
  int energyAmount = 0;  ///< energy units given (energy page)
  int coinAmount = 0;    ///< coins given (coin page)
};

class ShopTemplateManager {
 public:
  static constexpr int kEnergyPage = 0;
  static constexpr int kCoinPage = 2;
  static constexpr int kSlotsPerPage = 3;

  ShopTemplateManager();
  /// The offer in `slot` 0…2 of `page` (kEnergyPage or kCoinPage), or null for any other.
  const ShopTemplate* offer(int page, int slot) const;
  const std::vector<ShopTemplate>& all() const { return offers_; }

 private:
  std::vector<ShopTemplate> offers_;
};
