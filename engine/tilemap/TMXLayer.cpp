/*
 * Draws one layer of a tile map, submitting only the cells near the screen. create finds the
 * tileset of each cell once and measures how far tiles can reach beyond their cells. Each draw
 * then empties the batches, asks visibleCells for a range, lets addTile put each tile in the batch
 * of its tileset, and submits the batches. tilesets_ and batches_ share one index, so their order
 * and size must stay in step.
 */
#include "engine/tilemap/TMXLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texture coordinates of a tile with Tiled's flip bits: the diagonal flip first (a transpose),
// then the horizontal, then the vertical one.
std::array<Vec2, 4> tileTexCoords(Size texturePixels, const Rect& source, uint32_t flags) {
  // Quad corners (QuadCorner order) in the tile's own picture space: 0..1, y down.
  Vec2 corners[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  std::array<Vec2, 4> uv;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = corners[i];
    // This maps a quad corner back to the picture, so the flips are undone in reverse order, the
    // diagonal one last. With the horizontal and diagonal bits set, the bottom right corner (1, 1)
    // becomes (0, 1), then (1, 0), the picture's top right: a quarter turn clockwise.
    if (flags & kTileFlippedVertically) p.y = 1 - p.y;
    if (flags & kTileFlippedHorizontally) p.x = 1 - p.x;
    if (flags & kTileFlippedDiagonally) std::swap(p.x, p.y);
    uv[i] = {(source.minX() + p.x * source.size.width) / texturePixels.width,
             (source.minY() + p.y * source.size.height) / texturePixels.height};
  }
  return uv;
}

// Clamps before converting, because casting a double outside the range of int is undefined.
int clampToInt(double value, int low, int high) {
  if (!(value >= low)) return low;  // NaN too
  if (value > high) return high;
  return int(value);
}

}  // namespace

Ptr<TMXLayer> TMXLayer::create(TMXLayerInfo info, Size tileSize,
                               std::shared_ptr<const std::vector<TMXTileset>> tilesets) {
  Ptr<TMXLayer> layer(new TMXLayer());
  if (!layer->init() || !tilesets) return nullptr;
  layer->tileSize_ = tileSize;
  layer->tilesets_ = std::move(tilesets);
  layer->setContentSize({float(info.width) * tileSize.width, float(info.height) * tileSize.height});
  layer->setPosition(info.offset);
  layer->setVisible(info.visible);
  layer->setOpacity(uint8_t(std::lround(info.opacity * 255)));
  const auto& sets = *layer->tilesets_;
  // -1 marks a cell without a tileset: an empty one, or an id below every firstGid.
  layer->tilesetOfCell_.resize(info.tiles.size(), -1);
  for (size_t cell = 0; cell < info.tiles.size(); ++cell) {
    uint32_t id = info.tiles[cell] & kTileIdMask;
    // Searches from the last set back and takes the first whose firstGid is not above the id,
    // which relies on the sets being in ascending firstGid order. With firstGid 1 and 101, id 150
    // belongs to the second set and id 100 to the first.
    for (size_t i = sets.size(); id != 0 && i-- > 0;) {
      if (sets[i].info.firstGid <= id) {
        layer->tilesetOfCell_[cell] = int(i);
        break;
      }
    }
  }
  float reachX = 0, reachY = 0;
  for (const TMXTileset& set : sets) {
    reachX = std::max(reachX, set.info.tileSize.width + std::fabs(set.info.tileOffset.x));
    reachY = std::max(reachY, set.info.tileSize.height + std::fabs(set.info.tileOffset.y));
  }
  // Counted in whole cells, rounded up: a tile 64 wide with an offset of 8 on a 32 grid gives
  // ceil(72 / 32) = 3.
  layer->overhang_ = {std::ceil(reachX / tileSize.width), std::ceil(reachY / tileSize.height)};
  layer->batches_.resize(sets.size());
  // Moved last, since the steps above still read info.
  layer->info_ = std::move(info);
  return layer;
}

// Cells outside the map read as 0, the same as empty ones. Inside it, tiles must hold width *
// height entries, row by row from the top.
uint32_t TMXLayer::rawAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= info_.width || y >= info_.height) return 0;
  return info_.tiles[size_t(y) * size_t(info_.width) + size_t(x)];
}

uint32_t TMXLayer::tileGIDAt(int x, int y) const {
  return rawAt(x, y) & kTileIdMask;
}

uint32_t TMXLayer::tileFlagsAt(int x, int y) const {
  return rawAt(x, y) & ~kTileIdMask;
}

TMXLayer::CellRange TMXLayer::visibleCells(const Renderer& renderer, const Affine& toWorld) const {
  Size screen = renderer.designSize();
  Rect local = toWorld.inverse().applyToRect({0, 0, screen.width, screen.height});
  // Tiles bigger than a cell or shifted by their tileset's offset reach into neighbouring cells.
  const double marginX = overhang_.width, marginY = overhang_.height;
  // The first index may be clamped to one past the end and the last to -1, so a map wholly off
  // screen gives first > last and the loops in draw do nothing.
  int firstColumn =
      clampToInt(std::floor(local.minX() / tileSize_.width) - marginX, 0, info_.width);
  int lastColumn =
      clampToInt(std::floor(local.maxX() / tileSize_.width) + marginX, -1, info_.width - 1);
  // Rows count from the top in Tiled; local y counts up from the bottom.
  int lowestRowUp =
      clampToInt(std::floor(local.minY() / tileSize_.height) - marginY, 0, info_.height);
  int highestRowUp =
      clampToInt(std::floor(local.maxY() / tileSize_.height) + marginY, -1, info_.height - 1);
  // Flipping swaps the ends: in a map 10 rows high, rows 2 to 5 from the bottom are rows 4 to 7
  // from the top.
  return {firstColumn, lastColumn, info_.height - 1 - highestRowUp, info_.height - 1 - lowestRowUp};
}

void TMXLayer::addTile(uint32_t raw, int column, int row) {
  int setIndex = tilesetOfCell_[size_t(row) * size_t(info_.width) + size_t(column)];
  if (setIndex < 0) return;
  const TMXTileset& set = (*tilesets_)[size_t(setIndex)];
  if (!set.texture || set.columns <= 0) return;
  // Cannot wrap below zero, as create chose a set whose firstGid is not above the id.
  uint32_t index = (raw & kTileIdMask) - set.info.firstGid;
  if (set.info.tileCount > 0 && index >= uint32_t(set.info.tileCount)) return;
  const Size tile = set.info.tileSize;
  // With margin 1, spacing 2, 32-pixel tiles and 8 columns, index 10 is column 2 of row 1, so its
  // source starts at x = 1 + 2 * 34 = 69 and y = 1 + 34 = 35.
  Rect source(float(set.info.margin) +
                  float(index % uint32_t(set.columns)) * (tile.width + float(set.info.spacing)),
              float(set.info.margin) +
                  float(index / uint32_t(set.columns)) * (tile.height + float(set.info.spacing)),
              tile.width, tile.height);
  if (source.maxX() > float(set.texture->pixelsWide()) ||
      source.maxY() > float(set.texture->pixelsHigh())) {
    return;  // an id past the picture's last tile
  }
  // A tile sits on the bottom edge of its cell and may reach above it.
  Rect quad(float(column) * tileSize_.width + set.info.tileOffset.x,
            float(info_.height - 1 - row) * tileSize_.height + set.info.tileOffset.y, tile.width,
            tile.height);
  batches_[size_t(setIndex)].add(quad, tileTexCoords(set.texture->contentSize(), source, raw));
  ++lastDrawn_;
}

// The batches are rebuilt on each call because the visible range depends on toWorld. lastDrawn_
// counts the tiles that passed the checks in addTile, not the cells visited.
void TMXLayer::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  for (QuadBatch& batch : batches_) batch.clear();
  lastDrawn_ = 0;
  CellRange cells = visibleCells(renderer, toWorld);
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
      if (uint32_t raw = rawAt(column, row)) addTile(raw, column, row);
    }
  }
  for (size_t i = 0; i < batches_.size(); ++i) {
    batches_[i].draw(renderer, (*tilesets_)[i].texture.get(), toWorld, tint);
  }
}

}  // namespace engine
