#pragma once
// The furniture (enemy types 11–15) as the runner meets it: the size its sprite is drawn at and the
// rectangle that blocks and carries the runner. The art draws the sprites at these sizes
// (docs/maps.md); the map checker plans with them.

#include <optional>

#include "engine/base/Geometry.h"

namespace run {

/// The height of a piece that blocks and carries the runner: its body height − 5, for the sofa
/// − 60 (only its seat carries). 0 for types without a body.
float furnitureBlockingHeight(int type, float bodyHeight);

/// `Enemy::getMoveRect`: centred on the stand position's x (container coordinates), bottom at its
/// y, as wide as the body and as high as it blocks; (0, 0, 0, 0) for types without a body.
engine::Rect furnitureMoveRect(int type, engine::Vec2 standPosition, engine::Size body);

/// The content size the sprite of furniture `type` is drawn at; none for other types.
std::optional<engine::Size> furnitureDrawnSize(int type);

/// The sprite frame of furniture `type` ("obstacle_sofa.png"); null for other types.
const char* furnitureFrameName(int type);

}  // namespace run
