/*
 * Builds the node tree for a map. create reads the file, createWithXML parses the text, and
 * initWithInfo turns the result into a content size, tilesets, one child node per layer and a list
 * of object groups. The tileset vector is shared with the layers, so replacing a picture in it
 * reaches them without rebuilding anything.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Keeps the order of `infos`, ascending firstGid. A tileset without a picture still gets its
// entry, so positions match.
std::shared_ptr<std::vector<TMXTileset>> loadTilesets(const std::vector<TMXTilesetInfo>& infos) {
  auto tilesets = std::make_shared<std::vector<TMXTileset>>();
  for (const TMXTilesetInfo& info : infos) {
    TMXTileset set{info, nullptr, info.columns};
    // The texture cache names the picture and the reason when it cannot be loaded.
    if (!info.imageSource.empty())
      set.texture = TextureCache::instance().addImage(info.imageSource);
    if (set.columns == 0 && set.texture && info.tileSize.width > 0) {
      // One spacing is added because the last column has none after it. With tiles 32 wide, margin
      // 1 and spacing 2, a picture 136 wide gives (136 - 2 + 2) / 34 = 4 columns.
      set.columns = std::max(0, (set.texture->pixelsWide() - 2 * info.margin + info.spacing) /
                                    (int(info.tileSize.width) + info.spacing));
    }
    tilesets->push_back(std::move(set));
  }
  return tilesets;
}

}  // namespace

Ptr<TMXTiledMap> TMXTiledMap::create(const std::string& path) {
  auto text = FileUtils::instance().readText(path);
  if (!text) {
    logWarning("map " + path + ": cannot read the file");
    return nullptr;
  }
  return createWithXML(*text, path);
}

Ptr<TMXTiledMap> TMXTiledMap::createWithXML(std::string_view text, const std::string& path) {
  std::optional<TMXMapInfo> info = TMXMapInfo::parse(text, path);
  if (!info) return nullptr;
  Ptr<TMXTiledMap> map(new TMXTiledMap());
  return map->initWithInfo(std::move(*info)) ? map : nullptr;
}

bool TMXTiledMap::initWithInfo(TMXMapInfo info) {
  if (!init()) return false;
  mapSize_ = {float(info.width), float(info.height)};
  tileSize_ = info.tileSize;
  setContentSize({mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height});
  properties_ = std::move(info.properties);
  // Must come before the layers, which receive this pointer when created.
  tilesets_ = loadTilesets(info.tilesets);
  int z = 0;
  for (TMXLayerInfo& layerInfo : info.layers) {
    Ptr<TMXLayer> layer = TMXLayer::create(std::move(layerInfo), tileSize_, tilesets_);
    if (!layer) return false;
    // z counts up in file order, so later layers draw over earlier ones.
    addChild(layer, z++);
    layers_.push_back(layer);
  }
  for (TMXObjectGroupInfo& groupInfo : info.objectGroups) {
    objectGroups_.push_back(TMXObjectGroup::create(std::move(groupInfo)));
  }
  return true;
}

// Layer names may repeat; the first in file order is returned, still owned by the map.
TMXLayer* TMXTiledMap::layerNamed(const std::string& name) const {
  for (const Ptr<TMXLayer>& layer : layers_) {
    if (layer->getLayerName() == name) return layer.get();
  }
  return nullptr;
}

TMXObjectGroup* TMXTiledMap::objectGroupNamed(const std::string& name) const {
  for (const Ptr<TMXObjectGroup>& group : objectGroups_) {
    if (group->getGroupName() == name) return group.get();
  }
  return nullptr;
}

int TMXTiledMap::replaceTilesetTexture(const std::string& imageSource, Ptr<Texture> texture) {
  if (!texture || !tilesets_) return 0;
  int replaced = 0;
  for (TMXTileset& set : *tilesets_) {
    if (set.info.imageSource != imageSource) continue;
    // Only the picture changes. `columns` and the tileset info stay, which is why the new picture
    // needs the same layout.
    set.texture = texture;
    ++replaced;
  }
  return replaced;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
  auto found = properties_.find(name);
  return found == properties_.end() ? Value() : found->second;
}

}  // namespace engine
