/*
 * Loads queued files one at a time, driven by update: when nothing is in flight it starts the next
 * load, whose completion lowers a count and clears isBusy. Images go first, then armatures, then
 * atlases. The counts are both what remains and the index of the next entry, as the lists
 * themselves never shrink.
 */
#include "menus/LoadInstance.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"

using namespace engine;

Ptr<LoadInstance> LoadInstance::create() {
  return createWith<LoadInstance>();
}

bool LoadInstance::init() {
  return Node::init();
}

// Queue everything before startLoad: the count is set to the whole list's size, which would bring
// back entries already loaded.
void LoadInstance::loadImg(const std::string& file) {
  images.push_back(file);
  imageCount = static_cast<int>(images.size());
}

void LoadInstance::loadPlist(const std::string& name) {
  atlases.push_back(name);
  atlasCount = static_cast<int>(atlases.size());
}

void LoadInstance::loadArmatureJson(const std::string& file) {
  armatures.push_back(file);
  armatureCount = static_cast<int>(armatures.size());
}

void LoadInstance::startLoad() {
  scheduleUpdate();
}

void LoadInstance::update(float) {
  // Counts drop only on completion, so a load in flight holds this off. An empty queue finishes on
  // the first update.
  if (imageCount == 0 && atlasCount == 0 && armatureCount == 0) {
    isFinished = true;
    unscheduleUpdate();
    return;
  }
  if (!isBusy) startNext();
}

void LoadInstance::startNext() {
  isBusy = true;
  // The completions capture a strong reference: the loader may be removed before they arrive.
  Ptr<LoadInstance> self(this);
  if (imageCount > 0) {
    TextureCache::instance().addImageAsync(images[imageCount - 1], [self](Texture*) {
      --self->imageCount;
      self->isBusy = false;
    });
  } else if (armatureCount > 0) {
    ArmatureDataManager::instance().addArmatureFileInfoAsync(armatures[armatureCount - 1],
                                                             [self](bool) {
                                                               // The result is ignored, so a failed file counts as
                                                               // done and cannot stall the queue.
                                                               --self->armatureCount;
                                                               self->isBusy = false;
                                                             });
  } else {
    const std::string name = atlases[atlasCount - 1];
    TextureCache::instance().addImageAsync(name + ".png", [self, name](Texture* texture) {
      --self->atlasCount;
      // The frames need the texture, so a failed picture skips the plist but still counts as done.
      if (texture) SpriteFrameCache::instance().addSpriteFramesWithFile(name + ".plist", texture);
      self->isBusy = false;
    });
  }
}
