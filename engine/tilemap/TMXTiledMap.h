#pragma once
// A Tiled map on the node tree: its tile layers as TMXLayer children (z = file order) and its
// object groups. Content size = map size × tile size, origin at the lower-left corner.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

class TMXTiledMap : public Node {
 public:
  /// The map at asset path `path`; null (one warning) when it cannot be read or parsed. A tileset
  /// picture that cannot be loaded is warned about and its tiles are left out.
  static Ptr<TMXTiledMap> create(const std::string& path);
  /// A map from its text; `path` names it in warnings and anchors relative file names.
  static Ptr<TMXTiledMap> createWithXML(std::string_view text, const std::string& path);

  bool initWithInfo(TMXMapInfo info);
  /// In tiles.
  Size getMapSize() const { return mapSize_; }
  /// In points.
  Size getTileSize() const { return tileSize_; }
  /// The tile layer named `name`, or null.
  TMXLayer* layerNamed(const std::string& name) const;
  /// The object group named `name`, or null.
  TMXObjectGroup* objectGroupNamed(const std::string& name) const;
  const std::vector<Ptr<TMXObjectGroup>>& getObjectGroups() const { return objectGroups_; }
  const ValueMap& getProperties() const { return properties_; }
  Value getProperty(const std::string& name) const;
  /// Draws the tiles of every tileset whose picture is `imageSource` (as the map resolved it,
  /// e.g. "map/tiles.png") from `texture` instead: another picture of the same layout. Returns
  /// how many tilesets changed; a null texture changes none.
  int replaceTilesetTexture(const std::string& imageSource, Ptr<Texture> texture);

 private:
  Size mapSize_, tileSize_;
  ValueMap properties_;
  std::vector<Ptr<TMXLayer>> layers_;
  std::shared_ptr<std::vector<TMXTileset>> tilesets_;  // shared with the layers, read-only there
  std::vector<Ptr<TMXObjectGroup>> objectGroups_;
};

}  // namespace engine
