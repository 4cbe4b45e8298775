/*
 * Forwards each release to the shared store that holds the resource, sprite frames or armature
 * data, and keeps no record of what was loaded.
 */
#include "presentation/ResourceRelease.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"

void releasePlist(const std::string& plist) {
  engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(plist);
}

void releaseJson(const std::string& armatureFile) {
  engine::ArmatureDataManager::instance().removeArmatureFileInfo(armatureFile);
}

void releaseImage(const std::string& name) {
  engine::SpriteFrameCache::instance().removeSpriteFrameByName(name);
}
