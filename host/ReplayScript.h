#pragma once
// Recorded input: what the player did, by frame number, as a text file (docs/replay.md). The host
// records into it (--record) and plays it back (--replay).

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "host/StateCondition.h"

namespace host {

/// How long a `wait` or `until` line holds the script at most when it names no time (game seconds).
constexpr double kDefaultWaitSeconds = 30;

struct ReplayEvent {
  enum class Kind { Touch, Key, Tap, Background, Foreground, Wait, Until, Screenshot, Quit };

  uint64_t frame = 0;  ///< the tick (from 1) before which the event is queued
  Kind kind = Kind::Touch;
  engine::TouchPhase phase = engine::TouchPhase::Began;  ///< Touch
  int touchId = 0;                                       ///< Touch
  engine::Vec2 point;                                    ///< Touch: design points
  int keycode = 0;                                       ///< Key: SDL keycode
  bool pressed = false;                                  ///< Key: down (true) or up
  std::string widgetName;                                ///< Tap, Wait; Screenshot: the file
  double waitSeconds = kDefaultWaitSeconds;              ///< Wait, Until: time before giving up
  std::optional<StateCondition> condition;               ///< Until: what the state must meet
  int line = 0;  ///< line in the file it came from (0: not from a file)

  static ReplayEvent touch(uint64_t frame, engine::TouchPhase phase, int id, engine::Vec2 point);
  static ReplayEvent key(uint64_t frame, int keycode, bool pressed);
  static ReplayEvent tap(uint64_t frame, std::string widgetName);
  static ReplayEvent wait(uint64_t frame, std::string widgetName,
                          double seconds = kDefaultWaitSeconds);
  static ReplayEvent until(uint64_t frame, StateCondition condition,
                           double seconds = kDefaultWaitSeconds);
  /// Background or Foreground.
  static ReplayEvent lifecycle(uint64_t frame, Kind kind);
};

/// Reads a replay script. On a malformed line returns nullopt and sets `error` to
/// "FILE:LINE: reason" (`fileName` is used only for the message).
std::optional<std::vector<ReplayEvent>> parseReplay(std::istream& in, const std::string& fileName,
                                                    std::string& error);
/// Reads the file at `path`; unreadable or malformed files give nullopt and a one-line `error`.
std::optional<std::vector<ReplayEvent>> loadReplay(const std::string& path, std::string& error);

/// One line of a script (no newline), as parseReplay reads it back.
std::string formatReplayEvent(const ReplayEvent& event);
/// The first line of every recorded script.
extern const char* const kReplayHeader;

}  // namespace host
