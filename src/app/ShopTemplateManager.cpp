/*
 * Builds one flat list of six offers and finds an offer in it by page and slot.
 */
#include "app/ShopTemplateManager.h"

ShopTemplateManager::ShopTemplateManager()
    : offers_{
          // energy page
          {10, 6, 1, 0},
          {80, 7, 10, 0},
          {150, 8, 20, 0},
          // coin page
          {20, 2, 0, 5000},
          {50, 3, 0, 15000},
          {200, 4, 0, 100000},
      } {}

const ShopTemplate* ShopTemplateManager::offer(int page, int slot) const {
  if (slot < 0 || slot >= kSlotsPerPage) return nullptr;
  if (page == kEnergyPage) return &offers_[slot];
  // The coin rows follow the energy rows: coin slot 1 is index 4, the 50-diamond offer.
  if (page == kCoinPage) return &offers_[kSlotsPerPage + slot];
  return nullptr;
}
