/*
 * Turns a layout path into a new widget tree in two steps: get the parsed description, from the
 * cache or the file, then build widgets from it. Descriptions are shared and const, so building
 * never alters a cached one.
 */
#include "engine/ui/GUIReader.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

namespace engine::ui {

GUIReader& GUIReader::instance() {
  static GUIReader reader;
  return reader;
}

std::shared_ptr<const LayoutData> GUIReader::layoutFor(const std::string& path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  auto text = FileUtils::instance().readText(path);
  if (!text) {
    logWarning(path + ": cannot be read");
    return nullptr;
  }
  // Only a successful parse is stored, so a missing or malformed file is read again, and warned
  // about again, on the next call.
  std::shared_ptr<const LayoutData> layout = LayoutReader::parse(*text, path);
  if (layout) cache_[path] = layout;
  return layout;
}

Ptr<Widget> GUIReader::widgetFromJsonFile(const std::string& path) {
  auto layout = layoutFor(path);
  if (!layout) return nullptr;
  // Runs for cached layouts too, and before building, because widgets name their sprite frames as
  // they load pictures.
  for (const auto& atlas : layout->atlases) {
    SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
  }
  Ptr<Widget> root = LayoutBuilder::build(layout->root);
  if (root) root->setLayoutFile(path);
  return root;
}

}  // namespace engine::ui
