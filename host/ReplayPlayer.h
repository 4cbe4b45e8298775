#pragma once
// Plays a replay script back: before each tick, queues that tick's events for the director as the
// platform would have queued them.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "host/ReplayScript.h"

namespace engine {
class Node;
}

namespace host {

/// The touch id of taps by widget name (apart from the mouse, 0, and fingers, 1 and up).
constexpr int kTapTouchId = 100;

class ReplayPlayer {
 public:
  /// `fileName` names the script in error messages.
  ReplayPlayer(std::vector<ReplayEvent> events, std::string fileName);

  /// Queues the events of `tick`: touches and keys to the director's dispatchers, taps as a touch
  /// that begins and ends at the centre of the named widget, background and foreground to `app`.
  /// False (with `error` naming the file and line) when a tap finds no visible widget of its name.
  bool play(uint64_t tick, engine::Application& app, std::string& error);
  /// Every event has been played.
  bool finished() const { return next_ == events_.size(); }

 private:
  bool playOne(const ReplayEvent& event, engine::Application& app, std::string& error);

  std::vector<ReplayEvent> events_;
  std::string fileName_;
  size_t next_ = 0;
};

/// The centre (design points) of the first node named `name` under `root` (depth first, `root`
/// included) that is visible together with all its ancestors up to `root`; nullopt if none.
std::optional<engine::Vec2> visibleNodeCentre(engine::Node* root, const std::string& name);

}  // namespace host
