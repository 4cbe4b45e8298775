/*
 * Turns a TMX file into the solids and placed objects that the map checker works on. Reading and
 * parsing come first, and a failure in either returns nothing, with the reason in `error`. Once
 * the file parses, a map is returned even when it is unsound: what is wrong goes into its
 * `problems` as readable lines, first for the frame and the picture, then for objects of unknown
 * type. A bare floor map can also be built without any file.
 */
#include "tools/mapcheck/MapGeometry.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "run/EnemyRules.h"
#include "run/ItemRules.h"
#include "tools/mapcheck/PictureCheck.h"

namespace mapcheck {
namespace {

constexpr float kTileSize = 64;
// Any file may be handed to the checker: these bound what it reads (the shipped maps are ~20 KB).
constexpr size_t kMostMapBytes = 8u << 20;
constexpr size_t kMostTilesetBytes = 1u << 20;

// Handed to the TMX parser, which calls it for tilesets kept in files of their own; the size limit
// applies to each such file separately.
std::optional<std::string> readTileset(const std::string& path) {
  std::string ignored;  // the map reader names the tileset it cannot read
  return engine::FileUtils::readRegularFile(path, kMostTilesetBytes, ignored);
}

// The first group of that name wins. The pointer points into `map`, so it must not outlive it.
const engine::TMXObjectGroupInfo* findGroup(const engine::TMXMapInfo& map, const char* name) {
  for (const engine::TMXObjectGroupInfo& group : map.objectGroups)
    if (group.name == name) return &group;
  return nullptr;
}

// A missing key reads as 0. An object without a "type" therefore passes as lesson 0 in "help", but
// is reported as unknown in "fire", where types start at 1.
int property(const engine::ValueMap& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? 0 : found->second.asInt();
}

// A missing group gives an empty list, not a problem. Group order is kept, because RunWorld
// records an object's place in "help" as its teach point index.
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
    // Both ends count as inside, so that a floor from 0 with width kMapWidth answers for x 0 and
    // for x kMapWidth alike. The top must match exactly: y 0 with height 128 passes, height 127
    // does not.
    return r.x <= x && x <= r.x + r.width && r.y + r.height == kChainFloorTop;
  });
}

std::vector<std::string> frameProblems(const engine::TMXMapInfo& map) {
  std::vector<std::string> problems;
  // The map's size is stored in tiles, so it is multiplied out to points: 40 columns of 64 make
  // 2560.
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

/// What the game makes of each object type, group by group; a type it makes nothing of is named
/// with where the object is and the types the group takes.
struct GroupTypes {
  const char* group;
  bool (*makesSomething)(int type);
  const char* known;
};
// The rows must stay in the order of the `objects` array in findUnknownTypes, which pairs the two
// by index.
const GroupTypes kGroupTypes[] = {
    {"enemy", [](int t) { return run::enemyKind(t) != run::EnemyKind::None; },
     "chasers 1-4, furniture 5-8 and 11-15, traps 21-25"},
    {"item", [](int t) { return run::itemKind(t) != nullptr; },
     "coins 1-3, badges 4-7, power-ups 11-16"},
    {"fire", [](int t) { return t >= 1 && t <= 3; }, "missiles 1-3"},
    {"help", [](int t) { return t >= 0 && t <= 5; }, "lessons 0-5"},
};

// Reads the object lists already stored in `map` and appends one line per unknown object, leaving
// earlier problems in place.
void findUnknownTypes(const MapGeometry& map, std::vector<std::string>& problems) {
  const std::vector<PlacedObject>* objects[] = {&map.enemies, &map.items, &map.fires, &map.helps};
  for (std::size_t g = 0; g < std::size(kGroupTypes); ++g) {
    for (const PlacedObject& o : *objects[g]) {
      if (kGroupTypes[g].makesSomething(o.type)) continue;
      problems.push_back("\"" + std::string(kGroupTypes[g].group) + "\" object at x " +
                         std::to_string(o.x) + " y " + std::to_string(o.y) + " has type " +
                         std::to_string(o.type) + ", which the game makes nothing of (" +
                         kGroupTypes[g].known + ")");
    }
  }
}

}  // namespace

std::optional<MapGeometry> loadMapGeometry(const std::string& path, std::string& error) {
  std::string reason;
  std::optional<std::string> text = engine::FileUtils::readRegularFile(path, kMostMapBytes, reason);
  if (!text) {
    error = "cannot be read: " + reason;
    return std::nullopt;
  }
  std::optional<engine::TMXMapInfo> map =
      engine::TMXMapInfo::parse(*text, path, readTileset, &reason);
  if (!map) {
    error = "not a map the game can read: " + reason;
    return std::nullopt;
  }
  MapGeometry geometry;
  // Folder and extension are dropped: "maps/a.tmx" becomes "a".
  geometry.name = std::filesystem::path(path).stem().string();
  geometry.solids = run::readSolidRects(*map);
  geometry.enemies = readObjects(*map, "enemy");
  geometry.fires = readObjects(*map, "fire");
  geometry.helps = readObjects(*map, "help");
  geometry.items = readObjects(*map, "item");
  geometry.problems = frameProblems(*map);
  // Has to follow both the object lists, which it reads, and the assignment of `problems` above,
  // which would wipe out its lines.
  findUnknownTypes(geometry, geometry.problems);
  return geometry;
}

MapGeometry plainFloorMap() {
  MapGeometry floor;
  floor.name = "plain floor";
  // One rectangle spans the whole width with its top at the common height, so this map chains at
  // both ends. It has no objects, hence no hazards, furniture or coins.
  floor.solids.push_back({0, 0, kMapWidth, kChainFloorTop});
  return floor;
}

}  // namespace mapcheck
