/*
 * Answers questions about furniture by type from one table, so that sizes, frames and blocking
 * rectangles agree on which types exist.
 */
#include "run/FurnitureShape.h"

namespace run {
namespace {

struct FurnitureRow {
  int type;
  const char* frame;
  engine::Size drawnSize;
};

constexpr FurnitureRow kFurniture[] = {
    {11, "obstacle_stool.png", {80, 90}},    {12, "obstacle_TVbench.png", {220, 100}},
    {13, "obstacle_cushion.png", {110, 50}}, {14, "obstacle_fridge.png", {130, 290}},
    {15, "obstacle_sofa.png", {280, 170}},
};

// The returned pointer is into the constant table, so it stays valid; null marks a type that is
// not furniture.
const FurnitureRow* findRow(int type) {
  for (const FurnitureRow& row : kFurniture)
    if (row.type == type) return &row;
  return nullptr;
}

}  // namespace

// A type 15 body 170 high blocks up to 110; a type 11 body 90 high blocks up to 85.
float furnitureBlockingHeight(int type, float bodyHeight) {
  if (!findRow(type)) return 0;
  return type == 15 ? bodyHeight - 60 : bodyHeight - 5;
}

engine::Rect furnitureMoveRect(int type, engine::Vec2 standPosition, engine::Size body) {
  if (!findRow(type)) return {};
  return {standPosition.x - body.width / 2, standPosition.y, body.width,
          furnitureBlockingHeight(type, body.height)};
}

std::optional<engine::Size> furnitureDrawnSize(int type) {
  const FurnitureRow* row = findRow(type);
  if (!row) return std::nullopt;
  return row->drawnSize;
}

const char* furnitureFrameName(int type) {
  const FurnitureRow* row = findRow(type);
  return row ? row->frame : nullptr;
}

}  // namespace run
