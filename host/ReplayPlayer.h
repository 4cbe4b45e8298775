#pragma once
// Plays a replay script back: before each tick, queues that tick's events for the director as the
// platform would have queued them.

#include <functional>
#include <nlohmann/json.hpp>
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
  /// that begins and ends at the centre of the named widget, background and foreground to `app`,
  /// screenshots to the screenshot taker; quit ends the director.
  /// A wait holds the events after it until its widget is ready (widgetIsReady), an until line
  /// until the state dump meets its condition; the frame numbers of the events after either then
  /// count from the tick it ended. False (with `error` naming the file and line) when a tap finds
  /// no visible widget of its name, a wait runs out of time or an until line's member is
  /// ambiguous.
  bool play(uint64_t tick, engine::Application& app, std::string& error);
  /// `seconds` of game time went by in the tick just run (a wait's time limit counts them).
  void advance(double seconds);
  /// Who saves the picture of the current tick for a `screenshot` line (the host loop).
  void setScreenshotTaker(std::function<void(const std::string& file)> taker) {
    screenshotTaker_ = std::move(taker);
  }
  /// Where until lines read the state (by default the --dump-state document of that tick).
  void setStateReader(std::function<nlohmann::json(uint64_t tick)> reader) {
    stateReader_ = std::move(reader);
  }
  /// Every event has been played.
  bool finished() const { return next_ == events_.size(); }

 private:
  bool playOne(const ReplayEvent& event, engine::Application& app, std::string& error);

  /// Whether the wait or until `event` is over at `tick` (it then shifts the rest of the script);
  /// false while it holds, or (with `error`) when its time ran out.
  bool waitIsOver(const ReplayEvent& event, uint64_t tick, std::string& error);
  /// Whether the until `event`'s condition holds at `tick`; false while it does not, with
  /// `seen` saying what the member was, or with `error` when the member is ambiguous.
  bool conditionIsMet(const ReplayEvent& event, uint64_t tick, std::string& seen,
                      std::string& error);
  std::string lineText(const ReplayEvent& event) const;

  std::vector<ReplayEvent> events_;
  std::string fileName_;
  std::function<void(const std::string&)> screenshotTaker_;
  std::function<nlohmann::json(uint64_t)> stateReader_;
  size_t next_ = 0;
  uint64_t shift_ = 0;      ///< ticks the waits so far have held the script
  bool holding_ = false;    ///< a wait holds the script now
  double heldSeconds_ = 0;  ///< game time the current wait has held it
};

/// Whether a `wait` for `name` is over: the first visible node of that name in the running scene
/// is a widget that takes touches, its centre lies on the screen, and no scene change is under
/// way (which would drop a tap).
bool widgetIsReady(const std::string& name);

/// The first node named `name` under `root` (depth first, `root` included) that is visible
/// together with all its ancestors up to `root`, or null.
engine::Node* visibleNode(engine::Node* root, const std::string& name);
/// That node's centre in design points; nullopt if there is none.
std::optional<engine::Vec2> visibleNodeCentre(engine::Node* root, const std::string& name);

}  // namespace host
