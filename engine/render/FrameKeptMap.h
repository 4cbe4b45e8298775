#pragma once
// What a drawing cache keeps from frame to frame: an entry lives while frames draw it and is
// dropped after a frame that did not. The kept pictures' caches (turned, stretched) make a picture
// only on its second frame running, so a visit says whether the entry was drawn before.

#include <cstddef>
#include <cstdint>
#include <map>

namespace engine {

template <class Key, class Kept>
class FrameKeptMap {
 public:
  struct Visit {
    Kept& kept;
    bool seenBefore;  ///< drawn during this frame or the one before
  };
  /// The entry of `key` (made empty when new), marked drawn this frame.
  Visit visit(const Key& key) {
    auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    const bool seenBefore = !added && entry.lastFrame + 1 >= frame_;
    entry.lastFrame = frame_;
    return {entry.kept, seenBefore};
  }
  /// A new frame: entries not drawn during the frame that ended are dropped.
  void nextFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return item.second.lastFrame + 1 < frame_; });
  }
  /// Entries for which `holds(kept)` is true.
  template <class Holds>
  size_t count(Holds holds) const {
    size_t counted = 0;
    for (const auto& [key, entry] : entries_) counted += holds(entry.kept);
    return counted;
  }

 private:
  struct Entry {
    Kept kept;
    uint64_t lastFrame = 0;
  };
  uint64_t frame_ = 0;
  std::map<Key, Entry> entries_;
};

}  // namespace engine
