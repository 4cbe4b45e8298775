#pragma once
// The armature data store: armature files added by path (synchronously, or parsed on a worker
// thread with the completion delivered on the main thread inside the frame loop), armatures looked
// up by name, files removed by path. Adding a file also adds its atlases to the sprite-frame cache
// (their textures loaded); removing it removes them. Armatures already made keep their data.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/base/BackgroundWorker.h"

namespace engine {

class Texture;

class ArmatureDataManager {
 public:
  /// Called on the main thread when an asynchronous add has finished: true when the file loaded.
  using Completion = std::function<void(bool loaded)>;

  static ArmatureDataManager& instance();

  /// Reads the armature file `path` (an asset path) and its atlases now. A file already added is
  /// not read again. False (and one warning) when it cannot be read or is malformed.
  bool addArmatureFileInfo(const std::string& path);
  /// Reads and parses `path` on a worker; its atlas images decode asynchronously too. `done` runs
  /// in a later frame on the main thread, never inside this call, also for a file already added.
  void addArmatureFileInfoAsync(const std::string& path, Completion done);
  /// Removes the armatures and the atlases the file added.
  void removeArmatureFileInfo(const std::string& path);
  bool isFileAdded(const std::string& path) const { return files_.count(path) != 0; }

  /// The armature `name` of any added file, or null.
  std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
  /// Asynchronous adds whose completions have not run yet.
  size_t pendingAsyncCount() const { return pending_.size(); }
  /// Blocks until the worker has parsed every file asked for so far (their atlas images are the
  /// texture cache's to wait for). Fixed-step loops call it before each frame; main thread only.
  void waitUntilIdle();
  /// Completions arrive only in the frame after a waitUntilIdle (see BackgroundWorker).
  void holdCompletionsForWaits(bool hold) { worker_.holdResultsForWaits(hold); }

  /// Delivers finished asynchronous adds (the frame loop calls it through the scheduler).
  void deliverCompletions();
  /// Forgets every file, removing their atlases, and drops the asynchronous adds under way without
  /// calling them (tests: a reset director would otherwise leave them waiting for ever).
  void removeAll();

  ~ArmatureDataManager();

 private:
  ArmatureDataManager();
  struct Parsed {
    std::string path;
    std::unique_ptr<ArmatureFile> file;  ///< null when it failed
  };
  struct Pending {
    std::vector<Completion> callbacks;
    std::unique_ptr<ArmatureFile> file;
    int atlasesLeft = 0;
  };
  static std::unique_ptr<ArmatureFile> readFile(const std::string& path);
  void install(std::unique_ptr<ArmatureFile> file);
  void loadAtlasesAsync(const std::string& path);
  void onAtlasTexture(const std::string& path, const std::string& atlas, Texture* texture);
  void finish(const std::string& path, bool loaded);
  static Parsed parse(std::string& path);
  void ensureFrameHook();

  std::map<std::string, std::unique_ptr<ArmatureFile>> files_;
  std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
  std::map<std::string, Pending> pending_;  // main thread only

  BackgroundWorker<std::string, Parsed> worker_{&ArmatureDataManager::parse};
};

}  // namespace engine
