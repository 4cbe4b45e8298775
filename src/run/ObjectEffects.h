#pragma once
// The effects the world's objects share: the puff where something is knocked away or breaks, the
// gold coin that defeated furniture and chasers drop, and the fling that throws a piece off the
// screen. Each effect removes itself when it is done.

#include "engine/scene/Node.h"

namespace run {

/// Where a map's object stands in the map container: its x plus its map's x, and its y.
engine::Vec2 positionInContainer(const engine::Node& object);

/// The puff ("enemy1Bow01.png" … 04 at 0.07 s), anchor (0.5, 0.2), z 1024, at `position` in
/// `parent`.
void addPuff(engine::Node& parent, engine::Vec2 position);

/// A gold coin at `position` in `parent`, in a batch of its own tagged as a map's items (so the
/// rush's magnet catches it), which removes itself after 6 s unless it is eaten first.
void dropGoldCoin(engine::Node& parent, engine::Vec2 position);

/// Throws `node` up and to the right off the screen in 0.5 s, then removes it; `r` (0…299) varies
/// the height.
void flingAway(engine::Node& node, int r);

/// A draw uniform in 0…299 for `flingAway`.
int flingDraw();

}  // namespace run
