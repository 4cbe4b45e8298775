/*
 * Turns the text of a Tiled map into a TMXMapInfo, or into a warning and nullopt. parse loads the
 * XML and hands it to readMap, which reads the map's own size first, then the tilesets, then the
 * layers and object groups through the recursive readContents. Helpers at any depth report bad
 * input by throwing ParseError, which parse catches, so a half-read map is dropped whole. Vertical
 * offsets and object positions are flipped here from the file's y down to y up.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileData.h"

namespace engine {
namespace {

// Limits that no real map reaches; they keep a hostile file from asking for gigabytes.
constexpr int kMaxSide = 1 << 16;
// Applies to one layer and also to the sum of all layers; at four bytes a tile, 4,194,304 tiles
// come to 16 MiB.
constexpr long long kMaxTiles = 1 << 22;
constexpr int kMaxTileSide = 1 << 12;
constexpr int kMaxGroupDepth = 16;

// Thrown by the readers below and turned into nullopt by parse, so it does not leave this file's
// code.
struct ParseError {
  std::string reason;
};

// Gives the shortest text that reads back as the same double, whatever the locale: 272.0 becomes
// "272" and 0.5 becomes "0.5".
std::string formatNumber(double value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A missing attribute gives the fallback, but text that is present and not numeric reads as 0, as
// pugixml converts it.
double numberAttribute(pugi::xml_node node, const char* name, double fallback = 0) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return fallback;
  double value = attribute.as_double(fallback);
  // The 1e9 bound also keeps later conversions to int defined, since it lies below the int limit
  // of about 2.1e9.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) {
    throw ParseError{std::string(node.name()) + " " + name + " is not a usable number"};
  }
  return value;
}

// The fallback goes through the range check too, so a fallback below `low` makes the attribute
// required: a missing "tilewidth" becomes 0, fails the minimum of 1 and refuses the map.
int intAttribute(pugi::xml_node node, const char* name, int low, int high, int fallback = 0) {
  double value = numberAttribute(node, name, fallback);
  if (value < low || value > high) {
    throw ParseError{std::string(node.name()) + " " + name + " " + formatNumber(value) +
                     " is out of range"};
  }
  // Drops a fraction after the range check: 16.9 becomes 16, while 0.5 with a minimum of 1 has
  // already been refused.
  return int(value);
}

// Values stay text whatever type the file declares. An owner without a properties element gives an
// empty map, and of two properties with one name the later wins.
ValueMap readProperties(pugi::xml_node owner) {
  ValueMap properties;
  for (pugi::xml_node property : owner.child("properties").children("property")) {
    pugi::xml_attribute value = property.attribute("value");
    // Multi-line strings are kept as the element's text.
    properties[property.attribute("name").value()] =
        value ? std::string(value.value()) : std::string(property.text().get());
  }
  return properties;
}

// Shared by embedded and external tilesets. `folder` must be that of the file holding `node`,
// because the image path is relative to it; firstGid is left to the caller.
void readTilesetBody(pugi::xml_node node, const std::string& folder, TMXTilesetInfo& tileset) {
  tileset.name = node.attribute("name").value();
  tileset.tileSize = {float(intAttribute(node, "tilewidth", 1, kMaxTileSide, 0)),
                      float(intAttribute(node, "tileheight", 1, kMaxTileSide, 0))};
  tileset.spacing = intAttribute(node, "spacing", 0, kMaxTileSide);
  tileset.margin = intAttribute(node, "margin", 0, kMaxTileSide);
  tileset.tileCount = intAttribute(node, "tilecount", 0, int(kMaxTiles));
  tileset.columns = intAttribute(node, "columns", 0, kMaxSide);
  // The file's offset points down, so y changes sign: y="4" is stored as -4.
  if (pugi::xml_node offset = node.child("tileoffset")) {
    tileset.tileOffset = {float(numberAttribute(offset, "x")),
                          -float(numberAttribute(offset, "y"))};
  }
  if (pugi::xml_node image = node.child("image")) {
    std::string source = image.attribute("source").value();
    if (!source.empty()) tileset.imageSource = FileUtils::joinPath(folder, source);
    tileset.imageSize = {float(intAttribute(image, "width", 0, 1 << 16)),
                         float(intAttribute(image, "height", 0, 1 << 16))};
  }
}

TMXTilesetInfo readTileset(pugi::xml_node node, const std::string& mapFolder,
                           const TMXMapInfo::FileReader& readFile) {
  TMXTilesetInfo tileset;
  // Read from the map's element even for an external tileset, because the id range belongs to the
  // map and two maps may give the same tileset file different ranges.
  tileset.firstGid = uint32_t(intAttribute(node, "firstgid", 1, int(kTileIdMask), 1));
  std::string source = node.attribute("source").value();
  if (source.empty()) {
    readTilesetBody(node, mapFolder, tileset);
    return tileset;
  }
  // The tileset path is relative to the map, but the image inside it is relative to the tileset
  // file, hence directoryOf(path) further down.
  std::string path = FileUtils::joinPath(mapFolder, source);
  std::optional<std::string> text = readFile(path);
  if (!text) throw ParseError{"cannot read tileset " + path};
  pugi::xml_document document;
  if (!document.load_buffer(text->data(), text->size()) || !document.child("tileset")) {
    throw ParseError{"tileset " + path + " is not a Tiled tileset"};
  }
  // Errors from the body name only the element and attribute, so the path is put in front to tell
  // which file is at fault.
  try {
    readTilesetBody(document.child("tileset"), FileUtils::directoryOf(path), tileset);
  } catch (ParseError& error) {
    throw ParseError{"tileset " + path + ": " + error.reason};
  }
  return tileset;
}

// On return `tiles` holds exactly width × height ids, since each path below refuses any other
// count. `parentOffset` is the sum of the enclosing groups' offsets, already y up.
TMXLayerInfo readLayer(pugi::xml_node node, Vec2 parentOffset) {
  TMXLayerInfo layer;
  layer.name = node.attribute("name").value();
  layer.width = intAttribute(node, "width", 0, kMaxSide);
  layer.height = intAttribute(node, "height", 0, kMaxSide);
  // Multiplied as long long because 65536 × 65536 does not fit an int. Checked before decoding, as
  // the count sizes the buffers there; a layer 65536 wide may have at most 64 rows.
  if (static_cast<long long>(layer.width) * layer.height > kMaxTiles) {
    throw ParseError{"layer '" + layer.name + "' is too large"};
  }
  layer.visible = intAttribute(node, "visible", 0, 1, 1) == 1;
  layer.opacity = float(std::clamp(numberAttribute(node, "opacity", 1), 0.0, 1.0));
  layer.offset = parentOffset + Vec2(float(numberAttribute(node, "offsetx")),
                                     -float(numberAttribute(node, "offsety")));
  layer.properties = readProperties(node);
  pugi::xml_node data = node.child("data");
  if (!data) throw ParseError{"layer '" + layer.name + "' has no data"};
  // Catches chunked data even when the map element does not carry the infinite flag that readMap
  // tests.
  if (data.child("chunk")) throw ParseError{"infinite maps are not supported"};
  const size_t count = size_t(layer.width) * size_t(layer.height);
  std::string_view encoding = data.attribute("encoding").value();
  if (encoding.empty()) {
    // Tiles as <tile gid="..."/> elements (Tiled's plain XML layer format).
    for (pugi::xml_node tile : data.children("tile")) {
      // Tested before the push, so surplus elements cannot grow the vector past the checked count.
      if (layer.tiles.size() == count)
        throw ParseError{"layer '" + layer.name + "': too many tiles"};
      // A tile element without a gid is an empty cell and still takes its place in the grid.
      layer.tiles.push_back(uint32_t(tile.attribute("gid").as_ullong(0)));
    }
    if (layer.tiles.size() != count) throw ParseError{"layer '" + layer.name + "': too few tiles"};
    return layer;
  }
  std::string reason;
  auto tiles = decodeTileData(data.text().get(), encoding, data.attribute("compression").value(),
                              count, reason);
  if (!tiles) throw ParseError{"layer '" + layer.name + "': " + reason};
  layer.tiles = std::move(*tiles);
  return layer;
}

// `groupOffset` is y up while the file's y runs down, so it is added to x but subtracted from y.
ValueMap readObject(pugi::xml_node node, float mapHeightPoints, Vec2 groupOffset) {
  ValueMap object;
  double x = numberAttribute(node, "x") + groupOffset.x;
  double yDown = numberAttribute(node, "y") - groupOffset.y;
  double width = numberAttribute(node, "width"), height = numberAttribute(node, "height");
  // Tiled gives a rectangle's top-left corner (y down) but a tile object's bottom-left one.
  bool isTile = bool(node.attribute("gid"));
  // The lower edge, still measured downward from the top of the map. On a map 320 points high, a
  // rectangle at y 32 with height 16 has its bottom at 48 and is stored with y 272; a tile object
  // at y 48 gives the same 272.
  double bottom = isTile ? yDown : yDown + height;
  object["id"] = node.attribute("id").value();
  object["name"] = node.attribute("name").value();
  // Tiled 1.9 called the type "class" for a while.
  object["type"] =
      node.attribute("type") ? node.attribute("type").value() : node.attribute("class").value();
  object["x"] = formatNumber(x);
  object["y"] = formatNumber(double(mapHeightPoints) - bottom);
  object["width"] = formatNumber(width);
  object["height"] = formatNumber(height);
  if (isTile) object["gid"] = node.attribute("gid").value();
  if (node.attribute("rotation")) object["rotation"] = node.attribute("rotation").value();
  // The points are copied as the file writes them, without the flip or the group offset applied to
  // x and y.
  for (const char* shape : {"polygon", "polyline"}) {
    if (pugi::xml_node outline = node.child(shape))
      object["points"] = outline.attribute("points").value();
  }
  // Must come last so that custom properties overwrite the entries above. A custom "name"
  // therefore also changes what TMXObjectGroup::getObject matches.
  for (auto& [name, value] : readProperties(node)) object[name] = value;
  return object;
}

TMXObjectGroupInfo readObjectGroup(pugi::xml_node node, float mapHeightPoints, Vec2 parentOffset) {
  TMXObjectGroupInfo group;
  group.name = node.attribute("name").value();
  group.visible = intAttribute(node, "visible", 0, 1, 1) == 1;
  group.opacity = float(std::clamp(numberAttribute(node, "opacity", 1), 0.0, 1.0));
  // Set before the objects are read, because readObject adds this total to each position.
  group.offset = parentOffset + Vec2(float(numberAttribute(node, "offsetx")),
                                     -float(numberAttribute(node, "offsety")));
  group.properties = readProperties(node);
  for (pugi::xml_node object : node.children("object")) {
    group.objects.push_back(readObject(object, mapHeightPoints, group.offset));
  }
  return group;
}

// Layers and object groups in file order; layer groups are flattened, their offsets added up.
void readContents(pugi::xml_node parent, TMXMapInfo& map, Vec2 offset, int depth,
                  size_t& totalTiles) {
  // The map itself is depth 0, so sixteen nested groups pass and a seventeenth is refused. This
  // bounds the recursion.
  if (depth > kMaxGroupDepth) throw ParseError{"layer groups nested too deeply"};
  // Needs the map's size and tile size, so readMap fills those in before it calls this.
  const float mapHeightPoints = float(map.height) * map.tileSize.height;
  // Elements of other kinds, such as the tilesets readMap has already taken, are passed over.
  for (pugi::xml_node node : parent.children()) {
    std::string_view kind = node.name();
    if (kind == "layer") {
      map.layers.push_back(readLayer(node, offset));
      // Compressed data is small for its size: bound what all the layers together may unpack to.
      totalTiles += map.layers.back().tiles.size();
      // Checked after each layer rather than at the end, so at most one layer beyond the limit is
      // ever unpacked.
      if (totalTiles > size_t(kMaxTiles)) throw ParseError{"the layers hold too many tiles"};
    } else if (kind == "objectgroup") {
      map.objectGroups.push_back(readObjectGroup(node, mapHeightPoints, offset));
    } else if (kind == "group") {
      // Only the offset is handed down; the group leaves no entry of its own in the map.
      Vec2 inner = offset + Vec2(float(numberAttribute(node, "offsetx")),
                                 -float(numberAttribute(node, "offsety")));
      readContents(node, map, inner, depth + 1, totalTiles);
    }
  }
}

// Throws ParseError for anything it refuses. Orientation and the infinite flag are tested first,
// before external files are read.
TMXMapInfo readMap(const pugi::xml_document& document, const std::string& path,
                   const TMXMapInfo::FileReader& readFile) {
  pugi::xml_node root = document.child("map");
  if (!root) throw ParseError{"no <map> element"};
  std::string_view orientation = root.attribute("orientation").value();
  if (orientation != "orthogonal") {
    throw ParseError{"orientation '" + std::string(orientation) + "' is not supported"};
  }
  if (root.attribute("infinite").as_int(0) != 0)
    throw ParseError{"infinite maps are not supported"};
  TMXMapInfo map;
  map.width = intAttribute(root, "width", 0, kMaxSide);
  map.height = intAttribute(root, "height", 0, kMaxSide);
  map.tileSize = {float(intAttribute(root, "tilewidth", 1, kMaxTileSide, 0)),
                  float(intAttribute(root, "tileheight", 1, kMaxTileSide, 0))};
  map.properties = readProperties(root);
  const std::string folder = FileUtils::directoryOf(path);
  for (pugi::xml_node node : root.children("tileset")) {
    map.tilesets.push_back(readTileset(node, folder, readFile));
  }
  // tilesetFor stops at the first tileset whose firstGid is too large, which is right only in
  // ascending order. The file's order is not relied on.
  std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                   [](const auto& a, const auto& b) { return a.firstGid < b.firstGid; });
  // One running total passed by reference through all nested groups, so splitting layers among
  // groups does not get round the limit.
  size_t totalTiles = 0;
  readContents(root, map, {}, 0, totalTiles);
  return map;
}

std::optional<std::string> readAssetFile(const std::string& path) {
  return FileUtils::instance().readText(path);
}

}  // namespace

// `reason` is written only on failure. pugixml parses its own copy of `text`, and the result holds
// its own strings, so neither needs the caller's buffer afterwards.
std::optional<TMXMapInfo> TMXMapInfo::parse(std::string_view text, const std::string& path,
                                            const FileReader& readFile, std::string* reason) {
  // Every refusal goes through here, which keeps it to one warning per map and makes the log and
  // `reason` agree.
  auto refuse = [&](const std::string& why) -> std::optional<TMXMapInfo> {
    logWarning("map " + path + ": " + why);
    if (reason) *reason = why;
    return std::nullopt;
  };
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) return refuse(std::string("malformed XML (") + parsed.description() + ")");
  try {
    // An empty std::function would throw when called, so the default reader takes its place here.
    return readMap(document, path, readFile ? readFile : FileReader(readAssetFile));
  } catch (ParseError& error) {
    return refuse(error.reason);
  }
}

// Picks the last tileset starting at or before the id. With firstGids 1 and 101, id 57 belongs to
// the first and id 150 to the second; an id below the lowest firstGid gives null.
const TMXTilesetInfo* TMXMapInfo::tilesetFor(uint32_t gid) const {
  // The mask clears the top four bits: the three flip bits and the one below them.
  uint32_t id = gid & kTileIdMask;
  if (id == 0) return nullptr;
  const TMXTilesetInfo* found = nullptr;
  for (const TMXTilesetInfo& tileset : tilesets) {
    if (tileset.firstGid > id) break;
    found = &tileset;
  }
  return found;
}

}  // namespace engine
