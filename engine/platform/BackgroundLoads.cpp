#include "engine/platform/BackgroundLoads.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/TextureCache.h"

namespace engine {

void waitForBackgroundLoads() {
  // The armature store hands atlas images to the texture cache only on the main thread, so
  // neither worker waits for the other and one pass over both is enough.
  ArmatureDataManager::instance().waitUntilIdle();
  TextureCache::instance().waitUntilIdle();
}

void holdBackgroundCompletionsForWaits(bool hold) {
  ArmatureDataManager::instance().holdCompletionsForWaits(hold);
  TextureCache::instance().holdCompletionsForWaits(hold);
}

}  // namespace engine
