#pragma once
// Buying something with a saved currency: the price leaves the balance and the goods arrive in one
// write of the save, so no crash, killed process or refused write can take one without the other.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Purchase {
 public:
  using Writes = std::vector<std::pair<std::string, int32_t>>;

  /// When `currencyKey` holds at least `price`, writes its balance − price together with `goods`
  /// (the keys' new values) and returns true. False, with nothing written, when the balance falls
  /// short or the save refused the write.
  static bool pay(const std::string& currencyKey, int price, Writes goods);
  /// `key`'s stored value + `amount`, kept inside 32 bits (a balance never wraps round).
  static int32_t plus(const std::string& key, int64_t amount);
};
