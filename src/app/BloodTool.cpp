#include "app/BloodTool.h"

#include "app/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"

namespace {
engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}
}  // namespace

std::tm* getContentTime() {
  static std::tm shared;
  shared = engine::clock().localTime();
  return &shared;
}

int getContentSec(int dayOfYear, int hour, int minute, int second) {
  return ((dayOfYear * 24 + hour) * 60 + minute) * 60 + second;
}

int getContentSec() {
  const std::tm* t = getContentTime();
  return getContentSec(t->tm_yday, t->tm_hour, t->tm_min, t->tm_sec);
}

BloodData BloodTool::getContentBlood() {
  int32_t count = store().getIntegerForKey(keys::bloodNum);
  int now = getContentSec();
  if (count >= kCap) return {BloodTime(), kCap};
  int preTime = store().getIntegerForKey(keys::preTime);
  // The clock value restarts every 1 January (and jumps back when the device clock is set back):
  // a countdown that started "in the future" would never end, so it starts again from now.
  if (preTime > now) {
    store().setIntegerForKey(keys::preTime, now);
    preTime = now;
  }
  int deadline = preTime + kPeriod - 1;
  if (deadline - now < 0) {
    store().setIntegerForKey(keys::preTime, now);
    store().setIntegerForKey(keys::bloodNum, count + 1);
  }
  return {BloodTime(deadline - now), count};
}

int BloodTool::deleteBlood() {
  int32_t count = store().getIntegerForKey(keys::bloodNum);
  if (count <= 0) return 0;
  store().setIntegerForKey(keys::bloodNum, count - 1);
  store().setIntegerForKey(keys::preTime, getContentSec());
  return 1;
}
