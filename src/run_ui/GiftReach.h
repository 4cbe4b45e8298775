#pragma once
// The self-playing runner's way of taking the drinks and phones that float across the screen: while
// it stands on the ground and one comes near, it tries a jump now (with a second press at each
// later frame, or none) with the game's own runner physics against the item's own path, and takes
// the first that meets the item and lands on solid ground again. The jumps of such a reach are
// followed to the landing; the jump planner has the runner again from there.

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "run/RunnerPhysics.h"

class GameLayer;
class Player;

class GiftReach {
 public:
  /// An item floating across the world layer: where it came in, where it is, its size.
  struct FloatingItem {
    engine::Vec2 start;
    engine::Vec2 position;
    engine::Size size;
  };
  /// Frames a reach may take from the press to the landing.
  static constexpr int kHorizon = 150;

  /// Whether to press jump before this frame. `body` and `world` are the runner and its world as
  /// the coming frame finds them, before the world's scroll.
  bool shouldPress(const run::RunnerBody& body, const run::RunnerWorld& world,
                   std::span<const FloatingItem> items);
  /// The same for the run on screen: its drinks and phones in flight.
  bool shouldPress(const Player& runner, const GameLayer& world);
  /// A reach's jumps are under way: the runner is the reach's until it lands.
  bool isReaching() const { return next_ < plan_.size(); }

  /// The drinks and phones floating across `world` now.
  static std::vector<FloatingItem> floatingItems(const GameLayer& world);

 private:
  /// Whether pressing now, and again `secondPress` frames later (0: never), meets an item and
  /// lands safely; the presses of every frame to the landing go to `presses`.
  bool tryReach(const run::RunnerBody& body, const run::RunnerWorld& world,
                std::span<const FloatingItem> items, int secondPress,
                std::vector<bool>& presses) const;

  std::vector<bool> plan_;  ///< a press or not for each frame of the reach under way
  std::size_t next_ = 0;
};
