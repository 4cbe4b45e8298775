#pragma once
// Sprite frames by name, added from atlases (".plist" frame lists, see SpriteSheet) and removed by
// the file they came from. Frames hold their texture; the cache holds the frames.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  /// Adds the frames of `plist` on the image its metadata names (relative to the list's folder),
  /// or, when it names none, the image of the same name with ".png". A list already added is not
  /// read again. False (and one warning) when the list or its image cannot be read.
  bool addSpriteFramesWithFile(const std::string& plist);
  /// The same on the image `textureFile` (an asset path).
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  /// The same on a given texture.
  bool addSpriteFramesWithFile(const std::string& plist, Ptr<Texture> texture);
  void addSpriteFrame(Ptr<SpriteFrame> frame, const std::string& name);
  /// Whether the frames of `plist` are in the cache.
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  /// The frame named `name`, or null (with a warning) when there is none.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  /// Removes the frames that `plist` added.
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrameByName(const std::string& name);
  /// Removes the frames that only the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  size_t frameCount() const { return frames_.size(); }

  /// The image of the same name as a frame list: "a/b.plist" → "a/b.png".
  static std::string sameNamedImageOf(const std::string& plist);

 private:
  SpriteFrameCache() = default;
  bool addFrames(const std::string& plist, Texture* texture, const std::string& textureFile);

  std::map<std::string, Ptr<SpriteFrame>> frames_;
  std::map<std::string, std::vector<std::string>> namesByFile_;
};

}  // namespace engine
