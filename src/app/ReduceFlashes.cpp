#include "app/ReduceFlashes.h"

#include <algorithm>

#include "engine/storage/KeyValueStore.h"

namespace {
constexpr float kLongestReducedFlash = 0.2f;
constexpr uint8_t kReducedPeak = 128;
}  // namespace

bool reducesFlashes() {
  return engine::KeyValueStore::instance().getBoolForKey(keys::reduceFlashes, false);
}

void setReducesFlashes(bool on) {
  engine::KeyValueStore::instance().setBoolForKey(keys::reduceFlashes, on);
}

FlashTiming flashTiming(float in, float out, bool reduced) {
  in = std::max(in, 0.0f);
  out = std::max(out, 0.0f);
  if (!reduced) return {in, out, 255};
  const float total = in + out;
  // Both fades shrink by one factor, so the flash keeps its shape, only shorter.
  const float scale = total > kLongestReducedFlash ? kLongestReducedFlash / total : 1.0f;
  return {in * scale, out * scale, kReducedPeak};
}
