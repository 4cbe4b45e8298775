#pragma once
// Loads UI layouts (docs/formats/layout.md) into fresh widget trees. Parsed files are cached by
// path, so a screen that opens again costs only the building of its widgets; the loading screen
// purges the cache when it swaps resource sets.

#include <map>
#include <memory>
#include <string>

#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class GUIReader {
 public:
  static GUIReader& instance();

  /// The root widget of the layout at `path` (an asset path), new on every call; its atlases are
  /// added to the sprite-frame cache first. Null (and one warning) when the file cannot be read
  /// or is malformed.
  Ptr<Widget> widgetFromJsonFile(const std::string& path);
  /// Forgets every parsed file.
  void purge() { cache_.clear(); }
  size_t cachedFileCount() const { return cache_.size(); }

 private:
  GUIReader() = default;
  /// The parsed file, read now if it is not cached; null when it cannot be.
  std::shared_ptr<const LayoutData> layoutFor(const std::string& path);

  std::map<std::string, std::shared_ptr<const LayoutData>> cache_;
};

}  // namespace engine::ui
