#pragma once
// What a Tiled map file (".tmx", Tiled's XML) says: orthogonal tile layers (CSV, base64 plain /
// zlib / gzip, or XML tiles), embedded and external (".tsx") tilesets, and object groups whose
// objects are property dictionaries. Parsing loads no picture, so it runs headless and fast.
//
// Object dictionaries hold, as text: "id", "name", "type", "x", "y", "width", "height" ("gid",
// "rotation" and "points" when present) and every custom property (which wins over an attribute of
// the same name). "x" and "y" are the LOWER-LEFT corner of the object in map points, x from the
// map's left edge and y upward from the map's bottom edge.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

/// Flip bits of a tile id as Tiled stores them; the id is what remains under kTileIdMask.
constexpr uint32_t kTileFlippedHorizontally = 0x80000000u;
constexpr uint32_t kTileFlippedVertically = 0x40000000u;
constexpr uint32_t kTileFlippedDiagonally = 0x20000000u;
constexpr uint32_t kTileIdMask = 0x0FFFFFFFu;

struct TMXTilesetInfo {
  std::string name;
  uint32_t firstGid = 1;
  Size tileSize;
  int spacing = 0, margin = 0;
  int tileCount = 0, columns = 0;  ///< 0 when the file leaves them out
  Vec2 tileOffset;                 ///< points, y up
  /// Image path resolved against the map's (or the ".tsx" file's) folder; empty when none.
  std::string imageSource;
  Size imageSize;  ///< pixels as the file gives them (0 when left out)
};

struct TMXLayerInfo {
  std::string name;
  int width = 0, height = 0;  ///< in tiles
  /// Row-major from the top row, flip bits included; 0 is an empty cell.
  std::vector<uint32_t> tiles;
  bool visible = true;
  float opacity = 1;
  Vec2 offset;  ///< points, y up
  ValueMap properties;
};

struct TMXObjectGroupInfo {
  std::string name;
  bool visible = true;
  float opacity = 1;
  Vec2 offset;  ///< points, y up (already applied to the objects' "x" and "y")
  ValueMap properties;
  std::vector<ValueMap> objects;
};

struct TMXMapInfo {
  int width = 0, height = 0;  ///< in tiles
  Size tileSize;
  ValueMap properties;
  std::vector<TMXTilesetInfo> tilesets;  ///< by ascending firstGid
  std::vector<TMXLayerInfo> layers;      ///< in draw order
  std::vector<TMXObjectGroupInfo> objectGroups;

  /// Reads a file an external tileset names (given the resolved path); nullopt when unreadable.
  using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

  /// Parses the text of the map at asset path `path`; external tilesets are read with `readFile`
  /// (default: FileUtils). Nullopt, with one warning naming the file and the reason, when the map
  /// is malformed or uses what we do not draw (another orientation, infinite maps, zstd); the
  /// reason alone also goes to `reason` when given.
  static std::optional<TMXMapInfo> parse(std::string_view text, const std::string& path,
                                         const FileReader& readFile = {},
                                         std::string* reason = nullptr);

  /// The tileset holding tile id `gid` (flip bits ignored), or null.
  const TMXTilesetInfo* tilesetFor(uint32_t gid) const;
};

}  // namespace engine
