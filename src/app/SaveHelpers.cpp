#include "app/SaveHelpers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/KeyValueStore.h"

namespace {

// Saturates instead of overflowing, so a huge delta cannot wrap a balance round to its opposite.
void saveWithDelta(const std::string& key, int64_t delta) {
  auto& store = engine::KeyValueStore::instance();
  int64_t value = int64_t{store.getIntegerForKey(key)} + delta;
  value = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
  store.setIntegerForKey(key, static_cast<int32_t>(value));
}

}  // namespace

void saveAndAdd(const std::string& key, int delta) {
  saveWithDelta(key, delta);
}
void saveAndRes(const std::string& key, int delta) {
  saveWithDelta(key, -int64_t{delta});
}
