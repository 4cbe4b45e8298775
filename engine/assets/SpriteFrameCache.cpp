/*
 * Loads atlases into one map from frame name to shared frame, and remembers for each list file
 * which names it added. The public loaders all end in addFrames, which parses the list, obtains
 * the texture and then registers the frames. The cache's maps are not touched until both list and
 * image are at hand, so a failed load leaves them as they were. All atlases share one set of
 * names, so a later frame replaces an earlier one of the same name.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <optional>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<SpriteSheet> readSheet(const std::string& plist) {
  auto text = FileUtils::instance().readText(plist);
  if (!text) {
    logWarning("atlas " + plist + ": cannot read the file");
    return std::nullopt;
  }
  return SpriteSheet::parse(*text, plist);
}

std::string defaultImageFor(const std::string& plist, const SpriteSheet& sheet) {
  // The name is relative to the list's folder: "map/a.plist" naming "tiles.png" gives
  // "map/tiles.png".
  if (!sheet.textureFileName.empty()) {
    return FileUtils::joinPath(FileUtils::directoryOf(plist), sheet.textureFileName);
  }
  return SpriteFrameCache::sameNamedImageOf(plist);
}

}  // namespace

std::string SpriteFrameCache::sameNamedImageOf(const std::string& plist) {
  const auto dot = plist.find_last_of('.'), slash = plist.find_last_of('/');
  // A dot in a folder name is no extension: in "v1.2/hero" it comes before the slash, so the
  // result is "v1.2/hero.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addFrames(plist, nullptr, {});
}

// An empty `textureFile` picks the same image as the overload without one.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  return addFrames(plist, nullptr, textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Ptr<Texture> texture) {
  // A null texture passed on to addFrames would mean "none given" there, and the default image
  // would be loaded instead.
  if (!texture) {
    logWarning("atlas " + plist + ": no texture given");
    return false;
  }
  return addFrames(plist, texture.get(), {});
}

bool SpriteFrameCache::addFrames(const std::string& plist, Texture* texture,
                                 const std::string& textureFile) {
  if (isSpriteFramesWithFileLoaded(plist)) return true;
  std::optional<SpriteSheet> sheet = readSheet(plist);
  if (!sheet) return false;
  Ptr<Texture> image = texture;
  if (!image) {
    // The texture cache gives the one warning when the image is missing.
    image = TextureCache::instance().addImage(textureFile.empty() ? defaultImageFor(plist, *sheet)
                                                                  : textureFile);
    if (!image) return false;
  }
  auto& names = namesByFile_[plist];
  // A list can be read again after some of its frames were removed; its old names must go or they
  // would be recorded twice.
  names.clear();
  for (const SpriteSheetFrame& entry : sheet->frames) {
    Ptr<SpriteFrame> frame =
        SpriteFrame::create(image, entry.rect, entry.rotated, entry.offset, entry.originalSize);
    frames_[entry.name] = frame;
    names.push_back(entry.name);
    for (const std::string& alias : entry.aliases) {
      // An alias shares the frame object, so each name adds one to the reference count.
      // removeUnusedSpriteFrames depends on this.
      frames_[alias] = frame;
      names.push_back(alias);
    }
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(Ptr<SpriteFrame> frame, const std::string& name) {
  if (frame) frames_[name] = std::move(frame);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  // Frames may have left one by one (unused ones, by name): then the list counts as gone.
  auto names = namesByFile_.find(plist);
  if (names == namesByFile_.end()) return false;
  for (const std::string& name : names->second) {
    if (!frames_.count(name)) return false;
  }
  return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    logWarning("sprite frame '" + name + "' is not in the cache");
    return nullptr;
  }
  return found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  // Taking the entry out of the map keeps the list of names alive for the loop while the file
  // already counts as not loaded.
  auto names = namesByFile_.extract(plist);
  if (names.empty()) return;
  for (const std::string& name : names.mapped()) frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  // An atlas that listed this name no longer counts as loaded, so adding it again rereads the
  // file.
  frames_.erase(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // A frame listed under an alias too is held once per name.
  std::map<SpriteFrame*, int> namesPerFrame;
  for (auto& [name, frame] : frames_) ++namesPerFrame[frame.get()];
  // What stays in the map is the frames to remove. A frame under its name and one alias has two
  // entries: a reference count of 2 means only the cache holds it, while 3 means someone else does
  // and it is kept.
  std::erase_if(namesPerFrame,
                [](const auto& entry) { return entry.first->referenceCount() != entry.second; });
  // Erasing a frame's last entry destroys it, so from here on the collected pointers are only
  // compared, never followed.
  std::erase_if(frames_,
                [&](const auto& entry) { return namesPerFrame.count(entry.second.get()) > 0; });
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  namesByFile_.clear();
}

}  // namespace engine
