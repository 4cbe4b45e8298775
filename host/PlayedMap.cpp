#include "host/PlayedMap.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "run/SolidRects.h"

namespace host {
namespace {

// The shipped maps are about 20 KB and their tileset 1 KB; these leave room for any hand-made one.
constexpr size_t kMostMapBytes = 8u << 20;
constexpr size_t kMostTilesetBytes = 1u << 20;

std::string points(float width, float height) {
  return std::to_string(int(width)) + " x " + std::to_string(int(height)) + " points";
}

std::string shapeProblem(const engine::TMXMapInfo& map) {
  const float width = float(map.width) * map.tileSize.width;
  const float height = float(map.height) * map.tileSize.height;
  if (width != float(run::kMapWidth) || height != float(run::kMapHeight))
    return "the map is " + points(width, height) + "; a run chains maps of " +
           points(run::kMapWidth, run::kMapHeight) + " (40 x 12 tiles of 64)";
  if (map.tilesets.empty()) return "the map has no tileset";
  for (const engine::TMXTilesetInfo& tileset : map.tilesets) {
    if (tileset.imageSource.empty())
      return "tileset \"" + tileset.name + "\" has no picture (use the game's tiles.tsx)";
    if (!engine::FileUtils::instance().exists(tileset.imageSource))
      return "tileset picture " + tileset.imageSource + " cannot be read";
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
