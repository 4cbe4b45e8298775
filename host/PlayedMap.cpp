/*
 * Decides whether a map file can be played and, if not, says why in one line. playedMapProblem
 * reads the file under a size cap, parses it and passes the result to shapeProblem, which checks
 * the map's measure, its layers and objects, its tilesets' pictures and its collision group. An
 * empty string means no objection, and the first non-empty answer goes back to the caller. The
 * checks of size and content come before the one that opens picture files.
 */
#include "host/PlayedMap.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "run/SolidRects.h"

namespace host {
namespace {

// The shipped maps are about 20 KB with 2 layers and up to 200 objects, their tileset 1 KB and its
// picture 512 x 256; these leave room for any hand-made map and keep a hostile one from asking the
// game for gigabytes (a few KB of compressed data can declare millions of tiles or pixels).
constexpr size_t kMostMapBytes = 8u << 20;
constexpr size_t kMostTilesetBytes = 1u << 20;
constexpr size_t kMostPictureBytes = 16u << 20;
// The byte cap bounds the file, this one the decoded picture: 4096 x 4096 pixels at four bytes
// each already take 64 MiB.
constexpr int kMostPictureSide = 4096;
constexpr size_t kMostLayers = 8;
constexpr size_t kMostObjects = 2000;

std::string points(float width, float height) {
  return std::to_string(int(width)) + " x " + std::to_string(int(height)) + " points";
}

// The caller must make sure that at + count lies within bytes. The cast matters where char is
// signed: 0xff would otherwise become -1 and set every higher bit. Bytes 00 00 02 00 give 512.
int bigEndian(const std::string& bytes, size_t at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// The width and height a PNG or JPEG file declares, read from its header; none for anything else.
std::optional<std::pair<int, int>> declaredSize(const std::string& bytes) {
  // 24 bytes cover the signature (8), the first chunk's length and type (8), then width at 16 and
  // height at 20.
  if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
    return std::pair{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  if (bytes.size() < 4 || bytes.compare(0, 2, "\xff\xd8") != 0) return std::nullopt;
  // JPEG: walk the markers to the frame header (SOF0-SOF15, less DHT, JPG and DAC).
  for (size_t at = 2; at + 9 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xff;) {
    const int marker = static_cast<uint8_t>(bytes[at + 1]);
    // After the marker come a two-byte length and one byte of precision, then height at +5 and
    // width at +7. The pair puts width first, as for PNG; the loop's at + 9 bound keeps both in
    // reach.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
      return std::pair{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    // The stored length counts its own two bytes but not the marker's two: a segment at 2 with
    // length 16 leads to 20. The step is at least 2, so the walk ends even on a zero length.
    at += 2 + static_cast<size_t>(bigEndian(bytes, at + 2, 2));
  }
  return std::nullopt;
}

// Reads the whole file but judges only its header; an empty result says nothing about the pixel
// data.
std::string pictureProblem(const std::string& path) {
  std::string reason;
  const std::optional<std::string> bytes =
      engine::FileUtils::readRegularFile(path, kMostPictureBytes, reason);
  if (!bytes) return "tileset picture " + path + " cannot be read: " + reason;
  const auto size = declaredSize(*bytes);
  if (!size) return "tileset picture " + path + " is not a PNG or JPEG picture";
  if (size->first > kMostPictureSide || size->second > kMostPictureSide)
    return "tileset picture " + path + " is " + std::to_string(size->first) + " x " +
           std::to_string(size->second) + " pixels; at most " + std::to_string(kMostPictureSide) +
           " a side";
  return {};
}

std::string contentProblem(const engine::TMXMapInfo& map) {
  if (map.layers.size() > kMostLayers)
    return std::to_string(map.layers.size()) + " tile layers; the game draws \"floor\" and " +
           "\"furniture\" (at most " + std::to_string(kMostLayers) + ")";
  // Each layer declares its own size, so bounding the map's size alone would not bound the tiles
  // of its layers.
  for (const engine::TMXLayerInfo& layer : map.layers)
    if (layer.width != map.width || layer.height != map.height)
      return "layer '" + layer.name + "' is " + std::to_string(layer.width) + " x " +
             std::to_string(layer.height) + " tiles; the map's are " + std::to_string(map.width) +
             " x " + std::to_string(map.height);
  size_t objects = 0;
  // Summed over the groups, so that many small groups count like one large one.
  for (const engine::TMXObjectGroupInfo& group : map.objectGroups) objects += group.objects.size();
  if (objects > kMostObjects)
    return std::to_string(objects) + " objects; a map holds at most " +
           std::to_string(kMostObjects);
  return {};
}

std::string shapeProblem(const engine::TMXMapInfo& map) {
  const float width = float(map.width) * map.tileSize.width;
  const float height = float(map.height) * map.tileSize.height;
  // Exact float comparison works because such whole products are exact: 40 * 64 = 2560 and 12 * 64
  // = 768. Other grids with the same product pass too, such as 80 x 24 tiles of 32.
  if (width != float(run::kMapWidth) || height != float(run::kMapHeight))
    return "the map is " + points(width, height) + "; a run chains maps of " +
           points(run::kMapWidth, run::kMapHeight) + " (40 x 12 tiles of 64)";
  if (std::string problem = contentProblem(map); !problem.empty()) return problem;
  if (map.tilesets.empty()) return "the map has no tileset";
  for (const engine::TMXTilesetInfo& tileset : map.tilesets) {
    if (tileset.imageSource.empty())
      return "tileset \"" + tileset.name + "\" has no picture (use the game's tiles.tsx)";
    if (std::string problem = pictureProblem(tileset.imageSource); !problem.empty()) return problem;
  }
  const bool hasFloor = std::any_of(map.objectGroups.begin(), map.objectGroups.end(),
                                    [](const auto& group) { return group.name == "collision"; });
  if (!hasFloor) return "no \"collision\" object group: the runner would have no floor";
  return {};
}

}  // namespace

std::string playedMapProblem(const std::string& path) {
  std::string reason;
  const std::optional<std::string> text =
      engine::FileUtils::readRegularFile(path, kMostMapBytes, reason);
  if (!text) return reason;
  // The parser fetches tilesets through this function, which holds each file it asks for to
  // kMostTilesetBytes.
  auto readTileset = [](const std::string& tilesetPath) {
    std::string ignored;  // the map reader names the tileset that cannot be read
    return engine::FileUtils::readRegularFile(tilesetPath, kMostTilesetBytes, ignored);
  };
  const std::optional<engine::TMXMapInfo> map =
      engine::TMXMapInfo::parse(*text, path, readTileset, &reason);
  if (!map) return "not a map the game can read: " + reason;
  return shapeProblem(*map);
}

}  // namespace host
