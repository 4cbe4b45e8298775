/*
 * Keeps parsed files by path and their armatures by name, filled by two routes that both end in
 * install(). The synchronous route reads, loads the atlases and installs in one call. The
 * asynchronous route parks a request in pending_, lets the worker parse, collects the result in
 * deliverCompletions(), asks for the atlas images and finishes when the last has answered. Each of
 * these steps finds the request again by path, so one dropped meanwhile is ignored.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/ArmatureFileReader.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/schedule/Scheduler.h"

namespace engine {
ArmatureDataManager& ArmatureDataManager::instance() {
  static ArmatureDataManager manager;
  return manager;
}

ArmatureDataManager::ArmatureDataManager() = default;

ArmatureDataManager::~ArmatureDataManager() = default;

std::unique_ptr<ArmatureFile> ArmatureDataManager::readFile(const std::string& path) {
  auto text = FileUtils::instance().readText(path);
  if (!text) {
    logWarning(path + ": cannot be read");
    return nullptr;
  }
  return ArmatureFileReader::parse(*text, path);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
  if (isFileAdded(path)) return true;
  auto file = readFile(path);
  if (!file) return false;
  for (const auto& atlas : file->atlases)
    SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
  install(std::move(file));
  return true;
}

void ArmatureDataManager::install(std::unique_ptr<ArmatureFile> file) {
  // Names are shared by all files: a later file's armature replaces an earlier one of the same
  // name.
  for (const auto& armature : file->armatures) armatures_[armature->name] = armature;
  std::string path = file->path;
  files_[path] = std::move(file);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return;
  for (const auto& armature : it->second->armatures) {
    auto found = armatures_.find(armature->name);
    // The entry goes only if it still points to this file's armature; one that a later file put
    // under the same name stays.
    if (found != armatures_.end() && found->second == armature) armatures_.erase(found);
  }
  for (const auto& atlas : it->second->atlases) {
    SpriteFrameCache::instance().removeSpriteFramesFromFile(atlas);
  }
  // Erased last: removeAll() passes a reference to this entry's own key as `path`, and the loops
  // above read the file it owns.
  files_.erase(it);
}

void ArmatureDataManager::removeAll() {
  pending_.clear();  // a parse still on the worker finds no request and is dropped
  while (!files_.empty()) removeArmatureFileInfo(files_.begin()->first);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
  auto it = armatures_.find(name);
  return it == armatures_.end() ? nullptr : it->second;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& path, Completion done) {
  ensureFrameHook();
  auto [it, isNew] = pending_.try_emplace(path);
  it->second.callbacks.push_back(std::move(done));
  if (!isNew) return;  // already on its way: this callback joins the others
  // The null file posted here is not taken for a failure, because deliverCompletions() checks
  // isFileAdded() first.
  if (isFileAdded(path)) {
    worker_.postResult({path, nullptr});  // nothing to read: completes next frame
  } else {
    worker_.post(path);
  }
}

// Runs on the worker, so it is static and leaves the manager's maps alone.
ArmatureDataManager::Parsed ArmatureDataManager::parse(std::string& path) {
  auto file = readFile(path);
  return {std::move(path), std::move(file)};
}

void ArmatureDataManager::waitUntilIdle() {
  worker_.waitUntilIdle();
}

void ArmatureDataManager::ensureFrameHook() {
  Scheduler& scheduler = Director::instance().getScheduler();
  // Checked at every asynchronous add, so a scheduler that no longer holds the hook gets it again.
  if (scheduler.isUpdateScheduled(this)) return;
  scheduler.scheduleUpdate([this](float) { deliverCompletions(); }, this);
}

void ArmatureDataManager::deliverCompletions() {
  for (Parsed& result : worker_.takeResults()) {
    auto it = pending_.find(result.path);
    if (it == pending_.end()) continue;
    if (isFileAdded(result.path)) {
      finish(result.path, true);  // added meanwhile, or before the call
    } else if (!result.file) {
      finish(result.path, false);
    } else {
      it->second.file = std::move(result.file);
      loadAtlasesAsync(result.path);
    }
  }
}

void ArmatureDataManager::loadAtlasesAsync(const std::string& path) {
  Pending& pending = pending_.at(path);
  std::vector<std::string> atlases;
  for (const auto& atlas : pending.file->atlases) {
    if (!SpriteFrameCache::instance().isSpriteFramesWithFileLoaded(atlas)) atlases.push_back(atlas);
  }
  // Set before the first request, so each answer counts down from the full number, even one that
  // came inside the call.
  pending.atlasesLeft = static_cast<int>(atlases.size());
  if (atlases.empty()) {
    install(std::move(pending.file));
    finish(path, true);
    return;
  }
  for (const auto& atlas : atlases) {
    TextureCache::instance().addImageAsync(
        SpriteFrameCache::sameNamedImageOf(atlas),
        [this, path, atlas](Texture* texture) { onAtlasTexture(path, atlas, texture); });
  }
}

void ArmatureDataManager::onAtlasTexture(const std::string& path, const std::string& atlas,
                                         Texture* texture) {
  auto it = pending_.find(path);
  if (it == pending_.end()) return;  // dropped by removeAll
  auto& cache = SpriteFrameCache::instance();
  // Without the conventional image, the frame list names its own (read now, on this thread).
  if (texture) {
    cache.addSpriteFramesWithFile(atlas, Ptr<Texture>(texture));
  } else {
    cache.addSpriteFramesWithFile(atlas);
  }
  // A failed image counts as an answer too. With two atlases the first answer leaves 1 and
  // returns; the second leaves 0 and installs.
  if (--it->second.atlasesLeft > 0) return;
  if (it->second.file) install(std::move(it->second.file));
  finish(path, true);
}

void ArmatureDataManager::finish(const std::string& path, bool loaded) {
  // The request leaves pending_ before its callbacks run, so a callback may add the same path
  // again or call removeAll() without disturbing this loop.
  auto node = pending_.extract(path);
  if (node.empty()) return;
  for (auto& callback : node.mapped().callbacks) {
    if (callback) callback(loaded);
  }
}

}  // namespace engine
