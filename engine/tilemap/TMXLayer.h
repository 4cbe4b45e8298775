#pragma once
// One tile layer of a map, drawn with one drawTriangles call per tileset, and only the tiles that
// can be seen on screen. Its content size is the map's; its origin the map's lower-left corner.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"

namespace engine {

/// A tileset with its picture (null when it could not be loaded: its tiles are not drawn).
struct TMXTileset {
  TMXTilesetInfo info;
  Ptr<Texture> texture;
  int columns = 0;  ///< from the file, else from the picture's width
};

class TMXLayer : public Node {
 public:
  /// `tilesets` are the map's, shared by all its layers.
  static Ptr<TMXLayer> create(TMXLayerInfo info, Size tileSize,
                              std::shared_ptr<const std::vector<TMXTileset>> tilesets);

  const std::string& getLayerName() const { return info_.name; }
  /// In tiles.
  Size getLayerSize() const { return {float(info_.width), float(info_.height)}; }
  /// The tile id at column `x`, row `y` (row 0 at the top, as in Tiled), flip bits removed; 0 for
  /// an empty cell or a position outside the layer.
  uint32_t tileGIDAt(int x, int y) const;
  /// The flip bits at that cell.
  uint32_t tileFlagsAt(int x, int y) const;
  const ValueMap& getProperties() const { return info_.properties; }
  /// Tiles drawn by the last draw (for tests and benchmarks of the culling).
  size_t lastDrawnTileCount() const { return lastDrawn_; }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  struct CellRange {
    int firstColumn, lastColumn, firstRow, lastRow;  // inclusive; empty when first > last
  };
  uint32_t rawAt(int x, int y) const;
  CellRange visibleCells(const Renderer& renderer, const Affine& toWorld) const;
  void addTile(uint32_t raw, int column, int row);

  TMXLayerInfo info_;
  Size tileSize_;
  std::shared_ptr<const std::vector<TMXTileset>> tilesets_;
  Size overhang_;                   // how far the largest tile reaches past its cell, in cells
  std::vector<int> tilesetOfCell_;  // index into tilesets_, -1 for none
  std::vector<QuadBatch> batches_;  // one per tileset, refilled each draw
  size_t lastDrawn_ = 0;
};

}  // namespace engine
