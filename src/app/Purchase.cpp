/*
 * Checks the balance, then adds the reduced balance to the goods and stores them all in one call,
 * whose result is the purchase's result.
 */
#include "app/Purchase.h"

#include <algorithm>
#include <limits>

#include "engine/storage/KeyValueStore.h"

bool Purchase::pay(const std::string& currencyKey, int price, Writes goods) {
  auto& store = engine::KeyValueStore::instance();
  if (store.getIntegerForKey(currencyKey) < price) return false;
  // The price is widened before negation, so no int value can overflow.
  goods.emplace_back(currencyKey, plus(currencyKey, -int64_t{price}));
  return store.setIntegersForKeys(goods);
}

int32_t Purchase::plus(const std::string& key, int64_t amount) {
  int64_t value = int64_t{engine::KeyValueStore::instance().getIntegerForKey(key)} + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
