#include "tools/mapcheck/PictureCheck.h"

#include <algorithm>
#include <optional>

#include "run/SolidRects.h"

namespace mapcheck {
namespace {

constexpr int kTile = 64;
constexpr int kSurfaceBand = 24;  ///< the standing band at the top of a surface tile
constexpr std::size_t kMostProblems = 3;

enum class Look { Empty, Solid, Surface };

/// What a tile of the shared tileset depicts: floor and raised blocks (with their ends) are solid
/// all over; table tops, shelves and mattresses carry the runner on their top band; legs and
/// frames do not.
Look lookOf(int localId) {
  if (localId <= 7 || (localId >= 22 && localId <= 29)) return Look::Solid;
  if ((localId >= 8 && localId <= 10) || (localId >= 13 && localId <= 18)) return Look::Surface;
  return Look::Empty;
}

bool isSharedTileset(const engine::TMXTilesetInfo& tileset) {
  const std::string& image = tileset.imageSource;
  return image.size() >= 9 && image.compare(image.size() - 9, 9, "tiles.png") == 0;
}

class Picture {
 public:
  explicit Picture(const engine::TMXMapInfo& map)
      : columns_(map.width), rows_(map.height), looks_(std::size_t(map.width) * map.height) {
    for (const engine::TMXLayerInfo& layer : map.layers) addLayer(map, layer);
  }

  /// The most solid look drawn in the cell holding point (x, y), y up.
  Look at(int x, int y) const {
    int column = x / kTile, rowFromTop = rows_ - 1 - y / kTile;
    if (x < 0 || y < 0 || column >= columns_ || rowFromTop < 0) return Look::Empty;
    return looks_[std::size_t(rowFromTop) * columns_ + column];
  }
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  void addLayer(const engine::TMXMapInfo& map, const engine::TMXLayerInfo& layer) {
    if (layer.width != columns_ || layer.height != rows_) return;
    for (std::size_t i = 0; i < layer.tiles.size(); ++i) {
      uint32_t gid = layer.tiles[i] & engine::kTileIdMask;
      const engine::TMXTilesetInfo* tileset = gid ? map.tilesetFor(gid) : nullptr;
      if (!tileset || !isSharedTileset(*tileset)) continue;
      Look look = lookOf(int(gid - tileset->firstGid));
      if (look == Look::Solid || looks_[i] == Look::Empty) looks_[i] = look;
    }
  }

  int columns_, rows_;
  std::vector<Look> looks_;
};

std::vector<engine::Rect> solidRects(const engine::TMXMapInfo& map) {
  std::vector<engine::Rect> rects;
  for (const run::MapRect& r : run::readSolidRects(map))
    rects.emplace_back(float(r.x), float(r.y), float(r.width), float(r.height));
  return rects;
}

std::string where(int x, int y) {
  return " at x " + std::to_string(x) + " y " + std::to_string(y);
}

/// Every solid-looking tile lies in a solid rectangle: a whole tile at its middle, a surface in its
/// standing band.
void findUncoveredTiles(const Picture& picture, const std::vector<engine::Rect>& rects,
                        std::vector<std::string>& problems) {
  for (int row = 0; row < picture.rows(); ++row) {
    for (int column = 0; column < picture.columns(); ++column) {
      int x = column * kTile + kTile / 2, bottom = row * kTile;
      Look look = picture.at(x, bottom);
      if (look == Look::Empty) continue;
      int y = look == Look::Solid ? bottom + kTile / 2 : bottom + kTile - kSurfaceBand / 2;
      bool covered = std::any_of(rects.begin(), rects.end(), [&](const engine::Rect& r) {
        return r.containsPoint({float(x), float(y)});
      });
      if (!covered) problems.push_back("drawn as solid but no solid rectangle" + where(x, y));
    }
  }
}

/// Every solid rectangle is drawn: each tile it covers (a thin one: the tiles under its top) shows
/// floor or furniture.
void findUndrawnRects(const Picture& picture, const std::vector<engine::Rect>& rects,
                      std::vector<std::string>& problems) {
  for (const engine::Rect& r : rects) {
    int top = int(r.maxY());
    int lowest = r.size.height >= kTile ? int(r.minY()) + kTile / 2 : top - 1;
    for (int x = int(r.minX()) + kTile / 2; x < int(r.maxX()); x += kTile) {
      for (int y = top - 1; y >= lowest; y -= kTile) {
        if (picture.at(x, y) == Look::Empty)
          problems.push_back("solid rectangle not drawn" + where(x, y));
      }
    }
  }
}

}  // namespace

std::vector<std::string> pictureProblems(const engine::TMXMapInfo& map) {
  Picture picture(map);
  std::vector<engine::Rect> rects = solidRects(map);
  std::vector<std::string> problems;
  findUncoveredTiles(picture, rects, problems);
  findUndrawnRects(picture, rects, problems);
  if (problems.size() > kMostProblems) {
    std::size_t more = problems.size() - kMostProblems;
    problems.resize(kMostProblems);
    problems.push_back("... and " + std::to_string(more) +
                       " more disagreements of picture and collision");
  }
  return problems;
}

}  // namespace mapcheck
