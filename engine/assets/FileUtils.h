#pragma once
// Asset files by the paths the game names them with ("bg/scene5_bg.png"), resolved in the asset
// root. Absolute paths are used as they are. Safe to call from worker threads; the root is set once
// at start-up. Nothing here logs: callers name the file and the reason when a read fails.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& instance();

  /// The folder that relative asset paths resolve in (default: the working directory).
  void setAssetRoot(std::string root);
  std::string getAssetRoot() const;
  /// `path` resolved in the asset root (unchanged when absolute or when the root is empty).
  std::string fullPathFor(const std::string& path) const;
  /// True when the path names a readable regular file.
  bool exists(const std::string& path) const;
  std::optional<std::string> readText(const std::string& path) const;
  std::optional<std::vector<uint8_t>> readBytes(const std::string& path) const;

  /// The whole of the regular file at `fullPath` (not resolved in the root) when it is no larger
  /// than `maxBytes`; otherwise nullopt with the reason ("no such file", "not a regular file",
  /// "larger than ..."). For files from outside the game, which may be anything.
  static std::optional<std::string> readRegularFile(const std::string& fullPath, size_t maxBytes,
                                                    std::string& reason);

  /// The folder part of `path` with its trailing slash ("map/a.tmx" → "map/"; "a.tmx" → "").
  static std::string directoryOf(const std::string& path);
  /// `relative` resolved against `directory` as directoryOf gives it; "../" steps are folded and
  /// absolute names pass through.
  static std::string joinPath(const std::string& directory, const std::string& relative);

 private:
  FileUtils() = default;
  mutable std::mutex mutex_;
  std::string root_;
};

}  // namespace engine
