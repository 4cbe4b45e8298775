#pragma once
// The items the runner picks up, as plain data and functions: what each "item" type code is (its
// picture, its score and the effect it starts), where an item's rectangle lies and when the rush's
// magnet catches it. `Gift` and the world call these; the map checker counts coins with them.

#include "engine/base/Geometry.h"

namespace run {

/// What eating an item does; the value is also the item node's tag.
enum class ItemEffect {
  Coin = 0,  ///< coins and badges: score and the level targets' counters
  Shield = 3,
  Rush = 5,
  GoldTouch = 7,
  Shoe = 9,
  PowerDrink = 10,
  Phone = 11,
};

struct ItemKind {
  int type;
  const char* frame;  ///< in "obstacle/item.plist"
  int scoreValue;     ///< 999 for power-ups, which score nothing
  ItemEffect effect;
};

/// The kind of item `type` makes (1–7, 11–16); null for types that create nothing.
const ItemKind* itemKind(int type);

/// The box an item is drawn in (its content size), in points.
inline constexpr float kItemBoxSize = 64;
/// Type of the gold coin that defeated furniture and chasers drop.
inline constexpr int kGoldCoinType = 3;
/// Seconds a dropped coin waits to be picked up.
inline constexpr float kDroppedCoinSeconds = 6;
/// Tag of the batch node holding a map's items: only items under it are drawn in by the magnet.
inline constexpr int kMapItemBatchTag = 3;
/// Rightmost screen x at which the rush's magnet catches a map item.
inline constexpr int kMagnetScreenX = 548;
/// Seconds an attracted item takes to reach the runner, and how far above its feet it meets it.
inline constexpr float kMagnetFlightTime = 0.2f;
inline constexpr float kMagnetLift = 100;

/// A map item's screen x as the magnet reads it: truncated to an integer.
int itemScreenX(float itemX, float mapX, float containerX);
/// Whether the magnet catches a map item at `screenX`.
bool isWithinMagnet(int screenX);

/// The rectangle of an item in a map's batch: its position is its lower-left corner in the map.
engine::Rect mapItemRect(engine::Vec2 position, engine::Size size, float mapX);
/// The rectangle of an item floating in the world layer (the HUD's drinks and phones).
engine::Rect floatingItemRect(engine::Vec2 position, engine::Size size, float containerX);

/// An attracted item follows the runner: all of its movement in x, two thirds in y.
engine::Vec2 followRunner(engine::Vec2 item, engine::Vec2 runnerBefore, engine::Vec2 runnerNow);

}  // namespace run
