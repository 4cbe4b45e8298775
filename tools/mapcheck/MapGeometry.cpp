#include "tools/mapcheck/MapGeometry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/tilemap/TMXMapInfo.h"
#include "tools/mapcheck/PictureCheck.h"

namespace mapcheck {
namespace {

constexpr float kTileSize = 64;

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const engine::TMXObjectGroupInfo* findGroup(const engine::TMXMapInfo& map, const char* name) {
  for (const engine::TMXObjectGroupInfo& group : map.objectGroups)
    if (group.name == name) return &group;
  return nullptr;
}

int property(const engine::ValueMap& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? 0 : found->second.asInt();
}

std::vector<PlacedObject> readObjects(const engine::TMXMapInfo& map, const char* group) {
  std::vector<PlacedObject> objects;
  if (const engine::TMXObjectGroupInfo* found = findGroup(map, group)) {
    for (const engine::ValueMap& o : found->objects)
      objects.push_back({property(o, "type"), property(o, "x"), property(o, "y")});
  }
  return objects;
}

/// A floor of the common height under map x `x`, from the "collision" group.
bool hasChainFloorAt(const std::vector<run::MapRect>& floors, int x) {
  return std::any_of(floors.begin(), floors.end(), [x](const run::MapRect& r) {
    return r.x <= x && x <= r.x + r.width && r.y + r.height == kChainFloorTop;
  });
}

std::vector<std::string> frameProblems(const engine::TMXMapInfo& map) {
  std::vector<std::string> problems;
  if (map.width * map.tileSize.width != kMapWidth ||
      map.height * map.tileSize.height != run::kMapHeight)
    problems.push_back("not 2560 x 768 points");
  if (map.tileSize.width != kTileSize || map.tileSize.height != kTileSize)
    problems.push_back("tiles are not 64 x 64");
  if (map.tilesets.empty()) problems.push_back("no tileset");
  const std::vector<run::MapRect> floors = run::readRectGroup(map, "collision");
  if (!hasChainFloorAt(floors, 0)) problems.push_back("does not start on the floor at 128");
  if (!hasChainFloorAt(floors, kMapWidth)) problems.push_back("does not end on the floor at 128");
  for (std::string& problem : pictureProblems(map)) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace

std::optional<MapGeometry> loadMapGeometry(const std::string& path, std::string& error) {
  std::optional<std::string> text = readWholeFile(path);
  if (!text) {
    error = "cannot read the file";
    return std::nullopt;
  }
  std::optional<engine::TMXMapInfo> map = engine::TMXMapInfo::parse(*text, path, readWholeFile);
  if (!map) {
    error = "not a map the game can read (run with the game's --verbose for the reason)";
    return std::nullopt;
  }
  MapGeometry geometry;
  geometry.name = std::filesystem::path(path).stem().string();
  geometry.solids = run::readSolidRects(*map);
  geometry.enemies = readObjects(*map, "enemy");
  geometry.fires = readObjects(*map, "fire");
  geometry.helps = readObjects(*map, "help");
  geometry.items = readObjects(*map, "item");
  geometry.problems = frameProblems(*map);
  return geometry;
}

MapGeometry plainFloorMap() {
  MapGeometry floor;
  floor.name = "plain floor";
  floor.solids.push_back({0, 0, kMapWidth, kChainFloorTop});
  return floor;
}

}  // namespace mapcheck
