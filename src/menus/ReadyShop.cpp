/*
 * Sells against the saved coin count and keeps no state of its own: a purchase goes through
 * spendCoins first and stores the goods only if that succeeds.
 */
#include "menus/ReadyShop.h"

#include "app/SaveHelpers.h"
#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"

namespace {
engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}
bool isPropButton(int button) {
  return button >= 1 && button < ReadyShop::kPropButtons;
}
}  // namespace

int ReadyShop::priceOf(int button) {
  return button == 0 ? kBlessingPrice : kPropPrice;
}

int ReadyShop::countOf(int button) {
  // Button 1 is stored under shopCount(0), as button 0 is the blessing.
  return isPropButton(button) ? store().getIntegerForKey(keys::shopCount(button - 1)) : 0;
}

bool ReadyShop::spendCoins(int price) {
  if (store().getIntegerForKey(keys::currentMoney) < price) return false;
  saveAndRes(keys::currentMoney, price);
  return true;
}

int ReadyShop::buyBlessing(const RandomSource& random) {
  if (!spendCoins(kBlessingPrice)) return 0;
  int blessing = drawBlessing(store().getIntegerForKey(keys::awordIndex), random);
  store().setIntegerForKey(keys::awordIndex, blessing);
  return blessing;
}

int ReadyShop::buyProp(int button) {
  // The button is tested first, so a wrong number costs no coins.
  if (!isPropButton(button) || !spendCoins(kPropPrice)) return -1;
  saveAndAdd(keys::shopCount(button - 1), 1);
  return countOf(button);
}
